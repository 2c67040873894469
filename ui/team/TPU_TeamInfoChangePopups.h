#pragma once
// The team screen's compare views, drawn with the card face (the incoming card's overall digits
// "num_{0}_m", counts in plain digits):
//
// TPU_TeamInfoBatterChangePopup ("BatterChangePopup"): a starting batter and an inventory batter
// side by side ("InBox/EquipCard", "InBox/InvenCard"), five stats compared (power, contact, speed,
// defence, throw; "InBox/StatInfoGroup/EPStatGroup|IPStatGroup|CompateGroup/Stat{0}") and the
// warning "InBox/Text_Penalty" (string 1101339 with the out-of-position penalty, game rule 64) when
// the starter stands at a fielding place other than the newcomer's main position.
//
// TPU_TeamInfoPitcherChangePopup ("PitcherChangePopup"): a rotation pitcher and an inventory
// pitcher, the eight pitch slots compared; a slot that one of them lacks shows "━" on that side
// and no mark. The inventory side's overall keeps its own colour.
//
// TPU_TeamInfoAutoChangePopup ("AutoBatterChangePopup"): one batter row (as the batter popup's)
// per proposal of the card manager's AUTO_SWAP_CARD_LIST, "InBox/PlayerListSV/Viewport/Content/
// PlayerGroup{0}" for 0-8; rows beyond the list hidden; the content count x 312 + 3 high.
#include <array>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark {

class PlayerCard;

// A starter and an incoming card compared: the batter popup's body and one automatic-change row.
class UICHANGE_PLAYER {
public:
    static constexpr int kStats = 5;
    // The cards at `equip` and `inven`, the stat lines in `statGroup` ("EPStatGroup"...) and the
    // warning at `penalty`, all below root.
    void SetUIObject(Transform* root, const std::string& equip, const std::string& inven, const std::string& statGroup,
                     const std::string& penalty);
    void FillData(const PlayerCard& starter, const PlayerCard& incoming);
    void CompareStat(int index, NMPLAYER_STAT stat, const PlayerCard& starter, const PlayerCard& incoming);
    // The warning's text for the two cards (empty when none).
    static std::string PenaltyText(const PlayerCard& starter, const PlayerCard& incoming);

    Ref<Transform> m_RootObj;
    TeamCardFace m_EquipCard;
    TeamCardFace m_InvenCard;
    std::array<Ref<engine::Text>, kStats> m_EquipCardStatList;
    std::array<Ref<engine::Text>, kStats> m_InvenCardStatList;
    std::array<Ref<engine::Text>, kStats> m_CompareList;
    Ref<engine::Text> m_Penalty;
};

class TPU_TeamInfoBatterChangePopup : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_POPUPMENU; }
    void FillData(const PlayerCard& starter, const PlayerCard& incoming) { m_Row.FillData(starter, incoming); }
    bool IsShown() const;
    const UICHANGE_PLAYER& ROW() const { return m_Row; }

private:
    Ref<Transform> m_RootObj;
    UICHANGE_PLAYER m_Row;
};

class TPU_TeamInfoPitcherChangePopup : public TPUIObject {
public:
    static constexpr int kPitches = 8;
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_POPUPMENU; }
    void FillData(const PlayerCard& rotation, const PlayerCard& incoming);
    void CompareStat(int slot, const PlayerCard& rotation, const PlayerCard& incoming);
    bool IsShown() const;
    engine::Text* EQUIP_STAT(int i) const { return m_EquipCardStatList[static_cast<size_t>(i)].get(); }
    engine::Text* INVEN_STAT(int i) const { return m_InvenCardStatList[static_cast<size_t>(i)].get(); }
    engine::Text* COMPARE(int i) const { return m_CompareList[static_cast<size_t>(i)].get(); }

private:
    void DrawRest(Transform* card, const PlayerCard& c);

    Ref<Transform> m_RootObj;
    TeamCardFace m_EquipCard;
    TeamCardFace m_InvenCard;
    std::array<Ref<engine::Text>, kPitches> m_EquipCardStatList;
    std::array<Ref<engine::Text>, kPitches> m_InvenCardStatList;
    std::array<Ref<engine::Text>, kPitches> m_CompareList;
};

class TPU_TeamInfoAutoChangePopup : public TPUIObject {
public:
    static constexpr int kRows = 9;
    static constexpr float kRowHeight = 312.0f;
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAMINFO_AUTO_CHANGE_POPUP; }
    // The rows from the card manager's AUTO_SWAP_CARD_LIST.
    void FillData();
    bool IsShown() const;
    const UICHANGE_PLAYER& ROW(int i) const { return m_UIChangePlayerList[static_cast<size_t>(i)]; }
    RectTransform* CONTENT() const { return m_ContentRT.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::ScrollRect> m_ContentSR;
    Ref<RectTransform> m_ContentRT;
    std::array<UICHANGE_PLAYER, kRows> m_UIChangePlayerList;
};

}  // namespace ballpark
