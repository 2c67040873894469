// PlayerCard: the pitching values (control level, release draw, ball speed and quality, pitch grades,
// ball-mix patterns, pitch counters) and the stamina.
#include "cards/PlayerCard.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "cards/CardTables.h"
#include "cards/RecordRates.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "tables/SIBallDataTBL.h"
#include "tables/SIBallMixPattenTBL.h"

namespace ballpark {

namespace {

using ST = NMPLAYER_STAT;
using SRD = SI_RULE_DEFINE;
using SPR = SIPITCHER_RULE;

// The breaking-ball slots in the order the draws visit them.
constexpr std::array<std::size_t, 6> kBreakingSlots = {1, 2, 3, 4, 5, 7};

}  // namespace

// ---- pitching values ----

int32_t PlayerCard::PitchBaseID(PITCHER_HAND hand) {
    // SetPracticePitchingStyle adds the slot number to this base, so slot 3 of an ePH_RP_OVER
    // pitcher gets ID 1010004. A hand that is not listed starts from 1.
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

// Maps a pitch value of 60 to 0 and 100 to 1, so 80 gives 0.5. Nothing is clamped: values below 60
// give a negative rate and values above 100 exceed 1. IDs below 1 are answered with 0 before any
// lookup.
float PlayerCard::GetPitcherPitchRate(int32_t ballTypeID) const {
    if (ballTypeID < 1) return 0.0f;
    return (m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID) - 60.0f) / 40.0f;
}

int32_t PlayerCard::GetPitcherBallGrade(int32_t ballTypeID) const {
    const float value = m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID);
    int32_t grade = 0;
    // Counts how many limits the value has reached, giving 0 to 6. A value of 75 passes 41, 51, 61
    // and 71 and stops at 81, so its grade is 4. A value equal to a limit already belongs to the
    // higher grade.
    for (float limit : {41.0f, 51.0f, 61.0f, 71.0f, 81.0f, 91.0f}) {
        if (value < limit) return grade;
        ++grade;
    }
    return grade;
}

int32_t PlayerCard::GetPitcherSpeedStat(int32_t ballType, int32_t ballTypeID) const {
    float v = m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID);
    // Slots 0 and 6 are the fastball slots, the same pair GetPitchingBallType draws from. Their
    // bonus runs from the MIN rule at value 60 to the MAX rule at 100 and is extrapolated outside
    // that span.
    if (ballType == 0 || ballType == 6)
        v = v + Mathf::LerpUnclamped(CardTables::RuleDefine(SRD::eSRD_FASTBALL_ADD_STAT_MIN),
                             CardTables::RuleDefine(SRD::eSRD_FASTBALL_ADD_STAT_MAX), (v - 60.0f) / 40.0f);
    return RecordRates::Truncate<int32_t>(v);
}

// Level 1 is the best and 4 the fallback. The comparisons are strict, so a control equal to a
// threshold drops to the next test. The thresholds have to descend from GRADE1 to GRADE3, or the
// later levels can't be reached.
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
    // The control level is 1 to 4, so subtracting 1 always gives a valid row.
    const auto& rows = kRates[static_cast<std::size_t>(GetPitcherControlLevel() - 1)];
    const float a = CardTables::PitcherRule(rows[0]);
    const float b = CardTables::PitcherRule(rows[1]);
    const float c = CardTables::PitcherRule(rows[2]);
    const float r = Random::Range(0.0f, 100.0f);
    // The three rates are widths laid end to end, not cumulative limits, and whatever they leave
    // of the 100 is a BAD release. With rates 20, 30 and 40, a draw of 45 is GOOD because 45 - 20
    // is below 30, and a draw of 95 is BAD because 95 - 50 is not below 40.
    if (r < a) return PITCHER_RELEASE::ePR_PERFECT;
    if (r - a < b) return PITCHER_RELEASE::ePR_GOOD;
    if (r - a - b < c) return PITCHER_RELEASE::ePR_NICE;
    return PITCHER_RELEASE::ePR_BAD;
}

// Gives the fraction of the speed that the release costs, not a time. A PERFECT release takes the
// default branch and costs nothing.
float PlayerCard::CalcBallSpeedApplyReleaseTime(PITCHER_RELEASE pitcherRelease) {
    switch (pitcherRelease) {
        case PITCHER_RELEASE::ePR_BAD: return 0.05f;
        case PITCHER_RELEASE::ePR_NICE: return 0.02f;
        case PITCHER_RELEASE::ePR_GOOD: return 0.01f;
        default: return 0.0f;
    }
}

// The counterpart for quality, with larger fractions: a BAD release takes 30 percent of the
// quality but only 5 percent of the speed.
float PlayerCard::CalcBallQualityApplyReleaseTime(PITCHER_RELEASE pitcherRelease) {
    switch (pitcherRelease) {
        case PITCHER_RELEASE::ePR_BAD: return 0.3f;
        case PITCHER_RELEASE::ePR_NICE: return 0.1f;
        case PITCHER_RELEASE::ePR_GOOD: return 0.05f;
        default: return 0.0f;
    }
}

