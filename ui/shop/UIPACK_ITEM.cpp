/*
 * Draws received pack entries onto two kinds of face, a single card and a grid cell, which share
 * UIPACK_CARD_FACE for the player card parts. SetUIObject binds the parts once, and FillData can
 * then run repeatedly on the same face. It first switches between card and item parts by the
 * entry's type, then takes its content either from the owned card or from PackFaces::ItemFace.
 * Because a face is reused, whatever one entry hides must be shown again by the next that needs
 * it.
 */
#include "ui/shop/UIPACK_ITEM.h"

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/PACK_ITEM_DATA.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/GameUtilText.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"
#include "ui/shop/PackFaces.h"

namespace ballpark {

namespace {

using shopparts::SetText;
using shopparts::ShowGo;
using shopparts::ShowPart;

void SetGacha(const Ref<engine::Image>& image, const std::string& name) {
    if (engine::Image* i = image.get()) i->sprite(PackFaces::GachaSprite(name));
}
void SetIcon(const Ref<engine::RawImage>& image, std::uint32_t icon) {
    if (engine::RawImage* i = image.get()) i->texture(PackFaces::ItemIcon(icon));
}
GameObject* At(Transform* root, const std::string& path) { return ObjectAt(root, path); }

// The entry carries only a table id, so the card is looked up among the account's cards. It has to
// be there before the face is drawn; on null the callers stop without drawing it.
const PlayerCard* OwnedCard(const PACK_ITEM_DATA& data) {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    return cards ? cards->GetPlayerCardByTBL(data.m_ItemID) : nullptr;
}

}  // namespace

// `photo` is a parameter because the templates differ: the single card has "Photo/Photo" beside a
// separate "Photo/Item" for item icons, while a cell's card keeps its photo at "Photo/Item". Paths
// are matched by name, so spellings such as "NewLavel" and "Text_Overroll" must agree with the
// template.
void UIPACK_CARD_FACE::Bind(Transform* card, const std::string& photo) {
    m_GradeBG = ComponentAt<engine::Image>(card, "CardBack");
    m_Photo = ComponentAt<engine::RawImage>(card, photo);
    m_sld_CardCount = ComponentAt<engine::Slider>(card, "Slider_Count");
    m_CardIcon = At(card, "Slider_Count/CardIcon");
    m_UpgradeIcon = At(card, "Slider_Count/UpgradeIcon");
    m_ChangeIcon = At(card, "Slider_Count/ChangeIcon");
    m_NewCard = At(card, "NewLavel");
    m_PlayerName = ComponentAt<engine::Text>(card, "Card_Text/Text_Name");
    m_Level = ComponentAt<engine::Text>(card, "Card_Text/Text_Level");
    m_CardCount = ComponentAt<engine::Text>(card, "Card_Text/Text_Stats");
    m_Position = ComponentAt<engine::Image>(card, "Card_Text/Image_Position");
    // The template counts its digits from 1, so m_Overall[0], the hundreds, is "Counter_1".
    for (std::size_t i = 0; i < m_Overall.size(); ++i)
        m_Overall[i] = ComponentAt<engine::Image>(card, Format("Card_Text/Text_Overroll/Counter_{0}", i + 1));
}

// Everything comes from the owned card, including its total copies. The number received in this
// pack and the new label are left to the callers' FillData.
void UIPACK_CARD_FACE::Draw(const PlayerCard& card) {
    const std::uint8_t grade = card.CUR_GRADE();
    SetGacha(m_GradeBG, Format("FX_Gacha_CardBack_{0}", grade));
    if (engine::RawImage* photo = m_Photo.get()) {
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        photo->texture(custom ? custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, card) : nullptr);
    }
    SetText(m_PlayerName, card.GetPlayerName());
    if (const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER())
        ShowGo(m_ChangeIcon, card.IsMainPitcher() ? cards->IsSwapEquipPitcherCard(&card) : cards->IsSwapEquipBatterCard(&card));
    SetGacha(m_Position, "FX_Gacha_Card_Position_" + GameUtil::GetDefensePositionName_Eng(card.MainPosition()));

    const std::int32_t overall = card.GetOverAll();
    const Color tint = GameUtil::GetOverallColor(overall);
    // Sets one digit's sprite and tint. The colour comes from the whole overall, so all digits of
    // a number match.
    const auto digit = [&](std::size_t i, std::int32_t value) {
        SetGacha(m_Overall[i], Format("FX_Gacha_Overroll_Num_{0}", value));
        if (engine::Image* image = m_Overall[i].get()) image->color(tint);
    };
    // Below 100 the hundreds digit is hidden: 87 draws 8 and 7, and 7 draws 0 and 7. From 100 on
    // all three are used: 105 gives 105 / 100 = 1, 105 % 100 / 10 = 0 and 105 % 10 = 5. The split
    // yields single digits for 0 to 999.
    if (overall < 100) {
        ShowPart(m_Overall[0], false);
        digit(1, overall / 10);
        digit(2, overall % 10);
    } else {
        // Needed on a reused face, since an earlier card below 100 has hidden this digit.
        ShowPart(m_Overall[0], true);
        digit(0, overall / 100);
        digit(1, overall % 100 / 10);
        digit(2, overall % 10);
    }

