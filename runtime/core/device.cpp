/*
 * Answers questions about the machine and the running process, such as language, network, memory,
 * identity, focus and quit state. The values that can be set live in the single DeviceSettings
 * returned by TheDevice(). A language, reachability or device id set there wins; without one, the
 * environment, the network interfaces or /etc/machine-id is consulted. Probed answers are not
 * stored, so a later call can give a different one.
 */
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "build_info.h"
#include "platform/log.h"
#include "platform/services.h"
#include "runtime/core/device_settings.h"
#include "runtime/core/spawn.h"

namespace crumple {

DeviceSettings& TheDevice() {
    static DeviceSettings settings;
    return settings;
}

std::string LanguageFromLocale(const std::string& locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" gives "pt", and a LANGUAGE list such as "de:en"
    // gives its first entry, "de". "C.UTF-8" is cut to "C" and so becomes "en" below.
    std::string code = locale.substr(0, locale.find_first_of("_.@:"));
    if (code.empty() || code == "C" || code == "POSIX") return "en";
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

int Application::targetFrameRate() { return TheDevice().targetFrameRate; }
void Application::setTargetFrameRate(int fps) { TheDevice().targetFrameRate = fps; }
int Application::sleepTimeout() { return TheDevice().sleepTimeout; }
void Application::setSleepTimeout(int value) { TheDevice().sleepTimeout = value; }

std::string Application::systemLanguage() {
    if (!TheDevice().language.empty()) return TheDevice().language;
    // The same order the C library uses for messages.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // A variable that is set but empty counts as unset, and the search moves on to the next.
        if (value && *value) return LanguageFromLocale(value);
    }
    return "en";
}

NetworkReachability Application::internetReachability() {
    // Played offline (--offline, or the remote setting "Offline"): every path without network.
    if (TheDevice().offline || Services::remoteConfig().GetBool("Offline")) return NetworkReachability::NotReachable;
    if (TheDevice().reachability) return *TheDevice().reachability;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An entry can come without an address, hence the null test. The loop ends at the first
        // interface that qualifies; this shows that a link is up, not that any host answers.
        up = a->ifa_addr && (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) &&
             !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

int Application::systemMemorySizeMB() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    // Dividing the page count first keeps the product small: 4194304 pages of 4096 bytes give 4096
    // * 4096 / 1024 = 16384. sysconf reports an unknown value as -1, which ends as 0 here.
    return pages > 0 && size > 0 ? static_cast<int>(pages / 1024 * size / 1024) : 0;
}

std::string Application::deviceUniqueIdentifier() {
    if (TheDevice().deviceId) return *TheDevice().deviceId;
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    // Still empty if the file is missing or unreadable, so callers must expect an empty
    // identifier.
    return id;
}

std::string Application::version() { return CRUMPLE_VERSION; }
bool Application::isHeadless() { return TheDevice().headless; }
bool Application::isUnattended() { return TheDevice().unattended; }

void Application::OpenURL(const std::string& url) {
    // Only web addresses: the desktop's opener would also run files and other schemes.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("OpenURL: \"" + url + "\" is not a web address; not opened");
        return;
    }
    // Handed to the desktop's opener without a shell, so the address cannot run commands.
    if (TheDevice().headless) {
        Log::Info("OpenURL (headless, not opened): " + url);
        TheDevice().urlsOpened.push_back(url);
        return;
    }
    if (!SpawnDetached("xdg-open", url)) Log::Warning("OpenURL: cannot start xdg-open for " + url);
}

const std::vector<std::string>& Application::urlsOpened() { return TheDevice().urlsOpened; }
bool Application::isFocused() { return TheDevice().focused; }

void Application::setFocused(bool focused) {
    // Only the step from unfocused to focused counts; repeating setFocused(true) notifies nobody.
    bool regained = focused && !TheDevice().focused;
    // Stored before the handlers run, so a handler that asks isFocused() already gets true.
    TheDevice().focused = focused;
    if (regained) focusRegained().Invoke();
}

Listeners<>& Application::focusRegained() {
    // Never destroyed: services that outlive main's end (the embedded defaults) still take
    // their handlers off it.
    static auto* listeners = new Listeners<>();
    return *listeners;
}

void Application::Quit() { TheDevice().quitRequested = true; }
bool Application::quitRequested() { return TheDevice().quitRequested; }

}  // namespace crumple
