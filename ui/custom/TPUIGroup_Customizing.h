#pragma once
// TPUIGroup_Customizing (eTG_CUSTOMIZING): the screen on which the user changes the team ace's
// look and personal gear, opened from the player detail popup (433) over the team screen. A 3D
// preview of the ace in the home uniform shows each change at once on the preview's working copy
// of the look; a change lasts only when the server accepts its request, after which the card's
// look is overwritten from the answer and its face photo or back-name image is rendered again into
// the keyed database, and the screen returns to the main menu. Going back to the main menu rebuilds
// the model from the card, so an unconfirmed edit is dropped.
//
//     page        framing (rate 1)            turn   shown
//     E_MAIN      eUCR_CUSTOMIZING_MAIN 13    0      main menu
//     E_SKIN      eUCR_CUSTOMIZING_FOCUS_FACE 14   0 skin and face (805-817, confirm 818)
//     E_HAIR      14                          0      hair and beard (819-826, confirm 827)
//     E_BACKNAME  eUCR_CUSTOMIZING_FOCUS_BACKNO 15 180 back name (input 835, confirm 828)
//     E_BACKNO    15                          180    back number (digits 829, confirm 830, clear 831)
//     E_EQUIP_GLOVE / E_EQUIP_BAT   16 / 17   kept   the glove or bat grid (833, confirm 834)
//
// Requests: the look (4046), the name and number (4048) and the equip (4050, player form) each
// lock the screen until their answer, so a second press sends nothing; the answer unlocks it before
// its body is read. An answer is applied only to the card its request was sent for. A cut or
// garbled answer, or one with a look byte outside its list, shows the request's failure popup and
// changes nothing. A name is the input in upper case, 2 to kMaxNameUnits UTF-16 units of the
// characters a name may hold and no prohibited word (the create-team screen's check); the server
// checks it again. The equip request names the slot of the list's worn item and is not sent while
// the list has none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/POPUP_CASE.h"
#include "presentation/camera/UIViewCameraManager.h"
#include "ui/custom/TPU_CustomizingMain.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class ItemData;
class PlayerCard;
class TPageTeamLineUP;
class TPU_CustomizingPersonalEquip;

class TPUIGroup_Customizing : public TPUIGroup {
public:
    static constexpr uint32_t kShortNameString = 1101406;
    static constexpr uint32_t kNoBackNoString = 1101407;
    static constexpr uint32_t kNotEnoughGoldString = 1100121;
    static constexpr uint32_t kLookFailedString = 558314;
    static constexpr uint32_t kNameFailedString = 1101376;
    static constexpr uint32_t kEquipFailedString = 1101377;
    static constexpr uint8_t kNotEnoughGold = 2;
    static constexpr float kCustomizingEndTime = 0.5f;

    TPUIGroup_Customizing();
    ~TPUIGroup_Customizing() override;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_CUSTOMIZING; }
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnValueChange(int32_t /*iControl*/, float /*fValue*/) override {}
    void OnValueChange(int32_t iControl, const std::string& text) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    Transform* RECT_TR() const { return ROOT(); }
    void SetUILock(bool bLock) { SetLock(bLock); }
    void FadeIn(float fDur) { Fade(0.0f, 1.0f, fDur); }
    void FadeOut(float fDur) { Fade(1.0f, 0.0f, fDur); }
    void OnHide() { FadeOut(kFadeTime); }
    void SetPage(UI_CUSTOMIZING_PAGE ePage);
    // The model built anew from the card's look, which drops the working copy's edits.
    void RefreshModel(const PlayerCard& card);
    void RefreshPlayer();
    void RefreshBackname();

    UI_CUSTOMIZING_PAGE PAGE() const { return m_CurrPage; }
    int32_t EDIT_BACKNO() const { return m_EditBackNo; }
    bool IS_ATTACKER() const { return m_bAttacker; }
    const PlayerCard* ACE() const { return m_AcePlayerCard; }
    const ItemData* SELECT_ITEM() const { return m_SelectItem; }
    TPageTeamLineUP* PREVIEW() const { return m_PlayerView.get(); }
    TPU_CustomizingMain* MAIN_PAGE() const { return m_MainPage.get(); }
    TPU_CustomizingPersonalEquip* EQUIP_PAGE() const { return m_PersonalEquipPage.get(); }

protected:
    void BindUIObjects(Transform* root) override;

private:
    void OnUIInitializeEnd();
    void Frame(UIVIEW_CAMERA_RECTTYPE eType, std::optional<float> turn);
    void SelectLook(int32_t iControl);

    // Requests and answers (TPUIGroup_CustomizingAnswers.cpp).
    void _REQ_TEAMCARD_CUSTOMIZE();
    void _REQ_TEAMCARD_CUSTOMIZE_NAME(const PlayerCard& card, const std::string& playerName,
                                      const std::string& backName, uint8_t backNo);
    void _REQ_ITEM_SWAP();
    void ANS_TEAMCARD_CUSTOMIZE();
    void ANS_TEAMCARD_CUSTOMIZE_NAME();
    void ANS_ITEM_EQUIP();
    // The card the answer names when it is the one the request was sent for and is owned; none
    // otherwise (logged).
    PlayerCard* AnsweredCard(uint32_t cardUID, const char* answer);

    const PlayerCard* m_AcePlayerCard = nullptr;
    std::unique_ptr<TPageTeamLineUP> m_PlayerView;
    std::unique_ptr<TPU_CustomizingMain> m_MainPage;
    std::unique_ptr<TPU_CustomizingPersonalEquip> m_PersonalEquipPage;
    bool m_bAttacker = false;
    UI_CUSTOMIZING_PAGE m_CurrPage = UI_CUSTOMIZING_PAGE::E_MAIN;
    bool m_StartBackNo = false;
    int32_t m_EditBackNo = 0;
    const ItemData* m_SelectItem = nullptr;
    std::optional<uint32_t> m_PendingCardUID;  // the card of the request on its way
};

}  // namespace ballpark
