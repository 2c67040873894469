/*
 * Tests coroutines that behaviours start and the frame loop resumes, on a virtual clock of 0.25 s
 * a frame. StartCoroutine runs a routine to its first wait; from then on RunFrame resumes it when
 * the wait is over. Log entries carry the frame number, so a comparison shows both the order and
 * the frame of each resume. Runner supplies routines for the single waits, nesting, exceptions and
 * lifetime, while Actor runs named routines that change each other or destroy their owners in the
 * middle of a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/PlayerLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Before the first frame the count is 0, so "begin@0" means that the entry was written during
// StartCoroutine itself.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

class Runner : public Cloneable<Runner> {
public:
    bool ready = false;

    // Logs once before the waits and once after each of them, so n waits give n + 1 entries.
    Routine Frames(int n) {
        g_log.push_back(At("begin"));
        for (int i = 0; i < n; ++i) {
            co_await WaitForFrame();
            g_log.push_back(At("frame"));
        }
    }
    Routine Seconds(float s) {
        g_log.push_back(At("wait"));
        co_await WaitForSeconds(s);
        g_log.push_back(At("seconds"));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        g_log.push_back(At("realtime"));
    }
    Routine Until() {
        // The condition reads ready through this at each test, so a change made between frames is
        // seen by the next one.
        co_await WaitUntil([this] { return ready; });
        g_log.push_back(At("until"));
    }
    Routine Child() {
        g_log.push_back(At("child-in"));
        co_await WaitForFrame();
        g_log.push_back(At("child-out"));
    }
    // Goes on in the frame in which a child ends, so the second child begins in that same frame
    // and two children of one wait each take two frames.
    Routine Parent() {
        g_log.push_back(At("parent-in"));
        co_await Child();
        g_log.push_back(At("parent-after-child"));
        co_await Child();
        g_log.push_back(At("parent-out"));
    }
    Routine Thrower() {
        // The wait moves the exception into a frame; without it the throw would come while the
        // routine is being started.
        co_await WaitForFrame();
        throw std::runtime_error("routine failed");
    }
    Routine CatchesChild() {
        try {
            co_await Thrower();
        } catch (const std::runtime_error& e) {
            g_log.push_back(At(std::string("caught ") + e.what()));
        }
    }
    Routine Forever() {
        while (true) {
            co_await WaitForFrame();
            g_log.push_back(At("tick"));
        }
    }
    Routine DestroysItself() {
        co_await WaitForFrame();
        g_log.push_back(At("destroying"));
        // Only marks the object, so the routine goes on to its next wait; it is dropped there
        // together with its owner.
        Destroy(gameObject());
        co_await WaitForFrame();
        g_log.push_back(At("after-destroy"));  // never reached
    }
    Routine Immediate() {
        g_log.push_back(At("immediate"));
        // Makes the function a coroutine although it waits for nothing, so it is over before
        // StartCoroutine returns.
        co_return;
    }
};

class RoutineTest : public ::testing::Test {
protected:
    // Tests with a table of cases call this again for each case: it removes the earlier objects
    // with their routines and starts the frame count at 0 again.
    void SetUp() override {
        Scene::Reset();
        Time::Reset();
        Time::UseVirtualClock(0.25);
        g_log.clear();
        runner = GameObject::Create("runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        Scene::Reset();
        Time::Reset();
    }
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndEachWaitTakesAFrame) {
    runner->StartCoroutine(runner->Frames(2));
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin@0"}));
    PlayerLoop::RunFrames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"begin@0", "frame@1", "frame@2"}));
    EXPECT_EQ(runner->runningCoroutineCount(), 0);
}

// A wait ends on the first frame at or after its due time. Started in frame 1 at 0.25 s, 0.6 s is
// due at 0.85 and resumes in frame 4 at 1.0, while 0.5 s is due at 0.75, exactly frame 3. Even a
// wait of 0 takes until the next frame.
TEST_F(RoutineTest, WaitForSecondsResumesOnTheRightFrame) {
    struct Case { float seconds; int startFrame; int resumeFrame; };
    // frames every 0.25 s: frame n has time n * 0.25
    for (Case c : {Case{0.6f, 1, 4}, Case{0.5f, 1, 3}, Case{0.0f, 2, 3}, Case{0.1f, 0, 1}}) {
        SetUp();
        PlayerLoop::RunFrames(c.startFrame);
        runner->StartCoroutine(runner->Seconds(c.seconds));
        PlayerLoop::RunFrames(6);
        std::vector<std::string> expected = {"wait@" + std::to_string(c.startFrame),
                                             "seconds@" + std::to_string(c.resumeFrame)};
        EXPECT_EQ(g_log, expected) << "WaitForSeconds(" << c.seconds << ") from frame " << c.startFrame;
    }
}

// At scale 0 only real time moves, so the realtime wait ends at 0.5 s in frame 2. The scaled wait
// has gained nothing by frame 4; frames 5 and 6 then add 0.25 s each and complete it.
TEST_F(RoutineTest, ScaledAndRealtimeWaitsDifferUnderTimeScale) {
    Time::timeScale(0.0f);
    runner->StartCoroutine(runner->Seconds(0.5f));
    runner->StartCoroutine(runner->Realtime(0.5f));
    PlayerLoop::RunFrames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"wait@0", "realtime@2"}));
    Time::timeScale(1.0f);
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(g_log.back(), "seconds@6");
}

TEST_F(RoutineTest, WaitUntilTestsOncePerFrame) {
    runner->StartCoroutine(runner->Until());
    PlayerLoop::RunFrames(2);
    EXPECT_TRUE(g_log.empty());
    // Set between frames 2 and 3, so frame 3 is the first to find it true and resumes the routine
    // in that same frame.
    runner->ready = true;
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"until@3"}));
}

TEST_F(RoutineTest, AwaitedRoutineRunsAtOnceAndResumesItsCallerWhenItEnds) {
    runner->StartCoroutine(runner->Parent());
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent-in@0", "child-in@0"}));
    PlayerLoop::RunFrames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"parent-in@0", "child-in@0", "child-out@1", "parent-after-child@1",
                                               "child-in@1", "child-out@2", "parent-out@2"}));
}

// The awaiting routine gets the exception first, as if from an ordinary call. It is caught there,
// so both routines end normally and nothing leaves RunFrames.
TEST_F(RoutineTest, ExceptionOfAnAwaitedRoutineComesOutOfTheAwait) {
    runner->StartCoroutine(runner->CatchesChild());
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"caught routine failed@1"}));
    EXPECT_EQ(runner->runningCoroutineCount(), 0);
}

TEST_F(RoutineTest, ExceptionLeavingARoutineEndsItAndReachesTheHandler) {
    int caught = 0;
    PlayerLoop::SetExceptionHandler([&](std::exception_ptr) { ++caught; });
    runner->StartCoroutine(runner->Thrower());
    // Started after the one that throws, so its three ticks show that a failure does not cost the
    // other routines their turn.
    runner->StartCoroutine(runner->Forever());
    PlayerLoop::RunFrames(3);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(runner->runningCoroutineCount(), 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"tick@1", "tick@2", "tick@3"}));

    PlayerLoop::SetExceptionHandler(nullptr);
    runner->StartCoroutine(runner->Thrower());
    // Without a handler the exception leaves RunFrame. The failed routine is removed all the same,
    // which leaves one running: the endless one from above.
    EXPECT_THROW(PlayerLoop::RunFrame(), std::runtime_error);
    PlayerLoop::RunFrame();  // the loop goes on; the failed routine is gone
    EXPECT_EQ(runner->runningCoroutineCount(), 1);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    Coroutine c = runner->StartCoroutine(runner->Forever());
    EXPECT_TRUE(c);
    PlayerLoop::RunFrame();
    runner->StopCoroutine(c);
    runner->StopCoroutine(c);  // twice: nothing
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"tick@1"}));

    runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine(runner->Forever());
    EXPECT_EQ(runner->runningCoroutineCount(), 2);
    runner->StopAllCoroutines();
    EXPECT_EQ(runner->runningCoroutineCount(), 0);
    // The handle tests as false when the routine has already ended, so there is nothing left to
    // stop.
    EXPECT_FALSE(runner->StartCoroutine(runner->Immediate()));  // ended before any wait
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    runner->StartCoroutine(runner->Forever());
    // A disabled behaviour gets no frame calls, but its routines go on: the tick of frame 1 still
    // comes.
    runner->enabled(false);
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"tick@1"}));
    runner->gameObject()->SetActive(false);
    EXPECT_EQ(runner->runningCoroutineCount(), 0);
    // Activating again does not bring the stopped routine back, so the log stays at one entry.
    // Starting a new one on an inactive object is refused with a logic_error.
    runner->gameObject()->SetActive(true);
    PlayerLoop::RunFrame();
    EXPECT_EQ(g_log.size(), 1u);
    runner->gameObject()->SetActive(false);
    EXPECT_THROW(runner->StartCoroutine(runner->Forever()), std::logic_error);
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutines) {
    runner->StartCoroutine(runner->DestroysItself());
    Ref<Runner> handle = runner;
    PlayerLoop::RunFrames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(g_log, (std::vector<std::string>{"destroying@1"}));
}

// Named routines that log each resume and may act once, on their first resume.
class Actor : public Cloneable<Actor> {
public:
    std::string id;
    // Handles by routine name. An action looks its target up when it runs, so it can stop a
    // routine that was started after its own.
    std::map<std::string, Coroutine> running;

    void Run(const std::string& name, std::function<void(Actor&)> act = {}) {
        // The handle is stored after StartCoroutine returns. Ticks waits before it acts, so no
        // action can run before its own handle is in the map.
        running[name] = StartCoroutine(Ticks(name, std::move(act)));
    }

private:
    // The parameters are taken by value so that they live in the coroutine itself; references
    // would dangle once Run has returned.
    Routine Ticks(std::string name, std::function<void(Actor&)> act) {
        while (true) {
            co_await WaitForFrame();
            g_log.push_back(id + "." + At(name));
            if (act) {
                // The action is moved out and act is emptied before the call, because a moved-from
                // std::function need not be empty. Later resumes then find nothing to run.
                auto once = std::move(act);
                act = nullptr;
                once(*this);  // may free this actor: nothing of it is touched after
            }
        }
    }
};

// Each case starts its routines before frame 1, and their actions run during that frame. Whoever
// is stopped or freed before its turn must not log, and what is started during the frame logs from
// frame 2 on.
TEST_F(RoutineTest, RoutinesThatChangeRoutinesOrDestroyOwnersDuringTheirStep) {
    struct Case {
        const char* name;
        std::function<void(Actor& a, Actor& b)> start;
        std::vector<std::string> log;  // of frames 1 and 2
    };
    const std::vector<Case> cases = {
        {"stops a later one of its owner",
         [](Actor& a, Actor&) {
             // r2 is stopped in frame 1 before its turn comes, so it does not appear at all.
             a.Run("r1", [](Actor& self) { self.StopCoroutine(self.running["r2"]); });
             a.Run("r2");
         },
         {"a.r1@1", "a.r1@2"}},
        {"stops an earlier one of its owner",
         [](Actor& a, Actor&) {
             a.Run("r1");
             // r1 has already had its turn in frame 1 when r2 stops it, so it logs once.
             a.Run("r2", [](Actor& self) { self.StopCoroutine(self.running["r1"]); });
         },
         {"a.r1@1", "a.r2@1", "a.r2@2"}},
        {"stops itself",
         [](Actor& a, Actor&) {
             // The routine stops itself while it is running: its step is completed, but it is not
             // resumed again.
             a.Run("r1", [](Actor& self) { self.StopCoroutine(self.running["r1"]); });
             a.Run("r2");
         },
         {"a.r1@1", "a.r2@1", "a.r2@2"}},
        {"starts another of its owner",
         [](Actor& a, Actor&) {
             // r3 reaches its first wait during frame 1, so it first logs in frame 2, behind the
             // older r1 and r2.
             a.Run("r1", [](Actor& self) { self.Run("r3"); });
             a.Run("r2");
         },
         {"a.r1@1", "a.r2@1", "a.r1@2", "a.r2@2", "a.r3@2"}},
        {"stops every one of its owner",
         [](Actor& a, Actor&) {
             // This takes in the calling routine as well as r2, which is still waiting for its
             // turn.
             a.Run("r1", [](Actor& self) { self.StopAllCoroutines(); });
             a.Run("r2");
         },
         {"a.r1@1"}},
        {"destroys its owner",
         [](Actor& a, Actor& b) {
             // Destroy frees only at the end of the frame, yet r2 gets no turn once its owner is
             // marked; the other owner is not affected.
             a.Run("r1", [](Actor& self) { Destroy(self.gameObject()); });
             a.Run("r2");
             b.Run("r1");
         },
         {"a.r1@1", "b.r1@1", "b.r1@2"}},
        {"frees its owner",
         [](Actor& a, Actor& b) {
             // Here the owner is gone while its routines are being stepped, and the loop still has
             // to find its way on to b.
             a.Run("r1", [](Actor& self) { DestroyImmediate(self.gameObject()); });
             a.Run("r2");
             b.Run("r1");
         },
         {"a.r1@1", "b.r1@1", "b.r1@2"}},
        {"frees a later owner",
         [](Actor& a, Actor& b) {
             // b is freed before its turn in frame 1, so the loop must not touch it when it gets
             // past "a".
             a.Run("r1", [&b](Actor&) { DestroyImmediate(b.gameObject()); });
             b.Run("r1");
         },
         {"a.r1@1", "a.r1@2"}},
        {"starts the first routine of a later owner",
         [](Actor& a, Actor& b) { a.Run("r1", [&b](Actor&) { b.Run("r1"); }); },
         {"a.r1@1", "a.r1@2", "b.r1@2"}},
        {"starts the first routine of an earlier owner",
         [](Actor& a, Actor& b) { b.Run("r1", [&a](Actor&) { a.Run("r1"); }); },
         {"b.r1@1", "a.r1@2", "b.r1@2"}},
        {"owners take turns in creation order, not in the order they started routines",
         [](Actor& a, Actor& b) {
             // b starts its routine first, but "a" was created first and therefore logs first in
             // both frames.
             b.Run("r1");
             a.Run("r1");
         },
         {"a.r1@1", "b.r1@1", "a.r1@2", "b.r1@2"}},
    };
    for (const Case& c : cases) {
        SetUp();
        auto* a = GameObject::Create("a")->AddComponent<Actor>();
        a->id = "a";
        auto* b = GameObject::Create("b")->AddComponent<Actor>();
        b->id = "b";
        c.start(*a, *b);
        PlayerLoop::RunFrames(2);
        EXPECT_EQ(g_log, c.log) << c.name;
    }
}

// Unlike the actor cases, the routine's own body frees its behaviour, so the coroutine has to last
// until co_return although its owner is gone. The second frame shows that nothing of it is
// resumed.
TEST_F(RoutineTest, DestroyImmediateFromInsideARoutineIsSafe) {
    struct Killer : Cloneable<Killer> {
        Routine Run() {
            co_await WaitForFrame();
            g_log.push_back("killing");
            DestroyImmediate(gameObject());  // frees this behaviour while its routine runs
            co_return;                        // touches nothing of it afterwards
        }
    };
    Killer* k = GameObject::Create("k")->AddComponent<Killer>();
    k->StartCoroutine(k->Run());
    PlayerLoop::RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"killing"}));
    EXPECT_EQ(GameObject::Find("k"), nullptr);
}

}  // namespace
