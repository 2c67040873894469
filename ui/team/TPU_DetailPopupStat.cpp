/*
 * Draws a card's stats as gauge rows and explains a single stat or pitch in a tooltip. SetUIObject
 * must run first, since it binds the rows, tooltip and arrows that the other methods write to.
 * FillData then picks the batter or pitcher group and sends each stat, with its bonus byte from
 * the enchant row, through FillGauge, where the static helpers turn the numbers into font size,
 * width, plate and colour. The tooltip works apart from the card: FillDataTooltip sets its content
 * and arrow, while SetActiveTooltip shows or hides it.
 */
#include "ui/team/TPU_DetailPopupStat.h"

#include <algorithm>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/team/TPU_DetailPopupBaseInfo.h"

namespace ballpark {

namespace {

// Id of the game rule whose value is shown as the out-of-position percentage.
constexpr int kPenaltyRule = 64;
// The batter gauges' stats, in row order; each row's enchant byte is the stat's own index.
constexpr std::array<NMPLAYER_STAT, TPU_DetailPopupStat::kBatterGauges> kBatterStats{
    NMPLAYER_STAT::E_POWER, NMPLAYER_STAT::E_CONTACT, NMPLAYER_STAT::E_SPEED, NMPLAYER_STAT::E_DEFENSE,
    NMPLAYER_STAT::E_THROW};
// Enchant bytes for pitchers: control sits at 5 and the eight pitch slots follow from 6, so slot 7
// reads byte 13 and the row must hold at least 14 bytes.
constexpr size_t kControlByte = 5;
constexpr size_t kFirstPitchByte = 6;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

// Both groups build their rows from the same child names, so one binder serves batters and
// pitchers.
TPU_DetailPopupStat::UISTATGAUGE TPU_DetailPopupStat::BindGauge(Transform* root) {
    UISTATGAUGE g;
    g.m_RootObj = root;
    g.m_GaugeRect = ComponentAt<engine::RectTransform>(root, "Gauge");
    g.m_GaugeColor = ComponentAt<engine::Image>(root, "Gauge/Fill");
    g.m_StatName = ComponentAt<engine::Image>(root, "Name");
    g.m_Text_StatName = ComponentAt<engine::Text>(root, "Name/Text");
    g.m_StatValue = ComponentAt<engine::Text>(root, "Text_Stat");
    g.m_AddStatValue = ComponentAt<engine::Text>(root, "Text_AddStat");
    return g;
}

void TPU_DetailPopupStat::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_PitcherStatGroup = root ? root->Find("PitcherStatGroup") : nullptr;
    m_BatterStatGroup = root ? root->Find("BatterStatGroup") : nullptr;
    // The child number equals the array index, and FillData depends on that order: Stat0 is
    // control and Stat1 to Stat8 are pitch slots 0 to 7.
    for (int i = 0; i < kPitcherGauges; ++i) {
        Transform* pitcherGroup = m_PitcherStatGroup.get();
        m_PitcherStatGauge[static_cast<size_t>(i)] =
            BindGauge(pitcherGroup ? pitcherGroup->Find("Stat" + std::to_string(i)) : nullptr);
    }
    for (int i = 0; i < kBatterGauges; ++i) {
        Transform* batterGroup = m_BatterStatGroup.get();
        m_BatterStatGauge[static_cast<size_t>(i)] =
            BindGauge(batterGroup ? batterGroup->Find("Stat" + std::to_string(i)) : nullptr);
    }
    m_Position = ComponentAt<engine::Text>(root, "Text_Position");
    m_Penalty = ComponentAt<engine::Text>(root, "Text_Penalty");
    m_Penalty2 = ComponentAt<engine::Text>(root, "Text_Penalty2");
    m_DetailTooltip = root ? root->Find("DetailInfo") : nullptr;
    Transform* tip = m_DetailTooltip.get();
    m_Image_Desc = ComponentAt<engine::RawImage>(tip, "RawImage");
    m_Title_Pitch = tip ? tip->Find("Pitch") : nullptr;
    m_Text_Pitch = ComponentAt<engine::Text>(tip, "Pitch/Text");
    m_Text_Stat = ComponentAt<engine::Text>(tip, "Text");
    for (int i = 0; i < kArrows; ++i) {
        // The fourteen arrows share one array: 0 to 5 are stats, 6 to 13 are pitches, so entry 13
        // is "pitch7". SetActive_Arrow uses the same split at 6, and the two must change together.
        const std::string name = i < 6 ? "ArrowGroup/stat" + std::to_string(i) : "ArrowGroup/pitch" + std::to_string(i - 6);
        m_SelectArrowGroup[static_cast<size_t>(i)] = tip ? tip->Find(name) : nullptr;
        ShowObject(m_SelectArrowGroup[static_cast<size_t>(i)].get(), false);
    }
    // The tooltip stays hidden until SetActiveTooltip(true); filling it does not open it.
    ShowObject(tip, false);
}

void TPU_DetailPopupStat::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

int32_t TPU_DetailPopupStat::GetFontSizeByStat(int32_t stat) {
    if (stat <= 70) return 28;
    if (stat <= 80) return 32;
    if (stat <= 90) return 36;
    return 38;
}

int32_t TPU_DetailPopupStat::GetStatGaugeWidth(int32_t stat) {
    if (stat < 1) return 160;
    // Maps 60 to 100 onto 0 to 1 and clamps the rest, so a stat above 100 cannot stretch the gauge
    // past 375. For 80, t is 0.5 and 215 * 0.5 = 107.5 is cut to 107, giving a width of 267.
    const float t = std::clamp((static_cast<float>(stat) - 60.0f) / 40.0f, 0.0f, 1.0f);
    return 160 + static_cast<int32_t>(215.0f * t);
}

std::string TPU_DetailPopupStat::GetStateSpriteName(bool bUpgrade, int32_t stat, int32_t bonus) {
    // The bonus is tested before the stat, so a pitch at 0 with a bonus of 3 gets the upgrade
    // plate. With no bonus, 0 gives the default plate and 1 or more the select plate.
    if (bUpgrade && bonus != 0) return "btn_detail_upgrade";
    return stat < 1 ? "btn_detail_default" : "btn_detail_select";
}

std::shared_ptr<engine::Sprite> TPU_DetailPopupStat::GetStateSprite(bool bUpgrade, int32_t stat, int32_t bonus) {
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_DEFAULT_A, GetStateSpriteName(bUpgrade, stat, bonus)) : nullptr;
}

