// The commentary rules: every rule as a table of cases (facts, the random draws the rule makes, the
// lines said), on a commentary channel that is already saying line 9999 with 9998 queued behind it,
// so a line cut off ("!k": the queue emptied, k said at once) reads apart from a line queued ("k").
// Then the reservation: cancelled by any event, fired after strictly more than its delay, with the
// facts it was reserved with.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/TINFO.h"
#include "presentation/sound/SBCommentaryManager.h"
#include "support/engine/RecordingAudioOutput.h"
#include "support/presentation/SoundScene.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {
namespace {

using C = COMMENTARY_TYPE;
using Pairs = std::vector<std::pair<int, int>>;

// The first seed whose stream draws these values for these bounds, in order.
uint32_t SeedFor(const Pairs& draws) {
    // The search has no upper limit and returns only on a match, so a draw that cannot happen,
    // such as a value above its bound, would hang the test instead of failing it. For the intro
    // row, {12, 5}, it returns the first seed whose opening Range(0, 12) gives 5.
    for (uint32_t seed = 0;; ++seed) {
        engine::RandomStream stream(seed);
        bool match = true;
        // After the first mismatch the && skips the remaining Range calls. That is harmless
        // because the stream is dropped with its seed. An empty list matches at once and gives
        // seed 0.
        for (const auto& [bound, value] : draws) match = match && stream.Range(0, bound) == value;
        if (match) return seed;
    }
}

// Fixture shared by the tests below. Busy puts the channel into a known state, a test then raises
// an event, and Said turns what the device and the queue hold into one string. The table's rows
// all run on one fixture, so each row has to reset the channel itself.
class SBCommentaryManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioOutput::Current(&output);
        for (int key = 2001; key <= 2321; ++key) scene.AddClip(key, 10.0f);
        scene.AddClip(9998, 10.0f);
        scene.AddClip(9999, 10.0f);
        commentary.Initialize();
    }
    // The device pointer is cleared before the fixture's members are destroyed. Otherwise the
    // current output would still point at a recorder that no longer exists.
    void TearDown() override { engine::AudioOutput::Current(nullptr); }
    // Line 9999 being said, 9998 waiting.
    void Busy() {
        // This needs a silent channel: the first call then starts 9999 at once and the second has
        // to wait. If something were still playing, 9999 would be queued too and every expected
        // string would be off.
        scene.sound->PlayCommentary(9999, false);
        scene.sound->PlayCommentary(9998, false);
        // Forgets the start of 9999, so that a rule that says nothing reads as plain "9998" and
        // any "!" comes from the event under test.
        output.started.clear();
    }
    // The lines started since Busy ("!k") and then the queue.
    std::string Said() const {
        std::ostringstream out;
        // Each exchange prints the old gap and leaves a space behind, so only the first item goes
        // without a separator. A start of 2001 with 2009 queued gives "!2001 2009".
        const char* gap = "";
        for (const auto& started : output.started) out << std::exchange(gap, " ") << "!" << started.clip;
        for (int32_t key : scene.sound->m_CommentaryQueue) out << std::exchange(gap, " ") << key;
        return out.str();
    }

    // The frame step in seconds. A quarter is exact in binary, so two frames make precisely 0.5
    // and the reservation test can stand right on its delay.
    SoundScene scene{0.25};
    engine::test::RecordingAudioOutput output;
    SBCommentaryManager commentary;
};

// One row of the table. Slots not named in facts are expected to be zero, and said uses the
// notation of Said: a surviving 9998 at the front means the rule queued its lines or said nothing,
// a leading "!" means it cut in.
struct Case {
    const char* what;
    C type;
    Pairs facts;  // (slot, value)
    Pairs draws;  // (bound, value) of the rule's draws, in order
    const char* said;
};

