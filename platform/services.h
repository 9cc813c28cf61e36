#pragma once
// The backends behind the service interfaces, chosen by app/ (or a test) at start-up.
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/localization.h"
#include "platform/remote_config.h"

namespace crumple {

class Services {
public:
    static RemoteConfig& remoteConfig();
    static AnalyticsService& analytics();
    static AdsService& ads();
    static AttributionService& attribution();
    static Localization& localization();

    // The caller keeps ownership; nullptr puts back the embedded default.
    static void SetRemoteConfig(RemoteConfig* service);
    static void SetAnalytics(AnalyticsService* service);
    static void SetAds(AdsService* service);
    static void SetAttribution(AttributionService* service);
    static void SetLocalization(Localization* service);
};

}  // namespace crumple