Color TPU_DetailPopupStat::GetStateColor(bool bUpgrade, int32_t stat, int32_t bonus) {
    // A positive bonus decides the text colour before the stat is looked at; without one, a stat
    // below 1 gets the darker blue.
    if (bUpgrade && bonus > 0) return GameUtil::HexToColor("e3ffd1");
    return GameUtil::HexToColor(stat < 1 ? "6986b8" : "add9ff");
}

void TPU_DetailPopupStat::FillGauge(const UISTATGAUGE& gauge, int32_t value, int32_t bonus) {
    if (engine::Text* text = gauge.m_StatValue.get()) {
        text->text(std::to_string(value));
        text->fontSize(GetFontSizeByStat(value));
    }
    if (engine::Image* fill = gauge.m_GaugeColor.get()) fill->color(GameUtil::GetStatColor(value));
    // Only the width follows the stat; the height is read back and written unchanged.
    if (engine::RectTransform* rect = gauge.m_GaugeRect.get())
        rect->sizeDelta(Vector2(static_cast<float>(GetStatGaugeWidth(value)), rect->sizeDelta().y));
    if (engine::Image* plate = gauge.m_StatName.get()) plate->sprite(GetStateSprite(true, value, bonus));
    if (engine::Text* name = gauge.m_Text_StatName.get()) name->color(GetStateColor(true, value, bonus));
    // Writing an empty text for no bonus removes the "+3" that an earlier card may have left in
    // this row.
    SetText(gauge.m_AddStatValue.get(), bonus != 0 ? Format("+{0}", bonus) : "");
}

