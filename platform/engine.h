#pragma once
// The engine core the game is written against: scene objects, components, time, routines
// and scenes. Bodies live in runtime/core.
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/math.h"