// Returns the flight time rather than the speed, so a faster ball gives a smaller result. The
// throw power goes out through fThrowPower and is written on every call.
float PlayerCard::CalcBallSpeed(const SIBallData& ballData, PITCHER_RELEASE pitcherRelease, float& fThrowPower,
                                bool bUseTBEEngine) const {
    // The clamp keeps the speed between the minimum and maximum of the ball row, whatever the pace
    // rate is.
    const float t = Mathf::Clamp01(StatRate(ST::E_PACE));
    float v = Mathf::Lerp(ballData.m_fMinSpeed * 1000.0f, ballData.m_fMaxSpeed * 1000.0f, t);
    v = v - v * CalcBallSpeedApplyReleaseTime(pitcherRelease);
    // Taken after the release loss, so a poor release also weakens the throw. A v of 144000 gives
    // a power of 270.
    fThrowPower = v * 300.0f / 160000.0f;
    // The speed is per hour and is divided by 3600 to get a time in seconds: 144000 becomes 40 per
    // second and a time of 0.4575. Without the TBE engine the result is four times as long, 1.83.
    // The speed must not be zero here.
    const float time = 18.3f / (v / 3600.0f);
    return bUseTBEEngine ? time : time * 4.0f;
}

float PlayerCard::CalcBallQuality(PITCHER_RELEASE pitcherRelease, int32_t ballTypeID) const {
    // The fraction is dropped before scaling, unlike in GetPitcherPitchRate, so 80.9 counts as 80
    // and gives 0.5. A BAD release then lowers that to 0.35.
    const float value = std::trunc(m_PitchingStyleInfo.CalcPitcherPitchValue(ballTypeID));
    const float r = (value - 60.0f) / 40.0f;
    return r - r * CalcBallQualityApplyReleaseTime(pitcherRelease);
}

// Restarts the pattern at its first ball and picks the row for the current m_BallmixLevel. The
// card keeps only a pointer to the row, so the row must outlive its use, and a later change of
// level doesn't move the pointer by itself. Without the table the pointer is null, which
// GetPitchingBallType handles.
void PlayerCard::BuildPitcherBallMixData() {
    m_BallmixBallCount = 0;
    const SIBallMixPattenTBL* table = CardTables::Table<SIBallMixPattenTBL>(TBL::eTBL_SIBALLMIX_PATTEN_TBL);
    m_PitcherBallMixData = table ? &table->GetBallMix(m_BallmixLevel) : nullptr;
}

int32_t PlayerCard::GetPitchingBallType() {
    // A pattern is seven balls long. Wrapping before the read keeps step within 0 to 6. The draw
    // and the step are both used up even when no pattern is set.
    if (m_BallmixBallCount >= 7) m_BallmixBallCount = 0;
    int32_t r = Random::Range(1, 101);
    const std::size_t step = m_BallmixBallCount++;
    // Without a pattern the pitch builder falls back on the first pitch.
    if (!m_PitcherBallMixData) return 0;
    const NM_PITCHING_STYLE& style = m_PitchingStyleInfo;
    if (m_PitcherBallMixData->m_Ball[step] == 1) {
        // A pattern entry of 1 asks for a fastball. A pitcher holding both slots 0 and 6 gets each
        // for half of the draws 1 to 100; with only one of them, or neither, no draw is needed and
        // slot 0 is the fallback.
        if (style.HasPitch(0) && style.HasPitch(6)) return r < 51 ? 6 : 0;
        return style.HasPitch(6) ? 6 : 0;
    }
    int32_t held = 0;
    for (std::size_t slot : kBreakingSlots)
        if (style.HasPitch(slot)) ++held;
    // Also keeps the division below from dividing by zero.
    if (held == 0) return 0;
    const int32_t w = 100 / held;
    for (std::size_t slot : kBreakingSlots) {
        if (!style.HasPitch(slot)) continue;
        if (r <= w) return static_cast<int32_t>(slot);
        // Moves the draw on to the next held slot. With three held pitches w is 33: draws 1 to 33
        // take the first, 34 to 66 become 0 to 32 and 67 becomes 33, so they take the second, and
        // 68 to 100 take the third. For one to six held pitches every draw from 1 to 100 ends on a
        // slot inside the loop.
        r = r - w - 1;
    }
    return 0;
}

// Makes no random draw and leaves the pattern step alone. Anything but a fastball gives the first
// held slot in the order 1, 2, 3, 4, 5, 7, or 0 if none is held.
int32_t PlayerCard::GetPitchingBallType(E_DCP_BALL_TYPE eBallType) const {
    if (eBallType == E_DCP_BALL_TYPE::eDBT_FASTBALL) return 0;
    for (std::size_t slot : kBreakingSlots)
        if (m_PitchingStyleInfo.HasPitch(slot)) return static_cast<int32_t>(slot);
    return 0;
}