TEST_F(SBCommentaryManagerTest, EveryRuleSaysItsLinesAndClearsTheFacts) {
    // Rules with a chance are pinned on both sides of their limit, so moving a limit by one breaks
    // a row. A swing with two strikes speaks when Range(0, 100) gives 89, then draws 2 from
    // Range(0, 4) and says "!2182 2183"; with 90 it leaves "9998". The same is done with 49 and 50
    // on a runner in scoring position, 5 and 6 on one ball when fielding, and 2 and 3 when
    // batting.
    const Case cases[] = {
        {"intro", C::E_GAME_INTRO, {}, {{12, 5}}, "!2001 2009"},
        {"start in the 3rd's bottom, runners on 1st and 3rd", C::E_GAME_START, {{1, 1}, {3, 1}, {4, 3}, {5, 1}}, {},
         "9998 2024 2039 2044 2047"},
        {"start in the 9th, runners on 2nd and 3rd", C::E_GAME_START, {{2, 1}, {3, 1}, {4, 9}}, {}, "9998 2052 2051"},
        {"start with no inning, bases empty", C::E_GAME_START, {}, {}, "9998 2039 2044"},
        {"end in the 10th", C::E_GAME_END, {{0, 10}}, {}, "!2230"},
        {"end in the 9th, draw 0", C::E_GAME_END, {{0, 9}}, {{2, 0}}, "!2231"},
        {"end in the 9th, draw 1", C::E_GAME_END, {{0, 9}}, {{2, 1}}, "!2233"},
        {"end in the 3rd", C::E_GAME_END, {{0, 3}}, {}, "9998"},
        {"batting, down 1, runner on 1st, two outs", C::E_BATTER_APP, {{0, 2}, {1, 1}, {4, 1}, {5, -1}}, {}, "9998 2258"},
        {"batting, down 2, runners on 2nd and 3rd, two outs", C::E_BATTER_APP,
         {{0, 2}, {2, 1}, {3, 1}, {4, 1}, {5, -2}}, {}, "9998 2256"},
        {"batting, down 1, two runners: the go-ahead run on base", C::E_BATTER_APP,
         {{1, 1}, {2, 1}, {4, 1}, {5, -1}}, {{5, 4}}, "9998 2287"},
        {"batting, down 3, bases loaded", C::E_BATTER_APP, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, -3}}, {}, "9998 2154"},
        {"fielding, up 1, runners on 1st and 2nd", C::E_BATTER_APP, {{1, 1}, {2, 1}, {4, 0}, {5, 1}}, {}, "9998 2131"},
        {"one out, runner on 2nd, draw 49", C::E_BATTER_APP, {{0, 1}, {2, 1}}, {{100, 49}}, "9998 2142 2140"},
        {"two outs, runner on 3rd, draw 49", C::E_BATTER_APP, {{0, 2}, {3, 1}}, {{100, 49}}, "9998 2146 2140"},
        {"one out, runner on 2nd, draw 50", C::E_BATTER_APP, {{0, 1}, {2, 1}}, {{100, 50}}, "9998"},
        {"swing with two strikes, draw 89", C::E_STRIKE_COUNT, {{0, 1}, {2, 2}}, {{100, 89}, {4, 2}}, "!2182 2183"},
        {"swing with two strikes, draw 90", C::E_STRIKE_COUNT, {{0, 1}, {2, 2}}, {{100, 90}}, "9998"},
        {"called third strike pending, draw 1", C::E_STRIKE_COUNT, {{2, 2}}, {{100, 10}, {5, 1}}, "!2119"},
        {"called, two strikes, draw 3", C::E_STRIKE_COUNT, {{2, 2}}, {{100, 10}, {5, 3}}, "9998"},
        {"called, slot 3, F3 3", C::E_STRIKE_COUNT, {{1, 3}, {3, 3}}, {{100, 69}}, "!2113"},
        {"called, slot 0, first draw 70", C::E_STRIKE_COUNT, {{1, 0}}, {{100, 70}}, "9998"},
        {"called, slot 6", C::E_STRIKE_COUNT, {{1, 6}}, {{100, 0}}, "!2176"},
        {"swinging, two outs", C::E_STRIKE_OUT, {{1, 2}, {3, 2}}, {}, "9998 2076"},
        {"swinging, slot 3", C::E_STRIKE_OUT, {{3, 2}, {4, 3}}, {{5, 2}}, "9998 2204"},
        {"swinging, slot 6", C::E_STRIKE_OUT, {{3, 2}, {4, 6}}, {}, "9998 2061"},
        {"looking, no balls", C::E_STRIKE_OUT, {{3, 1}}, {{3, 1}}, "9998 2055"},
        {"looking, slot 0", C::E_STRIKE_OUT, {{2, 1}, {3, 1}}, {}, "9998 2073"},
        {"looking, two outs", C::E_STRIKE_OUT, {{1, 2}, {2, 1}, {3, 1}, {4, 2}}, {}, "9998 2072"},
        {"looking, other", C::E_STRIKE_OUT, {{1, 1}, {2, 1}, {3, 1}, {4, 2}}, {{5, 4}}, "9998 2180"},
        {"fielding, three balls no strike", C::E_BALL_COUNT, {{0, 2}, {1, 3}}, {}, "!2285"},
        {"fielding, three balls a strike", C::E_BALL_COUNT, {{0, 2}, {1, 3}, {2, 1}}, {{2, 1}}, "!2106"},
        {"fielding, one ball, draw 5", C::E_BALL_COUNT, {{0, 2}, {1, 1}}, {{10, 5}}, "!2217"},
        {"fielding, one ball, draw 6", C::E_BALL_COUNT, {{0, 2}, {1, 1}}, {{10, 6}}, "9998"},
        {"batting, two balls one strike", C::E_BALL_COUNT, {{0, 1}, {1, 2}, {2, 1}}, {}, "!2286"},
        {"batting, draw 2", C::E_BALL_COUNT, {{0, 1}, {1, 1}}, {{5, 2}}, "!2214"},
        {"batting, draw 3", C::E_BALL_COUNT, {{0, 1}, {1, 1}}, {{5, 3}}, "9998"},
        {"ball count without a side", C::E_BALL_COUNT, {{1, 1}}, {}, "9998"},
        {"3-2", C::E_FULL_BALL_COUNT, {{0, 3}, {1, 2}}, {}, "9998 2274"},
        {"1-0", C::E_FULL_BALL_COUNT, {{0, 1}}, {}, "9998 2208"},
        {"0-1", C::E_FULL_BALL_COUNT, {{1, 1}}, {}, "9998 2207"},
        {"0-0", C::E_FULL_BALL_COUNT, {}, {}, "9998"},
        {"4-0", C::E_FULL_BALL_COUNT, {{0, 4}}, {}, "9998"},
        {"first run against an away side with none", C::E_ADD_SCORE, {{0, 3}}, {}, "!2220"},
        {"first run against a home side with none", C::E_ADD_SCORE, {{1, 2}, {2, 1}}, {}, "!2220"},
        {"a run against a side that scored", C::E_ADD_SCORE, {{0, 2}, {1, 1}, {2, 1}}, {{5, 3}}, "9998 2234"},
        {"home run", C::E_HOMERUN_START, {}, {{3, 2}}, "!2096 2105 2070"},
        {"outfield, short", C::E_HIT_JUDGMENT, {{0, 1}, {1, 2}, {3, 1}}, {}, "9998 2057"},
        {"outfield, F4", C::E_HIT_JUDGMENT, {{0, 1}, {1, 3}, {4, 1}}, {}, "9998 2064"},
        {"outfield, F5", C::E_HIT_JUDGMENT, {{0, 1}, {5, 1}}, {}, "9998 2067"},
        {"outfield", C::E_HIT_JUDGMENT, {{0, 1}}, {}, "9998 2103"},
        {"judgement 2, F1 3", C::E_HIT_JUDGMENT, {{0, 2}, {1, 3}}, {{2, 0}}, "9998 2065"},
        {"judgement 2, F1 2", C::E_HIT_JUDGMENT, {{0, 2}, {1, 2}}, {}, "9998 2136"},
        {"judgement 3", C::E_HIT_JUDGMENT, {{0, 3}}, {}, "9998"},
        {"judgement 4", C::E_HIT_JUDGMENT, {{0, 4}}, {}, "9998 2092"},
        {"foul to the right", C::E_HIT_JUDGMENT, {{0, 5}, {1, 5}}, {}, "9998 2101"},
        {"foul, draw 1", C::E_HIT_JUDGMENT, {{0, 5}}, {{2, 1}}, "9998 2137"},
        {"fly caught, draw 2", C::E_HIT_JUDGMENT, {{1, 9}}, {{8, 2}}, "9998 2187"},
        {"runner out, direction 6, draw 5", C::E_HIT_JUDGMENT, {{0, 6}, {1, 6}}, {{8, 5}}, "9998 2191"},
        {"fly caught, direction 9, draw 7", C::E_HIT_JUDGMENT, {{1, 9}}, {{8, 7}}, "9998"},
        {"hit, no command", C::E_HIT, {}, {}, "!2202"},
        {"hit, jumping catch", C::E_HIT, {{3, 3}}, {}, "!2202 2060"},
        {"hit, right fielder, high to the right", C::E_HIT, {{1, 5}, {2, 4}, {3, 4}, {4, 8}}, {}, "!2202 2195"},
        {"hit, right fielder", C::E_HIT, {{2, 4}, {3, 5}, {4, 8}}, {}, "!2202 2058"},
        {"hit, left fielder, low", C::E_HIT, {{2, 3}, {3, 5}, {4, 6}}, {}, "!2202"},
        {"hit, left fielder, high", C::E_HIT, {{2, 4}, {3, 5}, {4, 6}}, {{2, 1}}, "!2202 2196"},
        {"hit, catcher", C::E_HIT, {{3, 4}, {4, 0}}, {}, "!2202 2166"},
        {"hit, centre fielder, high, direction 6", C::E_HIT, {{1, 6}, {2, 5}, {3, 4}, {4, 7}}, {}, "!2202 2200"},
        {"hit, centre fielder, high, direction 3", C::E_HIT, {{1, 3}, {2, 5}, {3, 4}, {4, 7}}, {}, "!2202 2199"},
        {"hit, sliding catch", C::E_HIT, {{3, 8}}, {}, "!2202 2189"},
        {"grounder, hard to the left", C::E_HIT, {{0, 3}, {1, 1}, {3, 9}}, {}, "!2202 2066"},
        {"grounder, direction 4", C::E_HIT, {{0, 2}, {1, 4}, {3, 9}}, {}, "!2202 2068"},
        {"grounder, direction 5, low", C::E_HIT, {{1, 5}, {2, 1}, {3, 9}}, {}, "!2202 2071"},
        {"grounder, power 3, middle", C::E_HIT, {{0, 3}, {1, 3}, {3, 9}}, {}, "!2202 2160"},
        {"grounder, power 4", C::E_HIT, {{0, 4}, {1, 2}, {3, 9}}, {{2, 0}}, "!2202 2084 2090"},
        {"grounder, weak", C::E_HIT, {{0, 1}, {1, 2}, {3, 9}}, {}, "!2202"},
        {"hit, command 1, low", C::E_HIT, {{2, 1}, {3, 1}}, {}, "!2202 2198"},
        {"walk, batting", C::E_BASEONBALL, {{0, 1}}, {{5, 3}}, "9998 2279"},
        {"walk", C::E_BASEONBALL, {}, {{4, 2}}, "9998 2097"},
        {"10th inning, home batting", C::E_INNING_APP, {{0, 10}, {1, 1}}, {}, "!2042 2223"},
        {"5th inning", C::E_INNING_APP, {{0, 5}}, {}, "!2224"},
        {"10th inning, away batting", C::E_INNING_APP, {{0, 10}}, {{3, 2}}, "!2237"},
        {"batting lesson, step 17", C::E_TUTORIAL, {{0, 1}, {1, 200}}, {}, "!2303"},
        {"batting lesson, step 2", C::E_TUTORIAL, {{0, 1}, {1, 184}}, {}, "9998"},
        {"pitching lesson, step 9", C::E_TUTORIAL, {{0, 3}, {1, 212}}, {}, "!2311"},
        {"lobby guide, step 1", C::E_TUTORIAL, {{0, 4}, {1, 1}}, {}, "!2312"},
        {"lobby guide, step 16", C::E_TUTORIAL, {{0, 4}, {1, 16}}, {}, "!2321"},
        {"team creation", C::E_TUTORIAL, {{0, 2}, {1, 1}}, {}, "9998"},
        {"steal", C::E_STEAL_START, {}, {}, "!2290"},
        {"steal safe", C::E_STEAL_RESULT, {{0, 1}}, {}, "9998 2294"},
        {"steal out", C::E_STEAL_RESULT, {{0, 2}}, {}, "9998 2293"},
        {"pitch: no rule", C::E_PITCHER_THROW, {{0, 2}}, {}, "9998"},
        {"a value outside the events", static_cast<C>(99), {{0, 1}}, {}, "9998"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.what);
        // Silences the lines of the previous row and empties the queue, which Busy depends on.
        scene.sound->StopAll(0.0f);
        Busy();
        // The stream is replaced for each row because the previous rule may have drawn from it.
        // The rule's first draw must be the first value of the seeded stream, as it was in
        // SeedFor.
        commentary.RANDOM() = engine::RandomStream(SeedFor(c.draws));
        // Only the listed slots are written. The others are zero because the previous event
        // cleared them, so a rule that left a fact behind could also upset the next row.
        for (const auto& [slot, value] : c.facts) commentary.SetValue(slot, value);
        commentary.PlayCommentary(c.type);
        EXPECT_EQ(Said(), c.said);
        // Holds for events without a rule too: the last row sets slot 0 to 1, raises type 99, says
        // nothing and still ends with ten zeros.
        EXPECT_EQ(commentary.m_CommentaryValueList, (std::array<int32_t, 10>{}));
    }
}

