#include "cards/PlayerCard.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "cards/CardTables.h"
#include "cards/RecordRates.h"
#include "data/ItemManager.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/physics/BBMath.h"
#include "match/physics/TBParameter.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/NMPositionValueTBL.h"
#include "tables/SIAbilityGetTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIBallMixPattenTBL.h"
#include "tables/SIPlayerAbilityEffectTBL.h"
#include "tables/SIPlayerGradeUpTBL.h"
#include "tables/SIPlayerLevelUpTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using ST = NMPLAYER_STAT;
using SRD = SI_RULE_DEFINE;
using SPR = SIPITCHER_RULE;

template <class T>
const T* RegistryTable(TBL id) {
    const TBLManager* tables = CardTables::Registry();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

int32_t ConditionBuff(SI_GAME_RULE_DEFINE row) { return CardTables::GameRule(row); }

// The pitch being thrown (slot 0 and no pitch id without a pitch builder).
int CurrentBallType() {
    const TBParameter* param = R27_GLOBAL::TB_PARAM();
    return param ? param->BALL_TYPE() : 0;
}
int CurrentBallTypeID() {
    const TBParameter* param = R27_GLOBAL::TB_PARAM();
    return param ? param->BALL_TYPE_ID() : -1;
}

int32_t ItemCount(INVEN_ITEM_SORT_TYPE type) {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    return items ? items->GetSortedItemCount(type) : 0;
}

bool IsLeftHitterHand(PLAYER_HAND hand) { return hand == PLAYER_HAND::ePH_RTLH || hand == PLAYER_HAND::ePH_LTLH; }
bool IsLeftDefenderHand(PLAYER_HAND hand) {
    return hand == PLAYER_HAND::ePH_LTRH || hand == PLAYER_HAND::ePH_LTLH || hand == PLAYER_HAND::ePH_LTBH;
}
bool IsSwitchHitterHand(PLAYER_HAND hand) { return hand == PLAYER_HAND::ePH_RTBH || hand == PLAYER_HAND::ePH_LTBH; }
bool IsLeftPitcherHand(PITCHER_HAND hand) {
    return hand == PITCHER_HAND::ePH_LP_OVER || hand == PITCHER_HAND::ePH_LP_SIDE || hand == PITCHER_HAND::ePH_LP_UNDER;
}

bool IsInfield(int position) { return position >= 3 && position <= 6; }
bool IsOutfield(int position) { return position >= 7 && position <= 9; }

// The breaking-ball slots in the order the draws visit them.
constexpr std::array<std::size_t, 6> kBreakingSlots = {1, 2, 3, 4, 5, 7};

// The batting-order groups of the skill conditions: 1 below 2, 2 from 2 to 4, 3 above 5; any other
// group value passes.
bool InBattingGroup(int32_t order, int32_t group) {
    switch (group) {
        case 1: return order < 2;
        case 2: return order >= 2 && order <= 4;
        case 3: return order > 5;
        default: return true;
    }
}

}  // namespace

// ---- MAKE_PLAYERCARD_INFO ----

void MAKE_PLAYERCARD_INFO::Initialize() {
    const uint32_t teamDBKey = m_TeamDBKey;
    *this = MAKE_PLAYERCARD_INFO();
    m_TeamDBKey = teamDBKey;
}

void MAKE_PLAYERCARD_INFO::Finalize() {
    m_SkillUID.fill(0);
    m_SkillUsedPoint.fill(0);
    m_PositionSkillUID.fill(0);
    m_PositionSkillUsedPoint.fill(0);
    m_LastStatType.fill(0);
    m_LevelUpStatList.clear();
    m_LevelUpStatList.shrink_to_fit();
}

// ---- PlayerCard: indexes ----

