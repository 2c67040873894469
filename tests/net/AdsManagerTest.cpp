// The advert-reward state: the 60-second spacing between adverts and the cool-down after more than
// six adverts, on the engine's unscaled time.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/loop/PlayerLoop.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "net/AdsManager.h"

namespace ballpark {
namespace {

class AdsManagerTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Time::Reset();
        engine::Time::UseVirtualClock(0.5);
        engine::PlayerLoop::RunFrames(10);
    }
    void TearDown() override { engine::Time::Reset(); }
    static void Seconds(int seconds) { engine::PlayerLoop::RunFrames(seconds * 2); }

    AdsManager ads;
};

TEST_F(AdsManagerTest, AnAdvertIsAllowedAtOnceAfterInitializeAndOnlyAfterMoreThanSixtySeconds) {
    ads.Initialize();
    EXPECT_TRUE(ads.IsViewNextAds());
    ads.EndView();
    EXPECT_FALSE(ads.IsViewNextAds());
    Seconds(60);
    EXPECT_FALSE(ads.IsViewNextAds()) << "exactly 60 s after the last advert";
    engine::PlayerLoop::RunFrame();
    EXPECT_TRUE(ads.IsViewNextAds());
}

TEST_F(AdsManagerTest, TheCoolDownEndsOnlyAfterMoreThanSixAdverts) {
    ads.Initialize();
    ads.ADS_REWARD_COOLTIME_SEC(30);
    ads.ADS_REWARD_COOLTIME_START_TIME(engine::Time::unscaledTime());
    ads.ADS_REWARD_VIEW_COUNT(7);
    Seconds(10);
    EXPECT_FLOAT_EQ(ads.GetAdsRewardCoolTime(), 20.0f);
    EXPECT_FALSE(ads.CheckCoolTimeEnd());
    Seconds(20);
    EXPECT_TRUE(ads.CheckCoolTimeEnd());
    ads.ADS_REWARD_VIEW_COUNT(6);
    Seconds(1000);
    EXPECT_FALSE(ads.IsCoolTime());
    EXPECT_FALSE(ads.CheckCoolTimeEnd()) << "six adverts never end a cool-down, however long ago it began";
}

// The whole seconds left, as the screens show them, for lengths up to the largest the answer can
// carry: truncated while the cool-down runs, 0 once it is over, never past the length.
TEST_F(AdsManagerTest, TheSecondsLeftAreWholeAndWithinTheLength) {
    struct Case {
        std::uint32_t length;
        int after;
        std::uint32_t left;
    };
    const Case cases[] = {{30, 0, 30}, {30, 10, 20}, {30, 30, 0}, {30, 31, 0}, {0, 0, 0},
                          {4294967295u, 0, 4294967295u}};
    for (const Case& c : cases) {
        ads.Initialize();
        ads.SetRewardState(1, 7, c.length);
        Seconds(c.after);
        EXPECT_EQ(ads.GetAdsRewardCoolTimeSec(), c.left) << c.length << " after " << c.after;
    }
}

}  // namespace
}  // namespace ballpark
