/*
 * Hands out the five process-wide services. A getter returns the service that app/ or a test
 * installed through its setter, or else builds the built-in one on first use and keeps returning
 * that. The two kinds sit in separate fields of one shared Defaults, so installing a service never
 * destroys a built-in one that callers may still hold by reference.
 */
#include "platform/services.h"

#include <filesystem>
#include <memory>

#include "platform/assets.h"
#include "runtime/services/file_remote_config.h"
#include "runtime/services/json_localization.h"
#include "runtime/services/jsonl_analytics.h"
#include "runtime/services/local_attribution.h"
#include "runtime/services/simulated_ads.h"

namespace crumple {
namespace {

// What a service falls back to when app/ or a test has not chosen one.
struct Defaults {
    // Borrowed pointers: whoever installs a service keeps it alive for as long as it is installed.
    RemoteConfig* remoteConfig = nullptr;
    AnalyticsService* analytics = nullptr;
    AdsService* ads = nullptr;
    AttributionService* attribution = nullptr;
    Localization* localization = nullptr;
    // Owned fallbacks, null until first asked for. Members are destroyed in reverse order, so the
    // remote config outlives the ads service that reads it.
    std::unique_ptr<FileRemoteConfig> ownRemoteConfig;
    std::unique_ptr<JsonlAnalytics> ownAnalytics;
    std::unique_ptr<SimulatedAds> ownAds;
    std::unique_ptr<LocalAttribution> ownAttribution;
    std::unique_ptr<JsonLocalization> ownLocalization;
};

// A function-local static is built on the first call, so a getter also works during another file's
// static initialization.
Defaults& TheServices() {
    static Defaults d;
    return d;
}

std::string DataFile(const char* name) {
    return (std::filesystem::path(Assets::DataRoot()) / name).string();
}

}  // namespace

RemoteConfig& Services::remoteConfig() {
    Defaults& d = TheServices();
    if (d.remoteConfig) return *d.remoteConfig;
    if (!d.ownRemoteConfig) {
        d.ownRemoteConfig = std::make_unique<FileRemoteConfig>(
            FileRemoteConfig::Options{DataFile("remote_config.json"), "", FileRemoteConfig::Mode::Normal, 0});
    }
    return *d.ownRemoteConfig;
}

AnalyticsService& Services::analytics() {
    Defaults& d = TheServices();
    if (d.analytics) return *d.analytics;
    if (!d.ownAnalytics) d.ownAnalytics = std::make_unique<JsonlAnalytics>();
    return *d.ownAnalytics;
}

AdsService& Services::ads() {
    Defaults& d = TheServices();
    if (d.ads) return *d.ads;
    if (!d.ownAds) d.ownAds = std::make_unique<SimulatedAds>();
    return *d.ownAds;
}

AttributionService& Services::attribution() {
    Defaults& d = TheServices();
    if (d.attribution) return *d.attribution;
    if (!d.ownAttribution) d.ownAttribution = std::make_unique<LocalAttribution>();
    return *d.ownAttribution;
}

Localization& Services::localization() {
    Defaults& d = TheServices();
    if (d.localization) return *d.localization;
    if (!d.ownLocalization) d.ownLocalization = std::make_unique<JsonLocalization>(DataFile("localization"));
    return *d.ownLocalization;
}

// Passing null uninstalls the service: the getter then goes back to the built-in one, with
// whatever state it already had.
void Services::SetRemoteConfig(RemoteConfig* service) { TheServices().remoteConfig = service; }
void Services::SetAnalytics(AnalyticsService* service) { TheServices().analytics = service; }
void Services::SetAds(AdsService* service) { TheServices().ads = service; }
void Services::SetAttribution(AttributionService* service) { TheServices().attribution = service; }
void Services::SetLocalization(Localization* service) { TheServices().localization = service; }

}  // namespace crumple