std::size_t PlayerCard::S(NMPLAYER_STAT type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kStatCount) throw std::out_of_range("PlayerCard: no stat type " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

std::size_t PlayerCard::P(int32_t pitch) {
    if (pitch < 0 || pitch >= kPitchSlots) throw std::out_of_range("PlayerCard: no pitch slot " + std::to_string(pitch));
    return static_cast<std::size_t>(pitch);
}

int32_t PlayerCard::BaseLevel(std::size_t i) const {
    return (m_BaseInfo ? m_BaseInfo->m_BaseStat[i] : 0) + m_LevelStat[i];
}

// ---- building and copying ----

bool PlayerCard::Initialize(uint32_t cardID) { return Initialize(cardID, CardTables::Registry()); }

bool PlayerCard::Initialize(uint32_t cardID, const TBLManager* tables) {
    m_BaseInfo.reset();
    if (!tables) return false;
    const NMPlayerBaseTBL* baseTable = tables->GetTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* base = nullptr;
    if (!baseTable || !baseTable->FindFromTBL(cardID, base)) return false;
    // The rows stay with their table (the registry keeps replaced tables alive): no ownership here.
    m_BaseInfo = std::shared_ptr<const NM_PLAYER_CARD_BASE>(std::shared_ptr<const void>(), base);

    for (StatArray* stats : {&m_LevelStat, &m_TeamDeckStat, &m_TempStat, &m_ConditionStat, &m_SkillStat,
                             &m_LeagueStat, &m_EquipItemStat, &m_PositionStat})
        stats->fill(0);
    m_PitchLevelStat.fill(0);
    m_PitchFrequencyCount.fill(0);
    m_PitchAdaptationCount.fill(0);
    m_PitchAdaptationPrevCount.fill(0);

    m_PlayerLookTBL = tables->GetTable<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL);
    m_LookInfo = nullptr;
    const NM_PLAYER_LOOK* look = nullptr;
    if (!m_PlayerLookTBL || !m_PlayerLookTBL->FindFromTBL(cardID, look)) return false;
    m_LookInfo = look;

    if (base->m_MainPosition == DEF_POSITION::ePDP_PITCHER) {
        const NMPitchingStyleTBL* styleTable = tables->GetTable<NMPitchingStyleTBL>(TBL::eTBL_NMPITCHING_STYLE_TBL);
        const NM_PITCHING_STYLE* style = nullptr;
        if (!styleTable || !styleTable->FindFromTBL(cardID, style)) return false;
        m_PitchingStyleInfo.CopyTo(*style);
    }

    DefaultCostume(*base, *look);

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
    m_CostumeInfo.m_bPitcher = base.m_MainPosition == DEF_POSITION::ePDP_PITCHER;
    m_CostumeInfo.m_SkinType = look.m_Skin;
    m_CostumeInfo.m_Height = look.HeightRate();
    m_CostumeInfo.m_Fat = static_cast<float>(look.m_Fat) / 100.0f;
    m_CostumeInfo.m_Undershirts = look.m_Undershirts;
    m_CostumeInfo.m_ShortPants = look.m_ShortPants;
    m_CostumeInfo.m_HandType = base.m_Hand;
    m_CostumeInfo.m_FormType =
        m_CostumeInfo.m_bPitcher ? GameUtil::GetPitcherFormType(base.m_PitcherHand) : look.m_BattingForm;
    m_CostumeInfo.m_PlayerName = base.m_Name;
    m_CostumeInfo.m_BackName = base.m_Name;
    m_CostumeInfo.m_BackNo = base.m_BackNo;
    m_CostumeInfo.m_BatItem = look.m_BatItemID;
    m_CostumeInfo.m_AttackGloveItem = look.m_AttackGloveItemID;
    m_CostumeInfo.m_GloveItem = look.m_GloveItemID;
    m_CostumeInfo.m_AccessoryItem = look.m_GogglesItemID;
    m_CostumeInfo.m_ArmbandItem = look.m_ArmbandItemID;
}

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
    RefreshLevelMax();
    for (int i = 0; i < kSkillSlots; ++i)
        SetSkillInfo(i, info.m_SkillUID[static_cast<std::size_t>(i)], info.m_SkillUsedPoint[static_cast<std::size_t>(i)]);
    m_PositionSkillList = info.m_PositionSkillUID;
    m_PositionSkillUsedPointList = info.m_PositionSkillUsedPoint;
    m_RemainSP = info.m_RemainAP;
    m_StatChangedCount = info.m_StatChangeCount;
    for (const LEVELUP_STAT& stat : info.m_LevelUpStatList) SetLevelStat(static_cast<ST>(stat.m_Type), stat.m_Value);
    m_LastLevelUpStat = info.m_LastStatType;
    m_RemainStrength = info.m_Stamina;
    ApplyCondition(m_TodayCondition);
    m_Strength = 100.0f;
    m_TeamID = info.m_teamID;
    m_DefensePosition = static_cast<DEF_POSITION>(info.m_DefPosition);
    m_BattingOrder = info.m_BattingOrder;
    return true;
}

void PlayerCard::CopyTo(const PlayerCard& card) {
    if (this == &card) return;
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
    m_CostumeInfo.CopyData(card.m_CostumeInfo);
}

void PlayerCard::ChangeCard(uint32_t changeCardTblID) {
    const NMPlayerBaseTBL* baseTable = RegistryTable<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_PLAYER_CARD_BASE* base = nullptr;
    if (baseTable && baseTable->FindFromTBL(changeCardTblID, base))
        m_BaseInfo = std::shared_ptr<const NM_PLAYER_CARD_BASE>(std::shared_ptr<const void>(), base);
    ApplyLevelStat();
}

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

void PlayerCard::Clear() {
    m_BaseInfo.reset();
    m_PitchingStyleInfo = NM_PITCHING_STYLE();
    m_SkillEffectTBL = nullptr;
    m_PitcherBallMixData = nullptr;
}

// ---- effective stats and rates ----

int32_t PlayerCard::GetStat(NMPLAYER_STAT type) const {
    const std::size_t i = S(type);
    const int32_t s = BaseLevel(i) + m_PositionStat[i];
    return s > kStatFloor ? s : kStatFloor;
}

int32_t PlayerCard::GetAddStat(NMPLAYER_STAT type) const {
    const std::size_t i = S(type);
    return m_LevelStat[i] + m_TeamDeckStat[i] + m_TempStat[i] + m_ConditionStat[i] + m_SkillStat[i];
}

int32_t PlayerCard::GetBaseStat(NMPLAYER_STAT type) const {
    const std::size_t i = S(type);
    return m_BaseInfo ? m_BaseInfo->m_BaseStat[i] : 0;
}

float PlayerCard::GetPhysicsStatRate(NMPLAYER_STAT type) const { return StatRate(type); }

float PlayerCard::GetStat2Rate(NMPLAYER_STAT type, float min, float max) const {
    return BBMath::CalcRateFloat(min, max, StatRate(type));
}

float PlayerCard::GetStat2Rate(NMPLAYER_STAT type, int32_t compareStat, float min, float max) const {
    const int32_t s = GetStat(type);
    float d = static_cast<float>(static_cast<int64_t>(s) - compareStat) * 100.0f / static_cast<float>(s);
    if (d < -15.0f) d = -15.0f;
    int32_t v = RecordRates::Truncate<int32_t>(d * 70.0f * 0.01f + 70.0f);
    if (v >= 100) v = 100;
    return BBMath::CalcRateFloat(min, max, static_cast<float>(v - 60) / 40.0f);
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
    if (!m_BaseInfo) return;
    const NMPlayerEnchantTBL* table = RegistryTable<NMPlayerEnchantTBL>(TBL::eTBL_NMPLAYER_ENCHANT_TBL);
    const NM_PLAYER_ENCHANT_DATA* row = nullptr;
    if (!table || !table->FindFromTBL(m_BaseInfo->m_EnchantType, row)) return;
    const int32_t g = static_cast<int32_t>(m_CurrentLevel) - 1;
    const auto& growth = row->m_EnchantData;
    if (IsMainPitcher()) {
        m_LevelStat[S(ST::E_CONTROL)] = g * growth[5];
        for (std::size_t i = 0; i < kPitchSlots; ++i) m_PitchLevelStat[i] = g * growth[6 + i];
        return;
    }
    for (std::size_t i = 0; i < 5; ++i) m_LevelStat[i] = g * growth[i];
}

