/*
 * Makes the names written in scene files resolve to real code: component classes are tied to
 * strings, then the car templates, the scene check and the scene list are installed. RegisterAll
 * runs these steps in order and hands back the issues found by the last one. GameScenes keeps no
 * data of its own; what it registers goes to Components, SceneFiles and the car template
 * registration. The long include list serves the class registration, since each Register call
 * needs its class declared.
 */
#include "game/content/car_templates.h"
#include "game/garage/avatar_item.h"
#include "game/garage/car_select_item.h"
#include "game/garage/car_select_scroll.h"
#include "game/garage/car_stats_panel.h"
#include "game/garage/ceiling_lamp.h"
#include "game/garage/daily_reward_item.h"
#include "game/garage/daily_reward_popup.h"
#include "game/garage/derby_trial_item.h"
#include "game/garage/display_stand.h"
#include "game/garage/first_car_choose.h"
#include "game/garage/free_money_button.h"
#include "game/garage/garage_canvas.h"
#include "game/garage/garage_shell.h"
#include "game/garage/inactive_button.h"
#include "game/garage/locked_item.h"
#include "game/garage/locked_item_popup.h"
#include "game/garage/map_item.h"
#include "game/garage/mode_trials_info.h"
#include "game/garage/newfreemode_trial_item.h"
#include "game/garage/out_of_fuel_popup.h"
#include "game/garage/paint_item.h"
#include "game/garage/paint_upgrades.h"
#include "game/garage/price_confirm_panel.h"
#include "game/garage/profile_panel.h"
#include "game/garage/purchase_status_popup.h"
#include "game/garage/roller_door.h"
#include "game/garage/series_page.h"
#include "game/garage/series_tile.h"
#include "game/garage/shop_panel.h"
#include "game/garage/showroom_drag_area.h"
#include "game/garage/sprite_image.h"
#include "game/garage/summary_page.h"
#include "game/garage/tutorial_highlighter.h"
#include "game/garage/tutorial_spot.h"
#include "game/garage/tyre_stack.h"
#include "game/garage/upgrade_panel.h"
#include "game/garage/wheel_item.h"
#include "game/garage/wheels_upgrades.h"
#include "game/modes/barrel.h"
#include "game/modes/barrel_blast.h"
#include "game/modes/barrel_model.h"
#include "game/modes/bomb_thrower.h"
#include "game/modes/derby_bots_container.h"
#include "game/modes/derby_manager.h"
#include "game/modes/respawn_bot_trigger.h"
#include "game/modes/explosion_trigger.h"
#include "game/modes/start_derby_panel.h"
#include "game/vehicle/bot_hp_slider.h"
#include "game/modes/activate_objects_if_scene.h"
#include "game/modes/activate_random_object.h"
#include "game/modes/add_velocity_in_trigger.h"
#include "game/modes/block.h"
#include "game/modes/c_obstable.h"
#include "game/modes/camera_drag_event_trigger.h"
#include "game/modes/change_scale_on_pointer_down.h"
#include "game/modes/coin_disc.h"
#include "game/modes/coin_trigger.h"
#include "game/modes/coins_container.h"
#include "game/modes/coins_progress.h"
#include "game/modes/collision_destroy.h"
#include "game/modes/crane_rotate.h"
#include "game/modes/default_audio.h"
#include "game/modes/delay_tween_loop.h"
#include "game/modes/down_force_switcher.h"
#include "game/modes/exit_confirm_panel.h"
#include "game/modes/free_ride_setup.h"
#include "game/modes/game_over_panel.h"
#include "game/modes/launch_trigger.h"
#include "game/modes/ground_plane.h"
#include "game/modes/light_blink.h"
#include "game/modes/map_camera.h"
#include "game/modes/map_object_canvas.h"
#include "game/modes/map_checks.h"
#include "game/modes/marker_canvas.h"
#include "game/modes/checkpoint_trigger.h"
#include "game/modes/checkpoints_container.h"
#include "game/modes/finish_mission_panel.h"
#include "game/modes/mission_canvas.h"
#include "game/modes/ghost_car.h"
#include "game/modes/mission_controller.h"
#include "game/modes/mission_pause_buttons.h"
#include "game/modes/mission_start_trigger.h"
#include "game/modes/missions_container.h"
#include "game/modes/start_mission_panel.h"
#include "game/modes/waypoint_arrow.h"
#include "game/modes/move_position.h"
#include "game/modes/move_rigidbody.h"
#include "game/modes/no_gravity_trigger.h"
#include "game/modes/pause_panel.h"
#include "game/modes/police_bots_container.h"
#include "game/modes/police_car.h"
#include "game/modes/police_siren.h"
#include "game/modes/pre_collision_trigger.h"
#include "game/modes/ramp_jump_game_controller.h"
#include "game/modes/previous_score.h"
#include "game/modes/rotate_game_obj.h"
#include "game/modes/rotate_rigidbody.h"
#include "game/modes/scale_controller.h"
#include "game/modes/score_canvas.h"
#include "game/modes/self_destruction_by_timer.h"
#include "game/modes/sky_rotate.h"
#include "game/modes/start_freemode_panel.h"
#include "game/modes/test_combine_pattern_texture.h"
#include "game/modes/test_track_hud.h"
#include "game/modes/top_bar.h"
#include "game/modes/traffic_light.h"
#include "game/modes/traffic_start.h"
#include "game/modes/traffic_system.h"
#include "game/modes/trigger_disabler.h"
#include "game/modes/trigger_parent.h"
#include "game/modes/trigger_respawner.h"
#include "game/modes/tween_position.h"
#include "game/modes/tween_rotation.h"
#include "game/modes/whirlpool_pull.h"
#include "game/modes/wind_rotate.h"
#include "game/progression/game_data.h"
#include "game/progression/player_stats.h"
#include "game/progression/session_data.h"
#include "game/scenes/game_scenes.h"
#include "game/services/ad_banner_in_play.h"
#include "game/services/ad_controller.h"
#include "game/services/ads_label.h"
#include "game/services/check_admix.h"
#include "game/services/interstitial_timer.h"
#include "game/services/load_error_notice.h"
#include "game/services/no_internet_popup.h"
#include "game/services/scene_loader.h"
#include "game/services/video_is_loading_popup.h"
#include "game/vehicle/animated_nos_button.h"
#include "game/vehicle/broken_glass_effect.h"
#include "game/vehicle/car_container.h"
#include "game/vehicle/car_health_ui.h"
#include "game/vehicle/change_camera_button.h"
#include "game/vehicle/follow_target.h"
#include "game/vehicle/health_kit.h"
#include "game/vehicle/material_preload.h"
#include "game/vehicle/player_car_keys.h"
#include "game/vehicle/repair_button.h"
#include "game/vehicle/spawn_points.h"
#include "game/vehicle/reset_car_button.h"
#include "game/vehicle/run_engine_at_awake.h"
#include "game/vehicle/slow_mo_button.h"
#include "game/vehicle/speedometer.h"
#include "game/world/bowl.h"
#include "game/world/building.h"
#include "game/world/container_stack.h"
#include "game/world/fence.h"
#include "game/world/half_pipe.h"
#include "game/world/loop.h"
#include "game/world/map_atmosphere.h"
#include "game/world/pipe.h"
#include "game/world/rail_track.h"
#include "game/world/ramp.h"
#include "game/world/road_network.h"
#include "game/world/stands.h"
#include "game/world/static_batching.h"
#include "game/world/street_lamp.h"
#include "game/world/terrain.h"
#include "game/world/tower_crane.h"
#include "game/world/tree.h"
#include "game/world/water.h"
#include "platform/engine/component_class.h"

