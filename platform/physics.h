#pragma once
// Rigid-body physics: bodies, colliders, triggers, hinges, layers and queries. One physics
// step runs per fixed step of the frame loop; collision and trigger callbacks are called
// after it, in the order of the colliders' creation.
#include "platform/mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/queries.h"
#include "platform/physics/ray.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/types.h"
