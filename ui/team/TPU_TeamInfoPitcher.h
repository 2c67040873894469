#pragma once
// TPU_TeamInfoPitcher: the pitcher page (eUP_PITCHER) of the team screen: the three rotation
// starters ("Player0" to "Player2") in rotation order, the next match's starter labelled (string
// 1100010), and the inventory pitchers, with the selection machine of TeamInfoCardPage (408 a
// slot, 409 an entry). Every pitcher swap is a card change.
//
// The rest rule greys, when a change is armed, what may not take part: for an inventory target
// every rotation slot that pitches before the target's rest is over (its turn distance below the
// target's REST_COUNT); for a rotation target every slot S for which GameUtilCard::IsChangeCard(S,
// target) fails. A slot outside the rotation cycle (0-2) is never swappable.
#include "ui/team/TeamInfoCardPage.h"

namespace ballpark {

class TPU_TeamInfoPitcher : public TeamInfoCardPage {
public:
    static constexpr int kSlots = 3;
    static constexpr uint32_t kTodayStringID = 1100010;

    TPU_TeamInfoPitcher();
    void SetUIObject(Transform* root) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_LINEUP_PITCHER; }
    PLAYERCARD_SWAP_TYPE CalcSwapType() const override { return PLAYERCARD_SWAP_TYPE::ePST_CHANGE_CARD; }
    // For an inventory target: whether the rotation card pitches before the target's rest is over
    // (its turn distance below the target's REST_COUNT; a card outside the rotation cycle always
    // does). False without a target.
    bool CheckInActiveCard(const PlayerCard* card) const;

protected:
    PlayerCardManager::CardList Starters() const override;
    void DrawSlot(int slot) override;
    void ArmStarters() override;
};

}  // namespace ballpark
