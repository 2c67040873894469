/*
 * Builds a player card from table rows and a stored record, then answers stat, growth and identity
 * questions about it. Initialize binds the table rows and zeroes the stat layers, and
 * InitializePlayerCard lays the stored values over that. Stats are kept as separate arrays under
 * one index: the table's base value plus level growth is the foundation, and the condition and
 * position layers are computed from it. Those layers are stored, not recomputed on reading, so a
 * change of level stats needs ApplyCondition and ApplyPositionStat again before they agree.
 */
#include "cards/PlayerCard.h"

#include <stdexcept>

#include "cards/CardTables.h"
#include "cards/RecordRates.h"
#include "foundation/ItemCountOutlet.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/NMPositionValueTBL.h"
#include "tables/SIAbilityGetTBL.h"
#include "tables/SIPlayerAbilityEffectTBL.h"
#include "tables/SIPlayerGradeUpTBL.h"
#include "tables/SIPlayerLevelUpTBL.h"

namespace ballpark {

namespace {

using ST = NMPLAYER_STAT;

int32_t ConditionBuff(SI_GAME_RULE_DEFINE row) { return CardTables::GameRule(row); }

// Reads as 0 when no item outlet is set, so the item checks of IsPossibleAction then fail quietly.
int32_t ItemCount(INVEN_ITEM_SORT_TYPE type) {
    const ItemCountOutlet* items = R27_GLOBAL::ITEM_COUNTS();
    return items ? items->GetSortedItemCount(type) : 0;
}

// The hand value carries both the batting and the fielding side, so these tests are independent:
// ePH_RTLH is a left hitter but no left defender, ePH_LTRH the reverse. The two switch values,
// ePH_RTBH and ePH_LTBH, do not count as left hitters.
bool IsLeftHitterHand(PLAYER_HAND hand) { return hand == PLAYER_HAND::ePH_RTLH || hand == PLAYER_HAND::ePH_LTLH; }
bool IsLeftDefenderHand(PLAYER_HAND hand) {
    return hand == PLAYER_HAND::ePH_LTRH || hand == PLAYER_HAND::ePH_LTLH || hand == PLAYER_HAND::ePH_LTBH;
}
bool IsSwitchHitterHand(PLAYER_HAND hand) { return hand == PLAYER_HAND::ePH_RTBH || hand == PLAYER_HAND::ePH_LTBH; }
bool IsLeftPitcherHand(PITCHER_HAND hand) {
    return hand == PITCHER_HAND::ePH_LP_OVER || hand == PITCHER_HAND::ePH_LP_SIDE || hand == PITCHER_HAND::ePH_LP_UNDER;
}

}  // namespace

// ---- MAKE_PLAYERCARD_INFO ----

void MAKE_PLAYERCARD_INFO::Initialize() {
    // The assignment below resets every field, so the team key has to be saved first and put back
    // afterwards.
    const uint32_t teamDBKey = m_TeamDBKey;
    *this = MAKE_PLAYERCARD_INFO();
    m_TeamDBKey = teamDBKey;
}

// Clears the arrays and the level-up list only; the scalar fields, such as the card and team keys,
// keep their values.
void MAKE_PLAYERCARD_INFO::Finalize() {
    m_SkillUID.fill(0);
    m_SkillUsedPoint.fill(0);
    m_PositionSkillUID.fill(0);
    m_PositionSkillUsedPoint.fill(0);
    m_LastStatType.fill(0);
    m_LevelUpStatList.clear();
    // clear() alone keeps the capacity; this asks the vector to give its memory back too.
    m_LevelUpStatList.shrink_to_fit();
}

// ---- PlayerCard: indexes ----

std::size_t PlayerCard::S(NMPLAYER_STAT type) {
    // The stat arrays are indexed without a check of their own, so public stat types go through
    // here first. The signed conversion lets a negative value be caught before it turns into a
    // huge index.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kStatCount) throw std::out_of_range("PlayerCard: no stat type " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

std::size_t PlayerCard::P(int32_t pitch) {
    if (pitch < 0 || pitch >= kPitchSlots) throw std::out_of_range("PlayerCard: no pitch slot " + std::to_string(pitch));
    return static_cast<std::size_t>(pitch);
}

// The foundation the percentage layers are taken from: base 60 with level growth 12 gives 72.
// Without a base row it counts 0 and leaves the level part. The index must already be valid, from
// S() or a loop over a stat array.
int32_t PlayerCard::BaseLevel(std::size_t i) const {
    return (m_BaseInfo ? m_BaseInfo->m_BaseStat[i] : 0) + m_LevelStat[i];
}

// ---- building and copying ----

bool PlayerCard::Initialize(uint32_t cardID) { return Initialize(cardID, CardTables::Registry()); }

bool PlayerCard::Initialize(uint32_t cardID, const TBLManager* tables) {
    // The base row is dropped before any lookup, so a card ID that is not found leaves the card
    // without one instead of with its former player's.
    m_BaseInfo.reset();
    if (!tables) return false;
    const NMPlayerBaseTBL* baseTable = tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* base = nullptr;
    if (!baseTable || !baseTable->FindFromTBL(cardID, base)) return false;
    // The rows stay with their table (the registry keeps replaced tables alive): no ownership here.
    m_BaseInfo = std::shared_ptr<const NM_PLAYER_CARD_BASE>(std::shared_ptr<const void>(), base);

    // A card can be initialized again for another player, so every stat layer starts from zero.
    // Whatever a caller wants to keep must be written after this call.
    for (StatArray* stats : {&m_LevelStat, &m_TeamDeckStat, &m_TempStat, &m_ConditionStat, &m_SkillStat,
                             &m_LeagueStat, &m_EquipItemStat, &m_PositionStat})
        stats->fill(0);
    m_PitchLevelStat.fill(0);
    m_PitchFrequencyCount.fill(0);
    m_PitchAdaptationCount.fill(0);
    m_PitchAdaptationPrevCount.fill(0);

    m_PlayerLookTBL = tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL);
    // Cleared before the lookup so that a failed one cannot leave the former player's look row in
    // place.
    m_LookInfo = nullptr;
    const NM_PLAYER_LOOK* look = nullptr;
    if (!m_PlayerLookTBL || !m_PlayerLookTBL->FindFromTBL(cardID, look)) return false;
    m_LookInfo = look;

    // Only pitchers need a pitching style row; a pitcher without one fails to initialize, while
    // other cards skip the lookup.
    if (base->m_MainPosition == DEF_POSITION::ePDP_PITCHER) {
        const NMPitchingStyleTBL* styleTable = tables->GetTable<NMPitchingStyleTBL>(TBL::eTBL_NMPITCHING_STYLE_TBL);
        const NM_PITCHING_STYLE* style = nullptr;
        if (!styleTable || !styleTable->FindFromTBL(cardID, style)) return false;
        m_PitchingStyleInfo.CopyTo(*style);
    }

    DefaultCostume(*base, *look);

    // These tables are optional: a missing one leaves a null pointer and initialization still
    // succeeds. The level and grade code below checks for null and works with 0 instead.
    m_SkillEffectTBL = tables->GetTable<SIPlayerAbilityEffectTBL>(TBL::eTBL_SIPLAYER_ABILITY_EFFECT_TBL);
    m_PlayerLevelUpTBL = tables->GetTable<SIPlayerLevelUpTBL>(TBL::eTBL_SIPLAYER_LEVELUP_TBL);
    m_PlayerGradeUpTBL = tables->GetTable<SIPlayerGradeUpTBL>(TBL::eTBL_SIGRADE_UP_TBL);
    m_AbilityGetTBL = tables->GetTable<SIAbilityGetTBL>(TBL::eTBL_SIABILITY_GET_TBL);
    m_PositionValueTBL = tables->GetTable<NMPositionValueTBL>(TBL::eTBL_NMPOSITION_VALUE_TBL);
    return true;
}

void PlayerCard::DefaultCostume(const NM_PLAYER_CARD_BASE& base, const NM_PLAYER_LOOK& look) {
    // The look's defaults from the card type's rows: its hand, names and back number, the look's
    // skin, clothing and batting form (a pitcher's form is his arm slot), height and fatness.
    m_CostumeInfo = PlayerCostumeData();
    m_CostumeInfo.m_IsPitcher = base.m_MainPosition == DEF_POSITION::ePDP_PITCHER;
    m_CostumeInfo.m_SkinType = look.m_Skin;
    m_CostumeInfo.SetHeight(look.HeightRate());
    // The table holds fatness in hundredths, so 120 becomes 1.2.
    m_CostumeInfo.SetBodyData(CS_BODY::eCB_FAT, static_cast<float>(look.m_Fat) / 100.0f);
    m_CostumeInfo.m_UnderShirts = static_cast<CS_UNDER_SHIRTS>(look.m_Undershirts);
    m_CostumeInfo.m_PantsType = static_cast<CS_PANTS>(look.m_ShortPants);
    m_CostumeInfo.m_HandType = base.m_Hand;
    m_CostumeInfo.m_FormType =
        m_CostumeInfo.m_IsPitcher ? GameUtil::GetPitcherFormType(base.m_PitcherHand) : look.m_BattingForm;
    m_CostumeInfo.m_PlayerName = base.m_Name;
    m_CostumeInfo.m_BackName = base.m_Name;
    m_CostumeInfo.m_BackNo = base.m_BackNo;
    m_CostumeInfo.DefaultEquipItem(look);
}

// Applies a stored record in dependency order: table rows first, then level and grade, then level
// stats, then the condition computed from them. When the card ID has no rows it returns false
// before any of the record is applied.
bool PlayerCard::InitializePlayerCard(const MAKE_PLAYERCARD_INFO& info) {
    if (!Initialize(info.m_TblCardID)) return false;
    m_CardType = static_cast<PLAYERCARD_SLOT_TYPE>(info.m_CardType);
    m_UniqueID = info.m_CardUID;
    m_TeamDBKey = info.m_TeamDBKey;
    m_CurrentLevel = info.m_Level;
    m_Exp = info.m_CardExp;
    m_CurrentGrade = info.m_Grade;
    m_GradeExp = info.m_GradeExp;
    m_TodayCondition = static_cast<PLAYER_CONDITION_TYPE>(info.m_Condition);
    // Needs the grade set above and the grade table bound by Initialize, since the level limit is
    // looked up by grade.
    RefreshLevelMax();
    for (int i = 0; i < kSkillSlots; ++i)
        SetSkillInfo(i, info.m_SkillUID[static_cast<std::size_t>(i)], info.m_SkillUsedPoint[static_cast<std::size_t>(i)]);
    m_PositionSkillList = info.m_PositionSkillUID;
    m_PositionSkillUsedPointList = info.m_PositionSkillUsedPoint;
    m_RemainSP = info.m_RemainAP;
    m_StatChangedCount = info.m_StatChangeCount;
    // Initialize has just zeroed the level stats, so types that the list does not name have no
    // stored growth.
    for (const LEVELUP_STAT& stat : info.m_LevelUpStatList) SetLevelStat(static_cast<ST>(stat.m_Type), stat.m_Value);
    m_LastLevelUpStat = info.m_LastStatType;
    m_RemainStrength = info.m_Stamina;
    // Must follow the level stats: the condition is a percentage of base plus level, and running
    // it earlier would leave the growth out of it.
    ApplyCondition(m_TodayCondition);
    m_Strength = 100.0f;
    m_TeamID = info.m_teamID;
    m_DefensePosition = static_cast<DEF_POSITION>(info.m_DefPosition);
    m_BattingOrder = info.m_BattingOrder;
    return true;
}

// The argument is the source and this card the destination. The table rows are looked up again by
// card ID in the registry, and the running state is then copied field by field, so a new field of
// the card needs a line here as well.
void PlayerCard::CopyTo(const PlayerCard& card) {
    // Without this guard, copying a card onto itself would zero its own stats in Initialize before
    // they were read.
    if (this == &card) return;
    // Has to come first, because it zeroes the stat layers and resets the costume that the lines
    // below fill from the source.
    Initialize(card.TBL_CARD_ID());
    m_UniqueID = card.m_UniqueID;
    m_TeamDBKey = card.m_TeamDBKey;
    m_TeamID = card.m_TeamID;
    m_CardType = card.m_CardType;
    m_Count = card.m_Count;
    m_BattingOrder = card.m_BattingOrder;
    m_PrevLevel = card.m_PrevLevel;
    m_CurrentLevel = card.m_CurrentLevel;
    m_MaxLevel = card.m_MaxLevel;
    m_CurrentGrade = card.m_CurrentGrade;
    m_PrevGrade = card.m_PrevGrade;
    m_UniformID = card.m_UniformID;
    m_SlotIndex = card.m_SlotIndex;
    m_Exp = card.m_Exp;
    m_PrevExp = card.m_PrevExp;
    m_GradeExp = card.m_GradeExp;
    m_PrevGradeExp = card.m_PrevGradeExp;
    m_Strength = card.m_Strength;
    m_RemainStrength = card.m_RemainStrength;
    m_PitchingCount = card.m_PitchingCount;
    m_SkillList = card.m_SkillList;
    m_SkillUsedPointList = card.m_SkillUsedPointList;
    m_PositionSkillList = card.m_PositionSkillList;
    m_PositionSkillUsedPointList = card.m_PositionSkillUsedPointList;
    m_RemainSP = card.m_RemainSP;
    m_StatChangedCount = card.m_StatChangedCount;
    m_LastLevelUpStat[0] = card.m_LastLevelUpStat[0];
    m_RestCount = card.m_RestCount;
    m_PinchHitter = card.m_PinchHitter;
    m_DefensePosition = card.m_DefensePosition;
    m_TodayCondition = card.m_TodayCondition;
    m_LevelStat = card.m_LevelStat;
    m_TeamDeckStat = card.m_TeamDeckStat;
    m_TempStat = card.m_TempStat;
    m_ConditionStat = card.m_ConditionStat;
    m_SkillStat = card.m_SkillStat;
    m_LeagueStat = card.m_LeagueStat;
    m_EquipItemStat = card.m_EquipItemStat;
    m_PositionStat = card.m_PositionStat;
    m_PitchLevelStat = card.m_PitchLevelStat;
    m_PitchFrequencyCount = card.m_PitchFrequencyCount;
    m_PitchAdaptationCount = card.m_PitchAdaptationCount;
    m_PitchAdaptationPrevCount = card.m_PitchAdaptationPrevCount;
    m_SkillConditionInfo = card.m_SkillConditionInfo;
    m_SkillEffectIDList = card.m_SkillEffectIDList;
    m_SkillSuccess = card.m_SkillSuccess;
    m_BallCourseID = card.m_BallCourseID;
    m_BallmixLevel = card.m_BallmixLevel;
    m_BallmixBallCount = card.m_BallmixBallCount;
    m_PitcherStartInning = card.m_PitcherStartInning;
    m_PitcherEndInning = card.m_PitcherEndInning;
    m_PitcherSaveConditionOutCount = card.m_PitcherSaveConditionOutCount;
    m_OpponentPitcherUID = card.m_OpponentPitcherUID;
    // Replaces the default costume that Initialize built from the look row, so changes made to the
    // source's costume carry over.
    m_CostumeInfo.CopyData(card.m_CostumeInfo);
}

// Swaps only the base row and recomputes growth for the present level. The look, pitching style
// and costume stay as they were. An unknown ID keeps the old base row, and growth is then
// recomputed for that one.
void PlayerCard::ChangeCard(uint32_t changeCardTblID) {
    const NMPlayerBaseTBL* baseTable = CardTables::Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* base = nullptr;
    if (baseTable && baseTable->FindFromTBL(changeCardTblID, base))
        m_BaseInfo = std::shared_ptr<const NM_PLAYER_CARD_BASE>(std::shared_ptr<const void>(), base);
    ApplyLevelStat();
}

// Empties the skill and stat arrays and then lets Clear drop the base row. Identity, level and
// experience fields are not touched, so the card is reusable only after a new Initialize.
void PlayerCard::Destory() {
    m_SkillList.fill(0);
    m_SkillUsedPointList.fill(0);
    m_PositionSkillList.fill(0);
    m_PositionSkillUsedPointList.fill(0);
    m_LastLevelUpStat.fill(0);
    for (StatArray* stats : {&m_LevelStat, &m_TeamDeckStat, &m_TempStat, &m_ConditionStat, &m_SkillStat,
                             &m_LeagueStat, &m_EquipItemStat, &m_PositionStat})
        stats->fill(0);
    m_PitchLevelStat.fill(0);
    m_PitchFrequencyCount.fill(0);
    m_PitchAdaptationCount.fill(0);
    m_PitchAdaptationPrevCount.fill(0);
    m_SkillConditionInfo.fill(nullptr);
    m_SkillEffectIDList.fill(0);
    m_SkillSuccess.fill(false);
    Clear();
}

// Once the base row is gone, base stats read as 0, and the ace, left hitter and left pitcher tests
// answer false.
void PlayerCard::Clear() {
    m_BaseInfo.reset();
    m_PitchingStyleInfo = NM_PITCHING_STYLE();
    m_SkillEffectTBL = nullptr;
    m_PitcherBallMixData = nullptr;
}

// ---- effective stats and rates ----

int32_t PlayerCard::GetStat(NMPLAYER_STAT type) const {
    // Counts base, level and position only. Condition, skill, team deck and the other layers do
    // not enter this sum, so a caller that wants them has to add them itself. A large position
    // penalty cannot push the result below kStatFloor.
    const std::size_t i = S(type);
    const int32_t s = BaseLevel(i) + m_PositionStat[i];
    return s > kStatFloor ? s : kStatFloor;
}

// Sums the bonuses without the base value, and leaves out the league, equipment and position
// layers. No floor is applied, so a bad condition can make the result negative.
int32_t PlayerCard::GetAddStat(NMPLAYER_STAT type) const {
    const std::size_t i = S(type);
    return m_LevelStat[i] + m_TeamDeckStat[i] + m_TempStat[i] + m_ConditionStat[i] + m_SkillStat[i];
}

int32_t PlayerCard::GetBaseStat(NMPLAYER_STAT type) const {
    const std::size_t i = S(type);
    return m_BaseInfo ? m_BaseInfo->m_BaseStat[i] : 0;
}

float PlayerCard::GetPhysicsStatRate(NMPLAYER_STAT type) const { return StatRate(type); }

// The interpolation is unclamped, so a rate outside 0 to 1 gives a value outside min to max.
float PlayerCard::GetStat2Rate(NMPLAYER_STAT type, float min, float max) const {
    return Mathf::LerpUnclamped(min, max, StatRate(type));
}

float PlayerCard::GetStat2Rate(NMPLAYER_STAT type, int32_t compareStat, float min, float max) const {
    const int32_t s = GetStat(type);
    // Widening to 64 bits keeps the subtraction from overflowing when compareStat is far from the
    // card's own stat.
    float d = static_cast<float>(static_cast<int64_t>(s) - compareStat) * 100.0f / static_cast<float>(s);
    // Limits how much a weaker card loses: at -15 the scaled value is 59.5, close to the 60 that
    // stands for min.
    if (d < -15.0f) d = -15.0f;
    int32_t v = RecordRates::Truncate<int32_t>(d * 70.0f * 0.01f + 70.0f);
    // The cap at 100 makes max the highest result; a lead of about 43 percent already reaches it.
    if (v >= 100) v = 100;
    return Mathf::LerpUnclamped(min, max, static_cast<float>(v - 60) / 40.0f);
}

void PlayerCard::AddSkillStat(NMPLAYER_STAT type, VALUE_UP_TYPE valueType, int32_t value) {
    const std::size_t i = S(type);
    if (valueType == VALUE_UP_TYPE::E_DEFAULT)
        m_SkillStat[i] += value;
    else if (valueType == VALUE_UP_TYPE::E_PERCENT)
        m_SkillStat[i] += value * BaseLevel(i);
}

// ---- stat maintenance ----

void PlayerCard::ApplyLevelStat() {
    // Without a base row, the table or a matching growth row, the method returns early and the
    // earlier growth stays as it is.
    if (!m_BaseInfo) return;
    const NMPlayerEnchantTBL* table = CardTables::Table<NMPlayerEnchantTBL>(TBL::eTBL_NMPLAYER_ENCHANT_TBL);
    const NM_PLAYER_ENCHANT_DATA* row = nullptr;
    if (!table || !table->FindFromTBL(m_BaseInfo->m_EnchantType, row)) return;
    // Growth counts levels gained, so level 1 adds nothing and level 11 with a growth of 2 adds
    // 20. The values are assigned, not added, which makes repeated calls harmless.
    const int32_t g = static_cast<int32_t>(m_CurrentLevel) - 1;
    const auto& growth = row->m_EnchantData;
    // The growth row is split by role: entries 0 to 4 belong to the first five stats of a fielder,
    // entry 5 to a pitcher's control, and the entries from 6 on to his pitch slots in order. The
    // pitch growth goes to its own array, not to the stat layers.
    if (IsMainPitcher()) {
        m_LevelStat[S(ST::E_CONTROL)] = g * growth[5];
        for (std::size_t i = 0; i < kPitchSlots; ++i) m_PitchLevelStat[i] = g * growth[6 + i];
        return;
    }
    for (std::size_t i = 0; i < 5; ++i) m_LevelStat[i] = g * growth[i];
}

// Sets the condition layer as a percentage of base plus level, replacing the former one, so it can
// be run again after any stat change. The division is in integers and drops the fraction: a stat
// of 75 with a rule value of 10 gives 7 for a good day.
void PlayerCard::ApplyCondition(PLAYER_CONDITION_TYPE type) {
    using R = SI_GAME_RULE_DEFINE;
    for (std::size_t i = 0; i < m_ConditionStat.size(); ++i) {
        const int32_t t = BaseLevel(i);
        switch (type) {
            // The minus stands outside the division, so the rule value is a positive percentage
            // and a loss rounds toward zero just as a gain does.
            case PLAYER_CONDITION_TYPE::E_WORST: m_ConditionStat[i] = -(t * ConditionBuff(R::E_CONDITION_BUFF5) / 100); break;
            case PLAYER_CONDITION_TYPE::E_BAD: m_ConditionStat[i] = -(t * ConditionBuff(R::E_CONDITION_BUFF4) / 100); break;
            case PLAYER_CONDITION_TYPE::E_NORMAL: m_ConditionStat[i] = 0; break;
            case PLAYER_CONDITION_TYPE::E_GOOD: m_ConditionStat[i] = t * ConditionBuff(R::E_CONDITION_BUFF2) / 100; break;
            case PLAYER_CONDITION_TYPE::E_BEST: m_ConditionStat[i] = t * ConditionBuff(R::E_CONDITION_BUFF1) / 100; break;
            default: m_ConditionStat[i] = t; break;
        }
    }
}

// Recomputes the condition from the current level stats and refills m_Strength to the value a
// newly built card has.
void PlayerCard::RefreshPlayerData() {
    ApplyCondition(m_TodayCondition);
    m_Strength = 100.0f;
}

void PlayerCard::ApplyPositionStat() {
    const int position = static_cast<int>(m_DefensePosition);
    // The fielding positions are tested as a numeric range, so this relies on the enum keeping
    // them together from ePDP_1STBASE to ePDP_RFMAN. Any position outside it carries no
    // adjustment.
    if (position < static_cast<int>(DEF_POSITION::ePDP_1STBASE) || position > static_cast<int>(DEF_POSITION::ePDP_RFMAN)) {
        m_PositionStat.fill(0);
        return;
    }
    if (m_DefensePosition == MainPosition()) return;
    // The same rule row sets the loss of a bad condition, so changing its value moves both. With a
    // value of 5, a stat of 80 loses 4 in the position layer.
    const int32_t penalty = CardTables::GameRule(SI_GAME_RULE_DEFINE::E_CONDITION_BUFF4);
    for (std::size_t i = 0; i < m_PositionStat.size(); ++i) m_PositionStat[i] = -(BaseLevel(i) * penalty / 100);
}

// Stores the level part that makes base plus level equal the wanted value: a target of 70 over a
// base of 55 stores 15, and a target below the base stores a negative number. The condition and
// position layers are not refreshed here.
void PlayerCard::SetCalcLevelStat(NMPLAYER_STAT type, int32_t value, bool bRandomValue) {
    const std::size_t i = S(type);
    // For pace with bRandomValue set, the caller's value is ignored and a drawn one takes its
    // place.
    if (type == ST::E_PACE && bRandomValue) value = Random::Range(60, 101);
    m_LevelStat[i] = value - GetBaseStat(type);
}

// ---- level, grade and experience ----

void PlayerCard::RefreshLevelMax() {
    // Follows the current grade, so it has to be run again whenever the grade changes; without the
    // grade table the limit is 0.
    m_MaxLevel = m_PlayerGradeUpTBL ? static_cast<uint8_t>(m_PlayerGradeUpTBL->GetGradeLVLimit(m_CurrentGrade)) : 0;
}

namespace {

// Both helpers turn a missing table into 0, which spares the methods below a null check of their
// own.
int32_t LevelMaxExp(const SIPlayerLevelUpTBL* table, int32_t level) { return table ? table->GetLevelMaxExp(level) : 0; }
uint32_t GradeMaxExp(const SIPlayerGradeUpTBL* table, int32_t grade) { return table ? table->GetGradeMaxExp(grade) : 0; }

}  // namespace

// Tells whether the grade can still take experience, and is the counterpart of IsUpgradeCard. With
// a limit of 500, 499 points answer true here and 500 answer true there. At the last grade both
// are false.
bool PlayerCard::IsEnabledGradeUp() const {
    if (m_CurrentGrade >= kLastGrade) return false;
    return m_GradeExp < GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade);
}

