// The hit effect by hit power, the reuse of finished effects, and the scrolling texture strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MouseManager.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/stadium/EffectData.h"
#include "presentation/stadium/EffectManager.h"
#include "presentation/stadium/ScrollUV.h"
#include "support/RegistryFixture.h"

namespace ballpark {
namespace {

// Tests the hit effects and the scrolling strip by direct calls, without a frame loop. The effect
// tests register two small templates and start the manager, which fills its list of retired
// effects; they then take effects out, set the game clock by hand and step them until they return
// to that list. The strip tests push the scroller through its wait and scroll states and read the
// result from the material's texture offset. Both fixtures build on a base that empties the scene
// and the registries first.
class EffectManagerTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        // The base resets the scene and the registries, so it has to run before anything is
        // created here.
        RegistryFixture::SetUp();
        GameObject* host = GameObject::Create("DataReadManager");
        data = host->AddComponent<DataReadManager>();
        mouse = GameObject::Create("MouseManager")->AddComponent<MouseManager>();
        data->m_MouseManager = mouse;
        // Both templates must be registered before Start below, which warms up one retired effect
        // from each.
        for (const char* name : {EffectManager::kHitEffect, EffectManager::kMegaHitEffect}) {
            GameObject* templ = GameObject::CreateTemplate(name);
            templ->AddComponent<EffectData>();
            engine::Resources::Add(name, std::make_shared<TemplateAsset>(name, templ));
        }
        effects = GameObject::Create("Effects")->AddComponent<EffectManager>();
        data->m_EffectManager = effects;
        effects->Start();
    }
    void TearDown() override {
        // The base teardown does not clear the resources, so without this the templates would
        // outlive the test.
        engine::Resources::Reset();
        RegistryFixture::TearDown();
    }
    // The game clock at t, and one step of every running effect.
    void StepAt(float t) {
        mouse->m_fGamePassDeltaTime = t;
        for (EffectData* effect : running) effect->Update();
    }

    DataReadManager* data = nullptr;
    MouseManager* mouse = nullptr;
    EffectManager* effects = nullptr;
    // Filled by the test with pointers it does not own; StepAt updates no effect outside this
    // list.
    std::vector<EffectData*> running;
};

TEST_F(EffectManagerTest, TheWarmUpKeepsBothEffectsRetired) {
    ASSERT_EQ(effects->BackList().size(), 2u);
    EXPECT_EQ(effects->BackList()[0]->m_strName, "FX/FX_HIT01");
    EXPECT_EQ(effects->BackList()[1]->m_strName, "FX/FX_HIT01_Mega");
    for (const auto& e : effects->BackList()) EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(EffectManagerTest, APowerOf300IsTheMegaEffect) {
    struct Case {
        float power;
        const char* shown;
    };
    for (const Case& c : {Case{299.9f, "FX/FX_HIT01"}, Case{300.0f, "FX/FX_HIT01_Mega"}}) {
        SCOPED_TRACE(c.power);
        EffectData* effect = effects->GetEffect(c.shown);  // the retired one, taken and shown
        // Put back at once, so both effects are retired when the hit comes and the pointer tells
        // whether this one was reused.
        effects->AddBack(effect);
        effects->OnHitEffect(Vector3(1, 2, 3), c.power);
        // One left means the hit took a retired effect instead of making a third: at 299.9 the
        // mega effect stays behind, at 300 the plain one.
        ASSERT_EQ(effects->BackList().size(), 1u);
        EXPECT_NE(effects->BackList()[0]->m_strName, c.shown);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
        EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, 3));
        effects->AddBack(effect);
    }
}