// The lobby guide's first step says 2313 instead of 2312 once its open-pack button has been pressed;
// the guide is read through the UI manager while it is shown.
TEST_F(SBCommentaryManagerTest, LobbyGuideStepOneFollowsTheOpenPackButton) {
    struct Guide : TutorialGuideOutlet {
        bool clicked = false;
        bool OPEN_PACK_CLICK() const override { return clicked; }
    } guide;
    TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
    TINFO::UI_MANAGER()->TUTORIAL_UI(&guide);
    // The facts are written again on each call because PlayCommentary clears them. Slot 0 = 4
    // selects the lobby guide and slot 1 = 1 its first step.
    const auto stepOne = [&] {
        scene.sound->StopAll(0.0f);
        Busy();
        commentary.SetValue(0, 4);
        commentary.SetValue(1, 1);
        commentary.PlayCommentary(C::E_TUTORIAL);
        return Said();
    };
    EXPECT_EQ(stepOne(), "!2312");
    // Only the flag changes between the two calls, so the button is read when the event is raised
    // and not when the guide is attached.
    guide.clicked = true;
    EXPECT_EQ(stepOne(), "!2313");
    TINFO::UI_MANAGER()->TUTORIAL_UI(nullptr);
    // With no guide attached the rule falls back to 2312, although clicked is still true.
    EXPECT_EQ(stepOne(), "!2312");
    // The manager is held statically, so it is removed here to keep it from reaching later tests.
    TINFO::UI_MANAGER(nullptr);
}

