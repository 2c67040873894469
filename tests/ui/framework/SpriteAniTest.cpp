/*
 * Runs a two- or three-picture sprite animation on a virtual clock and checks which sprite its
 * image shows after a given number of frames. The fixture builds the scene that the animation
 * depends on: a DataReadManager holding a MouseManager, and an object with both an Image and the
 * SpriteAni. Tests name the frames through ReSet, advance the player loop and read the image back.
 * Time and Resources are shared by the whole process, so the fixture resets both.
 */
#include "ui/framework/SpriteAni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "foundation/MouseManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "support/tables/GameUtilFixture.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {
namespace {

// An emoticon image in a scene whose mouse manager keeps the game clock, with the shipped atlases.
class SpriteAniTest : public test::GameUtilFixture {
protected:
    void SetUp() override {
        GameUtilFixture::SetUp();
        engine::Time::Reset();
        // Each frame is worth 0.05 s, so the two frames the tests run at a time make up one gap of
        // 0.1 s.
        engine::Time::UseVirtualClock(0.05);
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        StartRegistry();
        auto* data = GameObject::Create("Data")->AddComponent<DataReadManager>();
        GameObject* mouseObject = GameObject::Create("Mouse");
        auto* mouse = mouseObject->AddComponent<MouseManager>();
        mouse->m_rectTransform = mouseObject->AddComponent<engine::RectTransform>();
        data->m_MouseManager = mouse;
        GameObject* go = GameObject::Create("Emoticon");
        image = go->AddComponent<engine::Image>();
        ani = go->AddComponent<SpriteAni>();
    }
    void TearDown() override {
        engine::Resources::Reset();
        engine::Time::Reset();
        GameUtilFixture::TearDown();
    }
    // The dash stands for an image without a sprite, so that case shows up in a comparison instead
    // of dereferencing null.
    std::string Shown() const { return image->sprite() ? image->sprite()->name() : "-"; }

    engine::Image* image = nullptr;
    SpriteAni* ani = nullptr;
};

TEST_F(SpriteAniTest, FlipsEveryGapOfGameTimeAndStandsStillWhenTimeStops) {
    ani->ReSet("emoticon_01_a", "emoticon_01_b");
    std::vector<std::string> shown{Shown()};
    for (int i = 0; i < 6; ++i) {
        engine::PlayerLoop::RunFrames(2);  // 0.1 s
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"emoticon_01_a", "emoticon_01_b", "emoticon_01_a", "emoticon_01_b",
                                               "emoticon_01_a", "emoticon_01_b", "emoticon_01_a"}));
    engine::Time::timeScale(0.0f);
    engine::PlayerLoop::RunFrames(20);
    EXPECT_EQ(Shown(), "emoticon_01_a");

    // A copy shows the other's first sprite and takes its frames by name.
    GameObject* other = GameObject::Create("Copy");
    auto* otherImage = other->AddComponent<engine::Image>();
    auto* copy = other->AddComponent<SpriteAni>();
    copy->CopyEmoticon(*ani);
    EXPECT_EQ(otherImage->sprite()->name(), "emoticon_01_a");
    EXPECT_EQ(copy->m_SprList[1]->name(), "emoticon_01_b");
}

TEST_F(SpriteAniTest, AnEmptySlotIsSkipped) {
    // Set before ReSet, so the third name is part of the cycle.
    ani->m_nMaxCount = 3;
    ani->ReSet("emoticon_02_a", "no_such_sprite", "emoticon_02_c");
    engine::PlayerLoop::RunFrames(2);  // frame 1 is empty: nothing new is shown, frame 2 is next
    EXPECT_EQ(Shown(), "emoticon_02_a");
    // The index moves on although the picture does not: it is 2 after the first gap and, with a
    // count of 3, wraps to 0 after the second.
    EXPECT_EQ(ani->m_nCurIdx, 2);
    engine::PlayerLoop::RunFrames(2);
    EXPECT_EQ(ani->m_nCurIdx, 0);
    EXPECT_EQ(Shown(), "emoticon_02_a");
}

}  // namespace
}  // namespace ballpark