TEST_F(EffectManagerTest, TwoOverlappingHitsMakeTwoEffectsThatBothRetire) {
    mouse->m_fGamePassDeltaTime = 10.0f;
    EffectData* first = effects->GetEffect(EffectManager::kHitEffect);
    // The warm-up left a single plain effect and the first call took it, so this call has to make
    // a new one.
    EffectData* second = effects->GetEffect(EffectManager::kHitEffect);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Taken at 10 with a life of 2 s.
    EXPECT_FLOAT_EQ(second->m_fEndTime, 12.0f);
    running = {first, second};
    StepAt(11.9f);
    // This one is the mega effect, which was never taken.
    EXPECT_EQ(effects->BackList().size(), 1u);
    StepAt(12.0f);
    // The end time itself already counts as over: at exactly 12.0 both hits join the mega effect,
    // 1 + 2 = 3.
    EXPECT_EQ(effects->BackList().size(), 3u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(first->m_fEndTime, 0.0f);
}

TEST_F(EffectManagerTest, AMissingTemplateShowsNothing) {
    engine::Resources::Remove(EffectManager::kMegaHitEffect);
    EXPECT_EQ(effects->GetEffect("FX/None"), nullptr);
    EXPECT_EQ(console.Count(engine::LogLevel::Error), 0u);
}

class ScrollUVTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        GameObject* strip = GameObject::Create("Strip");
        material = std::make_shared<Material>(nullptr);
        strip->AddComponent<Renderer>()->sharedMaterial(material);
        scroll = strip->AddComponent<ScrollUV>();
        // Steps of the fixed-update option: 0.02 s each.
        GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);
    }
    float OffsetY() const { return material->GetTextureOffset("_MainTex").y; }

    std::shared_ptr<Material> material;
    ScrollUV* scroll = nullptr;
};

TEST_F(ScrollUVTest, TheLastItemScrollsToTheFirst) {
    scroll->Start();
    // Eight items share the strip, so each takes 1 / 8 of its height.
    EXPECT_FLOAT_EQ(material->GetTextureScale("_MainTex").y, 0.125f);
    scroll->m_currItem = 7;
    scroll->SetStatus(SCROLL_UV_STATUS::eSCU_WAIT);
    scroll->m_Timer.ACTIVE(true);
    // Steps of 0.02 s until the status changes; the number of steps taken.
    auto stepUntil = [&](SCROLL_UV_STATUS status) {
        int steps = 0;
        // The cap, 20 s of scroll time, keeps a status that never comes from hanging the test; the
        // count of 1000 then fails the caller's check.
        while (scroll->m_eStatus != status && steps < 1000) {
            scroll->UpdateStatus();
            ++steps;
        }
        return steps;
    };
    // 1 s / 0.02 s is 50 steps and one more passes the limit; the tolerance absorbs float rounding
    // in the summed time.
    EXPECT_NEAR(stepUntil(SCROLL_UV_STATUS::eSCU_SCROLL), 51, 1);  // past the 1 s wait
    // The index wraps from 7 to 0 when the scroll begins, not when it ends.
    EXPECT_EQ(scroll->m_currItem, 0);
    scroll->UpdateStatus();
    // The scroll to item 0 runs down from offset 1 by one item's height in 3 s, so one step gives
    // about 0.99917.
    EXPECT_NEAR(OffsetY(), 1.0f - 0.125f * (0.02f / 3.0f), 1e-6f);
    EXPECT_NEAR(stepUntil(SCROLL_UV_STATUS::eSCU_WAIT), 150, 1);  // past the 3 s scroll
    EXPECT_FLOAT_EQ(OffsetY(), 0.875f);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 1.0f);
}

TEST_F(ScrollUVTest, TheStartItemIsAWholeItemOfTheStrip) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        scroll->Start();
        ASSERT_GE(scroll->m_currItem, 0);
        ASSERT_LT(scroll->m_currItem, 8);
        // Item i rests at 1 - (i + 1) / 8: item 0 at 0.875, item 7 at 0.
        ASSERT_FLOAT_EQ(OffsetY(), 1.0f - (scroll->m_currItem + 1) / 8.0f);
    }
}

}  // namespace
}  // namespace ballpark