// The cancelling event is E_PITCHER_THROW, which has no rule, so the cancellation cannot depend on
// a line being said.
TEST_F(SBCommentaryManagerTest, AnyEventCancelsAReservation) {
    Busy();
    commentary.SetValue(0, 1);
    commentary.ReserveCommentary(C::E_HIT_JUDGMENT, 2.0f);
    commentary.PlayCommentary(C::E_PITCHER_THROW);
    EXPECT_EQ(commentary.m_ReserveType, C::E_NONE);
    // Twelve frames are 3 seconds, well past the 2 second delay. A reservation that had survived
    // would fire in the Update below and, with slot 0 at 1, add 2103 to the queue.
    engine::PlayerLoop::RunFrames(12);
    commentary.Update();
    EXPECT_EQ(Said(), "9998");
}

TEST_F(SBCommentaryManagerTest, AReservationFiresAfterMoreThanItsDelayWithTheFactsItWasReservedWith) {
    Busy();
    // A count of 3 balls and 2 strikes, for which the table expects 2274.
    commentary.SetValue(0, 3);
    commentary.SetValue(1, 2);
    commentary.ReserveCommentary(C::E_FULL_BALL_COUNT, 0.5f);
    // Facts written for the next event do not change the reserved call.
    commentary.SetValue(0, 1);
    // If the reserved call read the slots only when it fired, it would see 1 and 0 and queue 2208,
    // as the "1-0" row does.
    commentary.SetValue(1, 0);
    engine::PlayerLoop::RunFrames(2);  // exactly the delay: not yet
    commentary.Update();
    // The type stays set while the call is pending and falls back to E_NONE once it has fired, so
    // it doubles as the sign that a reservation exists.
    EXPECT_EQ(commentary.m_ReserveType, C::E_FULL_BALL_COUNT);
    EXPECT_EQ(Said(), "9998");
    // The third frame brings the wait to 0.75 seconds, the first step beyond 0.5.
    engine::PlayerLoop::RunFrame();
    commentary.Update();
    EXPECT_EQ(commentary.m_ReserveType, C::E_NONE);
    EXPECT_EQ(Said(), "9998 2274");
    // The 1 written to slot 0 after reserving is gone as well: once the reserved call has fired,
    // no facts remain for a later event.
    EXPECT_EQ(commentary.m_CommentaryValueList, (std::array<int32_t, 10>{}));
}

