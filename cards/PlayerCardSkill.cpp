// PlayerCard: the four equipped skills, their condition checks and their effects on the play.
#include "cards/PlayerCard.h"

#include <algorithm>
#include <stdexcept>

#include "cards/CardPlayState.h"
#include "cards/CardTables.h"
#include "engine/text/Format.h"
#include "foundation/TINFO.h"
#include "tables/SIAbilityGetTBL.h"
#include "tables/SIPlayerAbilityEffectTBL.h"

namespace ballpark {

namespace {

// The play state of no match: no counts, no runners, no runs; effects go nowhere.
class NoPlayState final : public CardPlayState {
public:
    int32_t STRIKE_COUNT() const override { return 0; }
    int32_t BALL_COUNT() const override { return 0; }
    int32_t OUT_COUNT() const override { return 0; }
    int32_t CURR_INNING() const override { return 0; }
    int32_t PlayInningCount() const override { return 0; }
    bool USE_TBE() const override { return false; }
    int32_t AttackScore() const override { return 0; }
    int32_t DefenseScore() const override { return 0; }
    bool IsExistRunner(RUNNER_TYPE) const override { return false; }
    int32_t RunnerCountExceptBatter() const override { return 0; }
    bool IsActiveStealBase() const override { return false; }
    void AddSkillEffect(const USED_SKILL_EFFECT_INFO&) override {}
};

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

// ---- skills ----

void PlayerCard::SetSkillInfo(int32_t index, uint32_t abilityID, uint8_t usedPoint) {
    if (index < 0 || index >= kSkillSlots) throw std::out_of_range("PlayerCard: no skill slot " + std::to_string(index));
    const auto i = static_cast<std::size_t>(index);
    // The ID and points are stored before the lookup, so they stay even if no ability row is
    // found. The condition and effect change only when a row exists; ClearSkillSlot is the method
    // that resets all four fields.
    m_SkillList[i] = abilityID;
    m_SkillUsedPointList[i] = usedPoint;
    if (abilityID == 0 || !m_AbilityGetTBL) return;
    const SIABILITY_GET_INFO* ability = SIAbilityGetTBL::GetData(abilityID);
    if (!ability) return;
    m_SkillConditionInfo[i] = SIPlayerAbilityTBL::GetData(ability->m_ConditionID);
    m_SkillEffectIDList[i] = ability->m_EffectID;
}

void PlayerCard::AddPositionSkillID(uint32_t skillID, uint8_t usedPoint) {
    // Takes the first empty slot. When all are taken the skill is dropped without any sign to the
    // caller, and a skill already in the list is not detected.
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
    // For equipped skills this is the number of slots, filled or not; GetResetSkillCount(true)
    // counts the filled ones.
    if (bSkill) return kSkillSlots;
    return static_cast<int32_t>(std::count_if(m_PositionSkillList.begin(), m_PositionSkillList.end(),
                                              [](uint32_t id) { return id != 0; }));
}

int32_t PlayerCard::GetResetSkillCount(bool bSkill) const {
    if (bSkill)
        return static_cast<int32_t>(
            std::count_if(m_SkillList.begin(), m_SkillList.end(), [](uint32_t id) { return id != 0; }));
    // Position skills count here by points spent, not by ID, so a skill that was added with 0
    // points is left out.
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
        // The ability's subcategory is one lower than the position number it belongs to. The first
        // skill matching m_DefensePosition decides, and its level is returned less one: level 4
        // gives 3, and level 1 gives 0, the same as no match.
        if (ability && static_cast<int>(ability->m_SubCategory) + 1 == static_cast<int>(m_DefensePosition))
            return static_cast<uint8_t>(ability->m_Level - 1);
    }
    return 0;
}

void PlayerCard::LevelUpSkill(uint32_t findSkillID, uint32_t setSkillID, uint8_t usedPoint) {
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        if (m_SkillList[static_cast<std::size_t>(i)] == findSkillID) {
            // Goes through SetSkillInfo so that the condition and effect of the slot follow the
            // new ID. Position skills hold just an ID and points, so they are written directly
            // below.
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

// Does no range check; the callers here pass only indexes below kSkillSlots. The success flag is
// left alone, and the next CheckUseSkill sets it to false because the condition is null.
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
            // An equipped slot is simply left empty and the other skills keep their places, unlike
            // the position list below.
            ClearSkillSlot(i);
            return;
        }
    }
    const auto found = std::find(m_PositionSkillList.begin(), m_PositionSkillList.end(), skillID);
    if (found == m_PositionSkillList.end()) return;
    const auto j = static_cast<std::size_t>(found - m_PositionSkillList.begin());
    m_PositionSkillList[j] = 0;
    m_PositionSkillUsedPointList[j] = 0;
    // Closes the gap so that filled slots stay in front. IDs and points move together: A, B, C, 0
    // without B becomes A, C, 0, 0.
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

// Rechecks all slots on each call, so the success flags describe only the latest timing. A skill
// waiting for another timing is reset to false.
void PlayerCard::CheckUseSkill(SKILL_CHECK_TIMING_TYPE timingType, int32_t myRole, const PlayerCard* opponentPlayer,
                               PITCHER_RELEASE pRelease, CardPlayState* playInfo) {
    for (int32_t i = 0; i < kSkillSlots; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!m_SkillConditionInfo[slot]) {
            m_SkillSuccess[slot] = false;
            continue;
        }
        m_SkillSuccess[slot] = CheckAbilityCondition(timingType, i, myRole, opponentPlayer, pRelease, playInfo);
        if (!m_SkillSuccess[slot]) continue;
        // An effect aimed at other players is queued on the play state; one aimed at this card is
        // only its success flag. A fired skill whose effect row is missing queues nothing.
        const SIPLAYER_ABILITY_EFFECT* effect = SIPlayerAbilityEffectTBL::GetData(m_SkillEffectIDList[slot]);
        if (!effect || effect->m_TargetType == SKILL_TARGET_TYPE::E_MINE) continue;
        // Without a play state the success flag still stands, but the effect is not queued.
        if (playInfo) playInfo->AddSkillEffect({effect->m_TargetType, m_SkillEffectIDList[slot]});
    }
}

