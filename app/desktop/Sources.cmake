# The window app's sources, listed once for the desktop build and the browser page (app/web),
# which builds the same files over the browser's GLFW and WebGL2.
set(dir ${CMAKE_CURRENT_LIST_DIR})
# What the window needs but that runs without one: meshes, text layout, pointer routing, PNG
# writing, the session recorder.
set(SEVEN_DESKTOP_CORE_SOURCES
  ${dir}/BakedIcons.h ${dir}/BakedIcons.cpp
  ${dir}/DevMenuModel.h ${dir}/DevMenuModel.cpp
  ${dir}/FontAtlas.h ${dir}/FontAtlas.cpp
  ${dir}/FrameTiming.h
  ${dir}/IconAtlas.h ${dir}/IconAtlas.cpp
  ${dir}/MeshData.h ${dir}/MeshData.cpp
  ${dir}/MipChain.h ${dir}/MipChain.cpp
  ${dir}/PngWriter.h ${dir}/PngWriter.cpp
  ${dir}/PointerRouter.h ${dir}/PointerRouter.cpp
  ${dir}/ScreenTour.h ${dir}/ScreenTour.cpp
  ${dir}/SessionRecorder.h ${dir}/SessionRecorder.cpp
  ${dir}/StartupClock.h ${dir}/StartupClock.cpp
  ${dir}/TextLayout.h ${dir}/TextLayout.cpp
  ${dir}/UiBatchBuilder.h ${dir}/UiBatchBuilder.cpp
  ${dir}/UrlOpener.h ${dir}/UrlOpener.cpp
)
# The window, its frame loop and the renderers (the developer menu's drawing is the desktop's
# alone).
set(SEVEN_DESKTOP_WINDOW_SOURCES
  ${dir}/DesktopApp.h ${dir}/DesktopApp.cpp
  ${dir}/GlHeaders.h
  ${dir}/GpuMesh.h ${dir}/GpuMesh.cpp
  ${dir}/ScreenCapture.h ${dir}/ScreenCapture.cpp
  ${dir}/ShaderProgram.h ${dir}/ShaderProgram.cpp
  ${dir}/UiRenderer.h ${dir}/UiRenderer.cpp
  ${dir}/Window.h ${dir}/Window.cpp
  ${dir}/WorldRenderer.h ${dir}/WorldRenderer.cpp
)
unset(dir)
