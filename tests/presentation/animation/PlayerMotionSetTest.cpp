// The players' keyframed clips: the template's checks, the slerped and held keys, a looping clip,
// the clips' events, and every clip the animation table names poses from the shipped set.
#include "presentation/animation/PlayerMotionSet.h"
#include "presentation/animation/Umpire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "support/RegistryFixture.h"

namespace ballpark::test {
namespace {

const std::string kAssets = std::string(BALLPARK_SOURCE_DIR) + "/assets";

// Wraps a JSON array of clips in a template whose root has a single PlayerMotionSet component. The
// text is spliced in unescaped, so the argument has to be a complete array, brackets included.
std::string SetTemplate(const std::string& motions) {
    return R"({"name": "Motions", "components": [{"type": "PlayerMotionSet", "motions": )" + motions + "}]}";
}

class PlayerMotionSetTest : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        // The templates these tests parse name the component by its type string, so the type is
        // registered before a test body runs.
        PlayerMotionSet::RegisterTemplateType();
    }
    void TearDown() override {
        engine::Resources::Reset();
        RegistryFixture::TearDown();
    }
    // The pointer returned belongs to the asset kept in `parsed`. A second call replaces that
    // asset, so a pointer from an earlier call must not be used after it.
    const PlayerMotionSet* Parse(const std::string& motions) {
        parsed = engine::TemplateAsset::Parse("Motions", SetTemplate(motions));
        return parsed->root()->GetComponent<PlayerMotionSet>();
    }
    std::shared_ptr<engine::TemplateAsset> parsed;
};

TEST_F(PlayerMotionSetTest, ABrokenSetIsRefusedNamingWhatIsWrong) {
    // Each clip text is paired with a fragment its error message must contain. The text is the
    // map's key, so a case repeated word for word would run only once.
    const std::map<std::string, std::string> cases = {
        {"[]", "at least one clip"},
        {R"([{"name": "A", "keys": [{"time": 0}]}, {"name": "A", "keys": [{"time": 0}]}])", "once per clip"},
        {R"([{"name": "A", "keys": []}])", "at least one key"},
        {R"([{"name": "A", "keys": [{"time": 0.5}, {"time": 0.2}]}])", "must rise"},
        {R"([{"name": "A", "keys": [{"time": 1.5}]}])", "must rise"},
        {R"([{"name": "A", "keys": [{"time": 0, "drop": -1}]}])", "within 0 and 1"},
        {R"([{"name": "A", "keys": [{"time": 0, "bones": {"Tail": [0, 0, 0]}}]}])", "Tail"},
        {R"([{"name": "A", "keys": [{"time": 0, "forward": 3}]}])", "within -2 and 2"},
        {R"([{"name": "A", "events": [{"name": "", "time": 0.5}], "keys": [{"time": 0}]}])", "once per event"},
        {R"([{"name": "A", "events": [{"name": "catch", "time": 0.2}, {"name": "catch", "time": 0.5}],
              "keys": [{"time": 0}]}])", "once per event"},
        {R"([{"name": "A", "events": [{"name": "catch", "time": 1.5}], "keys": [{"time": 0}]}])", "within 0 and 1"},
    };
    for (const auto& [motions, why] : cases) {
        // Only AssetFormatError is caught: an exception of an unrelated type escapes the loop and
        // fails the test. ADD_FAILURE does not return, so one accepted set still lets the
        // remaining cases run.
        try {
            engine::TemplateAsset::Parse("Motions", SetTemplate(motions));
            ADD_FAILURE() << "accepted " << motions;
        } catch (const engine::AssetFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << motions << ": " << e.what();
        }
    }
}

