# The application service: links, quitting, platform name and frame rate.
target_sources(seven_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Application.h
)
