/*
 * Drives DelayActive by hand through ForceUpdate and checks the delayed show, the cleared pending
 * state and the immediate hide.
 */
#include "match/players/DelayActive.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {
namespace {

TEST(DelayActive, ShowsAfterTheDelayInUpdateStepsAndHidesAtOnceWithoutDelay) {
    engine::Scene::Reset();
    engine::Time::Reset();
    GAME_OPTION_MANAGER::ResetToInitialValues();
    GAME_OPTION_MANAGER::USE_FIXED_UPDATE(true);  // each step is 0.02 s
    GameObject* go = GameObject::Create("Body");
    auto* delay = go->AddComponent<DelayActive>();
    EXPECT_FALSE(delay->useGUILayout());
    go->SetActive(false);
    delay->SetActive(true, 0.5f);
    int steps = 0;
    // The cap of 100 ends the loop if the object never becomes active, so the bounds below fail
    // and the test does not hang.
    while (!go->activeSelf() && steps < 100) {
        delay->ForceUpdate();
        ++steps;
    }
    EXPECT_GE(steps, 25);  // the first step whose sum of 0.02 s steps is above 0.5
    // Float rounding decides whether 25 additions of 0.02 already pass 0.5.
    EXPECT_LE(steps, 26);
    EXPECT_FALSE(delay->PENDING());
    EXPECT_EQ(delay->DELAY(), 0.0f);
    delay->SetActive(false, 0.0f);
    EXPECT_FALSE(go->activeSelf());
    engine::Scene::Reset();
}

}  // namespace
}  // namespace ballpark