void PlayerCard::ApplyCondition(PLAYER_CONDITION_TYPE type) {
    using R = SI_GAME_RULE_DEFINE;
    for (std::size_t i = 0; i < m_ConditionStat.size(); ++i) {
        const int32_t t = BaseLevel(i);
        switch (type) {
            case PLAYER_CONDITION_TYPE::E_WORST: m_ConditionStat[i] = -(t * ConditionBuff(R::E_CONDITION_BUFF5) / 100); break;
            case PLAYER_CONDITION_TYPE::E_BAD: m_ConditionStat[i] = -(t * ConditionBuff(R::E_CONDITION_BUFF4) / 100); break;
            case PLAYER_CONDITION_TYPE::E_NORMAL: m_ConditionStat[i] = 0; break;
            case PLAYER_CONDITION_TYPE::E_GOOD: m_ConditionStat[i] = t * ConditionBuff(R::E_CONDITION_BUFF2) / 100; break;
            case PLAYER_CONDITION_TYPE::E_BEST: m_ConditionStat[i] = t * ConditionBuff(R::E_CONDITION_BUFF1) / 100; break;
            default: m_ConditionStat[i] = t; break;
        }
    }
}

void PlayerCard::RefreshPlayerData() {
    ApplyCondition(m_TodayCondition);
    m_Strength = 100.0f;
}

void PlayerCard::ApplyPositionStat() {
    const int position = static_cast<int>(m_DefensePosition);
    if (position < static_cast<int>(DEF_POSITION::ePDP_1STBASE) || position > static_cast<int>(DEF_POSITION::ePDP_RFMAN)) {
        m_PositionStat.fill(0);
        return;
    }
    if (m_DefensePosition == MainPosition()) return;
    const int32_t penalty = CardTables::GameRule(SI_GAME_RULE_DEFINE::E_CONDITION_BUFF4);
    for (std::size_t i = 0; i < m_PositionStat.size(); ++i) m_PositionStat[i] = -(BaseLevel(i) * penalty / 100);
}

void PlayerCard::SetCalcLevelStat(NMPLAYER_STAT type, int32_t value, bool bRandomValue) {
    const std::size_t i = S(type);
    if (type == ST::E_PACE && bRandomValue) value = Random::Range(60, 101);
    m_LevelStat[i] = value - GetBaseStat(type);
}

// ---- level, grade and experience ----

void PlayerCard::RefreshLevelMax() {
    m_MaxLevel = m_PlayerGradeUpTBL ? static_cast<uint8_t>(m_PlayerGradeUpTBL->GetGradeLVLimit(m_CurrentGrade)) : 0;
}

namespace {

int32_t LevelMaxExp(const SIPlayerLevelUpTBL* table, int32_t level) { return table ? table->GetLevelMaxExp(level) : 0; }
uint32_t GradeMaxExp(const SIPlayerGradeUpTBL* table, int32_t grade) { return table ? table->GetGradeMaxExp(grade) : 0; }

}  // namespace

bool PlayerCard::IsEnabledGradeUp() const {
    if (m_CurrentGrade >= kLastGrade) return false;
    return m_GradeExp < GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade);
}

bool PlayerCard::IsUpgradeCard() const {
    if (m_CurrentGrade >= kLastGrade) return false;
    return m_GradeExp >= GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade);
}

float PlayerCard::GetExpRate() const {
    return static_cast<float>(m_Exp) / static_cast<float>(LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel));
}

float PlayerCard::GetGradeExpRate() const {
    return static_cast<float>(m_GradeExp) / static_cast<float>(GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade));
}

float PlayerCard::GetPrevExpRate() const {
    if (!(m_PrevExp < m_Exp)) return 0.0f;
    return static_cast<float>(m_PrevExp) / static_cast<float>(LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel));
}

float PlayerCard::GetPrevGradeExpRate() const {
    if (!(m_PrevGradeExp < m_GradeExp)) return 0.0f;
    return static_cast<float>(m_PrevGradeExp) / static_cast<float>(GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade));
}

float PlayerCard::GetPredictGradeExpRate(uint32_t addExp) const {
    return static_cast<float>(static_cast<uint64_t>(m_GradeExp) + addExp) /
           static_cast<float>(GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade));
}

int32_t PlayerCard::GetMaxExp() const {
    if (m_CurrentLevel >= kLastLevel) return 0;
    return LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel);
}

int32_t PlayerCard::GetNextMaxExp() const {
    if (m_CurrentLevel >= kLastLevel - 1) return 0;
    return LevelMaxExp(m_PlayerLevelUpTBL, m_CurrentLevel + 1);
}

uint32_t PlayerCard::GetGradeMaxExp() const {
    if (m_CurrentGrade >= kLastGrade) return 0;
    return GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade);
}

uint32_t PlayerCard::GetNextGradeMaxExp() const {
    if (m_CurrentGrade >= kLastGrade - 1) return 0;
    return GradeMaxExp(m_PlayerGradeUpTBL, m_CurrentGrade + 1);
}

int32_t PlayerCard::GetUpgradeCardCount() const {
    const NMPlayerUpgradeTBL* table = RegistryTable<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL);
    return table ? table->GetUpgradeCardCount(CUR_GRADE(), m_CurrentLevel) : 0;
}

int32_t PlayerCard::GetUpgradeCost() const {
    const NMPlayerUpgradeTBL* table = RegistryTable<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL);
    return table ? table->GetUpgradeCost(CUR_GRADE(), m_CurrentLevel) : 0;
}

void PlayerCard::SetLastLevelUpStatType(int32_t index, uint8_t statType) {
    if (index < 0 || index >= static_cast<int32_t>(m_LastLevelUpStat.size()))
        throw std::out_of_range("PlayerCard: no last level-up stat " + std::to_string(index));
    m_LastLevelUpStat[static_cast<std::size_t>(index)] = statType;
}

bool PlayerCard::IsPossibleAction() const {
    if (m_CurrentLevel != 1 && m_StatChangedCount == 0) return true;
    if (m_RemainSP > 0) return true;
    if (IsUpgradeCard()) return true;
    if (ItemCount(INVEN_ITEM_SORT_TYPE::E_LEVEl_EXP_ADD) >= 1 && m_CurrentLevel != m_MaxLevel) return true;
    return ItemCount(INVEN_ITEM_SORT_TYPE::E_GRADE_EXP_ADD) >= 1 && IsEnabledGradeUp();
}

