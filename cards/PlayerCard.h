#pragma once
// PlayerCard: one player of the user's roster or of any team in a match. It joins the card type's
// table rows (name, grade, main position, eight base stats, hands, pitch repertoire) with the values
// the server keeps for the user's copy (level, experience, grade, skills, line-up place, today's
// condition, stamina) and derives the numbers the game plays with:
// - effective stats: base + level + position stat, at least 60 (GetStat); the other sources
//   (team deck, temp, condition, skill, league, equipment) are reported apart (GetAddStat);
// - ratings and pitching values: overall (batter rounded up, pitcher rounded down), control level,
//   release draw, ball speed and quality, pitch grades, ball-mix patterns, pitch counters;
// - stamina (match strength) and the four equipped skills with their condition checks.
//
// Tables come from the registry R27_GLOBAL::TBL_MANAGER() (or the one given to Initialize); the
// card keeps references to the rows it was built from (rows never change after a load). Rule
// values are read by row at every use. Main thread only.
//
// The sources by concept: PlayerCard.cpp (building and copying, stats, level, grade and experience,
// hands and identity), PlayerCardRating.cpp (overall ratings), PlayerCardPitching.cpp (pitching
// values and stamina) and PlayerCardSkill.cpp (skills).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cards/PLAYER_CONDITION_TYPE.h"
#include "foundation/PartsWearer.h"
#include "engine/enum/Enum.h"
#include "foundation/Engine.h"
#include "foundation/PITCHER_RELEASE.h"
#include "foundation/PlayerTypes.h"
#include "tables/BallMixData.h"
#include "tables/E_DCP_BALL_TYPE.h"
#include "tables/NMPitchingStyleTBL.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIPlayerAbilityTBL.h"
#include "tables/SkillTypes.h"

namespace ballpark {

class CardPlayState;
class TBLManager;
class NMPlayerLookTBL;
class SIPlayerAbilityEffectTBL;
class SIPlayerLevelUpTBL;
class SIPlayerGradeUpTBL;
class SIAbilityGetTBL;
class NMPositionValueTBL;
class SIBallData;

// Where a card sits: an equipped pitcher, an equipped batter, the inventory, or nowhere.
#define ENUM_TYPE PLAYERCARD_SLOT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/PLAYERCARD_SLOT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The cause of a stamina loss.
#define ENUM_TYPE PITCHER_REDUCE_STRENGTH_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/PITCHER_REDUCE_STRENGTH_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The special defensive actions a fielder may attempt.
#define ENUM_TYPE DEFENSE_ACTION_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "cards/DEFENSE_ACTION_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// A stat change of a level-up as the server sends it (the type already lowered by one).
struct LEVELUP_STAT {
    uint8_t m_Type = 0;  // an NMPLAYER_STAT
    uint8_t m_Value = 0;
};

// The server's values of one card, from the account snapshot and shop or pack answers.
class MAKE_PLAYERCARD_INFO {
public:
    MAKE_PLAYERCARD_INFO() = default;

    // Everything but the team key back to the defaults; arrays zeroed, the list emptied.
    void Initialize();
    void Finalize();

    uint8_t m_CardType = 0;
    uint32_t m_CardUID = 0;
    uint32_t m_TblCardID = 0;
    uint32_t m_TeamDBKey = 0;
    uint32_t m_teamID = 0;
    uint8_t m_Level = 1;
    uint16_t m_CardCount = 0;
    uint32_t m_CardExp = 0;
    uint8_t m_Grade = 1;
    uint32_t m_GradeExp = 0;
    std::array<uint32_t, 4> m_SkillUID{};
    std::array<uint8_t, 4> m_SkillUsedPoint{};
    std::array<uint32_t, 8> m_PositionSkillUID{};
    std::array<uint8_t, 8> m_PositionSkillUsedPoint{};
    uint16_t m_RemainAP = 0;  // skill points left
    uint16_t m_StatChangeCount = 0;
    uint8_t m_BattingOrder = 0;
    uint8_t m_DefPosition = 0;
    uint8_t m_Stamina = 100;
    uint8_t m_Condition = 0;
    double m_dfBData = 0.0;
    std::array<uint8_t, 2> m_LastStatType{};
    std::vector<LEVELUP_STAT> m_LevelUpStatList;
    uint8_t m_RestCount = 0;
};

// A fired skill effect aimed at other players, queued on the match's play state.
struct USED_SKILL_EFFECT_INFO {
    SKILL_TARGET_TYPE m_TargetType = SKILL_TARGET_TYPE::E_MINE;
    uint32_t m_SkillEffectID = 0;
};

class PlayerCard {
public:
    static constexpr int kStatCount = 8;
    static constexpr int kSkillSlots = 4;
    static constexpr int kPositionSkillSlots = 8;
    static constexpr int kPitchSlots = 8;
    static constexpr int kStatFloor = 60;
    static constexpr uint8_t kLastLevel = 60;
    static constexpr uint8_t kLastGrade = 7;