void PlayerCard::SetPracticePitchingStyle(bool bRandomPitch, int32_t pitchType, int32_t pitchValue) {
    if (!IsMainPitcher()) return;
    // A negative value asks for a random one. It is drawn once, so in the random mode all slots
    // share it. A value passed in has to fit the int8_t it is stored in.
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
    // The chosen pitch becomes the only one; the other slots are cleared so that nothing of the
    // earlier style remains.
    for (std::size_t i = 0; i < kPitchSlots; ++i) {
        m_PitchingStyleInfo.m_Pitch[i] = i == chosen ? base + pitchType : 0;
        m_PitchingStyleInfo.m_Value[i] = static_cast<int8_t>(i == chosen ? v : 0);
    }
}

// Overwrites the position skill IDs, not the pitches: slot 0 gets 3100448, slot 1 gets 3100455,
// and so on in steps of 7. The points spent on those slots stay as they were.
void PlayerCard::SetPitcherAllBallType() {
    for (std::size_t i = 0; i < kPositionSkillSlots; ++i)
        m_PositionSkillList[i] = 3100448u + 7u * static_cast<uint32_t>(i);
}

void PlayerCard::ResetPitchingCount() {
    m_PitchingCount = 0;
    m_PitchFrequencyCount.fill(0);
}

// Keeps the count of the pitch and the total in step. Both are bytes and wrap past 255.
void PlayerCard::AddPitchFrequencyCount(int32_t pitch, uint8_t count) {
    const std::size_t i = P(pitch);
    m_PitchFrequencyCount[i] = static_cast<uint8_t>(m_PitchFrequencyCount[i] + count);
    m_PitchingCount = static_cast<uint8_t>(m_PitchingCount + count);
}

// Draws each pitch through GetPitchingBallType, so simulated pitches follow the ball-mix pattern
// and move its step forward like thrown ones.
void PlayerCard::AddAutoPitchFrequencyCount(int32_t count) {
    for (int32_t i = 0; i < count; ++i) AddPitchFrequencyCount(GetPitchingBallType(), 1);
}

int32_t PlayerCard::GetPitchFrequencyRate(int32_t pitch) const {
    const std::size_t i = P(pitch);
    int32_t sum = 0;
    // Sums the per-pitch counts in 32 bits instead of using the byte total m_PitchingCount. The
    // percentage is cut, not rounded: 1 of 3 pitches gives 33.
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
    // The old count has to be saved before the increase, so that the previous rate shows the state
    // just before the last change of this pitch.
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

// The adaptation count as a share of the rule value, which must not be zero. It isn't capped: with
// a rule value of 20, a count of 5 gives 0.25 and a count of 30 gives 1.5.
float PlayerCard::GetPitchAdaptRateScale1(int32_t pitch) const {
    return static_cast<float>(m_PitchAdaptationCount[P(pitch)]) /
           CardTables::RuleDefine(SRD::eSRD_PITCHADAPTATION_BALLCOUNT);
}

bool PlayerCard::IsPossibleDefAction(DEFENSE_ACTION_TYPE type) const {
    // Action types without a case keep both bounds at 0 and so are refused.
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
    // No chance is involved: the defense stat picks a point between the two rates, 60 being the
    // lower end and 80 the upper. With rates 70 and 90, a defense of 72 gives 82 and is allowed,
    // while 70 gives exactly 80 and is not.
    const float t = (static_cast<float>(GetStat(ST::E_DEFENSE)) - 60.0f) / 20.0f;
    return Mathf::Lerp(min, max, t) > 80.0f;
}

// ---- stamina ----

void PlayerCard::ReduceStrength(PITCHER_REDUCE_STRENGTH_TYPE type, int32_t count, int32_t ballType) {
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
        // Pitch type matters only here; hits and home runs cost the same for every pitch. Slot 7
        // is charged like the fastball slots 0 and 6, although GetPitchingBallType draws it among
        // the breaking balls.
        if (ballType != 0 && ballType != 6 && ballType != 7) {
            minRow = SRD::eSRD_STR_REDUCE_BYCHANGEBALL_STATMIN;
            maxRow = SRD::eSRD_STR_REDUCE_BYCHANGEBALL_STATMAX;
        }
    }
    const float min = CardTables::RuleDefine(minRow);
    const float max = CardTables::RuleDefine(maxRow);
    // The mental rate picks the loss between the two rows. With rows of 0.5 and 0.3 and a rate of
    // 0.5, one ball costs 0.4 and a count of 5 costs 2.
    const float loss = min + (max - min) * StatRate(ST::E_MENTAL);
    m_Strength = m_Strength - loss * static_cast<float>(count);
    if (m_Strength < 0.0f) m_Strength = 0.0f;
}

// Keeps two decimals in an integer: 87.5 is saved as 8750.
int32_t PlayerCard::GetSaveStrength() const { return RecordRates::Truncate<int32_t>(m_Strength * 100.0f); }

uint8_t PlayerCard::StrengthRate() const {
    // Clamping first keeps the value within a byte. The fraction is cut, so 87.9 shows as 87.
    return static_cast<uint8_t>(RecordRates::Truncate<int32_t>(std::clamp(m_Strength, 0.0f, 100.0f)));
}

}  // namespace ballpark
