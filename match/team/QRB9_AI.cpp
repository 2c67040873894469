#include "match/team/QRB9_AI.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/random/Random.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/SIQRB9PitchingAITBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

QRB9_AI::State& QRB9_AI::S() { return EngineContext::Current().Get<State>(); }

namespace {

// Pitch slots of a pitching style.
constexpr int kFourSeam = 0;
constexpr int kCutter = 1;
constexpr int kSlider = 2;
constexpr int kCurve = 3;
constexpr int kFork = 4;
constexpr int kSinker = 5;
constexpr int kTwoSeam = 6;
constexpr int kChangeUp = 7;

// One of two, three or four candidates, as the computer picks them.
int PickIndex(std::size_t count) {
    switch (count) {
        case 1: return 0;
        case 2: return BBMath::CalcRandomPer100(50.0f) ? 0 : 1;
        case 3: return static_cast<int>(Random::Range(10.0f, 39.0f) * 0.1f) - 1;
        default: return static_cast<int>(Random::Range(10.0f, 49.0f) * 0.1f) - 1;
    }
}

}  // namespace

void QRB9_AI::Initilaize(TBLManager* tables) {
    S().s_PitchingTable = tables ? tables->GetTable<SIQRB9PitchingAITBL>(TBL::eTBL_SIQRB9_PITCHING_AI_TBL) : nullptr;
    S().s_RuleTable = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
}

const SIQRB9PitchingAIData& QRB9_AI::PitchingRow(uint8_t level) {
    if (!S().s_PitchingTable) Initilaize(R27_GLOBAL::TBL_MANAGER());
    if (!S().s_PitchingTable) throw std::runtime_error("QRB9_AI: the pitching AI table is not loaded");
    return S().s_PitchingTable->GetData(level);
}

const SIRuleDefineTBL& QRB9_AI::Rules() {
    if (!S().s_RuleTable) Initilaize(R27_GLOBAL::TBL_MANAGER());
    if (!S().s_RuleTable) throw std::runtime_error("QRB9_AI: the rule table is not loaded");
    return *S().s_RuleTable;
}

PITCHER_RELEASE QRB9_AI::CalcAIPitherRelease(uint8_t level) {
    const SIQRB9PitchingAIData& row = PitchingRow(level);
    const float r = Random::Range(0.0f, row.m_PReleaseRate + row.m_GReleaseRate + row.m_NReleaseRate + row.m_BReleaseRate);
    if (r <= row.m_PReleaseRate) return PITCHER_RELEASE::ePR_PERFECT;
    if (r <= row.m_PReleaseRate + row.m_GReleaseRate) return PITCHER_RELEASE::ePR_GOOD;
    if (r <= row.m_PReleaseRate + row.m_GReleaseRate + row.m_NReleaseRate) return PITCHER_RELEASE::ePR_NICE;
    return PITCHER_RELEASE::ePR_BAD;
}

void QRB9_AI::CalcAIPitchingBallType(uint8_t level, const TBAEPlayer& pitcher, int& ballType, int& ballTypeID) {
    const SIQRB9PitchingAIData& row = PitchingRow(level);
    const bool fastball = BBMath::CalcRandomPer100(row.m_FBRate);
    const PlayerCard* card = pitcher.PLAYER_CARD();
    if (!card) throw std::invalid_argument("QRB9_AI: the pitcher has no card");
    const NM_PITCHING_STYLE& style = card->PITCHING_STYLE();
    auto id = [&](int slot) { return style.m_Pitch[static_cast<std::size_t>(slot)]; };

    ballType = id(kFourSeam) > 0 ? kFourSeam : kTwoSeam;
    ballTypeID = id(ballType);

    static constexpr int kFastFamily[] = {kFourSeam, kTwoSeam, kCutter, kSinker};
    static constexpr int kBreaking[] = {kSlider, kCurve, kChangeUp, kFork};
    std::vector<int> candidates;
    for (int slot : fastball ? kFastFamily : kBreaking)
        if (id(slot) > 0) candidates.push_back(slot);
    if (candidates.empty()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "오류!! 볼타입 및 구종 고르기 오류!! 선수ID = " + std::to_string(card->TBL_CARD_ID()));
        return;
    }
    ballType = candidates[static_cast<std::size_t>(PickIndex(candidates.size()))];
    ballTypeID = id(ballType);
}

Vector2 QRB9_AI::CalcAIPitchingPosition(uint8_t level, const TBAEPlayInfo& playInfo) {
    const float rate = PitchingRow(level).CalcStrikeRateByBall(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT());
    return BBMath::CalcRandomPer100(rate) ? CalcAIPitchingForceStrike(level) : CalcAIPitchingForceBall(level);
}

Vector2 QRB9_AI::CalcAIPitchingForceStrike(uint8_t level) {
    const SIQRB9PitchingAIData& row = PitchingRow(level);
    int band = 0;
    if (row.m_AppySclae1 != 0 && row.m_AppySclae2 != 0)
        band = BBMath::CalcRandomPer100(50.0f) ? row.m_AppySclae2 : row.m_AppySclae1;
    else if (row.m_AppySclae1 != 0)
        band = row.m_AppySclae1;
    else
        band = row.m_AppySclae2;
    switch (band) {
        case 1: return ZonePoint(0.0f, row.m_ScaleRate1);
        case 2: return ZonePoint(row.m_ScaleRate1, row.m_ScaleRate2);
        case 3: return ZonePoint(row.m_ScaleRate2, row.m_ScaleRate3);
        case 4: return ZonePoint(row.m_ScaleRate3, row.m_ScaleRate4);
        default: return ZonePoint(0.0f, 1.0f);
    }
}

Vector2 QRB9_AI::CalcAIPitchingForceBall(uint8_t level) {
    const SIQRB9PitchingAIData& row = PitchingRow(level);
    return ZonePoint(row.m_ScaleRate3, row.m_ScaleRate4);
}

Vector2 QRB9_AI::ZonePoint(float lo, float hi) {
    const SIRuleDefineTBL& rules = Rules();
    const float W = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);
    const float H = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT);
    const float Y = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT);
    const float s = Random::Range(lo, hi);
    float sx = BBMath::CalcRandomPer100(50.0f) ? s : -s;
    float sy = BBMath::CalcRandomPer100(50.0f) ? s : -s;
    const int k = static_cast<int>(Random::Range(10.0f, 39.0f) * 0.1f);
    if (k == 3) sy = Random::Range(0.0f, sy);
    else if (k == 2) sx = Random::Range(0.0f, sx);
    return {W * 0.5f * sx, H * 0.5f + Y + H * 0.5f * sy};
}

}  // namespace ballpark