// ---- hands and identity ----

bool PlayerCard::IS_ACE_PLAYER() const {
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    return account && m_BaseInfo && m_BaseInfo->m_UID == account->m_AceCardUID;
}

bool PlayerCard::IS_LEFTHITTER() const {
    if (IS_ACE_PLAYER()) return IsLeftHitterHand(m_CostumeInfo.m_HandType);
    return m_BaseInfo && IsLeftHitterHand(m_BaseInfo->m_Hand);
}

bool PlayerCard::IS_LEFT_DEFENDER() const { return IsLeftDefenderHand(m_CostumeInfo.m_HandType); }

bool PlayerCard::IS_SWITCH_HITTER() const { return IsSwitchHitterHand(m_CostumeInfo.m_HandType); }

bool PlayerCard::IS_LEFT_PITCHER() const { return m_BaseInfo && IsLeftPitcherHand(m_BaseInfo->m_PitcherHand); }

// ---- ratings ----

int32_t PlayerCard::GetOverAll() const { return IsMainPitcher() ? CalcPitcherOverall() : CalcBatterOverall(); }

int32_t PlayerCard::CalcBatterOverall() const {
    const NM_POSITION_VALUE_DATA* row =
        m_PositionValueTBL ? m_PositionValueTBL->GetData(static_cast<int32_t>(MainPosition())) : nullptr;
    // A weight row without a divisor rates like a missing one (it would divide by zero).
    if (!row || row->m_TotalValue == 0) return 0;
    float sum = 0.0f;
    for (std::size_t i = 0; i < 5; ++i)
        sum += static_cast<float>(GetStat(static_cast<ST>(i))) * static_cast<float>(row->m_ValueList[i]);
    return static_cast<int32_t>(std::ceil(sum / static_cast<float>(row->m_TotalValue)));
}

int32_t PlayerCard::CalcPitcherOverall() const {
    int32_t n = 0;
    int32_t values = 0;
    for (std::size_t i = 0; i < kPitchSlots; ++i) {
        if (!m_PitchingStyleInfo.HasPitch(i)) continue;
        ++n;
        values += m_PitchingStyleInfo.m_Value[i];
    }
    const int32_t control = GetStat(ST::E_CONTROL);
    const float overall =
        static_cast<float>(n - 3) + static_cast<float>(control + values) / static_cast<float>(n + 1);
    return static_cast<int32_t>(std::floor(overall));
}

int32_t PlayerCard::GetOverallByPosition(DEF_POSITION pos, bool bExpend) const {
    const int p = static_cast<int>(pos);
    const int main = static_cast<int>(MainPosition());
    const bool fieldSlot = bExpend && (IsInfield(p) || IsOutfield(p));
    if (!fieldSlot) return p != 0 && p != main ? 0 : CalcBatterOverall();
    if (IsInfield(p) ? !IsInfield(main) : !IsOutfield(main)) return 0;
    const int32_t a = CalcBatterOverall();
    if (p == main) return a;
    return a - a * CardTables::GameRule(SI_GAME_RULE_DEFINE::E_CONDITION_BUFF4) / 100;
}

float PlayerCard::GetBattingStatAvg() const {
    return static_cast<float>(GetStat(ST::E_CONTACT) + GetStat(ST::E_POWER)) * 0.5f;
}

float PlayerCard::GetPitchingStatAvg() const {
    return static_cast<float>(GetStat(ST::E_CONTROL) + GetStat(ST::E_PACE)) * 0.5f;
}

float PlayerCard::GetFieldingStatAvg() const {
    return static_cast<float>(GetStat(ST::E_DEFENSE) + GetStat(ST::E_THROW)) * 0.5f;
}

std::array<NMPLAYER_STAT, 3> PlayerCard::GetSortedTopBatterStat() const {
    std::array<NMPLAYER_STAT, 3> order = {ST::E_CONTACT, ST::E_POWER, ST::E_SPEED};
    std::stable_sort(order.begin(), order.end(), [this](ST a, ST b) { return GetStat(a) > GetStat(b); });
    return order;
}

// ---- pitching values ----

int32_t PlayerCard::PitchBaseID(PITCHER_HAND hand) {
    switch (hand) {
        case PITCHER_HAND::ePH_RP_OVER: return 1010001;
        case PITCHER_HAND::ePH_RP_SIDE: return 1020001;
        case PITCHER_HAND::ePH_RP_UNDER: return 1030001;
        case PITCHER_HAND::ePH_LP_OVER: return 2010001;
        case PITCHER_HAND::ePH_LP_SIDE: return 2020001;
        case PITCHER_HAND::ePH_LP_UNDER: return 2030001;
        default: return 1;
    }
}

int32_t PlayerCard::GetPitchingStat(int32_t pitch) const {
    const std::size_t i = P(pitch);
    return m_PitchingStyleInfo.m_Value[i] + m_PitchLevelStat[i];
}

float PlayerCard::GetPitcherPitchRate(int32_t ballTypeID) const {
    if (ballTypeID < 1) return 0.0f;
    return (m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID) - 60.0f) / 40.0f;
}

int32_t PlayerCard::GetPitcherBallGrade(int32_t ballTypeID) const {
    const float value = m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID);
    int32_t grade = 0;
    for (float limit : {41.0f, 51.0f, 61.0f, 71.0f, 81.0f, 91.0f}) {
        if (value < limit) return grade;
        ++grade;
    }
    return grade;
}

int32_t PlayerCard::GetPitcherSpeedStat() const {
    float v = m_PitchingStyleInfo.CalcPitcherPitchValue(CurrentBallTypeID());
    const int slot = CurrentBallType();
    if (slot == 0 || slot == 6)
        v = v + BBMath::Lerp(CardTables::RuleDefine(SRD::eSRD_FASTBALL_ADD_STAT_MIN),
                             CardTables::RuleDefine(SRD::eSRD_FASTBALL_ADD_STAT_MAX), (v - 60.0f) / 40.0f);
    return RecordRates::Truncate<int32_t>(v);
}

