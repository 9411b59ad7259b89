#pragma once
// OpenGL declarations. On the desktop: OpenGL 3.3 core, with the functions straight from libGL
// (Mesa and the vendor libraries export every core entry point), so there is no loader to keep
// in step. In the browser: OpenGL ES 3.0, which WebGL2 provides.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#endif
