#pragma once
// Rendering: meshes with materials and textures, lights, sky and fog, particle effects and
// skid marks, post-processing, graphics quality, the screen and screen capture. The camera
// the renderer looks through is in camera.h. Bodies live in runtime/render; a headless run
// has every one of these with a renderer that draws nothing.
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/matrix.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/render/post_process.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/procedural_textures.h"
#include "platform/render/quality.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/render/screen_capture.h"
#include "platform/render/skid_marks.h"
#include "platform/render/texture.h"
