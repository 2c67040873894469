// The pitching tutorial's start replaces the group that started it, whichever that is.
#include <gtest/gtest.h>

#include <vector>

#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {
namespace {

// A UI manager whose registry holds every group, and which keeps the groups it destroyed.
class OpenGroupsUIManager : public TPUIManager {
public:
    bool FindUI(TPUI_GROUP /*eGroup*/) const override { return true; }
    void DestroyUIGroup(TPUI_GROUP eGroup) override { destroyed.push_back(eGroup); }
    std::vector<TPUI_GROUP> destroyed;
};

TEST(TPUIManagerTutorial, ThePitchingTutorialReplacesTheGroupThatStartedIt) {
    for (TPUI_GROUP starter : {TPUI_GROUP::eTG_MAIN, TPUI_GROUP::eTG_VS_AI}) {
        OpenGroupsUIManager ui;
        ui.SetCurrentUIGroup(starter);
        ui.OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE));
        EXPECT_EQ(ui.destroyed, std::vector<TPUI_GROUP>{starter}) << Enum<TPUI_GROUP>::ToString(starter);
    }
    // With no group current there is none to replace.
    OpenGroupsUIManager none;
    none.OnEnterModule(static_cast<int32_t>(TMATCHPLAYER_STATE::eTPS_QRB9_TUT_PITCHER_PREPARE));
    EXPECT_TRUE(none.destroyed.empty());
}

}  // namespace
}  // namespace ballpark::test
