# The player's data folder.
target_sources(seven_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DataFolder.h
)