int32_t PlayerCard::GetPitcherControlLevel() const {
    const float c = static_cast<float>(GetStat(ST::E_CONTROL));
    if (CardTables::PitcherRule(SPR::eSPR_PCONTROL_GRADE1) < c) return 1;
    if (CardTables::PitcherRule(SPR::eSPR_PCONTROL_GRADE2) < c) return 2;
    if (CardTables::PitcherRule(SPR::eSPR_PCONTROL_GRADE3) < c) return 3;
    return 4;
}

PITCHER_RELEASE PlayerCard::CalcPitcherRandomRelease() const {
    static constexpr std::array<std::array<SPR, 3>, 4> kRates = {{
        {SPR::eSPR_PCONTROL_GRADE1_PERFECT_RATE, SPR::eSPR_PCONTROL_GRADE1_GOOD_RATE, SPR::eSPR_PCONTROL_GRADE1_NORMAL_RATE},
        {SPR::eSPR_PCONTROL_GRADE2_PERFECT_RATE, SPR::eSPR_PCONTROL_GRADE2_GOOD_RATE, SPR::eSPR_PCONTROL_GRADE2_NORMAL_RATE},
        {SPR::eSPR_PCONTROL_GRADE3_PERFECT_RATE, SPR::eSPR_PCONTROL_GRADE3_GOOD_RATE, SPR::eSPR_PCONTROL_GRADE3_NORMAL_RATE},
        {SPR::eSPR_PCONTROL_GRADE4_PERFECT_RATE, SPR::eSPR_PCONTROL_GRADE4_GOOD_RATE, SPR::eSPR_PCONTROL_GRADE4_NORMAL_RATE},
    }};
    const auto& rows = kRates[static_cast<std::size_t>(GetPitcherControlLevel() - 1)];
    const float a = CardTables::PitcherRule(rows[0]);
    const float b = CardTables::PitcherRule(rows[1]);
    const float c = CardTables::PitcherRule(rows[2]);
    const float r = Random::Range(0.0f, 100.0f);
    if (r < a) return PITCHER_RELEASE::ePR_PERFECT;
    if (r - a < b) return PITCHER_RELEASE::ePR_GOOD;
    if (r - a - b < c) return PITCHER_RELEASE::ePR_NICE;
    return PITCHER_RELEASE::ePR_BAD;
}

float PlayerCard::CalcBallSpeedApplyReleaseTime(PITCHER_RELEASE pitcherRelease) {
    switch (pitcherRelease) {
        case PITCHER_RELEASE::ePR_BAD: return 0.05f;
        case PITCHER_RELEASE::ePR_NICE: return 0.02f;
        case PITCHER_RELEASE::ePR_GOOD: return 0.01f;
        default: return 0.0f;
    }
}

float PlayerCard::CalcBallQualityApplyReleaseTime(PITCHER_RELEASE pitcherRelease) {
    switch (pitcherRelease) {
        case PITCHER_RELEASE::ePR_BAD: return 0.3f;
        case PITCHER_RELEASE::ePR_NICE: return 0.1f;
        case PITCHER_RELEASE::ePR_GOOD: return 0.05f;
        default: return 0.0f;
    }
}

float PlayerCard::CalcBallSpeed(const SIBallData& ballData, PITCHER_RELEASE pitcherRelease, float& fThrowPower) const {
    const float t = Mathf::Clamp01(StatRate(ST::E_PACE));
    float v = Mathf::Lerp(ballData.m_fMinSpeed * 1000.0f, ballData.m_fMaxSpeed * 1000.0f, t);
    v = v - v * CalcBallSpeedApplyReleaseTime(pitcherRelease);
    fThrowPower = v * 300.0f / 160000.0f;
    const float time = 18.3f / (v / 3600.0f);
    const TBAEPlayInfo* play = TINFO::CurrentPlayInfo();
    return play && play->USE_TBE() ? time : time * 4.0f;
}

float PlayerCard::CalcBallQuality(PITCHER_RELEASE pitcherRelease, int32_t ballTypeID) const {
    const float value = std::trunc(m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID));
    const float r = (value - 60.0f) / 40.0f;
    return r - r * CalcBallQualityApplyReleaseTime(pitcherRelease);
}

void PlayerCard::BuildPitcherBallMixData() {
    m_BallmixBallCount = 0;
    const SIBallMixPattenTBL* table = RegistryTable<SIBallMixPattenTBL>(TBL::eTBL_SIBALLMIX_PATTEN_TBL);
    m_PitcherBallMixData = table ? &table->GetBallMix(m_BallmixLevel) : nullptr;
}

int32_t PlayerCard::GetPitchingBallType() {
    if (m_BallmixBallCount >= 7) m_BallmixBallCount = 0;
    int32_t r = Random::Range(1, 101);
    const std::size_t step = m_BallmixBallCount++;
    // Without a pattern the pitch builder falls back on the first pitch.
    if (!m_PitcherBallMixData) return 0;
    const NM_PITCHING_STYLE& style = m_PitchingStyleInfo;
    if (m_PitcherBallMixData->m_Ball[step] == 1) {
        if (style.HasPitch(0) && style.HasPitch(6)) return r < 51 ? 6 : 0;
        return style.HasPitch(6) ? 6 : 0;
    }
    int32_t held = 0;
    for (std::size_t slot : kBreakingSlots)
        if (style.HasPitch(slot)) ++held;
    if (held == 0) return 0;
    const int32_t w = 100 / held;
    for (std::size_t slot : kBreakingSlots) {
        if (!style.HasPitch(slot)) continue;
        if (r <= w) return static_cast<int32_t>(slot);
        r = r - w - 1;
    }
    return 0;
}

int32_t PlayerCard::GetPitchingBallType(E_DCP_BALL_TYPE eBallType) const {
    if (eBallType == E_DCP_BALL_TYPE::eDBT_FASTBALL) return 0;
    for (std::size_t slot : kBreakingSlots)
        if (m_PitchingStyleInfo.HasPitch(slot)) return static_cast<int32_t>(slot);
    return 0;
}

