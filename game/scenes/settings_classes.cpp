/*
 * Registers the components for sound, graphics, language, controls and screenshots with the
 * engine's component registry. Each line pairs a C++ type with the string it is registered under,
 * here the same as the class name. Nothing ties the two together at compile time, so a renamed
 * class needs its string looked at as well.
 */
#include "game/scenes/game_scenes.h"
#include "game/services/audio_manager.h"
#include "game/services/camera_distance_depends_quality.h"
#include "game/services/color_blind.h"
#include "game/services/controls_page.h"
#include "game/services/disable_if_graphic_lower_than.h"
#include "game/services/graphics_quality.h"
#include "game/services/language_switcher.h"
#include "game/services/music_volume_slider.h"
#include "game/services/screenshot_panel.h"
#include "platform/engine/component_class.h"

namespace crumple {

void GameScenes::RegisterSettingsClasses() {
    Components::Register<AudioManager>("AudioManager");
    Components::Register<MusicVolumeSlider>("MusicVolumeSlider");
    Components::Register<GraphicsQuality>("GraphicsQuality");
    Components::Register<CameraDistanceDependsQuality>("CameraDistanceDependsQuality");
    Components::Register<DisableIfGraphicLowerThan>("DisableIfGraphicLowerThan");
    Components::Register<LanguageSwitcher>("LanguageSwitcher");
    Components::Register<ScreenshotPanel>("ScreenshotPanel");
    Components::Register<ControlsPage>("ControlsPage");
    Components::Register<ColorBlindOption>("ColorBlindOption");
}

}  // namespace crumple
