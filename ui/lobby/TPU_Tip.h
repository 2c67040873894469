#pragma once
// TPU_Tip (eTUIT_TIP): the matching lobby's tip line ("TipText" under its root). A brand-new
// player (account league level 1 asking for league 1) always reads tip 2101023; anyone else one of
// the 24 tips 2101000 to 2101023, drawn from the process random source.
#include <cstdint>

#include "engine/ui/Text.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_Tip : public TPUIObject {
public:
    static constexpr uint32_t kFirstTip = 2101000;
    static constexpr int32_t kTipCount = 24;
    static constexpr uint32_t kNewPlayerTip = 2101023;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TIP; }

    // The tip for the account's league level (the requested league is RTPlayManager's).
    void FillData(uint8_t accountLeagueLevel);
    // The string id FillData shows for these levels (draws a random tip unless both are 1).
    static uint32_t TipStringID(uint8_t accountLeagueLevel, uint8_t requestedLeagueLevel);

private:
    Ref<Transform> m_Root;
    Ref<engine::Text> m_TipText;
};

}  // namespace ballpark