    using StatArray = std::array<int32_t, kStatCount>;

    PlayerCard() = default;
    virtual ~PlayerCard() = default;

    // ---- building and copying ----
    // The table side of card type cardID from the registry (or from the tables given); false when
    // the base row, the look row or (a pitcher) the pitching style is missing.
    bool Initialize(uint32_t cardID);
    bool Initialize(uint32_t cardID, const TBLManager* tables);
    // Initialize with the info's table id, then the server values.
    bool InitializePlayerCard(const MAKE_PLAYERCARD_INFO& makeCardInfo);
    // Initialize with card's table id, then copies card's values (not the daily-pick flag).
    void CopyTo(const PlayerCard& card);
    // Another card type for the card: its base row, then ApplyLevelStat.
    void ChangeCard(uint32_t changeCardTblID);
    // Ends the card: arrays zeroed, skills and rows dropped.
    void Destory();
    // Drops the base row, the pitching style, the skill-effect table and the ball-mix pattern.
    void Clear();

    // ---- effective stats and rates (a type outside 0-7 throws std::out_of_range) ----
    int32_t GetStat(NMPLAYER_STAT type) const;
    int32_t GetAddStat(NMPLAYER_STAT type) const;
    int32_t GetBaseStat(NMPLAYER_STAT type) const;
    float GetPhysicsStatRate(NMPLAYER_STAT type) const;
    float GetStat2Rate(NMPLAYER_STAT type, float min, float max) const;
    float GetStat2Rate(NMPLAYER_STAT type, int32_t compareStat, float min, float max) const;
    static float GetStat2Rate(float fStat) { return (fStat - 60.0f) / 40.0f; }

    // ---- stat sources ----
    void SetLevelStat(NMPLAYER_STAT type, int32_t value) { m_LevelStat[S(type)] = value; }
    void AddLevelStat(NMPLAYER_STAT type, int32_t value) { m_LevelStat[S(type)] += value; }
    int32_t GetLevelStat(NMPLAYER_STAT type) const { return m_LevelStat[S(type)]; }
    void ResetLevelStat() { m_LevelStat.fill(0); }
    void SetTeamDeckStat(NMPLAYER_STAT type, int32_t value) { m_TeamDeckStat[S(type)] = value; }
    int32_t GetTeamDeckStat(NMPLAYER_STAT type) const { return m_TeamDeckStat[S(type)]; }
    void AddTempStat(NMPLAYER_STAT type, int32_t value) { m_TempStat[S(type)] += value; }
    int32_t GetTempStat(NMPLAYER_STAT type) const { return m_TempStat[S(type)]; }
    void ClearTempStat() { m_TempStat.fill(0); }
    int32_t GetCondtionStat(NMPLAYER_STAT type) const { return m_ConditionStat[S(type)]; }
    int32_t CONDITION_STAT(NMPLAYER_STAT stat) const { return GetCondtionStat(stat); }
    // E_DEFAULT adds the value; E_PERCENT adds value x (base + level stat).
    void AddSkillStat(NMPLAYER_STAT type, VALUE_UP_TYPE valueType, int32_t value);
    int32_t GetSkillStat(NMPLAYER_STAT type) const { return m_SkillStat[S(type)]; }
    void ResetSkillStatAll() { m_SkillStat.fill(0); }
    int32_t GetStatUpStat(NMPLAYER_STAT type) const { return m_LeagueStat[S(type)]; }
    void AddEquipItemStat(NMPLAYER_STAT type, int32_t value) { m_EquipItemStat[S(type)] += value; }
    int32_t GetEquipItemStat(NMPLAYER_STAT type) const { return m_EquipItemStat[S(type)]; }
    bool IsAddStat(NMPLAYER_STAT type) const { return m_EquipItemStat[S(type)] > 0; }
    void CalcEquipItemStat() {}
    void SetPositionStat(NMPLAYER_STAT type, int32_t value) { m_PositionStat[S(type)] = value; }
    int32_t GetPositionStat(NMPLAYER_STAT type) const { return m_PositionStat[S(type)]; }