void PlayerCard::SetPracticePitchingStyle(bool bRandomPitch, int32_t pitchType, int32_t pitchValue) {
    if (!IsMainPitcher()) return;
    const int32_t v = pitchValue < 0 ? Random::Range(60, 101) : pitchValue;
    const int32_t base = PitchBaseID(GetPitcherHand());
    if (bRandomPitch) {
        for (std::size_t i = 0; i < kPitchSlots; ++i) {
            m_PitchingStyleInfo.m_Pitch[i] = base + static_cast<int32_t>(i);
            m_PitchingStyleInfo.m_Value[i] = static_cast<int8_t>(v);
        }
        return;
    }
    const std::size_t chosen = P(pitchType);
    for (std::size_t i = 0; i < kPitchSlots; ++i) {
        m_PitchingStyleInfo.m_Pitch[i] = i == chosen ? base + pitchType : 0;
        m_PitchingStyleInfo.m_Value[i] = static_cast<int8_t>(i == chosen ? v : 0);
    }
}

void PlayerCard::SetPitcherAllBallType() {
    for (std::size_t i = 0; i < kPositionSkillSlots; ++i)
        m_PositionSkillList[i] = 3100448u + 7u * static_cast<uint32_t>(i);
}

void PlayerCard::ResetPitchingCount() {
    m_PitchingCount = 0;
    m_PitchFrequencyCount.fill(0);
}

void PlayerCard::AddPitchFrequencyCount(int32_t pitch, uint8_t count) {
    const std::size_t i = P(pitch);
    m_PitchFrequencyCount[i] = static_cast<uint8_t>(m_PitchFrequencyCount[i] + count);
    m_PitchingCount = static_cast<uint8_t>(m_PitchingCount + count);
}

void PlayerCard::AddAutoPitchFrequencyCount(int32_t count) {
    for (int32_t i = 0; i < count; ++i) AddPitchFrequencyCount(GetPitchingBallType(), 1);
}

int32_t PlayerCard::GetPitchFrequencyRate(int32_t pitch) const {
    const std::size_t i = P(pitch);
    int32_t sum = 0;
    for (uint8_t count : m_PitchFrequencyCount) sum += count;
    if (sum == 0) return 0;
    return static_cast<int32_t>(static_cast<float>(m_PitchFrequencyCount[i]) * 100.0f / static_cast<float>(sum));
}

void PlayerCard::ResetPitchAdaptationCount() {
    m_PitchAdaptationCount.fill(0);
    m_PitchAdaptationPrevCount.fill(0);
}

void PlayerCard::AddPitchAdaptationCount(int32_t pitch) {
    const std::size_t i = P(pitch);
    m_PitchAdaptationPrevCount[i] = m_PitchAdaptationCount[i];
    m_PitchAdaptationCount[i] = static_cast<uint8_t>(m_PitchAdaptationCount[i] + 1);
}

void PlayerCard::SetPitchAdaptationCount(int32_t pitch, uint8_t count) {
    const std::size_t i = P(pitch);
    m_PitchAdaptationPrevCount[i] = m_PitchAdaptationCount[i];
    m_PitchAdaptationCount[i] = count;
}

int32_t PlayerCard::GetPitchAdaptationCountRate(int32_t pitch) const {
    return RecordRates::Truncate<int32_t>(GetPitchAdaptRateScale1(pitch) * 100.0f);
}

int32_t PlayerCard::GetPitchAdaptationPrevCountRate(int32_t pitch) const {
    const float rate = static_cast<float>(m_PitchAdaptationPrevCount[P(pitch)]) /
                       CardTables::RuleDefine(SRD::eSRD_PITCHADAPTATION_BALLCOUNT);
    return RecordRates::Truncate<int32_t>(rate * 100.0f);
}

float PlayerCard::GetPitchAdaptRateScale1(int32_t pitch) const {
    return static_cast<float>(m_PitchAdaptationCount[P(pitch)]) /
           CardTables::RuleDefine(SRD::eSRD_PITCHADAPTATION_BALLCOUNT);
}

bool PlayerCard::IsPossibleDefAction(DEFENSE_ACTION_TYPE type) const {
    float min = 0.0f, max = 0.0f;
    switch (type) {
        case DEFENSE_ACTION_TYPE::E_JUMP_CATCH:
        case DEFENSE_ACTION_TYPE::E_SLIDING_CATCH:
            min = CardTables::RuleDefine(SRD::eSRD_CATCH_DEF_ACTION_RATE_MIN);
            max = CardTables::RuleDefine(SRD::eSRD_CATCH_DEF_ACTION_RATE_MAX);
            break;
        case DEFENSE_ACTION_TYPE::E_BACK_THROW:
        case DEFENSE_ACTION_TYPE::E_TURN_THROW:
            min = CardTables::RuleDefine(SRD::eSRD_THROW_DEF_ACTION_RATE_MIN);
            max = CardTables::RuleDefine(SRD::eSRD_THROW_DEF_ACTION_RATE_MAX);
            break;
        default:
            break;
    }
    const float t = (static_cast<float>(GetStat(ST::E_DEFENSE)) - 60.0f) / 20.0f;
    return Mathf::Lerp(min, max, t) > 80.0f;
}

// ---- stamina ----

void PlayerCard::ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE type, int32_t count) {
    if (m_Strength <= 0.0f) return;
    SRD minRow = SRD::eSRD_STR_REDUCE_BYBALL_STATMIN;
    SRD maxRow = SRD::eSRD_STR_REDUCE_BYBALL_STATMAX;
    if (type == PITCHER_REDUCE_STRENGTH_TYPE::E_HOMERUN) {
        minRow = SRD::eSRD_STR_REDUCE_BYHOMERUN_STATMMIN;
        maxRow = SRD::eSRD_STR_REDUCE_BYHOMERUN_STATMAX;
    } else if (type == PITCHER_REDUCE_STRENGTH_TYPE::E_HIT) {
        minRow = SRD::eSRD_STR_REDUCE_BYHIT_STATMIN;
        maxRow = SRD::eSRD_STR_REDUCE_BYHIT_STATMAX;
    } else {
        const int slot = CurrentBallType();
        if (slot != 0 && slot != 6 && slot != 7) {
            minRow = SRD::eSRD_STR_REDUCE_BYCHANGEBALL_STATMIN;
            maxRow = SRD::eSRD_STR_REDUCE_BYCHANGEBALL_STATMAX;
        }
    }
    const float min = CardTables::RuleDefine(minRow);
    const float max = CardTables::RuleDefine(maxRow);
    const float loss = min + (max - min) * StatRate(ST::E_MENTAL);
    m_Strength = m_Strength - loss * static_cast<float>(count);
    if (m_Strength < 0.0f) m_Strength = 0.0f;
}

