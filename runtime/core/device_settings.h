#pragma once
// The runtime's side of Application: values app/ and tests set.
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace crumple {

struct DeviceSettings {
    int targetFrameRate = -1;
    int sleepTimeout = SleepTimeout::SystemSetting;
    std::string language;                                  // empty: from the environment
    std::optional<NetworkReachability> reachability;       // empty: probe the interfaces
    bool offline = false;                                  // --offline: no network, whatever the rest says
    std::optional<std::string> deviceId;                   // empty: /etc/machine-id
    bool headless = false;
    bool unattended = false;
    bool quitRequested = false;
    bool focused = true;
    std::vector<std::string> urlsOpened;  // headless: the addresses asked for, not opened
};

DeviceSettings& TheDevice();
// The language code a locale text names: "ru_RU.UTF-8" -> "ru"; "C" or "" -> "en".
std::string LanguageFromLocale(const std::string& locale);

}  // namespace crumple