namespace crumple {

// The classes a scene file may name, as it names them.
void GameScenes::RegisterComponentClasses() {
    // The engine's classes come in through the same registry, so one scene file can name both
    // kinds. Below, the template argument picks the C++ class and the string is the name looked up
    // for it: a file that names "CoinTrigger" gets the class CoinTrigger. The two are independent,
    // so renaming a class in C++ does not rename it in the data; change the string only together
    // with the files that use it.
    Components::RegisterEngineClasses();
    // Start-up and the services that live through every scene.
    Components::Register<SessionData>("SessionData");
    // SessionData, GameData, SceneLoader and NoInternetPopup are also created in
    // loading_scene.cpp, where the class is given as a template argument and no name string is
    // involved. A mistyped string here would therefore leave that path working and show up only
    // where a scene file names the class.
    Components::Register<GameData>("GameData");
    Components::Register<SceneLoader>("SceneLoader");
    Components::Register<NoInternetPopup>("NoInternetPopup");
    Components::Register<AdController>("AdController");
    Components::Register<AdBannerInPlay>("AdBannerInPlay");
    Components::Register<InterstitialTimer>("InterstitialTimer");
    Components::Register<VideoIsLoadingPopup>("VideoIsLoadingPopup");
    Components::Register<AdsLabel>("AdsLabel");
    Components::Register<CheckAdmix>("CheckAdmix");
    Components::Register<LoadErrorNotice>("LoadErrorNotice");
    // The class name and the header name differ here (material_preload.h has no final "er"), so
    // search by class name when looking for a declaration.
    Components::Register<MaterialPreloader>("MaterialPreloader");
    // The settings and quest families have registration methods of their own, and a new class of
    // either kind belongs there. Both are called from here, so one call to
    // RegisterComponentClasses covers them; calling them separately as well would register the
    // same names twice.
    RegisterSettingsClasses();
    RegisterQuestClasses();
    // The garage.
    Components::Register<GarageCanvas>("GarageCanvas");
    Components::Register<CarSelectScroll>("CarSelectScroll");
    Components::Register<CarSelectItem>("CarSelectItem");
    Components::Register<FirstCarChoose>("FirstCarChoose");
    Components::Register<LockedItem>("LockedItem");
    Components::Register<LockedItemPopup>("LockedItemPopup");
    Components::Register<PurchaseStatusPopup>("PurchaseStatusPopup");
    // The groups follow where a class is used, not its folder: the PlayerStats header is under
    // game/progression, yet the class is listed with the garage. As classes are found by name, the
    // grouping is for readers only.
    Components::Register<PlayerStats>("PlayerStats");
    Components::Register<GarageShell>("GarageShell");
    Components::Register<DisplayStand>("DisplayStand");
    Components::Register<CeilingLamp>("CeilingLamp");
    Components::Register<TyreStack>("TyreStack");
    Components::Register<RollerDoor>("RollerDoor");
    Components::Register<ShowroomDragArea>("ShowroomDragArea");
    Components::Register<UpgradePanel>("UpgradePanel");
    Components::Register<CarStatsPanel>("CarStatsPanel");
    Components::Register<SpriteImage>("SpriteImage");
    // The selection chain and the tour.
    Components::Register<OpenMapItem>("OpenMapItem");
    // None of the three Info classes has an included header named after it, and neither has
    // MapChoosePage below. Before dropping an include whose file name matches no class in this
    // list, check which classes it declares.
    Components::Register<InfoTrialsMode>("InfoTrialsMode");
    Components::Register<InfoChooseSeriesTrials>("InfoChooseSeriesTrials");
    Components::Register<InfoSerieTrialsPage>("InfoSerieTrialsPage");
    // The string keeps the capitals of the class name. Written in another case it would be a
    // different string from the one registered.
    Components::Register<NEWFREEMODETrialItem>("NEWFREEMODETrialItem");
    Components::Register<DerbyTrialItem>("DerbyTrialItem");
    Components::Register<MapChoosePage>("MapChoosePage");
    Components::Register<TutorialHighlighter>("TutorialHighlighter");
    Components::Register<TutorialSpot>("TutorialSpot");
    // "Til" has a single l in both the class and the string, and a scene file has to spell it the
    // same way.
    Components::Register<InactiveButtonTilTestDrive>("InactiveButtonTilTestDrive");
    Components::Register<PaintUpgrades>("PaintUpgrades");
    Components::Register<PaintItem>("PaintItem");
    Components::Register<WheelsUpgrades>("WheelsUpgrades");
    Components::Register<WheelItem>("WheelItem");
    Components::Register<DailyRewardPopup>("DailyRewardPopup");
    Components::Register<DailyRewardItem>("DailyRewardItem");
    Components::Register<PlayerProfilePanel>("PlayerProfilePanel");
    Components::Register<ProfileAvatar>("ProfileAvatar");
    Components::Register<AvatarItem>("AvatarItem");
    Components::Register<FreeMoneyButton>("FreeMoneyButton");
    Components::Register<ShopPanel>("ShopPanel");
    // ShopItem has no header of its own among the includes and arrives through another one, so it
    // depends on an include that does not show its name.
    Components::Register<ShopItem>("ShopItem");
    Components::Register<OutOfFuelPopup>("OutOfFuelPopup");
    // Not to be confused with ExitConfirmPanel, registered with the play screens: the two are
    // separate classes with separate names, and a scene file that swaps them gets the wrong
    // component.
    Components::Register<ConfirmationPanel>("ConfirmationPanel");
    // Play scenes: scenery, the mode and its screens.
    Components::Register<Block>("Block");
    Components::Register<GroundPlane>("GroundPlane");
    Components::Register<HealthKit>("HealthKit");
    Components::Register<FollowTarget>("FollowTarget");
    Components::Register<FreeRideSetup>("FreeRideSetup");
    Components::Register<TestTrackHud>("TestTrackHud");
    Components::Register<MissionCanvas>("MissionCanvas");
    Components::Register<TopBar>("TopBar");
    Components::Register<ScoreCanvas>("ScoreCanvas");
    Components::Register<PreviousScore>("PreviousScore");
    // These three panels are also assembled in free_ride_scene_panels.cpp, where the builders
    // attach the component by type and then fill links such as restartButton, Title and
    // RetryButton by hand. When a field of one of these classes is renamed or added, look at those
    // builders as well as at the scene files.
    Components::Register<PausePanel>("PausePanel");
    Components::Register<ExitConfirmPanel>("ExitConfirmPanel");
    Components::Register<GameOverPanel>("GameOverPanel");
    // Map geometry.
    Components::Register<Terrain>("Terrain");
    Components::Register<RoadNetwork>("RoadNetwork");
    Components::Register<Fence>("Fence");
    Components::Register<Tree>("Tree");
    Components::Register<StreetLamp>("StreetLamp");
    Components::Register<RailTrack>("RailTrack");
    Components::Register<MapAtmosphere>("MapAtmosphere");
    Components::Register<Water>("Water");
    // The maps' structures, generated from their fields.
    Components::Register<Bowl>("Bowl");
    // Registration links only the name to the class. The shape comes from the fields of each
    // instance, so a single entry serves buildings of every size, and a new variant of a structure
    // needs new field values rather than a new name.
    Components::Register<Building>("Building");
    Components::Register<ContainerStack>("ContainerStack");
    Components::Register<HalfPipe>("HalfPipe");
    Components::Register<Loop>("Loop");
    Components::Register<Pipe>("Pipe");
    Components::Register<Ramp>("Ramp");
    Components::Register<Stands>("Stands");
    Components::Register<StaticBatching>("StaticBatching");
    Components::Register<TowerCrane>("TowerCrane");
    // World props and triggers of the maps.
    Components::Register<ActivateObjectsIfScene>("ActivateObjectsIfScene");
    Components::Register<ActivateRandomObject>("ActivateRandomObject");
    Components::Register<AddVelocityInTrigger>("AddVelocityInTrigger");
    Components::Register<CameraDragEventTrigger>("CameraDragEventTrigger");
    Components::Register<ChangeScaleOnPointerDown>("ChangeScaleOnPointerDown");
    Components::Register<CollisionDestroy>("CollisionDestroy");
    Components::Register<CraneRotate>("CraneRotate");
    // The small first letter is the real spelling of the class, as it is for lightBlink below.
    // Tidying only the string would cut off each scene file that uses the present name.
    Components::Register<defaultAudio>("defaultAudio");
    Components::Register<DelayTweenLoop>("DelayTweenLoop");
    Components::Register<lightBlink>("lightBlink");
    Components::Register<MovePosition>("MovePosition");
    Components::Register<MoveRigidbody>("MoveRigidbody");
    Components::Register<NoGravityTrigger>("NoGravityTrigger");
    Components::Register<PreCollisionTrigger>("PreCollisionTrigger");
    Components::Register<RotateGameObj>("RotateGameObj");
    Components::Register<RotateRigidbody>("RotateRigidbody");
    Components::Register<ScaleController>("ScaleController");
    Components::Register<SelfDestructionByTimer>("SelfDestructionByTimer");
    Components::Register<SkyRotate>("SkyRotate");
    Components::Register<TestCombinePatternTexture>("TestCombinePatternTexture");
    Components::Register<TriggerDisabler>("TriggerDisabler");
    Components::Register<TriggerParent>("TriggerParent");
    Components::Register<TriggerRespawner>("TriggerRespawner");
    Components::Register<TweenPosition>("TweenPosition");
    Components::Register<TweenRotation>("TweenRotation");
    Components::Register<WhirlpoolPull>("WhirlpoolPull");
    Components::Register<WindRotate>("WindRotate");
    // The maps' coins, their counter and the marker of the coin to fetch.
    Components::Register<CoinDisc>("CoinDisc");
    Components::Register<CoinTrigger>("CoinTrigger");
    Components::Register<CoinsContainer>("CoinsContainer");
    Components::Register<CoinsProgress>("CoinsProgress");
    Components::Register<MarkerCanvas>("MarkerCanvas");
    Components::Register<MapCamera>("MapCamera");
    Components::Register<MapObjectCanvas>("MapObjectCanvas");
    // Police and traffic.
    Components::Register<WaypointsContainer>("WaypointsContainer");
    Components::Register<PoliceBotsContainer>("PoliceBotsContainer");
    Components::Register<PoliceCar>("PoliceCar");
    Components::Register<PoliceSiren>("PoliceSiren");
    Components::Register<TrafficSystem>("TrafficSystem");
    Components::Register<TrafficStart>("TrafficStart");
    Components::Register<TrafficLight>("TrafficLight");
    Components::Register<StartFreemodePanel>("StartFreemodePanel");
    // Trials.
    Components::Register<CheckPointsContainer>("CheckPointsContainer");
    // CheckPoint is written with a capital P in both the container and the trigger, unlike the
    // file names checkpoint_trigger.h and checkpoints_container.h. The string follows the class.
    Components::Register<CheckPointTrigger>("CheckPointTrigger");
    Components::Register<FinishMissionPanel>("FinishMissionPanel");
    Components::Register<GhostCar>("GhostCar");
    Components::Register<MissionController>("MissionController");
    Components::Register<MissionsContainer>("MissionsContainer");
    Components::Register<MissionPauseButtons>("MissionPauseButtons");
    // The word order differs between MissionStartTrigger and StartMissionPanel, which are easy to
    // mix up when writing a scene file by hand.
    Components::Register<MissionStartTrigger>("MissionStartTrigger");
    Components::Register<StartMissionPanel>("StartMissionPanel");
    Components::Register<WaypointArrow>("WaypointArrow");
    // The derby, its barrels and bombs.
    Components::Register<DerbyBotsContainer>("DerbyBotsContainer");
    Components::Register<StartDerbyPanel>("StartDerbyPanel");
    Components::Register<BotHPSlider>("BotHPSlider");
    // ExplodeBarrel, BarrelModel and BarrelBlast are three separate components. Naming one in a
    // scene file does not by itself name the others.
    Components::Register<ExplodeBarrel>("ExplodeBarrel");
    Components::Register<BarrelModel>("BarrelModel");
    Components::Register<BarrelBlast>("BarrelBlast");
    Components::Register<BombThrower>("BombThrower");
    Components::Register<ExplosionTrigger>("ExplosionTrigger");
    Components::Register<RespawnBotTrigger>("RespawnBotTrigger");
    Components::Register<DerbyManager>("DerbyManager");

    Components::Register<RampJumpGameController>("RampJumpGameController");
    Components::Register<LaunchTrigger>("LaunchTrigger");
    Components::Register<DownForceSwitcher>("DownForceSwitcher");
    // This spelling is the identifier of the class as well as its name in data, so a change has to
    // reach the class, the string and the scene files together.
    Components::Register<C_Obstable>("C_Obstable");

    // The player's car and its widgets.
    Components::Register<CarContainer>("CarContainer");
    Components::Register<SpawnPoints>("SpawnPoints");
    Components::Register<PlayerCarKeys>("PlayerCarKeys");
    Components::Register<RunEngineAtAwake>("RunEngineAtAwake");
    Components::Register<CarHealthUI>("CarHealthUI");
    Components::Register<AnimatedNosButton>("AnimatedNosButton");
    Components::Register<BrokenGlassEffect>("BrokenGlassEffect");
    Components::Register<ResetCarButton>("ResetCarButton");
    Components::Register<RepairButton>("RepairButton");
    Components::Register<ChangeCameraButton>("ChangeCameraButton");
    Components::Register<SlowMoButton>("SlowMoButton");
    // To make another class available to scene files, include its header above and add one line to
    // the fitting group. Without that line the class still compiles and can be attached by type
    // from code, but its name means nothing in a scene file.
    Components::Register<Speedometer>("Speedometer");
}

// Hands over the function itself and does not call it, so no scene is checked at this point; the
// check runs later, on scenes that have been built. Being a step of its own, it can be installed
// without the rest of RegisterAll.
void GameScenes::RegisterSceneChecks() { SceneFiles::SetSceneCheck(MapChecks::Run); }

// Call this once at start, before a scene is loaded. The returned issues come only from the final
// step: the class and check registrations return nothing, and nothing is collected from the car
// templates. Problems do not stop the method, so the caller has to look at the list; an empty one
// means that the last step reported none.
std::vector<DataIssue> GameScenes::RegisterAll() {
    RegisterComponentClasses();
    RegisterCarTemplates();
    RegisterSceneChecks();
    // Kept last because the data read here may refer to component classes and car templates by
    // name. Moved further up, it would meet names that are not yet known.
    return SceneFiles::RegisterAll();
}

}  // namespace crumple
