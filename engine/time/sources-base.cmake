# Calendar time and the device clock.
target_sources(seven_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DateTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateTime.h
  ${CMAKE_CURRENT_LIST_DIR}/DeviceClock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceClock.h
  ${CMAKE_CURRENT_LIST_DIR}/TimeSpan.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeSpan.h
)
