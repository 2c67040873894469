/*
 * Drives whole frames on a virtual clock and compares the calls that behaviours receive with an
 * expected list. Recorder writes each lifecycle call to the shared g_log and counts its own
 * destruction in g_freed, while its hooks let a test act from inside Update or FixedUpdate. The
 * fixture resets scene, time and both globals around each of its tests, with two fixed steps
 * falling in a frame by default. The last two tests stand outside the fixture, so they do their
 * own resetting and remove the frame services they add.
 */
#include "engine/loop/PlayerLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Time.h"

using namespace engine;

namespace {

// Global because entries and counts have to outlast the recorders, which still log and count while
// the scene is being reset.
std::vector<std::string> g_log;
int g_freed = 0;

// Writes each call as "id:Call" and then runs the hook, if one is set. As the entry comes first,
// the log is complete even when the hook throws or destroys the recorder.
class Recorder : public Cloneable<Recorder> {
public:
    std::string id = "r";
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onFixed;

    // Counts freed memory, which lets tests tell an object that is only marked as destroyed from
    // one that is gone.
    ~Recorder() override { ++g_freed; }
    void Awake() override { g_log.push_back(id + ":Awake"); }
    void OnEnable() override { g_log.push_back(id + ":OnEnable"); }
    void Start() override { g_log.push_back(id + ":Start"); }
    void FixedUpdate() override {
        g_log.push_back(id + ":Fixed");
        if (onFixed) onFixed(*this);
    }
    void Update() override {
        g_log.push_back(id + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_log.push_back(id + ":Late"); }
    void OnDisable() override { g_log.push_back(id + ":OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ":OnDestroy"); }
};

class PlayerLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is reset before the log and the counter are cleared, since recorders left in
        // it may still write to both as they go.
        Scene::Reset();
        Time::Reset();
        // A frame of 0.25 s holds two steps of 0.125 s. The times are sums of powers of two, so
        // they are exact in floating point and the step counts cannot drift through rounding.
        Time::UseVirtualClock(0.25);
        Time::fixedDeltaTime(0.125f);
        g_log.clear();
        g_freed = 0;
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }

    // A recorder on a new active object, created quietly (its Awake/OnEnable are logged under "new").
    static Recorder* Make(const std::string& id) {
        // On an inactive object AddComponent does not call Awake yet, so the id is in place when
        // SetActive(true) brings Awake and OnEnable. Added to an active object, the recorder would
        // log them as "r:Awake" and "r:OnEnable", as some tests below expect.
        GameObject* go = GameObject::Create(id);
        go->SetActive(false);
        auto* r = go->AddComponent<Recorder>();
        r->id = id;
        go->SetActive(true);
        return r;
    }
    static int Count(const std::string& entry) {
        return static_cast<int>(std::count(g_log.begin(), g_log.end(), entry));
    }
};

// Start comes before the first fixed step, not just before the first Update. The second frame
// shows that Awake, OnEnable and Start are not repeated.
TEST_F(PlayerLoopTest, FirstFramesRunTheLifecycleInOrder) {
    Make("a");
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Fixed", "a:Fixed", "a:Update",
                                               "a:Late"}));
    g_log.clear();
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Fixed", "a:Fixed", "a:Update", "a:Late"}));
}

