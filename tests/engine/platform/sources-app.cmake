# Tests of the application service.
target_sources(seven_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationTest.cpp
)
