#pragma once
// User-interface widgets as components: canvases, rect transforms, images, texts, buttons,
// toggles, sliders, scroll lists, input fields, animators, and the pointer events. Bodies
// live in runtime/ui, which also lays them out and draws them.
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/list_layout.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