    // ---- stat maintenance ----
    // Growth by level from the enchant row of the card type (nothing without a row).
    void ApplyLevelStat();
    // The condition stats of a condition from base + level stat s: worst -(s x rule 65 / 100), bad
    // -(s x rule 64 / 100), normal 0, good s x rule 62 / 100, best s x rule 61 / 100 (game rules,
    // integer arithmetic); any other type leaves each at s.
    void ApplyCondition(PLAYER_CONDITION_TYPE type);
    // ApplyCondition with today's condition and full stamina.
    void RefreshPlayerData();
    // The penalty of playing a field position off the main position (rule 64 percent).
    void ApplyPositionStat();
    // Practice: base + level stat of type becomes value (a pace drawn from 60 to 100 with bRandomValue).
    void SetCalcLevelStat(NMPLAYER_STAT type, int32_t value, bool bRandomValue);

    // ---- level, grade and experience ----
    uint8_t CUR_LEVEL() const { return m_CurrentLevel; }
    void CUR_LEVEL(uint8_t value) {
        m_PrevLevel = m_CurrentLevel;
        m_CurrentLevel = value;
    }
    // The card type's grade (the base row's), whatever grade-ups stored.
    uint8_t CUR_GRADE() const { return m_BaseInfo ? m_BaseInfo->m_Grade : 0; }
    void CUR_GRADE(uint8_t value) {
        m_PrevGrade = m_CurrentGrade;
        m_CurrentGrade = value;
    }
    uint32_t EXP() const { return m_Exp; }
    void EXP(uint32_t value) {
        m_PrevExp = m_Exp;
        m_Exp = value;
    }
    uint32_t GRADE_EXP() const { return m_GradeExp; }
    void GRADE_EXP(uint32_t value) {
        m_PrevGradeExp = m_GradeExp;
        m_GradeExp = value;
    }
    uint8_t MAX_LEVEL() const { return m_MaxLevel; }
    void MAX_LEVEL(uint8_t value) { m_MaxLevel = value; }
    void RefreshLevelMax();
    bool IsLevelUp() const { return m_PrevLevel < m_CurrentLevel; }
    bool IsEnabledLevelUp() const { return m_CurrentLevel != m_MaxLevel; }
    bool IsLastLevelup() const { return m_CurrentLevel + 1 == m_MaxLevel; }
    bool IsEnabledGradeUp() const;
    bool IsUpgradeCard() const;
    float GetExpRate() const;
    float GetGradeExpRate() const;
    float GetPrevExpRate() const;
    float GetPrevGradeExpRate() const;
    float GetPredictGradeExpRate(uint32_t addExp) const;
    int32_t GetMaxExp() const;
    int32_t GetNextMaxExp() const;
    uint32_t GetGradeMaxExp() const;
    uint32_t GetNextGradeMaxExp() const;
    int32_t GetUpgradeCardCount() const;
    int32_t GetUpgradeCost() const;
    void SetLastLevelUpStatType(int32_t index, uint8_t statType);
    bool IsLastLevelUpStat(uint8_t statType) const { return m_LastLevelUpStat[0] == statType; }
    // Some growth action is open for the card.
    bool IsPossibleAction() const;

    // ---- hands and identity ----
    bool IS_ACE_PLAYER() const;
    bool IsCustomizingCard() const { return IS_ACE_PLAYER(); }
    bool IS_LEFTHITTER() const;
    bool IS_LEFT_DEFENDER() const;
    bool IS_SWITCH_HITTER() const;
    bool IS_LEFT_PITCHER() const;
    PITCHER_HAND GetPitcherHand() const { return m_BaseInfo ? m_BaseInfo->m_PitcherHand : PITCHER_HAND::ePH_RP_OVER; }
    const std::string& GetPlayerName() const { return m_CostumeInfo.m_PlayerName; }
    uint32_t TBL_CARD_ID() const { return m_BaseInfo ? m_BaseInfo->m_UID : 0; }
    // The card type's main position (ePDP_NONE without a base row).
    DEF_POSITION MainPosition() const { return m_BaseInfo ? m_BaseInfo->m_MainPosition : DEF_POSITION::ePDP_NONE; }
    bool IsMainPitcher() const { return MainPosition() == DEF_POSITION::ePDP_PITCHER; }