// Time left over from a frame is carried to the next. With steps of 0.1875 s in frames of 0.25 s,
// frame 1 runs one step and keeps 0.0625, frame 2 has 0.3125, runs one and keeps 0.125, frame 3
// has 0.375 and runs two, and frame 4 starts again from zero with one.
TEST_F(PlayerLoopTest, FixedStepsOwedByTheAccumulatedTimeRunBeforeUpdate) {
    struct Case { double frame; float fixed; float scale; std::vector<int> perFrame; };
    std::vector<Case> cases = {
        {0.25, 0.125f, 1.0f, {2, 2, 2}},
        {0.25, 0.1875f, 1.0f, {1, 1, 2, 1}},   // 3/16 s steps in 1/4 s frames
        {0.0625, 0.125f, 1.0f, {0, 1, 0, 1}},  // frames shorter than the step
        {0.25, 0.125f, 0.5f, {1, 1, 1}},
        {0.25, 0.125f, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case starts over, so that neither the recorder nor the leftover time of the case
        // before it counts in this one.
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(c.frame);
        Time::fixedDeltaTime(c.fixed);
        // The scale applies to the time that is accumulated: at 0.5 a frame adds 0.125 s, which is
        // one step, and at 0 no step ever falls due.
        Time::timeScale(c.scale);
        Recorder* r = Make("a");
        std::vector<int> perFrame;
        int fixedBeforeUpdate = 0;
        // Update closes the count of the steps that ran before it in the frame; a step that came
        // after Update would be counted for the next frame.
        r->onUpdate = [&](Recorder&) { perFrame.push_back(fixedBeforeUpdate); fixedBeforeUpdate = 0; };
        r->onFixed = [&](Recorder&) { ++fixedBeforeUpdate; };
        PlayerLoop::RunFrames(static_cast<int>(c.perFrame.size()));
        EXPECT_EQ(perFrame, c.perFrame) << "frame " << c.frame << " fixed " << c.fixed << " scale " << c.scale;
    }
}

// Frame 1 runs two steps of 0.125 s and its Update sets 0.0625, so frame 2 runs four. The first of
// those sets 0.25, which waits until frame 3 and gives it one step.
TEST_F(PlayerLoopTest, ChangingFixedDeltaTimeTakesEffectNextFrame) {
    Recorder* r = Make("a");
    int fixedThisFrame = 0;
    std::vector<int> perFrame;
    std::vector<float> stepsSeen;
    r->onFixed = [&](Recorder&) {
        ++fixedThisFrame;
        // Inside a fixed step deltaTime is the length of the step, so this records which length
        // each step really used.
        stepsSeen.push_back(Time::deltaTime());
    };
    r->onUpdate = [&](Recorder&) {
        perFrame.push_back(fixedThisFrame);
        fixedThisFrame = 0;
        if (Time::frameCount() == 1) Time::fixedDeltaTime(0.0625f);
    };
    // The init capture copies the earlier hook before the assignment replaces it; a reference
    // would make the new hook call itself. The inner hook runs first, so fixedThisFrame is already
    // 1 in the first step of the frame.
    r->onFixed = [&, inner = r->onFixed](Recorder& self) {
        inner(self);
        if (Time::frameCount() == 2 && fixedThisFrame == 1) Time::fixedDeltaTime(0.25f);  // set inside a step
    };
    PlayerLoop::RunFrames(3);
    EXPECT_EQ(perFrame, (std::vector<int>{2, 4, 1}));
    // Seven is 2 + 4 + 1: indices 2 to 5 are the steps of frame 2, and index 6 is the one of frame
    // 3.
    ASSERT_EQ(stepsSeen.size(), 7u);
    EXPECT_EQ(stepsSeen[2], 0.0625f);
    EXPECT_EQ(stepsSeen[5], 0.0625f);  // frame 2 kept its step after the change inside it
    EXPECT_EQ(stepsSeen[6], 0.25f);
}

// A behaviour made in a fixed step joins from the next step on and still gets this frame's Update.
// One made in Update gets Awake and OnEnable at once, but its Start, and with it every frame call,
// waits for the next frame.
TEST_F(PlayerLoopTest, BehavioursCreatedDuringAFrameStartBeforeTheirFirstUpdate) {
    Recorder* a = Make("a");
    Recorder* fromUpdate = nullptr;
    Recorder* fromFixed = nullptr;
    a->onUpdate = [&](Recorder& self) {
        if (!fromUpdate) {
            // The object is active, so Awake and OnEnable run inside AddComponent, before the id
            // is set on the next line. That is why the log has "r:Awake" and later "u:Start".
            fromUpdate = self.gameObject()->AddComponent<Recorder>();
            fromUpdate->id = "u";
        }
    };
    a->onFixed = [&](Recorder& self) {
        if (!fromFixed) {
            fromFixed = self.gameObject()->AddComponent<Recorder>();
            fromFixed->id = "f";
        }
    };
    PlayerLoop::RunFrame();
    // "f" is made in the first fixed step: Start before the second step, then both steps' order
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Fixed", "r:Awake", "r:OnEnable",
                                               "f:Start", "a:Fixed", "f:Fixed", "a:Update", "r:Awake", "r:OnEnable",
                                               "f:Update", "a:Late", "f:Late"}));
    g_log.clear();
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"u:Start", "a:Fixed", "f:Fixed", "u:Fixed", "a:Fixed", "f:Fixed",
                                               "u:Fixed", "a:Update", "f:Update", "u:Update", "a:Late", "f:Late",
                                               "u:Late"}));
}

