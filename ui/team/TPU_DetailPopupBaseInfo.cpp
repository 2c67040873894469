/*
 * Fills the base-info page in two stages: SetUIObject looks up the widgets once, then FillData
 * writes a card into them on every call. FillData first needs the card's enchant row, then draws
 * the face and texts, and last settles the level-up button from the card's level, its count and
 * the account's gold. The small setters at the top skip widgets that were not found, so a template
 * lacking one still shows the rest.
 */
#include "ui/team/TPU_DetailPopupBaseInfo.h"

#include "cards/PlayerCard.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

void SetSprite(engine::Image* image, SPRITE_PACK pack, const std::string& name) {
    if (!image) return;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Without a sprite manager the image is given a null sprite, so it does not go on showing the
    // previous one.
    image->sprite(sprites ? sprites->GetSprite(pack, name) : nullptr);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

void SetColor(engine::Graphic* graphic, const Color& color) {
    if (graphic) graphic->color(color);
}

// The comparison is strict, so a card at the maximum level returns false. A missing upgrade table
// also returns false, which sends FillData down its top-level branch with cost "0" and a greyed
// button.
bool BelowTopLevel(const PlayerCard& card) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* table = tables ? tables->GetTable<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL) : nullptr;
    return table && card.CUR_LEVEL() < table->GetMaxLevel();
}

}  // namespace

// Returns null when the table, the card's base row or the matching enchant row is missing. A
// non-null result therefore also proves that BASE_INFO() is set, which FillData relies on.
const NM_PLAYER_ENCHANT_DATA* TPU_DetailPopupBaseInfo::EnchantRow(const PlayerCard& card) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* table = tables ? tables->GetTable<NMPlayerEnchantTBL>(TBL::eTBL_NMPLAYER_ENCHANT_TBL) : nullptr;
    const NM_PLAYER_ENCHANT_DATA* row = nullptr;
    if (!table || !card.BASE_INFO() || !table->FindFromTBL(card.BASE_INFO()->m_EnchantType, row)) return nullptr;
    return row;
}

void TPU_DetailPopupBaseInfo::SetUIObject(Transform* root) {
    m_RootObj = root;
    Transform* face = root ? root->Find("Playercard") : nullptr;
    m_UIPlayerCard.m_Face.Bind(face, "ActiveGroup");
    m_UIPlayerCard.m_RemainGameCover = face ? face->Find("ActiveGroup/RemainGame") : nullptr;
    m_UIPlayerCard.m_RemainGameText = ComponentAt<engine::Text>(face, "ActiveGroup/RemainGame/Text");
    // The cover starts hidden; FillData shows it only for a card with a rest count.
    ShowObject(m_UIPlayerCard.m_RemainGameCover.get(), false);
    m_PlayerName = ComponentAt<engine::Text>(root, "Text_Name");
    m_Grade = ComponentAt<engine::Text>(root, "Text_Grade");
    m_UpgradeStat = ComponentAt<engine::Text>(root, "Text_UpgradeStat");
    m_HandType = ComponentAt<engine::Text>(root, "Text_Hand");
    m_CustomizingBtn = root ? root->Find("BtnGroup/CustomizingBtn") : nullptr;
    m_UpgradeBtn = ComponentAt<engine::Button>(root, "BtnGroup/UpgradeBtn");
    // The button and its background are two components of the same node, so the path is the same
    // as for m_UpgradeBtn.
    m_UpgradeBtnBG = ComponentAt<engine::Image>(root, "BtnGroup/UpgradeBtn");
    m_UpgradeBtnIcon = ComponentAt<engine::Image>(root, "BtnGroup/UpgradeBtn/Icon");
    m_UpgradeTextColor = ComponentAt<engine::Text>(root, "BtnGroup/UpgradeBtn/Text");
    m_UpgradeCost = ComponentAt<engine::Text>(root, "BtnGroup/UpgradeBtn/Text_NeedGold");
}

void TPU_DetailPopupBaseInfo::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

// Switches the button component itself on or off. This is a separate flag from the interactable
// one that SetUpgradeButton writes, so a later FillData does not undo it.
void TPU_DetailPopupBaseInfo::Enable_UpgradeBtn(bool bEnable) {
    if (engine::Button* button = m_UpgradeBtn.get()) button->enabled(bEnable);
}