TEST_F(PlayerMotionSetTest, KeysAreSlerpedBetweenAndHeldOutsideAndALoopRepeats) {
    const PlayerMotionSet* set = Parse(R"([
        {"name": "Lift", "events": [{"name": "catch", "time": 0.6}],
                 "keys": [{"time": 0.2, "drop": 0, "bones": {"Hips": [0, 0, 0]}},
                          {"time": 0.6, "drop": 0.4, "forward": 1, "bones": {"Hips": [0, 90, 0]}}]},
        {"name": "Cycle", "loop": true, "keys": [{"time": 0, "bones": {"Chest": [0, 0, 0]}},
                                                 {"time": 1, "bones": {"Chest": [0, 80, 0]}}]}])");
    ASSERT_NE(set, nullptr);
    const PlayerMotion* lift = set->Find("Lift");
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(set->Find("None"), nullptr);
    const auto hips = [&](float t) { return PlayerMotionSet::Sample(*lift, t).rotation[PlayerBones::eHips]; };
    // Time 0 lies before the first key at 0.2, so that key's unturned hips are held.
    EXPECT_NEAR(Quaternion::Angle(hips(0.0f), Quaternion::identity()), 0.0f, 0.01f);
    // Time 0.4 is halfway between the keys at 0.2 and 0.6, so the hips have turned half of 90
    // degrees.
    EXPECT_NEAR(Quaternion::Angle(hips(0.4f), Quaternion::Euler(0.0f, 45.0f, 0.0f)), 0.0f, 0.05f);
    // Lift does not loop: time 2 is past its last key and keeps the full 90 degrees, where a
    // wrapped time would not.
    EXPECT_NEAR(Quaternion::Angle(hips(2.0f), Quaternion::Euler(0.0f, 90.0f, 0.0f)), 0.0f, 0.05f);
    // Drop and forward use the same half weight: 0 to 0.4 gives 0.2. The first key leaves forward
    // out, which counts as 0, so halfway to 1 is 0.5.
    EXPECT_NEAR(PlayerMotionSet::Sample(*lift, 0.4f).drop, 0.2f, 1e-4f);
    EXPECT_NEAR(PlayerMotionSet::Sample(*lift, 0.4f).forward, 0.5f, 1e-4f);
    ASSERT_NE(lift->Event("catch"), nullptr);
    EXPECT_FLOAT_EQ(lift->Event("catch")->fTime, 0.6f);
    EXPECT_EQ(lift->Event("release"), nullptr);
    // A bone the keys leave out stands straight.
    EXPECT_NEAR(Quaternion::Angle(PlayerMotionSet::Sample(*lift, 0.4f).rotation[PlayerBones::eHead],
                                  Quaternion::identity()), 0.0f, 0.01f);
    const PlayerMotion* cycle = set->Find("Cycle");
    const auto chest = [&](float t) { return PlayerMotionSet::Sample(*cycle, t).rotation[PlayerBones::eChest]; };
    // In a loop 1.25 wraps to 0.25, a chest turn of 20 degrees; holding the last key would give
    // 80.
    EXPECT_NEAR(Quaternion::Angle(chest(1.25f), chest(0.25f)), 0.0f, 0.05f);
}

