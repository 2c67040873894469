#pragma once
// TPU_TeamInfoBatter: the batter page (eUP_BATTER) of the team screen: the nine starting batters in
// slot order ("PlayerGroup0/Player0" to "Player3", "PlayerGroup1/Player4" to "Player8") and the
// inventory batters, with the selection machine of TeamInfoCardPage (406 a slot, 407 an entry).
//
// A starter's marks: the position text of where he stands, white when he fits there and "FF493B"
// (the main-position icon "FF6060") when not; the penalty mark whenever he stands away from his
// main position except as designated hitter. Fitting and the greying of an armed change follow
// PlayerCardManager::IsFitPosition, the rule the leave check applies: an inventory shortstop greys
// the outfield and the catcher's slot, never the designated hitter's.
#include "engine/math/Color.h"
#include "ui/team/TeamInfoCardPage.h"

namespace ballpark {

class TPU_TeamInfoBatter : public TeamInfoCardPage {
public:
    static constexpr int kSlots = 9;

    TPU_TeamInfoBatter();
    void SetUIObject(Transform* root) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_LINEUP_BATTER; }

    // Two starters: a line-up change; a starter and an inventory card: a card change; else none.
    PLAYERCARD_SWAP_TYPE CalcSwapType() const override;
    // The position rule of the marks (PlayerCardManager::IsFitPosition).
    static bool IsEnablePosition(DEF_POSITION current, DEF_POSITION main);
    // E_NONE: every starter back to E_NONE; E_INACTIVE: the starters that cannot take a card of
    // main position `pos` greyed. The covers redrawn.
    void UpdateEquipCardList(LIST_CARD_STATE eState, DEF_POSITION pos);

    // The lobby tutorial's questions (world positions; zero without an answer).
    Vector3 GetTutorialChangeCardPos() const;
    int32_t GetTutorialChangeCardIndex() const;
    Vector3 GetTutorialAceCardPos() const;
    Teaminfo_CardData* GetTutorialAceCard();
    int32_t GetTutorialAceCardIndex() const;
    Vector3 GetInvenFirstCardPos() const;
    Vector3 GetInvenFirstCardPos(const std::string& child) const;

    const Color& MISMATCH_COLOR(int i) const { return m_MismatchPosColor[static_cast<size_t>(i)]; }

protected:
    PlayerCardManager::CardList Starters() const override;
    void DrawSlot(int slot) override;
    void ArmStarters() override;

private:
    int ChangeCardSlot() const;
    int AceSlot() const;
    std::array<Color, 2> m_MismatchPosColor{};
};

}  // namespace ballpark