int32_t PlayerCard::GetSaveStrength() const { return RecordRates::Truncate<int32_t>(m_Strength * 100.0f); }

// ---- skills ----

void PlayerCard::SetSkillInfo(int32_t index, uint32_t abilityID, uint8_t usedPoint) {
    if (index < 0 || index >= kSkillSlots) throw std::out_of_range("PlayerCard: no skill slot " + std::to_string(index));
    const auto i = static_cast<std::size_t>(index);
    m_SkillList[i] = abilityID;
    m_SkillUsedPointList[i] = usedPoint;
    if (abilityID == 0 || !m_AbilityGetTBL) return;
    const SIABILITY_GET_INFO* ability = SIAbilityGetTBL::GetData(abilityID);
    if (!ability) return;
    m_SkillConditionInfo[i] = SIPlayerAbilityTBL::GetData(ability->m_ConditionID);
    m_SkillEffectIDList[i] = ability->m_EffectID;
}

void PlayerCard::AddPositionSkillID(uint32_t skillID, uint8_t usedPoint) {
    for (std::size_t i = 0; i < kPositionSkillSlots; ++i) {
        if (m_PositionSkillList[i] != 0) continue;
        m_PositionSkillList[i] = skillID;
        m_PositionSkillUsedPointList[i] = usedPoint;
        return;
    }
}

bool PlayerCard::IsLearnSkill(uint32_t skillID) const {
    return std::find(m_SkillList.begin(), m_SkillList.end(), skillID) != m_SkillList.end() ||
           std::find(m_PositionSkillList.begin(), m_PositionSkillList.end(), skillID) != m_PositionSkillList.end();
}

bool PlayerCard::IsEmptySkillSlot() const {
    return std::find(m_SkillList.begin(), m_SkillList.end(), 0u) != m_SkillList.end();
}

int32_t PlayerCard::GetLearnSkillCount(bool bSkill) const {
    if (bSkill) return kSkillSlots;
    return static_cast<int32_t>(std::count_if(m_PositionSkillList.begin(), m_PositionSkillList.end(),
                                              [](uint32_t id) { return id != 0; }));
}

int32_t PlayerCard::GetResetSkillCount(bool bSkill) const {
    if (bSkill)
        return static_cast<int32_t>(
            std::count_if(m_SkillList.begin(), m_SkillList.end(), [](uint32_t id) { return id != 0; }));
    return static_cast<int32_t>(std::count_if(m_PositionSkillUsedPointList.begin(), m_PositionSkillUsedPointList.end(),
                                              [](uint8_t points) { return points != 0; }));
}

int32_t PlayerCard::GetUsedSkillPoint(int32_t type) const {
    int32_t sum = 0;
    if (type == 0)
        for (uint8_t points : m_SkillUsedPointList) sum += points;
    else
        for (uint8_t points : m_PositionSkillUsedPointList) sum += points;
    return sum;
}

uint32_t PlayerCard::GetSkillID(bool bSkill, int32_t index) const {
    const int32_t count = bSkill ? kSkillSlots : kPositionSkillSlots;
    if (index < 0 || index >= count) throw std::out_of_range("PlayerCard: no skill entry " + std::to_string(index));
    const auto i = static_cast<std::size_t>(index);
    return bSkill ? m_SkillList[i] : m_PositionSkillList[i];
}

uint8_t PlayerCard::GetCurrentPositionLevel() const {
    for (uint32_t id : m_PositionSkillList) {
        if (id == 0) continue;
        const SIABILITY_GET_INFO* ability = SIAbilityGetTBL::GetData(id);
        if (ability && static_cast<int>(ability->m_SubCategory) + 1 == static_cast<int>(m_DefensePosition))
            return static_cast<uint8_t>(ability->m_Level - 1);
    }
    return 0;
}

void PlayerCard::LevelUpSkill(uint32_t findSkillID, uint32_t setSkillID, uint8_t usedPoint) {
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        if (m_SkillList[static_cast<std::size_t>(i)] == findSkillID) {
            SetSkillInfo(i, setSkillID, usedPoint);
            return;
        }
    }
    for (std::size_t i = 0; i < kPositionSkillSlots; ++i) {
        if (m_PositionSkillList[i] == findSkillID) {
            m_PositionSkillList[i] = setSkillID;
            m_PositionSkillUsedPointList[i] = usedPoint;
            return;
        }
    }
}

void PlayerCard::ClearSkillSlot(int32_t index) {
    const auto i = static_cast<std::size_t>(index);
    m_SkillList[i] = 0;
    m_SkillUsedPointList[i] = 0;
    m_SkillConditionInfo[i] = nullptr;
    m_SkillEffectIDList[i] = 0;
}

void PlayerCard::RemoveSelectSkill(uint32_t skillID) {
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        if (m_SkillList[static_cast<std::size_t>(i)] == skillID) {
            ClearSkillSlot(i);
            return;
        }
    }
    const auto found = std::find(m_PositionSkillList.begin(), m_PositionSkillList.end(), skillID);
    if (found == m_PositionSkillList.end()) return;
    const auto j = static_cast<std::size_t>(found - m_PositionSkillList.begin());
    m_PositionSkillList[j] = 0;
    m_PositionSkillUsedPointList[j] = 0;
    for (std::size_t k = j; k + 1 < kPositionSkillSlots; ++k) {
        m_PositionSkillList[k] = m_PositionSkillList[k + 1];
        m_PositionSkillUsedPointList[k] = m_PositionSkillUsedPointList[k + 1];
        m_PositionSkillList[k + 1] = 0;
        m_PositionSkillUsedPointList[k + 1] = 0;
    }
}

