#pragma once
// TPUIGroup_ChangePositionPopup (eTG_CHANGE_POSITION, template "UIPrefabs/UpperUIChangePositionPopup"):
// turns the ace card into another card of the same player for a new position, for the game rule's
// price (120) in cash. The user picks a position (toggles Pos0-Pos8: DH, C, 1B ... RF; no pitcher)
// and one of the up to six kinds the position table (89) offers for it; five rows compare the
// ace's power, contact, speed, defence and throw with the candidate card's. The change button (837)
// asks for confirmation (1100098; the same card: 1101413; no candidate: 1101412) and its OK (838)
// sends R_TEAMCARD_CHANGE. A successful A_TEAMCARD_CHANGE for the pending card takes the cash,
// changes the card, moves the account's ace id with it and pushes 176, which closes the popup.
//
// An ace whose main position is pitcher is kept out: the popup opens with nothing chosen and its
// choices do nothing (the position table offers no pitcher row to compare with).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "cards/PlayerCard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

struct NM_CHANGE_POSITION_DATA;

class TPUIGroup_ChangePositionPopup : public TPUIGroup {
public:
    static constexpr int kStats = 5;
    static constexpr int kPositions = 9;
    static constexpr int kKinds = 6;
    static constexpr int kPriceRule = 120;
    static constexpr uint32_t kSameCardStringID = 1101413;
    static constexpr uint32_t kNoCandidateStringID = 1101412;
    static constexpr uint32_t kConfirmStringID = 1100098;
    static constexpr uint32_t kFailedStringID = 1101375;

    struct UIPLAYER_STAT {
        std::array<Ref<engine::Text>, kStats> m_StatList;
        std::array<Ref<engine::Image>, kStats> m_Gauge;
    };

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_CHANGE_POSITION; }
    bool RequiresTemplate() const override { return true; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override { HidePopup(eAction, uiParam); }
    // Activates the root and refills when a position row is chosen.
    void Show(TPUIG_ACTION_EVENT eAction) override;
    // 837 asks for confirmation, 838 sends the request; other ids do nothing.
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    // A position or kind toggle switched on to another choice.
    void OnValueChange(int32_t iControl, bool bOn) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    void SelectPosition(DEF_POSITION position);
    void SelectEnchantType(int32_t kind);
    void FillData();
    void _REQ_TEAMCARD_CHANGE();
    void ANS_TEAMCARD_CHANGE();

    // The toggle index of a position: p - 1 for 2-9, 0 for any other.
    static int32_t ToggleIndex(DEF_POSITION position);

    Transform* RECT_TR() const { return ROOT(); }
    const PlayerCard* TARGET_CARD() const { return m_TargetCard; }
    const PlayerCard* CHANGE_CARD() const { return m_ChangeCard.get(); }
    DEF_POSITION SELECTED_POSITION() const { return m_SelectedPosition; }
    int32_t SELECTED_KIND() const { return m_SelectedEnchantType; }
    const UIPLAYER_STAT& TARGET_STAT() const { return m_TargetCardStat; }
    const UIPLAYER_STAT& CHANGE_STAT() const { return m_ChangeCardStat; }
    engine::Text* COMPARE(int i) const { return m_CompareList[static_cast<size_t>(i)].get(); }
    engine::Toggle* POSITION_TOGGLE(int i) const { return m_PositionToggle[static_cast<size_t>(i)].get(); }
    engine::Toggle* KIND_TOGGLE(int i) const { return m_EnchanttypeToggle[static_cast<size_t>(i)].get(); }
    engine::ScrollRect* POSITION_SCROLL() const { return m_PositionSR.get(); }
    engine::ScrollRect* KIND_SCROLL() const { return m_EnchantTypeSR.get(); }
    engine::Button* CHANGE_BUTTON() const { return m_ChangeBtn.get(); }
    engine::Text* PRICE_TEXT() const { return m_ChangeBtn_Cost.get(); }
    bool PENDING() const { return m_Pending.has_value(); }

protected:
    void BindUIObjects(Transform* root) override;

private:
    struct PendingChange {
        uint32_t m_CardID = 0;
        uint32_t m_NewCardTblID = 0;
    };
    void CompareStat(int row, NMPLAYER_STAT stat);
    void ShowKindToggles(bool bKeepShown);
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) const;

    UIPLAYER_STAT m_TargetCardStat;
    UIPLAYER_STAT m_ChangeCardStat;
    std::array<Ref<engine::Text>, kStats> m_CompareList;
    std::array<Ref<engine::Toggle>, kPositions> m_PositionToggle;
    std::array<Ref<engine::Toggle>, kKinds> m_EnchanttypeToggle;
    Ref<engine::ScrollRect> m_PositionSR;
    Ref<engine::ScrollRect> m_EnchantTypeSR;
    Ref<engine::Button> m_ChangeBtn;
    Ref<engine::Image> m_ChangeBtn_Cover;
    Ref<engine::Text> m_ChangeBtn_Cost;
    Ref<engine::Text> m_ChangeBtn_Text;
    PlayerCard* m_TargetCard = nullptr;
    std::unique_ptr<PlayerCard> m_ChangeCard;
    DEF_POSITION m_SelectedPosition = static_cast<DEF_POSITION>(-1);
    int32_t m_SelectedEnchantType = -1;
    const NM_CHANGE_POSITION_DATA* m_SelectedPosData = nullptr;
    std::optional<PendingChange> m_Pending;
};

}  // namespace ballpark