    // ---- ratings and pitching values ----
    int32_t GetOverAll() const;
    int32_t CalcBatterOverall() const;
    int32_t CalcPitcherOverall() const;
    int32_t GetOverallByPosition(DEF_POSITION pos, bool bExpend) const;
    float GetBattingStatAvg() const;
    float GetPitchingStatAvg() const;
    float GetFieldingStatAvg() const;
    std::array<NMPLAYER_STAT, 3> GetSortedTopBatterStat() const;
    int32_t GetPitchingStat(int32_t pitch) const;
    float GetPitcherPitchRate(int32_t ballTypeID) const;
    int32_t GetPitcherBallGrade(int32_t ballTypeID) const;
    // The speed stat of a pitch (its slot and type id): the pitch's value, plus the fastball bonus
    // for the four-seam and two-seam slots (0 and 6).
    int32_t GetPitcherSpeedStat(int32_t ballType, int32_t ballTypeID) const;
    int32_t GetPitcherControlLevel() const;
    PITCHER_RELEASE CalcPitcherRandomRelease() const;
    // The pitch's flight time at the card's pace (four times as long outside the timeline engine).
    float CalcBallSpeed(const SIBallData& ballData, PITCHER_RELEASE pitcherRelease, float& fThrowPower,
                        bool bUseTBEEngine) const;
    static float CalcBallSpeedApplyReleaseTime(PITCHER_RELEASE pitcherRelease);
    float CalcBallQuality(PITCHER_RELEASE pitcherRelease, int32_t ballTypeID) const;
    static float CalcBallQualityApplyReleaseTime(PITCHER_RELEASE pitcherRelease);
    float CalcBallSpeedApplyStrengthValue() const { return 0.0f; }
    float CalcBallQualityApplyStrengthValue() const { return 0.0f; }
    void SetPitcherBallMixLevel(uint8_t level) { m_BallmixLevel = level; }
    void BuildPitcherBallMixData();
    int32_t GetPitchingBallType();
    int32_t GetPitchingBallType(E_DCP_BALL_TYPE eBallType) const;
    void SetPracticePitchingStyle(bool bRandomPitch, int32_t pitchType, int32_t pitchValue);
    void SetPitcherAllBallType();
    void ResetPitchingCount();
    void AddPitchFrequencyCount(int32_t pitch, uint8_t count);
    void AddAutoPitchFrequencyCount(int32_t count);
    void SetPitchFrequencyCount(int32_t pitch, uint8_t count) { m_PitchFrequencyCount[P(pitch)] = count; }
    uint8_t GetPitchFrequencyCount(int32_t pitch) const { return m_PitchFrequencyCount[P(pitch)]; }
    int32_t GetPitchFrequencyRate(int32_t pitch) const;
    void ResetPitchAdaptationCount();
    void AddPitchAdaptationCount(int32_t pitch);
    void SetPitchAdaptationCount(int32_t pitch, uint8_t count);
    uint8_t GetPitchAdaptationCount(int32_t pitch) const { return m_PitchAdaptationCount[P(pitch)]; }
    int32_t GetPitchAdaptationCountRate(int32_t pitch) const;
    int32_t GetPitchAdaptationPrevCountRate(int32_t pitch) const;
    float GetPitchAdaptRateScale1(int32_t pitch) const;
    bool IsPossibleDefAction(DEFENSE_ACTION_TYPE type) const;
    // The first pitch id of a pitcher hand (pitch id = base + slot).
    static int32_t PitchBaseID(PITCHER_HAND hand);

    // ---- stamina ----
    // The stamina lost to count home runs, hits or pitches; a pitch (E_BALL) of a breaking-ball slot
    // (any but 0, 6 and 7) costs the change-ball rate. ballType is the pitch's slot.
    void ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE type, int32_t count, int32_t ballType);
    void ResetStrengthFull() { m_Strength = 100.0f; }
    void ResetUserLeagueStrength() { m_Strength = 100.0f; }
    int32_t GetSaveStrength() const;
    void SetSaveStrength(int32_t strength) { m_Strength = static_cast<float>(strength) * 0.01f; }
    // The match stamina as a whole percentage (0 to 100, truncated): what the in-match pitcher's
    // speed, quality and release terms and the pitcher-change rules read, so a tired pitcher throws
    // slower, flatter pitches and is relieved.
    uint8_t GetRemainStrength() const { return StrengthRate(); }
    uint8_t GetCurrentStrengthRate() const { return StrengthRate(); }
    void SetRemainStrength(uint8_t value) { m_RemainStrength = value; }
    float STRENGTH() const { return m_Strength; }

