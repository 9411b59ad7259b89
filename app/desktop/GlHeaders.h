#pragma once
// OpenGL 3.3 core declarations. The functions come straight from libGL (Mesa and the vendor
// libraries export every core entry point), so there is no loader to keep in step.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
