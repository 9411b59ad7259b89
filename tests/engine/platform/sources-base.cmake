target_sources(seven_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataFolderTest.cpp
)
