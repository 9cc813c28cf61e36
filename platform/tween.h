#pragma once
// Tweening: eases, tweens with delays, loops and callbacks, sequences, and the shortcuts
// that move, fade, fill, scale, rotate and type. Bodies live in runtime/tween.
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"
