/*
 * Checks that QualitySettings clamps out-of-range values instead of refusing them, and that
 * Application keeps the frame rate it is given; both hold static state, so the tests reset it
 * around their changes.
 */
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/render/QualitySettings.h"

namespace engine {
namespace {

TEST(QualitySettingsTest, ValuesAreClampedAndReset) {
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::vSyncCount(0);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    // 9 exceeds the upper limit and is stored as 4.
    QualitySettings::vSyncCount(9);
    EXPECT_EQ(QualitySettings::vSyncCount(), 4);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // Levels count from 0, so the highest is levelCount() - 1.
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::levelCount() - 1);
    QualitySettings::Reset();
    EXPECT_EQ(QualitySettings::vSyncCount(), 1);
}

TEST(QualitySettingsTest, TargetFrameRateIsRecorded) {
    Application::Reset();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::targetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Application::Reset();
    EXPECT_EQ(Application::targetFrameRate(), -1);
}

}  // namespace
}  // namespace engine
