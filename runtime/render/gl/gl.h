#pragma once
// The one place the OpenGL loader is included (GLEW must come before any other GL header).
#include <GL/glew.h>