    // ---- skills ----
    void SetSkillInfo(int32_t index, uint32_t abilityID, uint8_t usedPoint);
    void AddPositionSkillID(uint32_t skillID, uint8_t usedPoint);
    bool IsLearnSkill(uint32_t skillID) const;
    bool IsEmptySkillSlot() const;
    int32_t GetLearnSkillCount(bool bSkill) const;
    int32_t GetResetSkillCount(bool bSkill) const;
    int32_t GetUsedSkillPoint(int32_t type) const;
    uint32_t GetSkillID(bool bSkill, int32_t index) const;
    uint8_t GetCurrentPositionLevel() const;
    void LevelUpSkill(uint32_t findSkillID, uint32_t setSkillID, uint8_t usedPoint);
    void RemoveSelectSkill(uint32_t skillID);
    void RemoveAllSkill(bool bEquipSkill);
    std::string GetLearnSkillInfo() const;
    // The skills' conditions checked against the play state (none: a fresh one, with no counts,
    // runners or runs); the effects of the skills that fire on others are queued on it.
    void CheckUseSkill(SKILL_CHECK_TIMING_TYPE timingType, int32_t myRole, const PlayerCard* opponentPlayer,
                       PITCHER_RELEASE pRelease, CardPlayState* playInfo);
    bool CheckAbilityCondition(SKILL_CHECK_TIMING_TYPE timingType, int32_t skillIndex, int32_t myRole,
                               const PlayerCard* opponentPlayer, PITCHER_RELEASE pRelease,
                               const CardPlayState* playInfo) const;
    void ApplySkillEffect(uint32_t /*effectID*/) {}