    const std::uint32_t copies = card.CARD_COUNT();
    const std::string copiesText = GameUtil::ConvertCardCount(copies);
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const NMPlayerUpgradeTBL* upgrades = tables ? tables->GetTable<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL) : nullptr;
    // Progress is drawn only below the maximum level. A card at the maximum, or a missing upgrade
    // table, takes the other branch, with "/M" and a full slider.
    if (upgrades && card.CUR_LEVEL() < upgrades->GetMaxLevel()) {
        // The count depends on both grade and current level. With 12 copies and a need of 20 the
        // slider stands at 0.6; the casts to float matter, as integer division would give 0.
        const std::int32_t need = upgrades->GetUpgradeCardCount(grade, card.CUR_LEVEL());
        SetText(m_CardCount, Format("{0}/{1}", copiesText, need));
        // A level the upgrade table has no count for shows a full slider rather than a division by 0.
        if (engine::Slider* slider = m_sld_CardCount.get())
            slider->value(need > 0 ? static_cast<float>(copies) / static_cast<float>(need) : 1.0f);
        // Having exactly the needed number is enough: 20 of 20 shows the upgrade icon, 19 of 20
        // the card icon. The two icons are set from opposite values, so one replaces the other.
        const bool canUpgrade = need <= static_cast<std::int32_t>(copies);
        ShowGo(m_UpgradeIcon, canUpgrade);
        ShowGo(m_CardIcon, !canUpgrade);
    } else {
        SetText(m_CardCount, Format("{0}/M", copiesText));
        if (engine::Slider* slider = m_sld_CardCount.get()) slider->value(1.0f);
        ShowGo(m_UpgradeIcon, false);
        ShowGo(m_CardIcon, true);
    }
}

// ---- the single card ----

void UIPACK_ITEM::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Face.Bind(root ? root->Find("Card") : nullptr, "Photo/Photo");
    m_ItemIcon = ComponentAt<engine::RawImage>(root, "Card/Photo/Item");
    m_ItemName = ComponentAt<engine::Text>(root, "TextInfo/Text_Name");
    m_ItemCount = ComponentAt<engine::Text>(root, "TextInfo/Text_Count");
    m_CardGroup = At(root, "Card/Card_Text");
}

// Card and item entries share one card back and one pair of name and count texts, so each branch
// writes all three. The parts used by only one kind are switched first, which happens even if the
// lookup then finds nothing.
void UIPACK_ITEM::FillData(const PACK_ITEM_DATA& data) {
    const bool bCard = data.m_Type == ITEM_TYPE::E_PLAYERCARD;
    ShowGo(m_CardGroup, bCard);
    ShowPart(m_Face.m_sld_CardCount, bCard);
    ShowPart(m_Face.m_Photo, bCard);
    ShowPart(m_ItemIcon, !bCard);
    // Set for both kinds of entry and before any early return, so a label left from the previous
    // entry cannot remain.
    ShowGo(m_Face.m_NewCard, data.m_NewItem);
    if (bCard) {
        const PlayerCard* card = OwnedCard(data);
        if (!card) return;
        m_Face.Draw(*card);
        SetText(m_ItemCount, Format("+{0}", data.m_Count));
        // This text names the card's grade; the player's name is drawn on the card by Draw.
        SetText(m_ItemName, GameUtilText::GetGradeName(card->CUR_GRADE()));
        return;
    }
    const std::optional<PackFaces::Face> face = PackFaces::ItemFace(data);
    // No face means the entry has no drawing of its own: the back, icon and texts keep their
    // earlier content.
    if (!face) return;
    SetGacha(m_Face.m_GradeBG, face->background);
    SetText(m_ItemCount, face->count);
    SetIcon(m_ItemIcon, face->icon);
    SetText(m_ItemName, NMStringTBL::GetString(face->nameStringID));
}

// ---- one cell of the result grid ----

void UIPACK_RESULT_ITEM::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_CardGroup = At(root, "PlayerCard");
    m_ItemGroup = At(root, "ItemCard");
    m_Card_GetCount = ComponentAt<engine::Text>(root, "PlayerCard/Text_Count");
    m_Card.Bind(root ? root->Find("PlayerCard/Card") : nullptr, "Photo/Item");
    m_Item_GetCount = ComponentAt<engine::Text>(root, "ItemCard/Text_Count");
    m_Item_GradeBG = ComponentAt<engine::Image>(root, "ItemCard/CardBack");
    m_Item_Icon = ComponentAt<engine::RawImage>(root, "ItemCard/Photo/Item");
    m_Item_Name = ComponentAt<engine::Text>(root, "ItemCard/Card_Text/Text_Name");
    m_Item_NewCard = At(root, "ItemCard/NewLavel");
}

// Unlike the single card, a cell has two complete groups, one for cards and one for items, and
// shows exactly one. Each group has its own back, count and label, so neither branch has to undo
// the other's drawing.
void UIPACK_RESULT_ITEM::FillData(const PACK_ITEM_DATA& data) {
    const bool bCard = data.m_Type == ITEM_TYPE::E_PLAYERCARD;
    ShowGo(m_CardGroup, bCard);
    ShowGo(m_ItemGroup, !bCard);
    if (bCard) {
        const PlayerCard* card = OwnedCard(data);
        if (!card) return;
        m_Card.Draw(*card);
        SetText(m_Card_GetCount, Format("+{0}", data.m_Count));
        ShowGo(m_Card.m_NewCard, data.m_NewItem);
        return;
    }
    const std::optional<PackFaces::Face> face = PackFaces::ItemFace(data);
    if (!face) return;
    SetGacha(m_Item_GradeBG, face->background);
    SetText(m_Item_GetCount, face->count);
    SetIcon(m_Item_Icon, face->icon);
    SetText(m_Item_Name, NMStringTBL::GetString(face->nameStringID));
    // On the item side the label follows the face's bItem flag, whereas the card side uses the
    // entry's m_NewItem.
    ShowGo(m_Item_NewCard, face->bItem);
}

}  // namespace ballpark