void PlayerCard::RemoveAllSkill(bool bEquipSkill) {
    if (bEquipSkill) {
        for (int32_t i = 0; i < kSkillSlots; ++i) ClearSkillSlot(i);
        return;
    }
    m_PositionSkillList.fill(0);
    m_PositionSkillUsedPointList.fill(0);
}

std::string PlayerCard::GetLearnSkillInfo() const {
    return Format("{0}/{1}", GetResetSkillCount(true), static_cast<int32_t>(kSkillSlots));
}

void PlayerCard::CheckUseSkill(SKILL_CHECK_TIMING_TYPE timingType, int32_t myRole, const PlayerCard* opponentPlayer,
                               PITCHER_RELEASE pRelease) {
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!m_SkillConditionInfo[slot]) {
            m_SkillSuccess[slot] = false;
            continue;
        }
        m_SkillSuccess[slot] = CheckAbilityCondition(timingType, i, myRole, opponentPlayer, pRelease);
        if (!m_SkillSuccess[slot]) continue;
        // An effect aimed at other players is queued on the play state; one aimed at this card is
        // only its success flag. A fired skill whose effect row is missing queues nothing.
        const SIPLAYER_ABILITY_EFFECT* effect = SIPlayerAbilityEffectTBL::GetData(m_SkillEffectIDList[slot]);
        if (!effect || effect->m_TargetType == SKILL_TARGET_TYPE::E_MINE) continue;
        if (TBAEPlayInfo* play = TINFO::CurrentPlayInfo()) play->AddSkillEffect({effect->m_TargetType, m_SkillEffectIDList[slot]});
    }
}

bool PlayerCard::CheckAbilityCondition(SKILL_CHECK_TIMING_TYPE timingType, int32_t skillIndex, int32_t myRole,
                                       const PlayerCard* opponentPlayer, PITCHER_RELEASE pRelease) const {
    if (skillIndex < 0 || skillIndex >= kSkillSlots)
        throw std::out_of_range("PlayerCard: no skill slot " + std::to_string(skillIndex));
    const SIPLAYER_ABILITY* condition = m_SkillConditionInfo[static_cast<std::size_t>(skillIndex)];
    if (!condition || condition->m_TimingType != timingType) return false;

    // Outside a match the play state reads as a fresh one: no counts, no runners, no runs.
    static const TBAEPlayInfo kNoMatch;
    const TBAEPlayInfo* found = TINFO::CurrentPlayInfo();
    const TBAEPlayInfo& play = found ? *found : kNoMatch;
    const TBAETeam* attack = play.ATTACK_TEAM();
    const TBAETeam* defense = play.DEFENSE_TEAM();
    const TBAERunnerManager* runners = attack->ATTACK_RUNNER();
    const int32_t attackScore = attack->TOTAL_SCORE();
    const int32_t defenseScore = defense->TOTAL_SCORE();
    const int32_t inning = play.CURR_INNING();
    const int32_t inningNumber = inning / 2 + 1;
    const int32_t innings = play.MINFO() ? play.MINFO()->m_PlayInningCount : 0;
    const bool leads = myRole > 8 ? attackScore > defenseScore : defenseScore > attackScore;
    const bool scoringChance = runners->IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE) ||
                               runners->IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
    const int32_t release = static_cast<int32_t>(pRelease);

    auto passes = [&](int32_t type, int32_t v) -> bool {
        switch (type) {
            case 1: return myRole == v;
            case 2: {
                if (v < 1 || v > 4) return true;
                if (!opponentPlayer) return false;
                const bool atPitcher = opponentPlayer->DEFENSE_POSITION() == DEF_POSITION::ePDP_PITCHER;
                switch (v) {
                    case 1: return atPitcher && !opponentPlayer->IS_LEFT_PITCHER();
                    case 2: return atPitcher && opponentPlayer->IS_LEFT_PITCHER();
                    case 3: return !atPitcher && !opponentPlayer->IS_LEFTHITTER();
                    default: return !atPitcher && opponentPlayer->IS_LEFTHITTER();
                }
            }
            case 3: return scoringChance;
            case 5: return play.STRIKE_COUNT() == v;
            case 6: return play.BALL_COUNT() == v;
            case 7: return attack->CalcRunnerCountExceptBatter() == v;
            case 10: return inning >= 2 * innings - 1 && inning % 2 == 1 && attackScore <= defenseScore && scoringChance;
            case 11: return leads && inningNumber >= v;
            case 12: return !leads && inningNumber >= v;
            case 14: return m_BattingOrder == v;
            case 15: return runners->IS_ACTIVE_STEALBASE();
            case 16: return myRole >= 10 && myRole <= 12;
            case 17: return myRole >= 6 && myRole <= 8;
            case 18: return myRole > 8;
            case 19: return static_cast<int32_t>(m_DefensePosition) == v;
            case 20:
            case 30: return runners->IsExistRunner(static_cast<RUNNER_TYPE>(v));
            case 21: return release == v;
            case 22: return m_BattingOrder > 2;
            case 23:
                if (v < 1 || v > 3) return true;
                return opponentPlayer && InBattingGroup(opponentPlayer->BATTING_ORDER(), v);
            case 24: return play.USE_TBE();
            case 27: {
                if (myRole != 1) return false;
                switch (v) {
                    case 1: return m_BattingOrder == 5 || m_BattingOrder == 6;
                    case 2: return m_BattingOrder == 7 || m_BattingOrder == 8;
                    case 3: return m_BattingOrder == 9;
                    case 4: return m_BattingOrder == 10;
                    default: return true;
                }
            }
            case 28: return myRole >= 2 && myRole <= 5;
            case 29: return myRole <= 8 && myRole != 1;
            case 31: return release >= v;
            case 32: return play.OUT_COUNT() == v;
            case 33: return InBattingGroup(m_BattingOrder, v);
            default: return true;  // 4, 8, 9, 13, 25, 26 and the types above 33
        }
    };

    for (std::size_t i = 0; i < condition->m_Condition.size(); ++i) {
        const int32_t type = static_cast<int32_t>(condition->m_Condition[i]);
        if (type < 1) continue;
        if (!passes(type, condition->m_ConditionValue[i])) return false;
    }
    return true;
}

}  // namespace ballpark