    // ---- plain properties ----
    uint32_t UNIQUE_ID() const { return m_UniqueID; }
    void UNIQUE_ID(uint32_t value) { m_UniqueID = value; }
    uint32_t TEAM_DBKEY() const { return m_TeamDBKey; }
    void TEAM_DBKEY(uint32_t value) { m_TeamDBKey = value; }
    uint32_t TEAM_ID() const { return m_TeamID; }
    void TEAM_ID(uint32_t value) { m_TeamID = value; }
    PLAYERCARD_SLOT_TYPE CARD_TYPE() const { return m_CardType; }
    void CARD_TYPE(PLAYERCARD_SLOT_TYPE value) { m_CardType = value; }
    uint16_t CARD_COUNT() const { return m_Count; }
    void CARD_COUNT(uint16_t value) { m_Count = value; }
    int32_t BATTING_ORDER() const { return m_BattingOrder; }
    void BATTING_ORDER(int32_t value) { m_BattingOrder = value; }
    int32_t SLOT_INDEX() const { return m_SlotIndex; }
    void SLOT_INDEX(int32_t value) { m_SlotIndex = value; }
    uint32_t UNIFORM_ID() const { return m_UniformID; }
    void UNIFORM_ID(uint32_t value) { m_UniformID = value; }
    DEF_POSITION DEFENSE_POSITION() const { return m_DefensePosition; }
    void DEFENSE_POSITION(DEF_POSITION value) { m_DefensePosition = value; }
    bool IS_PINCH_HITTER() const { return m_PinchHitter; }
    void IS_PINCH_HITTER(bool value) { m_PinchHitter = value; }
    PLAYER_CONDITION_TYPE TODAY_CONDITION_TYPE() const { return m_TodayCondition; }
    void TODAY_CONDITION_TYPE(PLAYER_CONDITION_TYPE value) { m_TodayCondition = value; }
    uint8_t REST_COUNT() const { return m_RestCount; }
    void REST_COUNT(uint8_t value) { m_RestCount = value; }
    uint16_t REMAIN_SP() const { return m_RemainSP; }
    void REMAIN_SP(uint16_t value) { m_RemainSP = value; }
    uint16_t STAT_CHANGED_COUNT() const { return m_StatChangedCount; }
    void STAT_CHANGED_COUNT(uint16_t value) { m_StatChangedCount = value; }
    uint8_t PITCHING_COUNT() const { return m_PitchingCount; }
    void PITCHING_COUNT(uint8_t value) { m_PitchingCount = value; }
    const std::array<uint8_t, 2>& LAST_LEVELUP_STAT_TYPE() const { return m_LastLevelUpStat; }
    // The card's base row; none before a successful initialisation.
    const NM_PLAYER_CARD_BASE* BASE_INFO() const { return m_BaseInfo.get(); }
    // The card's look row; none before a successful initialisation.
    const NM_PLAYER_LOOK* LOOK_INFO() const { return m_LookInfo; }
    // The card's own look.
    PlayerCostumeData* COSTUME_INFO() { return &m_CostumeInfo; }
    const PlayerCostumeData* COSTUME_INFO() const { return &m_CostumeInfo; }
    // What the part-list builders read of the card; borrows the card's look.
    PartsWearer PARTS_WEARER() const;
    // The card's own copy of its pitching style (empty slots for a card that is not a pitcher).
    const NM_PITCHING_STYLE& PITCHING_STYLE() const { return m_PitchingStyleInfo; }
    NM_PITCHING_STYLE& PITCHING_STYLE() { return m_PitchingStyleInfo; }
    uint8_t BALL_COURSE_ID() const { return m_BallCourseID; }
    void BALL_COURSE_ID(uint8_t value) { m_BallCourseID = value; }
    // The current ball-mix pattern, or none.
    const BallMixData* BALLMIX_DATA() const { return m_PitcherBallMixData; }
    uint8_t BALLMIX_LEVEL() const { return m_BallmixLevel; }
    uint8_t BALLMIX_BALL_COUNT() const { return m_BallmixBallCount; }
    const std::array<uint32_t, kSkillSlots>& SKILL_LIST() const { return m_SkillList; }
    const std::array<uint8_t, kSkillSlots>& SKILL_USEDPOINT_LIST() const { return m_SkillUsedPointList; }
    const std::array<uint32_t, kPositionSkillSlots>& POSITION_SKILL_LIST() const { return m_PositionSkillList; }
    const std::array<uint8_t, kPositionSkillSlots>& POSITION_SKILL_USEDPOINT_LIST() const {
        return m_PositionSkillUsedPointList;
    }
    const std::array<const SIPLAYER_ABILITY*, kSkillSlots>& SKILL_CONDITION_INFO() const { return m_SkillConditionInfo; }
    const std::array<bool, kSkillSlots>& SKILL_SUCCESS_INFO() const { return m_SkillSuccess; }
    const std::array<uint32_t, kSkillSlots>& SKILL_EFFECT_ID_LIST() const { return m_SkillEffectIDList; }
    uint8_t PITCHER_START_INNING() const { return m_PitcherStartInning; }
    void PITCHER_START_INNING(uint8_t value) { m_PitcherStartInning = value; }
    uint8_t PITCHER_END_INNING() const { return m_PitcherEndInning; }
    void PITCHER_END_INNING(uint8_t value) { m_PitcherEndInning = value; }
    uint8_t PITCHER_SAVE_CONDITION_OUT_COUNT() const { return m_PitcherSaveConditionOutCount; }
    void PITCHER_SAVE_CONDITION_OUT_COUNT(uint8_t value) { m_PitcherSaveConditionOutCount = value; }
    uint32_t OPPONENT_PITCHER_TBLID() const { return m_OpponentPitcherUID; }
    void OPPONENT_PITCHER_TBLID(uint32_t value) { m_OpponentPitcherUID = value; }
    bool IS_PICK() const { return m_IsPick; }
    void IS_PICK(bool value) { m_IsPick = value; }
    uint8_t REMAIN_STRENGTH() const { return m_RemainStrength; }

