/*
 * Numbers the stages of loading and gives each its name as text, usable at compile time.
 */
#pragma once

namespace crumple {

enum class LoadingSceneState : int {
    LOADING_STARTUP = 0,
    LOADING_INIT = 1,
    LOADING_ASSETBUNDLES = 2,
    LOADING_COMPLETE = 3,
    LOADING_ERROR = 4,
};

constexpr const char* ToString(LoadingSceneState state) {
    switch (state) {
        case LoadingSceneState::LOADING_STARTUP: return "LOADING_STARTUP";
        case LoadingSceneState::LOADING_INIT: return "LOADING_INIT";
        case LoadingSceneState::LOADING_ASSETBUNDLES: return "LOADING_ASSETBUNDLES";
        case LoadingSceneState::LOADING_COMPLETE: return "LOADING_COMPLETE";
        case LoadingSceneState::LOADING_ERROR: return "LOADING_ERROR";
    }
    // Reached only by a value outside the five enumerators, such as one cast from the integer 7.
    return "?";
}

}  // namespace crumple
