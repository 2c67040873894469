/*
 * Feeds made-up mouse, touch, wheel and key events into Input and checks what the polling calls
 * report. An injected event shows nothing until a frame runs; that frame latches it, and its edges
 * are gone a frame later. Most tests therefore inject first, run a frame, then query. Events that
 * cannot share a frame with earlier ones wait in order for the next, which the quick-click and
 * touch tests pin down.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Input, Scene and Time are reached through static calls, so what one test leaves behind could
// show up in the next. Resetting them on both sides gives each test an empty event queue and a
// mouse at the origin.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        Scene::Reset();
        Time::Reset();
    }
    // One call is one step of latching: waiting events become visible and the edges of the frame
    // before expire.
    static void Frame() { PlayerLoop::RunFrame(); }
};

TEST_F(InputTest, MouseButtonEdgesHoldForTheFrameTheyAreLatchedIn) {
    Input::InjectMousePosition({200, 300});
    Input::InjectMouseButton(0, true);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // nothing before the next frame
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 300, 0));
    // No event is waiting here, so this frame only expires the down edge, while the held state
    // stays until a release is latched.
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// A press and its release fit into one frame because they set different edges. A second press
// would need the same down edge again, so it stops the queue, and the mouse position injected
// after it has to wait too.
TEST_F(InputTest, AQuickClickGivesBothEdgesAndASecondPressWaits) {
    Input::InjectMouseButton(0, true);
    Input::InjectMouseButton(0, false);
    Input::InjectMouseButton(0, true);  // a double click: the second press belongs to the next frame
    Input::InjectMousePosition({5, 5});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The held state is the one after the last latched event. Press then release leaves the button
    // up although both edges are set.
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));  // kept behind the waiting press
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(5, 5, 0));
}

TEST_F(InputTest, TouchPhasesRunBeganStationaryMovedEndedAndTheFirstTouchDrivesTheMouse) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    Input::InjectTouch(3, TouchPhase::Ended, {10, 20});  // waits: the touch only began this frame
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch stays listed for the one frame that reports its end; the frame after drops
    // it.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Input::InjectTouch(1, TouchPhase::Began, {0, 0});
    Input::InjectTouch(2, TouchPhase::Began, {50, 50});
    Frame();
    // A second frame without events turns Began into Stationary; right after the first the phase
    // would still be Began.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::InjectTouch(1, TouchPhase::Moved, {4, 3});
    Input::InjectTouch(2, TouchPhase::Moved, {60, 50});  // the second touch does not move the mouse
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the new position minus the one of the frame before: (4,3)-(0,0) for finger 1
    // and (60,50)-(50,50) for finger 2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 0));
    EXPECT_EQ(Input::mousePosition(), Vector3(4, 3, 0));
    // The mouse axes give a tenth of the movement in pixels, so 4 and 3 pixels become 0.4 and 0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.4f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.3f);
    Input::InjectTouch(9, TouchPhase::Ended, {1, 1});  // unknown finger: ignored
    Input::InjectTouch(1, TouchPhase::Canceled, {4, 3});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // The canceled finger 1 leaves the list now and finger 2 moves from index 1 to index 0. An
    // index is not a stable name for a touch; fingerId is.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, TouchesLeaveTheMouseAloneWhenSimulationIsOff) {
    Input::simulateMouseWithTouches(false);
    Input::InjectTouch(0, TouchPhase::Began, {10, 20});
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
}

TEST_F(InputTest, EveryLetterHasItsOwnKeyAndTheLastKeyIsTheRightArrow) {
    std::set<int> keys;
    for (char c = 'A'; c <= 'Z'; ++c) {
        KeyCode upper, lower;
        ASSERT_TRUE(LetterKey(c, upper)) << c;
        ASSERT_TRUE(LetterKey(static_cast<char>(c - 'A' + 'a'), lower)) << c;
        EXPECT_EQ(upper, lower) << c;
        // The set drops duplicates, so a size of 26 at the end proves that no two letters share a
        // key code.
        keys.insert(static_cast<int>(upper));
    }
    EXPECT_EQ(keys.size(), 26u);
    // Starts from F1 so that a call which left the key untouched, or took the letter for a
    // function key, would show.
    KeyCode key = KeyCode::F1;
    EXPECT_TRUE(LetterKey('f', key));
    EXPECT_EQ(key, KeyCode::F);
    EXPECT_TRUE(LetterKey('W', key));
    EXPECT_EQ(key, KeyCode::W);
    // '1' lies below the letters and '[' directly follows 'Z' in ASCII, so the upper bound of the
    // range is checked at its edge. A refusal must leave the out parameter as it was.
    EXPECT_FALSE(LetterKey('1', key));
    EXPECT_FALSE(LetterKey('[', key));
    EXPECT_EQ(key, KeyCode::W) << "unchanged";

    Input::InjectKey(KeyCode::RightArrow, true);
    Input::InjectKey(KeyCode::A, true);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
}

TEST_F(InputTest, KeysLatchLikeButtonsAndStaySeparateFromThem) {
    Input::InjectKey(KeyCode::F5, true);
    Input::InjectKey(KeyCode::F5, false);
    Input::InjectKey(KeyCode::F5, true);  // the second press waits for the next frame
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F5));
    EXPECT_FALSE(Input::GetKey(KeyCode::F5));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F6));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Nothing new was injected; this frame latches the press that waited, and as no release
    // follows it, the key stays held from here on.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Input::GetKey(KeyCode::F5));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(Input::GetKey(KeyCode::F5));
}

TEST_F(InputTest, TheLetterKeyFLatchesApartFromTheFunctionKeys) {
    Input::InjectKey(KeyCode::F, true);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::F1));
    EXPECT_FALSE(Input::GetKey(KeyCode::F12));
}

TEST_F(InputTest, TheAxesGiveTheFramesMovementAndWheelTurn) {
    Input::InjectMousePosition({100, 100});
    // Sets the starting point. Without this frame the next movement would be measured from the
    // origin instead of from (100, 100).
    Frame();
    Input::InjectMousePosition({130, 80});
    Input::InjectMouseScroll(1.0f);
    Input::InjectMouseScroll(0.5f);  // turns of one frame add up
    Frame();
    // Each axis is scaled by 0.1: (130-100) gives 3, (80-100) gives -2, and the wheel gives
    // (1.0+0.5) times 0.1, which is 0.15.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.15f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, BadQueriesThrow) {
    // kKeyCodeCount is the first value past the valid codes, and -1 lies just below them. Queries
    // and injections both check their range.
    EXPECT_THROW(Input::GetKey(static_cast<KeyCode>(kKeyCodeCount)), std::invalid_argument);
    EXPECT_THROW(Input::InjectKey(static_cast<KeyCode>(-1), true), std::invalid_argument);
    EXPECT_THROW(Input::GetMouseButton(3), std::invalid_argument);
    EXPECT_THROW(Input::GetMouseButtonDown(-1), std::invalid_argument);
    EXPECT_THROW(Input::InjectMouseButton(7, true), std::invalid_argument);
    EXPECT_THROW(Input::GetAxis("Horizontal"), std::invalid_argument);
    // No touch was injected, so index 0 already equals the count. A bad index is out_of_range,
    // where a bad code, button or axis name is invalid_argument.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

}  // namespace
}  // namespace engine