    // Cards made with their identity and base row directly (tests and tools without tables).
    void SetCardData(uint32_t uniqueID, uint32_t teamDBKey, std::shared_ptr<const NM_PLAYER_CARD_BASE> baseInfo) {
        m_UniqueID = uniqueID;
        m_TeamDBKey = teamDBKey;
        m_BaseInfo = std::move(baseInfo);
    }

private:
    static std::size_t S(NMPLAYER_STAT type);
    static std::size_t P(int32_t pitch);
    // The effective stat as a rate: (stat - 60) / 40.
    float StatRate(NMPLAYER_STAT type) const { return (static_cast<float>(GetStat(type)) - 60.0f) / 40.0f; }
    int32_t BaseLevel(std::size_t i) const;
    // The costume defaults of the card type from its base and look rows.
    void DefaultCostume(const NM_PLAYER_CARD_BASE& base, const NM_PLAYER_LOOK& look);
    void ClearSkillSlot(int32_t index);
    uint8_t StrengthRate() const;

public:
    uint32_t m_UniqueID = 0;
    uint32_t m_TeamDBKey = 0;
    uint32_t m_TeamID = 0;
    PLAYERCARD_SLOT_TYPE m_CardType = PLAYERCARD_SLOT_TYPE::ePCT_NONE;
    uint16_t m_Count = 0;
    int32_t m_BattingOrder = 0;
    uint8_t m_PrevLevel = 1;
    uint8_t m_CurrentLevel = 1;
    uint8_t m_MaxLevel = 1;
    uint8_t m_CurrentGrade = 1;
    uint8_t m_PrevGrade = 1;
    uint32_t m_UniformID = 0;
    int32_t m_SlotIndex = -1;
    uint32_t m_Exp = 0;
    uint32_t m_PrevExp = 0;
    uint32_t m_GradeExp = 0;
    uint32_t m_PrevGradeExp = 0;
    float m_Strength = 0.0f;
    uint8_t m_RemainStrength = 0;
    uint8_t m_PitchingCount = 0;
    std::array<uint32_t, kSkillSlots> m_SkillList{};
    std::array<uint8_t, kSkillSlots> m_SkillUsedPointList{};
    std::array<uint32_t, kPositionSkillSlots> m_PositionSkillList{};
    std::array<uint8_t, kPositionSkillSlots> m_PositionSkillUsedPointList{};
    uint16_t m_RemainSP = 0;
    uint16_t m_StatChangedCount = 0;
    std::array<uint8_t, 2> m_LastLevelUpStat{};
    uint8_t m_RestCount = 0;
    bool m_PinchHitter = false;
    bool m_IsPick = false;
    DEF_POSITION m_DefensePosition = DEF_POSITION::ePDP_NONE;
    PLAYER_CONDITION_TYPE m_TodayCondition = PLAYER_CONDITION_TYPE::E_NORMAL;
    StatArray m_LevelStat{};
    StatArray m_TeamDeckStat{};
    StatArray m_TempStat{};
    StatArray m_ConditionStat{};
    StatArray m_SkillStat{};
    StatArray m_LeagueStat{};
    StatArray m_EquipItemStat{};
    StatArray m_PositionStat{};
    std::array<int32_t, kPitchSlots> m_PitchLevelStat{};
    std::array<uint8_t, kPitchSlots> m_PitchFrequencyCount{};
    std::array<uint8_t, kPitchSlots> m_PitchAdaptationCount{};
    std::array<uint8_t, kPitchSlots> m_PitchAdaptationPrevCount{};
    std::array<const SIPLAYER_ABILITY*, kSkillSlots> m_SkillConditionInfo{};
    std::array<uint32_t, kSkillSlots> m_SkillEffectIDList{};
    std::array<bool, kSkillSlots> m_SkillSuccess{};
    uint8_t m_BallCourseID = 0;
    uint8_t m_BallmixLevel = 0;
    uint8_t m_BallmixBallCount = 0;
    uint8_t m_PitcherStartInning = 0;
    uint8_t m_PitcherEndInning = 0;
    uint8_t m_PitcherSaveConditionOutCount = 0;
    uint32_t m_OpponentPitcherUID = 0;
    // The table rows (shared, owned by their tables) and the card's own copies.
    std::shared_ptr<const NM_PLAYER_CARD_BASE> m_BaseInfo;
    const NM_PLAYER_LOOK* m_LookInfo = nullptr;
    NM_PITCHING_STYLE m_PitchingStyleInfo;
    PlayerCostumeData m_CostumeInfo;
    const BallMixData* m_PitcherBallMixData = nullptr;
    const NMPlayerLookTBL* m_PlayerLookTBL = nullptr;
    const SIPlayerAbilityEffectTBL* m_SkillEffectTBL = nullptr;
    const SIPlayerLevelUpTBL* m_PlayerLevelUpTBL = nullptr;
    const SIPlayerGradeUpTBL* m_PlayerGradeUpTBL = nullptr;
    const SIAbilityGetTBL* m_AbilityGetTBL = nullptr;
    const NMPositionValueTBL* m_PositionValueTBL = nullptr;
};

}  // namespace ballpark
