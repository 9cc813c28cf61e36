#pragma once
// User-interface widgets as components. This first set carries the state the game sets
// (fill amounts, texts, clicks); drawing and pointer events come with the screen work.
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