void TPU_DetailPopupStat::FillData(const Teaminfo_CardData& record) {
    const PlayerCard* card = record.m_PlayerCard;
    if (!card) return;
    const DEF_POSITION place = card->DEFENSE_POSITION();
    // The penalty concerns a batter in the lineup who stands somewhere other than his main
    // position. The designated hitter is exempt, as is a card whose type is not E_EQUIP_BATTER.
    if (record.m_eCardType == LIST_CARD_TYPE::E_EQUIP_BATTER && place != DEF_POSITION::ePDP_DH &&
        place != card->MainPosition()) {
        const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        const SIGameRuleTBL* rules = tables ? tables->GetTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL) : nullptr;
        // A rule value of 20 reads "-20%"; without the rule table the text is "-0%".
        SetText(m_Penalty.get(), Format("-{0}%", rules ? rules->GetValue(kPenaltyRule) : 0));
        SetText(m_Penalty2.get(), NMStringTBL::GetString(kPenaltyStringID));
    } else {
        // The page is reused between cards, so the previous card's penalty has to be blanked.
        SetText(m_Penalty.get(), "");
        SetText(m_Penalty2.get(), "");
    }
    const NM_PLAYER_ENCHANT_DATA* enchant = TPU_DetailPopupBaseInfo::EnchantRow(*card);
    // The overall, the choice of group and the gauges are written only past this point, as the
    // gauges need the enchant bytes.
    if (!enchant) return;
    SetText(m_Position.get(), std::to_string(card->GetOverAll()));
    const bool pitcher = card->IsMainPitcher();
    // The two groups are switched as opposites, so rows of the other kind left from an earlier
    // card are not seen.
    ShowObject(m_BatterStatGroup.get(), !pitcher);
    ShowObject(m_PitcherStatGroup.get(), pitcher);
    const auto& bytes = enchant->m_EnchantData;
    if (pitcher) {
        FillGauge(m_PitcherStatGauge[0], card->GetStat(NMPLAYER_STAT::E_CONTROL), bytes[kControlByte]);
        // Row 0 is taken by control, which shifts the pitches by one: slot 2 fills row 3 and takes
        // its bonus from byte 8.
        for (int slot = 0; slot < 8; ++slot)
            FillGauge(m_PitcherStatGauge[static_cast<size_t>(slot + 1)], card->GetPitchingStat(slot),
                      bytes[kFirstPitchByte + static_cast<size_t>(slot)]);
        return;
    }
    // The stat's enum value serves both as the GetStat argument and as the byte index, while the
    // position in kBatterStats sets the row. Reordering that array moves rows on screen without
    // mixing up their bonuses.
    for (size_t i = 0; i < kBatterStats.size(); ++i)
        FillGauge(m_BatterStatGauge[i], card->GetStat(kBatterStats[i]), bytes[static_cast<size_t>(kBatterStats[i])]);
}

void TPU_DetailPopupStat::SetActiveTooltip(bool bActive) { ShowObject(m_DetailTooltip.get(), bActive); }

// Expects a pitch slot of 0 to 7 or a stat index of 0 to 5, the ranges that have arrows.
void TPU_DetailPopupStat::FillDataTooltip(bool bPitch, int32_t index) {
    ShowObject(m_Title_Pitch.get(), bPitch);
    DataReadManager* data = TINFO::data();
    const std::string path = Format(bPitch ? "UIPrefabs/Texture/UI/detail_pitch{0}" : "UIPrefabs/Texture/UI/detail_stat{0}", index);
    // Without a data manager the texture is cleared, so the picture of the previous entry does not
    // stay beside the new text.
    if (engine::RawImage* image = m_Image_Desc.get()) image->texture(data ? data->LoadTexture(path) : nullptr);
    const uint32_t offset = static_cast<uint32_t>(index);
    // One of the two texts is filled and the other blanked, since both widgets persist between
    // calls. Stat strings run from 201 to 206 for indices 0 to 5 and end just before pitch 0 at
    // 207.
    SetText(m_Text_Pitch.get(), bPitch ? NMStringTBL::GetString(kPitchTitleStringID + offset) : "");
    SetText(m_Text_Stat.get(), bPitch ? "" : NMStringTBL::GetString(kStatTextStringID + offset));
    SetActive_Arrow(bPitch, index);
}

void TPU_DetailPopupStat::SetActive_Arrow(bool bPitch, int32_t index) {
    // Every arrow is visited, so the one shown before is hidden without having to be remembered.
    // For pitch 2 only entry 8 matches (8 - 6 = 2); an index outside the range hides them all.
    for (int i = 0; i < kArrows; ++i) {
        const bool shown = i < 6 ? (!bPitch && i == index) : (bPitch && i - 6 == index);
        ShowObject(m_SelectArrowGroup[static_cast<size_t>(i)].get(), shown);
    }
}

}  // namespace ballpark