TEST_F(SBCommentaryManagerTest, StopCommentaryEmptiesTheChannelAndDropsTheReservation) {
    Busy();
    // With a delay of zero the call is due on the first Update after time has moved, so the single
    // frame below is enough to expose a reservation that was not dropped.
    commentary.ReserveCommentary(C::E_STEAL_START, 0.0f);
    commentary.StopCommentary();
    EXPECT_FALSE(scene.sound->IsPlaying(SOUND_TYPE::eST_COMMENTARY));
    EXPECT_TRUE(scene.sound->m_CommentaryQueue.empty());
    engine::PlayerLoop::RunFrame();
    commentary.Update();
    // Busy emptied this list, so an entry here could only be a queued line moving up or the steal
    // call 2290 firing.
    EXPECT_TRUE(output.started.empty());
}

// The listener hears every line a rule chooses, cut or queued, in order, also with the commentary
// option off, when the channel says nothing.
TEST_F(SBCommentaryManagerTest, TheLineListenerHearsEveryLineTheRulesChoose) {
    std::vector<int32_t> heard;
    // The lambda refers to the local vector, so no line may be chosen once the test body has
    // returned.
    commentary.LINE_LISTENER([&](int32_t key) { heard.push_back(key); });
    commentary.PlayCommentary(C::E_HOMERUN_START);
    commentary.PlayCommentary(C::E_PITCHER_THROW);  // no rule: nothing chosen
    // The home run lines are on the channel by now. They are stopped so that Busy starts from
    // silence again.
    scene.sound->StopAll(0.0f);
    Busy();
    // Switched off only after Busy, because with the option off the channel would refuse 9999 and
    // 9998 as well.
    GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON(false);
    commentary.PlayCommentary(C::E_STEAL_START);
    // The option is static, so it is put back before the assertions, one of which can leave the
    // test early.
    GAME_OPTION_MANAGER::COMMENTARY_SOUND_ON(true);
    // Three lines from the home run and one from the steal. It is an ASSERT because the checks
    // below index into the vector.
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(heard.begin(), heard.begin() + 2), (std::vector<int32_t>{2096, 2105}));
    // The third home run line is drawn from three and the stream is not seeded here, so any of
    // them is accepted. The table pins draw 2 to 2070.
    EXPECT_TRUE(heard[2] == 2053 || heard[2] == 2069 || heard[2] == 2070) << heard[2];
    EXPECT_EQ(heard[3], 2290);
    // With the option on, the steal would have cut in and read "!2290". Here the busy channel is
    // left as it was.
    EXPECT_EQ(Said(), "9998");
}

TEST_F(SBCommentaryManagerTest, AValueOutsideTheTenSlotsIsIgnored) {
    // Slots 0 and 9 are the two ends of the valid range, and -1 and 10 lie just outside it. Only
    // the slot is checked, not the value: -2 is stored as given, which the score difference in
    // slot 5 relies on.
    commentary.SetValue(0, 7);
    commentary.SetValue(9, -2);
    commentary.SetValue(-1, 5);
    commentary.SetValue(10, 5);
    EXPECT_EQ(commentary.m_CommentaryValueList, (std::array<int32_t, 10>{7, 0, 0, 0, 0, 0, 0, 0, 0, -2}));
}

}  // namespace
}  // namespace ballpark::test
