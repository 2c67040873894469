#pragma once
// TPU_DetailPopupBaseInfo: the player detail popup's base-info page ("InBox/BaseInfoGroup"): the
// card face ("Playercard", drawn by TeamCardFace, with its rest cover "ActiveGroup/RemainGame"),
// the name, the grade name in its colour, the enchant description, the hand, and the level-up
// button with its gold cost ("BtnGroup/UpgradeBtn", "Text_NeedGold") beside the customizing button
// ("BtnGroup/CustomizingBtn", the ace card only).
//
//     page.SetUIObject(popupRoot->Find("InBox/BaseInfoGroup"));
//     page.FillData(card);   // a card whose enchant row is missing leaves the page as it was
//
// The cost reads "{0:n0}" up to 9999 and the whole thousands with "K" above ("9,999", "10K"); it is
// red when the account's gold does not cover it. At the top level the count reads "{count}/M", the
// gauge is full, the cost "0" and the button greyed.
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark {

class PlayerCard;
struct NM_PLAYER_ENCHANT_DATA;

class TPU_DetailPopupBaseInfo : public TPUIObject {
public:
    // The card face of the page: the shared drawing plus its rest cover.
    struct UITEAM_PLAYER {
        TeamCardFace m_Face;
        Ref<Transform> m_RemainGameCover;
        Ref<engine::Text> m_RemainGameText;
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_DETAILPOPUP_BASEINFO; }

    void FillData(const PlayerCard& card);
    void Enable_UpgradeBtn(bool bEnable);

    // The level-up cost as shown: "{0:n0}" up to 9999, else "{0:n0}K" of the whole thousands.
    static std::string CostText(int32_t cost);
    // The enchant row of the card's base row; none when the table lacks it (both pages then keep
    // what they show).
    static const NM_PLAYER_ENCHANT_DATA* EnchantRow(const PlayerCard& card);

    const UITEAM_PLAYER& PLAYER_CARD() const { return m_UIPlayerCard; }
    engine::Text* NAME() const { return m_PlayerName.get(); }
    engine::Text* GRADE() const { return m_Grade.get(); }
    engine::Text* UPGRADE_STAT() const { return m_UpgradeStat.get(); }
    engine::Text* HAND() const { return m_HandType.get(); }
    engine::Text* COST() const { return m_UpgradeCost.get(); }
    engine::Button* UPGRADE_BTN() const { return m_UpgradeBtn.get(); }
    engine::Image* UPGRADE_BTN_BG() const { return m_UpgradeBtnBG.get(); }
    engine::Image* UPGRADE_BTN_ICON() const { return m_UpgradeBtnIcon.get(); }
    engine::Text* UPGRADE_BTN_TEXT() const { return m_UpgradeTextColor.get(); }
    Transform* CUSTOMIZING_BTN() const { return m_CustomizingBtn.get(); }

private:
    void SetUpgradeButton(bool bReady);

    Ref<Transform> m_RootObj;
    UITEAM_PLAYER m_UIPlayerCard;
    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_Grade;
    Ref<engine::Text> m_UpgradeStat;
    Ref<engine::Text> m_HandType;
    Ref<Transform> m_CustomizingBtn;
    Ref<engine::Button> m_UpgradeBtn;
    Ref<engine::Image> m_UpgradeBtnBG;
    Ref<engine::Image> m_UpgradeBtnIcon;
    Ref<engine::Text> m_UpgradeTextColor;
    Ref<engine::Text> m_UpgradeCost;
};

}  // namespace ballpark