std::string TPU_DetailPopupBaseInfo::CostText(int32_t cost) {
    if (cost <= 9999) return Format("{0:n0}", cost);
    // Integer division drops the remainder: 12,999 shows as "12K" and 1,234,567 as "1,234K".
    return Format("{0:n0}K", cost / 1000);
}

// Switches everything that tells ready from not ready in one place, so the two face marks, the
// button's input and its colours cannot disagree. Exactly one of the two marks is asked to show.
void TPU_DetailPopupBaseInfo::SetUpgradeButton(bool bReady) {
    ShowObject(m_UIPlayerCard.m_Face.UPGRADE_MARK(), bReady);
    ShowObject(m_UIPlayerCard.m_Face.CARD_MARK(), !bReady);
    if (engine::Button* button = m_UpgradeBtn.get()) button->interactable(bReady);
    SetColor(m_UpgradeBtnBG.get(), GameUtil::HexToColor(bReady ? "f98806" : "6c6c6c"));
    SetColor(m_UpgradeTextColor.get(), bReady ? Color::white() : GameUtil::HexToColor("aeaeae"));
    SetSprite(m_UpgradeBtnIcon.get(), SPRITE_PACK::eSP_Q9_CTRL_A, bReady ? "ico_gold" : "ico_gold_dis");
}

void TPU_DetailPopupBaseInfo::FillData(const PlayerCard& card) {
    const NM_PLAYER_ENCHANT_DATA* enchant = EnchantRow(card);
    // This check comes before the first write, so a card without an enchant row cannot leave the
    // page half filled with two cards' data.
    if (!enchant) return;
    const uint8_t grade = card.CUR_GRADE();
    SetText(m_Grade.get(), GameUtilText::GetGradeName(grade));
    SetColor(m_Grade.get(), GameUtil::GetGradeColor(grade));
    SetText(m_UpgradeStat.get(), GameUtil::GetUpgradeStat(enchant->m_StringID));
    // The face: grade background, photo, name, level and overall digits, position icon, count.
    TeamCardFace::Style style;
    // SetUpgradeButton runs after this draw, so its choice of upgrade or card mark is the one that
    // stands.
    m_UIPlayerCard.m_Face.Draw(card, style);
    SetText(m_PlayerName.get(), card.GetPlayerName());
    ShowObject(m_UIPlayerCard.m_RemainGameCover.get(), card.REST_COUNT() != 0);
    if (card.REST_COUNT() != 0) SetText(m_UIPlayerCard.m_RemainGameText.get(), TeamCardFace::RestText(card.REST_COUNT()));
    // Not null here, because EnchantRow has already returned a row found through it.
    const NM_PLAYER_CARD_BASE* base = card.BASE_INFO();
    SetText(m_HandType.get(), card.IsMainPitcher() ? GameUtilText::GetPitcherhandTypeName(base->m_PitcherHand)
                                                   : GameUtilText::GetPlayerHandName(base->m_Hand));
    ShowObject(m_CustomizingBtn.get(), card.IS_ACE_PLAYER());
    const TeamCardFace::Count count = TeamCardFace::CountOf(card, true);
    if (BelowTopLevel(card)) {
        const int32_t cost = card.GetUpgradeCost();
        const TAccountManager* account = TINFO::ACCOUNT();
        const uint32_t gold = account ? account->ACCOUNT_INFO().m_Point : 0;
        SetText(m_UpgradeCost.get(), CostText(cost));
        // Widening to 64 bits keeps the comparison signed; gold above 2,147,483,647 would not fit
        // in the cost's type. A cost of 500 with 500 gold stays white, with 499 it turns red.
        // Without an account gold counts as 0, so a positive cost is red.
        SetColor(m_UpgradeCost.get(), cost > static_cast<int64_t>(gold) ? Color::red() : Color::white());
        // Readiness comes from the card count alone: a cost shown in red does not grey the button.
        SetUpgradeButton(count.m_Ready);
    } else {
        SetText(m_UpgradeCost.get(), "0");
        SetColor(m_UpgradeCost.get(), Color::white());
        SetUpgradeButton(false);
    }
}

}  // namespace ballpark