TEST_F(PlayerLoopTest, BehavioursAddedOrEnabledDuringUpdateStartNextFrameInCreationOrder) {
    Recorder* a = Make("a");
    Recorder* early = Make("early");  // made before the ones "a" adds, enabled after them
    // Disabled before any frame has run, so its Start is still owed when "a" enables it in frame
    // 2.
    early->enabled(false);
    PlayerLoop::RunFrame();
    a->onUpdate = [&](Recorder& self) {
        // The hook is called in every frame; without this check frame 3 would add two more
        // recorders.
        if (Time::frameCount() != 2) return;
        for (const char* id : {"u1", "u2"}) self.gameObject()->AddComponent<Recorder>()->id = id;
        early->enabled(true);
    };
    g_log.clear();
    PlayerLoop::RunFrame();
    // The counts cannot be negative, so a sum of zero means that none of the three got a
    // LateUpdate in the frame in which it was added or enabled.
    EXPECT_EQ(Count("u1:Late") + Count("u2:Late") + Count("early:Late"), 0);
    g_log.clear();
    PlayerLoop::RunFrame();
    std::vector<std::string> starts;
    std::vector<std::string> updates;
    for (const auto& e : g_log) {
        if (e.ends_with(":Start")) starts.push_back(e);
        if (e.ends_with(":Update")) updates.push_back(e);
    }
    // "early" was enabled last but created before u1 and u2, and creation decides the order of
    // both Start and Update.
    EXPECT_EQ(starts, (std::vector<std::string>{"early:Start", "u1:Start", "u2:Start"}));
    EXPECT_EQ(updates, (std::vector<std::string>{"a:Update", "early:Update", "u1:Update", "u2:Update"}));
}

// The loop calls a frame call only where a class declares it; wherever that is, it is called.
class DeclaresNone : public Cloneable<DeclaresNone> {};
// Its override sits below a class that is already concrete and declares no frame call, so looking
// at DeclaresNone alone would miss it.
class BelowAConcreteOne : public DeclaresNone {  // no Cloneable of its own
public:
    void Update() override { g_log.push_back("below:Update"); }
};
// The protected constructors keep it from being created by itself. FromMiddle inherits LateUpdate
// through Cloneable's second argument without declaring it again.
class MiddleBase : public Behaviour {
public:
    void LateUpdate() override { g_log.push_back(name() + ":Late"); }

protected:
    MiddleBase() = default;
    MiddleBase(const MiddleBase&) = default;
};
class FromMiddle : public Cloneable<FromMiddle, MiddleBase> {};
// A private override is still reached through the virtual call, although it cannot be named from
// outside the class.
class KeepsItPrivate : public Cloneable<KeepsItPrivate> {
    void FixedUpdate() override { g_log.push_back("private:Fixed"); }
};
// With two functions of this name, plain OnGUI is ambiguous, so the override has to be found in
// spite of the overload.
class Overloads : public Cloneable<Overloads> {
public:
    void OnGUI() override { g_log.push_back("overloads:GUI"); }
    void OnGUI(int) {}
};

TEST_F(PlayerLoopTest, AFrameCallIsMadeWhereverAClassDeclaresIt) {
    GameObject::Create("none")->AddComponent<DeclaresNone>();
    GameObject::Create("below")->AddComponent<BelowAConcreteOne>();
    GameObject::Create("middle")->AddComponent<FromMiddle>();
    GameObject::Create("private")->AddComponent<KeepsItPrivate>();
    GameObject::Create("overloads")->AddComponent<Overloads>();
    PlayerLoop::RunFrame();
    // The calls come by phase, not by object: both fixed steps, Update, LateUpdate, then OnGUI.
    // The object "none" adds nothing.
    EXPECT_EQ(g_log, (std::vector<std::string>{"private:Fixed", "private:Fixed", "below:Update", "middle:Late",
                                               "overloads:GUI"}));
}

TEST_F(PlayerLoopTest, ADisabledBehaviourGetsStartWhenFirstEnabled) {
    Recorder* a = Make("a");
    a->enabled(false);
    // Drops the entries written by creating and disabling, so that an empty log afterwards means
    // the two frames made no call at all.
    g_log.clear();
    PlayerLoop::RunFrames(2);
    EXPECT_TRUE(g_log.empty());
    a->enabled(true);
    PlayerLoop::RunFrame();
    // Awake is not repeated, while OnEnable is. There are just two fixed steps, so the time of the
    // disabled frames is not made up for.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Fixed", "a:Fixed", "a:Update", "a:Late"}));
}

