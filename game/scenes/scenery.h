#pragma once
// The pieces the test track and the free-ride maps are built from: plain materials, the sun,
// a checkered ground and boxes that the renderer draws and the physics collides with.
#include <memory>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace crumple {

std::shared_ptr<Material> Paint(const char* name, Color color);

// "Sun": the directional light, from high in the south-west.
GameObject* BuildSun();

// "Ground": a plane `size` metres square, checkered in `light` and `dark` with the texture
// repeated `tiles` times across, on its "GroundCollider" box whose top is at height 0.
GameObject* BuildGround(float size, Color light, Color dark, float tiles);

// "MainCamera": the chase camera, behind and above the start, following `target` if given.
FollowCamera* BuildChaseCamera(GameObject* target = nullptr);

// A box at `position`; with mass it is a body that moves.
GameObject* BuildBlock(const char* name, Vector3 position, Vector3 size, const std::shared_ptr<Material>& look,
                       Quaternion rotation = {}, float mass = 0);

}  // namespace crumple