bool PlayerCard::IsUpgradeCard() const {
    if (m_CurrentGrade >= kLastGrade) return false;
    return m_GradeExp >= GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade);
}

// Not clamped: experience beyond the level's maximum gives a rate above 1.
float PlayerCard::GetExpRate() const {
    return static_cast<float>(m_Exp) / static_cast<float>(LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel));
}

float PlayerCard::GetGradeExpRate() const {
    return static_cast<float>(m_GradeExp) / static_cast<float>(GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade));
}

// Only a rise within the present level has a meaningful earlier rate, since the divisor is the
// current level's maximum. Going from 20 to 80 out of 200 gives 0.1; going from 80 to 20 gives 0.
float PlayerCard::GetPrevExpRate() const {
    if (!(m_PrevExp < m_Exp)) return 0.0f;
    return static_cast<float>(m_PrevExp) / static_cast<float>(LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel));
}

float PlayerCard::GetPrevGradeExpRate() const {
    if (!(m_PrevGradeExp < m_GradeExp)) return 0.0f;
    return static_cast<float>(m_PrevGradeExp) / static_cast<float>(GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade));
}

// The sum is made in 64 bits because two 32-bit amounts could wrap around. The result may pass 1:
// 300 held plus 900 added against 1000 gives 1.2.
float PlayerCard::GetPredictGradeExpRate(uint32_t addExp) const {
    return static_cast<float>(static_cast<uint64_t>(m_GradeExp) + addExp) /
           static_cast<float>(GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade));
}