// A skill fires only if the timing matches and every filled condition entry passes.
bool PlayerCard::CheckAbilityCondition(SKILL_CHECK_TIMING_TYPE timingType, int32_t skillIndex, int32_t myRole,
                                       const PlayerCard* opponentPlayer, PITCHER_RELEASE pRelease,
                                       const CardPlayState* playInfo) const {
    if (skillIndex < 0 || skillIndex >= kSkillSlots)
        throw std::out_of_range("PlayerCard: no skill slot " + std::to_string(skillIndex));
    const SIPLAYER_ABILITY* condition = m_SkillConditionInfo[static_cast<std::size_t>(skillIndex)];
    if (!condition || condition->m_TimingType != timingType) return false;

    // Without a play state it reads as a fresh one: no counts, no runners, no runs.
    const NoPlayState kNoMatch;
    // With the empty state, count conditions pass for a value of 0, the inning number is 1 and
    // neither side leads, so type 11 fails and type 12 passes for values up to 1.
    const CardPlayState& play = playInfo ? *playInfo : kNoMatch;
    const int32_t attackScore = play.AttackScore();
    const int32_t defenseScore = play.DefenseScore();
    const int32_t inning = play.CURR_INNING();
    // CURR_INNING counts half innings from 0, so 16 and 17 are both in inning 9.
    const int32_t inningNumber = inning / 2 + 1;
    const int32_t innings = play.PlayInningCount();
    // Roles above 8 are on the attacking side, the others on the defending one. A tie is not a
    // lead, so type 12 passes on equal scores.
    const bool leads = myRole > 8 ? attackScore > defenseScore : defenseScore > attackScore;
    const bool scoringChance = play.IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE) || play.IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
    const int32_t release = static_cast<int32_t>(pRelease);

    // Judges one condition of the given type against its value v. It reads the play values
    // gathered above, so all entries of a skill see the same situation.
    auto passes = [&](int32_t type, int32_t v) -> bool {
        switch (type) {
            case 1: return myRole == v;
            case 2: {
                // Values outside 1 to 4 set no restriction and pass even without an opponent,
                // which is why this test comes before the null check.
                if (v < 1 || v > 4) return true;
                if (!opponentPlayer) return false;
                const bool atPitcher = opponentPlayer->DEFENSE_POSITION() == DEF_POSITION::ePDP_PITCHER;
                // Values 1 and 2 want an opposing pitcher who is not left-handed or is; 3 and 4
                // ask the same of an opponent who isn't at the pitcher position. The guard above
                // leaves only 4 for the default.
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
            case 7: return play.RunnerCountExceptBatter() == v;
            // The second half of the last inning or later, with the attack not ahead and a runner
            // on second or third. For 9 innings the limit is 17, so half innings 17, 19 and 21
            // qualify while 18 fails the odd test.
            case 10: return inning >= 2 * innings - 1 && inning % 2 == 1 && attackScore <= defenseScore && scoringChance;
            case 11: return leads && inningNumber >= v;
            case 12: return !leads && inningNumber >= v;
            case 14: return m_BattingOrder == v;
            case 15: return play.IsActiveStealBase();
            case 16: return myRole >= 10 && myRole <= 12;
            case 17: return myRole >= 6 && myRole <= 8;
            case 18: return myRole > 8;
            case 19: return static_cast<int32_t>(m_DefensePosition) == v;
            case 20:
            case 30: return play.IsExistRunner(static_cast<RUNNER_TYPE>(v));
            case 21: return release == v;
            case 22: return m_BattingOrder > 2;
            case 23:
                // As with type 2, an unknown group passes without an opponent, but a known group
                // needs one.
                if (v < 1 || v > 3) return true;
                return opponentPlayer && InBattingGroup(opponentPlayer->BATTING_ORDER(), v);
            case 24: return play.USE_TBE();
            case 27: {
                // Applies to role 1 only; the value then selects a range of this card's own
                // batting order.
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
            // Compares the numeric order of the releases, so it relies on how PITCHER_RELEASE is
            // numbered; type 21 wants an exact match.
            case 31: return release >= v;
            case 32: return play.OUT_COUNT() == v;
            case 33: return InBattingGroup(m_BattingOrder, v);
            default: return true;  // 4, 8, 9, 13, 25, 26 and the types above 33
        }
    };

    for (std::size_t i = 0; i < condition->m_Condition.size(); ++i) {
        const int32_t type = static_cast<int32_t>(condition->m_Condition[i]);
        // Entries below 1 are unused and skipped. A condition row with only such entries passes as
        // soon as its timing matches.
        if (type < 1) continue;
        if (!passes(type, condition->m_ConditionValue[i])) return false;
    }
    return true;
}

}  // namespace ballpark
