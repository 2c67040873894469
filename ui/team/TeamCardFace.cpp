/*
 * Draws one player card onto widgets found below a root. Bind looks the parts up once and Draw
 * then fills them from the card, so Bind comes first; a part that was not found is skipped. Draw
 * leaves level, count and marks to DrawLevelAndCount, which can also run alone after a level
 * change. CountOf decides the count text, the gauge and which of the two marks shows, and needs no
 * bound widgets.
 */
#include "ui/team/TeamCardFace.h"

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/CardFaceDigits.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

constexpr uint32_t kRestStringID = 1100167;

// Gives null both when the path leads nowhere and when the object there lacks the component, so
// Bind needs no checks of its own.
template <class T>
T* Part(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

Transform* Child(Transform* root, const std::string& path) { return root ? root->Find(path) : nullptr; }

void Show(Transform* t, bool bShow) {
    // Comparing first avoids a SetActive call when the state already fits, which matters as cards
    // are redrawn often with the same parts visible.
    if (t && t->gameObject()->activeSelf() != bShow) t->gameObject()->SetActive(bShow);
}

void Show(engine::Image* image, bool bShow) {
    if (image) Show(image->transform(), bShow);
}

void SetSprite(engine::Image* image, SPRITE_PACK pack, const std::string& name) {
    if (!image) return;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Without a sprite manager the image's sprite is set to null, so the picture of a previously
    // drawn card does not stay behind.
    image->sprite(sprites ? sprites->GetSprite(pack, name) : nullptr);
}

const NMPlayerUpgradeTBL* UpgradeTable() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL) : nullptr;
}

}  // namespace

StatMark StatMark::Of(int lineupValue, int incomingValue) {
    if (incomingValue > lineupValue) return {"▲", Color(0.333f, 0.757f, 1.0f, 1.0f)};
    if (incomingValue < lineupValue) return {"▼", Color(1.0f, 0.439f, 0.439f, 1.0f)};
    return {"━", Color::white()};
}

void TeamCardFace::Bind(Transform* root, const std::string& group) {
    m_Root = root;
    // An empty group means the parts hang directly below the root, so no leading slash may enter
    // the paths.
    const std::string g = group.empty() ? "" : group + "/";
    m_GradeBG = Part<engine::Image>(root, g + "Image_BG");
    m_Photo = Part<engine::RawImage>(root, g + "Image_BG/Photo");
    m_UpgradeGroup = Child(root, g + "Image_Upgrade");
    m_CardMark = Child(root, g + "Image_Card");
    m_ImageLevel[0] = Part<engine::Image>(root, g + "LevelGroup/Image_Level0");
    m_ImageLevel[1] = Part<engine::Image>(root, g + "LevelGroup/Image_Level1");
    for (int i = 0; i < 3; ++i)
        m_ImageOverall[static_cast<size_t>(i)] = Part<engine::Image>(root, g + "OverallGroup/Image" + std::to_string(i));
    m_CountGauge = Part<engine::Slider>(root, g + "Slider_Count");
    m_Position = Part<engine::Image>(root, g + "Image_Position");
    m_PlayerName = Part<engine::Text>(root, g + "Text_Name");
    m_Count = Part<engine::Text>(root, g + "Slider_Count/Text_Count");
    m_AcePlayer = Child(root, g + "Image_AceMark");
}