// The last level has nothing to fill, so it answers 0 without asking the table.
int32_t PlayerCard::GetMaxExp() const {
    if (m_CurrentLevel >= kLastLevel) return 0;
    return LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel);
}

// Stops one level earlier than GetMaxExp: from kLastLevel - 1 the next level is the last one, for
// which GetMaxExp answers 0 as well.
int32_t PlayerCard::GetNextMaxExp() const {
    if (m_CurrentLevel >= kLastLevel - 1) return 0;
    return LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel + 1);
}

uint32_t PlayerCard::GetGradeMaxExp() const {
    if (m_CurrentGrade >= kLastGrade) return 0;
    return GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade);
}

// The same shift applies to grades, so the table is not asked for the last grade.
uint32_t PlayerCard::GetNextGradeMaxExp() const {
    if (m_CurrentGrade >= kLastGrade - 1) return 0;
    return GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade + 1);
}

// Depends on both grade and level. This table is fetched from the registry at the call, unlike the
// level and grade tables, which the card holds from Initialize.
int32_t PlayerCard::GetUpgradeCardCount() const {
    const NMPlayerUpgradeTBL* table = CardTables::Table<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL);
    return table ? table->GetUpgradeCardCount(CUR_GRADE(), m_CurrentLevel) : 0;
}

