# Dependencies of the browser build. Debian's CMake configs would add -isystem /usr/include,
# which puts glibc's headers in front of emscripten's, so header-only libraries are copied into
# a folder of their own and SQLite is compiled from its amalgamation (scripts/web fetches it).
set(SEVEN_SQLITE_DIR "" CACHE PATH "folder holding sqlite3.c and sqlite3.h")
set(SEVEN_WEB_SOUNDS_DIR "" CACHE PATH "folder of baked sounds (a native build's sounds/)")
set(SEVEN_WEB_ICONS_DIR "" CACHE PATH "folder of baked colour icons (seven_iconbake's output)")
if(NOT EXISTS "${SEVEN_SQLITE_DIR}/sqlite3.c")
  message(FATAL_ERROR "SEVEN_SQLITE_DIR must name the SQLite amalgamation (run scripts/web)")
endif()

set(web_include ${CMAKE_BINARY_DIR}/web_include)
file(COPY /usr/include/nlohmann DESTINATION ${web_include})
file(COPY /usr/include/stb/stb_truetype.h /usr/include/stb/stb_image_write.h /usr/include/stb/stb_image.h
     DESTINATION ${web_include}/stb)

add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${web_include})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

add_library(seven_sqlite STATIC ${SEVEN_SQLITE_DIR}/sqlite3.c)
target_include_directories(seven_sqlite SYSTEM PUBLIC ${SEVEN_SQLITE_DIR})
target_compile_definitions(seven_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS seven_sqlite)

set(SEVEN_DESKTOP OFF CACHE BOOL "" FORCE)
set(SEVEN_TESTS OFF CACHE BOOL "" FORCE)
set(SEVEN_BENCH OFF CACHE BOOL "" FORCE)