// Destroy works in two stages: the Ref reads as empty as soon as the object is marked, while its
// memory stays until the end of the frame so that the running Update can finish.
TEST_F(PlayerLoopTest, AComponentDestroyedInItsOwnUpdateIsFreedAtTheEndOfTheFrame) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Ref<Recorder> handle = a;
    bool emptyAtOnce = false;
    a->onUpdate = [&](Recorder& self) {
        Destroy(&self);
        emptyAtOnce = !handle;
    };
    PlayerLoop::RunFrame();  // frame 1: b's Late runs after a destroyed itself
    (void)b;
    EXPECT_TRUE(emptyAtOnce);
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(Count("a:Late"), 0);  // marked objects get no more calls
    EXPECT_EQ(Count("b:Late"), 1);
    EXPECT_EQ(Count("a:OnDestroy"), 1);
    // Only the component was destroyed; its object can still be found.
    EXPECT_EQ(GameObject::Find("a")->GetComponent<Recorder>(), nullptr);
}

TEST_F(PlayerLoopTest, MemoryOfADestroyedObjectLivesUntilTheFrameEnds) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    // Starts at -1 so that a 0 proves that b's Update ran and saw nothing freed. As b was created
    // later, it updates after "a" has destroyed its object.
    int freedWhenBUpdated = -1;
    a->onUpdate = [&](Recorder& self) { Destroy(self.gameObject()); };
    b->onUpdate = [&](Recorder&) { freedWhenBUpdated = g_freed; };
    PlayerLoop::RunFrame();
    EXPECT_EQ(freedWhenBUpdated, 0);
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(PlayerLoopTest, UpdatesRunInCreationOrderAcrossRemovals) {
    std::vector<Recorder*> rs;
    for (const char* id : {"a", "b", "c", "d"}) rs.push_back(Make(id));
    PlayerLoop::RunFrame();
    // Called between frames, so "b" is gone before "e" is made; "e" must still go to the end and
    // not take the place that became free.
    DestroyImmediate(rs[1]->gameObject());
    Make("e");
    g_log.clear();
    PlayerLoop::RunFrame();
    std::vector<std::string> updates;
    for (const auto& e : g_log)
        if (e.ends_with(":Update")) updates.push_back(e);
    EXPECT_EQ(updates, (std::vector<std::string>{"a:Update", "c:Update", "d:Update", "e:Update"}));
}

TEST_F(PlayerLoopTest, DelayedDestroyHappensAtTheFrameItIsDue) {
    Recorder* a = Make("a");
    Ref<Recorder> handle = a;
    // The delay counts from time 0, so 0.6 s is first reached by frame 3 at 0.75; after frame 2,
    // at 0.5, the object must still be there.
    Destroy(a->gameObject(), 0.6f);  // time 0; frames at 0.25, 0.5, 0.75
    PlayerLoop::RunFrames(2);
    EXPECT_TRUE(handle);
    PlayerLoop::RunFrame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_freed, 1);
}

// The handler takes the place of a rethrow: only the call that threw is cut short. In the same
// frame "b" still gets its Update and "a" its LateUpdate, and "a" is called again in the next
// frame.
TEST_F(PlayerLoopTest, ExceptionHandlerKeepsTheFrameGoing) {
    Recorder* a = Make("a");
    Make("b");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    std::vector<std::string> caught;
    PlayerLoop::SetExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            caught.push_back(ex.what());
        }
    });
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(caught, (std::vector<std::string>{"boom", "boom"}));
    EXPECT_EQ(Count("b:Update"), 2);
    EXPECT_EQ(Count("a:Late"), 2);
}

TEST_F(PlayerLoopTest, WithoutAHandlerTheExceptionLeavesTheFrameAndTheLoopRecovers) {
    Recorder* a = Make("a");
    bool fail = true;
    a->onFixed = [&](Recorder&) {
        if (fail) throw std::runtime_error("in a fixed step");
    };
    EXPECT_THROW(PlayerLoop::RunFrame(), std::runtime_error);
    // Both marks must be undone on the way out. If inFrame stayed true, the next RunFrame would be
    // refused as a nested one.
    EXPECT_FALSE(PlayerLoop::inFrame());
    EXPECT_FALSE(Time::inFixedTimeStep());
    fail = false;
    g_log.clear();
    PlayerLoop::RunFrame();
    // the failed step is not repeated; the next frame catches up the one frame 1 did not reach
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Fixed", "a:Fixed", "a:Fixed", "a:Update", "a:Late"}));
    EXPECT_EQ(Time::frameCount(), 2);
}

