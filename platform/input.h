#pragma once
// Input: keyboard, mouse as a touch pointer, touches, gamepads, and the driver's controls
// merged from all of them. Bodies live in runtime/input.
#include "platform/input/drive_input.h"
#include "platform/input/input.h"
#include "platform/input/keys.h"
#include "platform/input/touch_drive_controls.h"
