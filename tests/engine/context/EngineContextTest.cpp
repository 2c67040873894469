// The engine context: each context keeps its own state, a scope makes one current and restores the
// one before, the state goes latest first with the context current, and contexts on two threads
// keep apart.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Counter {
    int value = 0;
};

// Writes its name to a log as it goes, and reads another slot of its context while it goes.
std::vector<std::string>* g_freed = nullptr;
struct First {
    ~First() { g_freed->push_back("first"); }
};
struct Second {
    ~Second() {
        g_freed->push_back("second, first still there: " +
                           std::to_string(EngineContext::Current().Get<Counter>().value));
    }
};

TEST(EngineContextTest, EachContextKeepsItsOwnStateAndScopesNest) {
    EngineContext a, b;
    EngineContext::Default().Get<Counter>().value = 0;
    {
        EngineContext::Scope inA(a);
        EngineContext::Current().Get<Counter>().value = 1;
        EXPECT_EQ(EngineContext::Bound(), &a);
        {
            EngineContext::Scope inB(b);
            EXPECT_EQ(EngineContext::Current().Get<Counter>().value, 0);
            EngineContext::Current().Get<Counter>().value = 2;
        }
        EXPECT_EQ(EngineContext::Current().Get<Counter>().value, 1);
    }
    EXPECT_EQ(EngineContext::Bound(), nullptr);
    EXPECT_EQ(&EngineContext::Current(), &EngineContext::Default());
    EXPECT_EQ(EngineContext::Current().Get<Counter>().value, 0);
    EXPECT_EQ(b.Get<Counter>().value, 2);
}

TEST(EngineContextTest, StateGoesLatestFirstWithItsContextCurrent) {
    std::vector<std::string> freed;
    g_freed = &freed;
    {
        EngineContext context;
        EngineContext::Scope scope(context);
        context.Get<Counter>().value = 7;
        context.Get<First>();
        context.Get<Second>();
    }
    g_freed = nullptr;
    // Second was made last, so it goes first and still finds the counter made before it.
    EXPECT_EQ(freed, (std::vector<std::string>{"second, first still there: 7", "first"}));
}

TEST(EngineContextTest, TheEngineFacilitiesReadTheCurrentContext) {
    EngineContext a, b;
    {
        EngineContext::Scope scope(a);
        Random::InitState(5);
        Time::fixedDeltaTime(0.04f);
        GameObject::Create("OnlyInA");
    }
    EngineContext::Scope scope(b);
    Random::InitState(5);
    const uint32_t firstOfB = Random::NextUInt();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(GameObject::Find("OnlyInA"), nullptr);
    {
        EngineContext::Scope inA(a);
        EXPECT_EQ(Random::NextUInt(), firstOfB);  // the same seed, untouched by b's draw
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.04f);
        EXPECT_NE(GameObject::Find("OnlyInA"), nullptr);
    }
}

TEST(EngineContextTest, ContextsOnTwoThreadsKeepApart) {
    auto draw = [](uint32_t seed, std::vector<uint32_t>& out) {
        EngineContext context;
        EngineContext::Scope scope(context);
        Random::InitState(seed);
        for (int i = 0; i < 10000; ++i) {
            GameObject* go = GameObject::Create("Thing");
            out.push_back(Random::NextUInt() ^ static_cast<uint32_t>(go->GetInstanceID()));
            Object::DestroyImmediate(go);
        }
    };
    std::vector<uint32_t> alone, one, two;
    draw(3, alone);
    std::thread first([&] { draw(3, one); });
    std::thread second([&] { draw(4, two); });
    first.join();
    second.join();
    EXPECT_EQ(one, alone);  // the same draws and object ids as when it ran alone
    EXPECT_NE(two, alone);
}

}  // namespace
}  // namespace engine
