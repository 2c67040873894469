#pragma once
// The table registry started from small in-memory tables with chosen defensive-action rates, so a
// card's IsPossibleDefAction answers as a test needs: rates of 100 at both ends of the defence stat
// let every card make the action, 0 lets none. The registries are reset when the object goes
// (the start-up fills the object pool R27_GLOBAL::TBAE_CACHE too).
//
//     DefenceActionRules rules(100.0f, 0.0f);  // jump and sliding catches for all, no turn throws
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"
#include "tables/RuleTypes.h"
#include "tables/TBLSource.h"

namespace ballpark {

class DefenceActionRules {
public:
    DefenceActionRules(float fCatchRate, float fThrowRate) {
        Reset();
        AddRegistryTextFiles(m_files);
        AddSystemStringFile(m_files);
        std::vector<std::string> rows(124, "0");
        const auto set = [&rows](SI_RULE_DEFINE row, float value) {
            rows[static_cast<std::size_t>(row)] = std::to_string(value);
        };
        set(SI_RULE_DEFINE::eSRD_CATCH_DEF_ACTION_RATE_MIN, fCatchRate);
        set(SI_RULE_DEFINE::eSRD_CATCH_DEF_ACTION_RATE_MAX, fCatchRate);
        set(SI_RULE_DEFINE::eSRD_THROW_DEF_ACTION_RATE_MIN, fThrowRate);
        set(SI_RULE_DEFINE::eSRD_THROW_DEF_ACTION_RATE_MAX, fThrowRate);
        m_files.Text("TBL/SIRuleDefineTBL", rows);
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        EXPECT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    }
    ~DefenceActionRules() { Reset(); }
    DefenceActionRules(const DefenceActionRules&) = delete;
    DefenceActionRules& operator=(const DefenceActionRules&) = delete;

private:
    static void Reset() {
        R27_GLOBAL::Release();
        TINFO::Release();
        engine::Scene::Reset();
    }

    TBLMemorySource m_files{false};
    ScopedTBLSource m_use{m_files};
};

}  // namespace ballpark