int32_t PlayerCard::GetUpgradeCost() const {
    const NMPlayerUpgradeTBL* table = CardTables::Table<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL);
    return table ? table->GetUpgradeCost(CUR_GRADE(), m_CurrentLevel) : 0;
}

// Throws on a bad index instead of ignoring it, so a wrong slot number cannot write outside the
// array.
void PlayerCard::SetLastLevelUpStatType(int32_t index, uint8_t statType) {
    if (index < 0 || index >= static_cast<int32_t>(m_LastLevelUpStat.size()))
        throw std::out_of_range("PlayerCard: no last level-up stat " + std::to_string(index));
    m_LastLevelUpStat[static_cast<std::size_t>(index)] = statType;
}

// True as soon as one action is open: a card above level 1 whose stats were never changed, unspent
// skill points, or a full grade bar. The last two checks need an item in stock and room to use it,
// so a level item does not count for a card at its maximum level.
bool PlayerCard::IsPossibleAction() const {
    if (m_CurrentLevel != 1 && m_StatChangedCount == 0) return true;
    if (m_RemainSP > 0) return true;
    if (IsUpgradeCard()) return true;
    if (ItemCount(INVEN_ITEM_SORT_TYPE::E_LEVEl_EXP_ADD) >= 1 && m_CurrentLevel != m_MaxLevel) return true;
    return ItemCount(INVEN_ITEM_SORT_TYPE::E_GRADE_EXP_ADD) >= 1 && IsEnabledGradeUp();
}

