#pragma once
// The settings of the platform SDK adapters, read from the environment when asked for:
//
//   BALLPARK_PUBLISHER_PROJECT_ID   the publisher project id sent in token authentication
//   BALLPARK_DEVICE_ID              the device's unique identifier (guest sign-in, server logins)
//   BALLPARK_ANALYTICS_KEY          the analytics SDK's API key
//   BALLPARK_ANALYTICS_SECRET       the analytics SDK's API secret (32 lowercase hexadecimal digits)
//   BALLPARK_ADS_APP_ID             the first advert network's application id
//   BALLPARK_ADS_UNIT_REWARD        its rewarded unit for the advert-reward popup
//   BALLPARK_ADS_UNIT_TIME_REDUCTION its rewarded unit for the reward packages' time reduction
//   BALLPARK_VIDEO_ADS_GAME_ID_AOS  the second advert network's game id for Android
//   BALLPARK_VIDEO_ADS_GAME_ID_IOS  its game id for iOS (kept, not used)
//   BALLPARK_STORE_URL              the app's page in the store, which the review's yes opens
//   BALLPARK_SOCIAL_PICTURE_HOSTS   the social network's picture hosts, comma-separated, from which
//                                   an opponent's photo may be fetched (a name under one counts);
//                                   unset: graph.facebook.com, fbcdn.net and fbsbx.com
//
// A value that is not set is empty; none is built in. The device identifier may also be given to one
// client (SetDeviceId), which then reads its own instead of the setting's. The analytics secret is never written to the
// console or a log: only whether it is set and well formed is reported.
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace ballpark {

class SdkSettings {
public:
    static constexpr const char* kPublisherProjectId = "BALLPARK_PUBLISHER_PROJECT_ID";
    static constexpr const char* kDeviceId = "BALLPARK_DEVICE_ID";
    static constexpr const char* kAnalyticsKey = "BALLPARK_ANALYTICS_KEY";
    static constexpr const char* kAnalyticsSecret = "BALLPARK_ANALYTICS_SECRET";
    static constexpr const char* kAdsAppId = "BALLPARK_ADS_APP_ID";
    static constexpr const char* kAdsUnitReward = "BALLPARK_ADS_UNIT_REWARD";
    static constexpr const char* kAdsUnitTimeReduction = "BALLPARK_ADS_UNIT_TIME_REDUCTION";
    static constexpr const char* kVideoAdsGameIdAndroid = "BALLPARK_VIDEO_ADS_GAME_ID_AOS";
    static constexpr const char* kVideoAdsGameIdIos = "BALLPARK_VIDEO_ADS_GAME_ID_IOS";
    static constexpr const char* kStoreUrl = "BALLPARK_STORE_URL";
    static constexpr const char* kPictureHosts = "BALLPARK_SOCIAL_PICTURE_HOSTS";

    // The setting's value, empty when unset.
    static std::string Value(const char* name);
    static std::string PublisherProjectId() { return Value(kPublisherProjectId); }
    // The device's unique identifier: the one the current client was given (a host that runs
    // several devices in one process gives each client its own), else BALLPARK_DEVICE_ID.
    static std::string DeviceId();
    // Gives the current client its own device identifier; empty returns it to the setting's.
    static void SetDeviceId(const std::string& id);
    static std::string StoreUrl() { return Value(kStoreUrl); }
    // The picture hosts, lower case, blanks trimmed, empty entries left out.
    static std::vector<std::string> PictureHosts();
    // Whether a text is an analytics secret: 32 lowercase hexadecimal digits.
    static bool IsAnalyticsSecret(const std::string& text);
};

}  // namespace ballpark