TeamCardFace::Count TeamCardFace::CountOf(const PlayerCard& card, bool thousands) {
    Count c;
    const uint16_t count = card.CARD_COUNT();
    const std::string shown = thousands ? GameUtil::ConvertCardCount(count) : std::to_string(count);
    const NMPlayerUpgradeTBL* table = UpgradeTable();
    // Without the table both values are 0, and any level then counts as the top one: the card
    // shows "{count}/M" instead of failing.
    const int top = table ? table->GetMaxLevel() : 0;
    const int need = table ? table->GetUpgradeCardCount(card.CUR_GRADE(), card.CUR_LEVEL()) : 0;
    // The need <= 0 test also keeps the division below from dividing by zero.
    if (card.CUR_LEVEL() >= top || need <= 0) {
        c.m_Text = Format("{0}/M", shown);
        c.m_Gauge = 1.0f;
        c.m_Ready = false;
        return c;
    }
    c.m_Text = Format("{0}/{1}", shown, need);
    // The gauge uses the raw count, not the shortened text. With 5 cards of 20 needed the text is
    // "5/20", the gauge 0.25 and the card not ready; with 30 the value is 1.5, as nothing caps it
    // here.
    c.m_Gauge = static_cast<float>(count) / static_cast<float>(need);
    c.m_Ready = count >= need;
    return c;
}

std::string TeamCardFace::RestText(uint8_t rest) {
    std::string out;
    // If the table's text cannot be formatted, the bare number is shown. The cast passes the count
    // as an int, because uint8_t is a character type in C++.
    return TryFormat(out, NMStringTBL::GetString(kRestStringID), static_cast<int32_t>(rest)) ? out : std::to_string(rest);
}

void TeamCardFace::DrawPosition(DEF_POSITION position) {
    SetSprite(m_Position.get(), SPRITE_PACK::eSP_Q9_FIXED_A, "pn_" + GameUtil::GetDefensePositionName_Eng(position));
}

void TeamCardFace::Draw(const PlayerCard& card, const Style& style) {
    SetSprite(m_GradeBG.get(), SPRITE_PACK::eSP_Q9_CTRL_A, "card_bg_" + std::to_string(card.CUR_GRADE()));
    if (engine::RawImage* photo = m_Photo.get()) {
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        photo->texture(custom ? custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, card) : nullptr);
    }
    if (engine::Text* name = m_PlayerName.get()) name->text(card.GetPlayerName());
    const int overall = card.GetOverAll();
    const Color tint = GameUtil::GetOverallColor(overall);
    // An empty entry means that digit place is unused, and its image is hidden below. The slots
    // are fixed, so an image hidden for one card is shown again when the next card needs it.
    const std::array<std::string, 3> digits = CardFaceDigits::OverallDigits(overall, style.m_MinorOverall);
    for (size_t i = 0; i < 3; ++i) {
        engine::Image* image = m_ImageOverall[i].get();
        if (!image) continue;
        Show(image, !digits[i].empty());
        if (digits[i].empty()) continue;
        SetSprite(image, SPRITE_PACK::eSP_Q9_FIXED_A, digits[i]);
        // With the flag off the colour is not reset: the digits keep whatever colour the image
        // already has.
        if (style.m_TintOverall) image->color(tint);
    }
    DrawPosition(style.m_CurrentPosition ? card.DEFENSE_POSITION() : card.MainPosition());
    DrawLevelAndCount(card, style);
    Show(m_AcePlayer.get(), card.IS_ACE_PLAYER());
}

void TeamCardFace::DrawLevelAndCount(const PlayerCard& card, const Style& style) {
    const std::array<std::string, 2> level = CardFaceDigits::LevelDigits(card.CUR_LEVEL());
    for (size_t i = 0; i < 2; ++i) {
        engine::Image* image = m_ImageLevel[i].get();
        if (!image) continue;
        Show(image, !level[i].empty());
        if (!level[i].empty()) SetSprite(image, SPRITE_PACK::eSP_Q9_FIXED_A, level[i]);
    }
    const Count count = CountOf(card, style.m_ThousandsCount);
    if (engine::Text* text = m_Count.get()) text->text(count.m_Text);
    if (engine::Slider* gauge = m_CountGauge.get()) gauge->value(count.m_Gauge);
    // Both marks follow the same flag in opposite senses, so exactly one of them is switched on
    // when both are bound.
    Show(m_UpgradeGroup.get(), count.m_Ready);
    Show(m_CardMark.get(), !count.m_Ready);
}

}  // namespace ballpark
