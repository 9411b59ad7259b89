target_sources(seven_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FormatTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LogTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RandomTest.cpp
)
