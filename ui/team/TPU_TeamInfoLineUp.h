#pragma once
// TPU_TeamInfoLineUp: the defence page (eUP_DEFENSE) of the team screen: ten places "Player{0}",
// one per position 0-9, each holding the card that plays there, drawn with the card face below
// "Step1" (the icon of the current position) or its key stats below "Step2" (the pitcher's control
// and up to six pitches in repertoire order; the others power, contact, speed, defence and throw).
// 403 flips every place between the two; 405 with a place opens the detail popup for its card.
//
// Change marks ("Step1/Image_Up"): each place where the automatic change proposes a stronger
// batter, and the pitcher's place when an inventory pitcher rates above the rotation's current
// starter, decided on its own whatever the batter proposals are. A card standing at no place 0-9
// (a substitute at 100) is not drawn; a tap on a place without a card does nothing.
#include <array>

#include "cards/PlayerCardManager.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/team/LineUPItemData.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark {

class TPU_TeamInfoLineUp : public TPUIObject {
public:
    static constexpr int kPlaces = 10;
    static constexpr int kPitcherPlace = 1;

    struct UITEAM_PLAYER {
        Ref<Transform> m_RootObj;
        PlayerCard* m_PlayerCard = nullptr;
        TeamCardFace m_Face;
        Ref<Transform> m_StepGroup1;
        Ref<Transform> m_StepGroup2;
        Ref<Transform> m_ChangeCardMark;
        std::array<Ref<Transform>, 7> m_StatGroup;  // place 1 only
        std::array<Ref<engine::Text>, 7> m_StatName;
        std::array<Ref<engine::Text>, 7> m_StatValue;
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_LINEUP_DEFENSE; }

    void ClearData();
    void FillData();
    void RefreshLineupInfo();
    void OnClick(int32_t iButton);
    void OnClick(int32_t iButton, int32_t iValue);
    Teaminfo_CardData* GetTargetCard() { return m_HasTarget ? &m_TargetCardItem : nullptr; }
    PlayerCard* GetTargetPlayerCard() const { return m_HasTarget ? m_TargetCardItem.m_PlayerCard : nullptr; }
    void RefreshTargetCard(PlayerCard* card);
    PlayerCard* GetListPlayer(int place) const;

    const UITEAM_PLAYER& PLACE(int i) const { return m_DefenseGroup[static_cast<size_t>(i)]; }
    bool FIRST() const { return m_bFirst; }

private:
    void DrawStats(UITEAM_PLAYER& place);
    void FillData_TargetCard();

    Ref<Transform> m_RootObj;
    std::array<UITEAM_PLAYER, kPlaces> m_DefenseGroup;
    std::array<LineUPItemData, kPlaces> m_DefensePlayerList;
    std::array<bool, kPlaces> m_HasEntry{};
    Teaminfo_CardData m_TargetCardItem;
    bool m_HasTarget = false;
    bool m_bFirst = true;
};

}  // namespace ballpark
