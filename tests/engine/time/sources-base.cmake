target_sources(seven_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DateTimeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceClockTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeSpanTest.cpp
)