// ---- hands and identity ----

bool PlayerCard::IS_ACE_PLAYER() const {
    // Compares the table row's m_UID with the account's ace, not the card's own m_UniqueID.
    // Without an account or a base row no card is the ace.
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account && m_BaseInfo && m_BaseInfo->m_UID == account->m_AceCardUID;
}

// The ace bats by the hand in his costume, other cards by their base row. The two agree after
// DefaultCostume, which copies the row's hand, and can part once the costume's hand is changed.
bool PlayerCard::IS_LEFTHITTER() const {
    if (IS_ACE_PLAYER()) return IsLeftHitterHand(m_CostumeInfo.m_HandType);
    return m_BaseInfo && IsLeftHitterHand(m_BaseInfo->m_Hand);
}

// Reads the costume's hand for every card, ace or not, and so needs no base row.
bool PlayerCard::IS_LEFT_DEFENDER() const { return IsLeftDefenderHand(m_CostumeInfo.m_HandType); }

// The look member points into this card, so the result must not outlive it. The other members are
// copies taken now and do not follow later changes of position, team or hand.
PartsWearer PlayerCard::PARTS_WEARER() const {
    PartsWearer wearer;
    wearer.look = &m_CostumeInfo;
    wearer.ace = IS_ACE_PLAYER();
    wearer.leftHitter = IS_LEFTHITTER();
    wearer.leftDefender = IS_LEFT_DEFENDER();
    wearer.defensePosition = m_DefensePosition;
    wearer.teamID = m_TeamID;
    return wearer;
}

bool PlayerCard::IS_SWITCH_HITTER() const { return IsSwitchHitterHand(m_CostumeInfo.m_HandType); }

// The throwing arm comes from the base row's m_PitcherHand, so a changed costume hand has no
// effect on it.
bool PlayerCard::IS_LEFT_PITCHER() const { return m_BaseInfo && IsLeftPitcherHand(m_BaseInfo->m_PitcherHand); }

}  // namespace ballpark