// Every clip of the animation table poses from the shipped set (an umpire's by the name his motion
// gives it), and each one that throws, swings,
// catches, slides, tags, runs or makes a call moves the body out of the standing pose: a clip the
// set lacks would stand still.
TEST_F(PlayerMotionSetTest, EveryClipOfTheAnimationTablePosesFromTheShippedSet) {
    engine::Resources::root(kAssets);
    const std::shared_ptr<const PlayerMotionSet> set = PlayerMotionSet::Shipped();
    std::ifstream table(kAssets + "/TBL/SIAnimationNameTBL.txt");
    ASSERT_TRUE(table) << "no animation table";
    const std::string dot = "\xE3\x86\x8D";  // the tables' column mark
    const PlayerBones::BonePose standing = PlayerBones::Sample(*set, "stand", 0.0f, false);
    // Scores how far a pose is from standing: the drop and forward differences are summed at 100
    // points per unit, then the largest single bone angle in degrees replaces that sum if it is
    // greater. A drop 0.1 off and a forward 0.05 off score 15; one bone turned 25 degrees lifts
    // the score to 25.
    const auto moved = [&standing](const PlayerBones::BonePose& pose) {
        float most = std::abs(pose.drop - standing.drop) * 100.0f + std::abs(pose.forward - standing.forward) * 100.0f;
        for (std::size_t b = 0; b < pose.rotation.size(); ++b)
            most = std::max(most, Quaternion::Angle(pose.rotation[b], standing.rotation[b]));
        return most;
    };
    int clips = 0;
    for (std::string line; std::getline(table, line);) {
        const std::size_t a = line.find(dot);
        // A failed search passes npos on to the next one, so a row with fewer than three column
        // marks ends with c at npos and is skipped.
        const std::size_t b = a == std::string::npos ? a : line.find(dot, a + dot.size());
        const std::size_t c = b == std::string::npos ? b : line.find(dot, b + dot.size());
        if (c == std::string::npos) continue;
        // The name is the third column, and the mark is three bytes long. With a one-digit id, a
        // one-letter second column and DC_Run, b is 5 and c is 14, so six characters are taken
        // from offset 8.
        const std::string name = line.substr(b + dot.size(), c - b - dot.size());
        // The binary table carries no names: an umpire's clip is named by its id.
        const int id = std::stoi(line.substr(0, a));
        if (id >= Umpire::kFirstMotion && id <= Umpire::kLastMotion) {
            EXPECT_EQ(Umpire::MotionName(id), name) << id;
        }
        std::string lower = name;
        // The cast matters because std::tolower is undefined for a negative char, which a
        // non-ASCII byte can be.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // These two words win over the list below: C_catch_wait_1 contains "catch" but may stand
        // still.
        bool moving = lower.find("wait") == std::string::npos && lower.find("hitbypitch") == std::string::npos;
        bool named = false;
        for (const char* word : {"throw", "swing", "catch", "sliding", "tag", "call_", "run", "_hit", "bunt"})
            named = named || lower.find(word) != std::string::npos;
        moving = moving && named;
        float most = 0.0f;
        // The best score of the five times counts, so a clip that starts or ends in the standing
        // pose still passes if it moves in between.
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            PlayerBones::BonePose pose;
            ASSERT_NO_THROW(pose = PlayerBones::Sample(*set, name, t, false)) << name;
            most = std::max(most, moved(pose));
        }
        if (moving) {
            EXPECT_GT(most, 20.0f) << name << " stands still";
        }
        ++clips;
    }
    // Without this an empty table, or one whose rows were all skipped, would pass with nothing
    // checked.
    EXPECT_GT(clips, 400);
}

// A set looked up once stays whole after the resource cache lets its template go, and poses as a
// fresh look-up does.
TEST_F(PlayerMotionSetTest, AKeptSetOutlivesTheResourceCache) {
    engine::Resources::root(kAssets);
    const std::shared_ptr<const PlayerMotionSet> kept = PlayerMotionSet::Shipped();
    // From here `kept` must hold the set up by itself, whatever the cache releases.
    engine::Resources::UnloadUnusedAssets();
    ASSERT_NE(kept->Find("swing"), nullptr);
    const PlayerBones::BonePose a = PlayerBones::Sample(*kept, "B_R_swing", 0.4f, false);
    const PlayerBones::BonePose b = PlayerBones::Sample("B_R_swing", 0.4f, false);
    // Exact equality is intended: both poses come from the same keys at the same time, so no
    // rounding tolerance is needed.
    EXPECT_EQ(a.drop, b.drop);
    for (std::size_t i = 0; i < a.rotation.size(); ++i) EXPECT_EQ(a.rotation[i], b.rotation[i]) << i;
}

TEST_F(PlayerMotionSetTest, AClientWithoutTheSetSaysWhichTemplateIsMissing) {
    // The root is moved down into the tables' folder, where the motion template's path leads to
    // nothing.
    engine::Resources::root(kAssets + "/TBL");
    try {
        PlayerMotionSet::Shipped();
        FAIL() << "a set from nothing";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Player/Motions/PlayerMotions"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ballpark::test
