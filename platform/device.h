#pragma once
// What the game asks of the device: frame rate, screen sleep, system language, network
// reachability, memory, identifier, version, and opening a link.
#include <string>
#include <vector>

#include "platform/listeners.h"

namespace crumple {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

class Application {
public:
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static int sleepTimeout();
    static void setSleepTimeout(int value);

    // Two-letter code ("en", "ru", "uk", ...): --lang, else the environment's locale.
    static std::string systemLanguage();
    // NotReachable when played offline (--offline or the remote setting "Offline").
    static NetworkReachability internetReachability();
    static int systemMemorySizeMB();
    static std::string deviceUniqueIdentifier();
    static std::string version();
    static bool isHeadless();
    // Nobody is there to answer a question on screen (a headless run without a script).
    static bool isUnattended();
    // Opens a web address (http or https only) in the system browser. Headless runs open
    // nothing: they log the address and keep it in urlsOpened().
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& urlsOpened();
    // Whether the window has the keyboard focus (always, without a window).
    static bool isFocused();
    static void setFocused(bool focused);
    // Called each time the window gets the focus back: the player returns to the game.
    static Listeners<>& focusRegained();
    static void Quit();
    static bool quitRequested();
};

}  // namespace crumple