// Awake runs inside AddComponent, outside any frame, yet the same handler applies. Without one,
// the exception comes out of AddComponent to its caller.
TEST_F(PlayerLoopTest, ExceptionInAwakeGoesToTheHandler) {
    struct Bad : Cloneable<Bad> {
        void Awake() override { throw std::runtime_error("awake"); }
    };
    int caught = 0;
    PlayerLoop::SetExceptionHandler([&](std::exception_ptr) { ++caught; });
    GameObject::Create("x")->AddComponent<Bad>();
    EXPECT_EQ(caught, 1);
    PlayerLoop::SetExceptionHandler(nullptr);
    EXPECT_THROW(GameObject::Create("y")->AddComponent<Bad>(), std::runtime_error);
}

TEST_F(PlayerLoopTest, RunUntilStopsWhenTheConditionHolds) {
    EXPECT_TRUE(PlayerLoop::RunUntil([] { return Time::frameCount() >= 5; }, 100));
    EXPECT_EQ(Time::frameCount(), 5);
    // The condition never holds, so the limit ends the run: three more frames take the count from
    // 5 to 8.
    EXPECT_FALSE(PlayerLoop::RunUntil([] { return false; }, 3));
    EXPECT_EQ(Time::frameCount(), 8);
    // The condition is tested before the first frame, so a limit of 0 can still succeed without
    // running one. A negative limit throws even though the condition holds.
    EXPECT_TRUE(PlayerLoop::RunUntil([] { return true; }, 0));
    EXPECT_EQ(Time::frameCount(), 8);
    EXPECT_THROW(PlayerLoop::RunUntil([] { return true; }, -1), std::invalid_argument);
    EXPECT_THROW(PlayerLoop::RunFrames(-1), std::invalid_argument);
}

TEST_F(PlayerLoopTest, RunFrameInsideAFrameIsRefused) {
    Recorder* a = Make("a");
    bool refused = false;
    a->onUpdate = [&](Recorder&) {
        // Caught inside the hook so that the outer frame can end normally and the test can read
        // the flag.
        try {
            PlayerLoop::RunFrame();
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    PlayerLoop::RunFrame();
    EXPECT_TRUE(refused);
}

}  // namespace

namespace engine {
namespace {

TEST(PlayerLoopFrameServices, ChangesMadeByAServiceTakeEffectFromTheNextFrame) {
    Scene::Reset();
    Time::Reset();
    Time::UseVirtualClock(0.25);
    std::vector<std::string> log;
    PlayerLoop::AddFrameService("first", [&] {
        log.push_back("first");
        // Both changes are made while the services of this frame are running, so "second" still
        // gets its turn and "third" waits. In the next frame the same calls remove nothing and
        // replace "third" by an equal service, which still runs once.
        PlayerLoop::RemoveFrameService("second");
        PlayerLoop::AddFrameService("third", [&] { log.push_back("third"); });
    });
    PlayerLoop::AddFrameService("second", [&] { log.push_back("second"); });
    PlayerLoop::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    PlayerLoop::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    // The services hold the local log by reference, so they have to be removed before the test
    // returns; the empty log after one more frame confirms it.
    PlayerLoop::RemoveFrameService("first");
    PlayerLoop::RemoveFrameService("third");
    log.clear();
    PlayerLoop::RunFrame();
    EXPECT_TRUE(log.empty());
    Scene::Reset();
    Time::Reset();
}

TEST(PlayerLoopFrameServices, RunOncePerFrameBeforeAnyBehaviourAndReplaceByName) {
    Scene::Reset();
    Time::Reset();
    Time::UseVirtualClock(0.25);
    std::vector<std::string> log;
    struct Probe : Cloneable<Probe> {
        // A local class cannot use the variables of the function around it, so the test's log
        // comes in as a pointer. It is set right after AddComponent, before a frame can call
        // Update.
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("Update"); }
    };
    GameObject::Create("probe")->AddComponent<Probe>()->log = &log;
    PlayerLoop::AddFrameService("poll", [&] { log.push_back("poll"); });
    PlayerLoop::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"poll", "Update"}));
    log.clear();
    // The same name replaces the earlier service: each frame logs "poll2" once and "poll" no more.
    PlayerLoop::AddFrameService("poll", [&] { log.push_back("poll2"); });
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"poll2", "Update", "poll2", "Update"}));
    log.clear();
    PlayerLoop::RemoveFrameService("poll");
    PlayerLoop::RunFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"Update"}));
    Scene::Reset();
    Time::Reset();
}

}  // namespace
}  // namespace engine
