# Read-only access to the content folder.
target_sources(seven_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Assets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Assets.h
)
