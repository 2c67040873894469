/*
 * Makes the computer's choices for both sides of a baseball match: pitch release, type and aim,
 * pick-offs, runner leads, bunts, steals, and the batter's aim, swing and timing. Most decisions
 * take the same path: fetch a table row by level, attack type or game situation, test its
 * percentages against random draws, and return a value for the caller to carry out.
 * BuildAIRunnerLead and CalcAIBatterSwingTiming also push their result into the runners or the
 * batter's brain. The shared state is a set of table pointers in the engine context, filled by
 * Initilaize or on first use by Table. A table that cannot be found throws, while a missing row
 * yields a neutral decision.
 */
#include "match/team/QRB9_AI.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/context/EngineContext.h"
#include "engine/math/Rect.h"
#include "engine/random/Random.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PlayerTypes.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"
#include "match/physics/TBParameter.h"
#include "match/players/IActionBrain.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/SIQRB9AttackAITBL.h"
#include "tables/SIQRB9AttackActionAITBL.h"
#include "tables/SIQRB9BatterAITBL.h"
#include "tables/SIQRB9PickOffAITBL.h"
#include "tables/SIQRB9PitchingAITBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

// The state is looked up in the current engine context on every call, so tables cached under one
// context are not seen under another.
QRB9_AI::State& QRB9_AI::S() { return EngineContext::Current().Get<State>(); }

namespace {

using AT = QRB9_ATATCK_AI_TYPE;
using RE = RUNNER_EXIST_TYPE;

// Pitch slots of a pitching style.
constexpr int kFourSeam = 0;
constexpr int kCutter = 1;
constexpr int kSlider = 2;
constexpr int kCurve = 3;
constexpr int kFork = 4;
constexpr int kSinker = 5;
constexpr int kTwoSeam = 6;
constexpr int kChangeUp = 7;

// One of one to four candidates, as the computer picks them: two by a 50 % test, three and four
// by a float draw whose tenths give the index (the last index gets 0.9 of the others' share).
int PickIndex(std::size_t count, engine::RandomStream& rng) {
    // Callers must rule out an empty list first: a count of 0 would reach the default branch and
    // give an index from 0 to 3. That branch also never goes past index 3, so a fifth candidate
    // could not be chosen. A single candidate uses up no draw. Example for three: a draw of 27.0
    // becomes 2.7, is cut to 2 and gives index 1.
    switch (count) {
        case 1: return 0;
        case 2: return BBMath::CalcRandomPer100(50.0f, rng) ? 0 : 1;
        case 3: return static_cast<int>(rng.Range(10.0f, 39.0f) * 0.1f) - 1;
        default: return static_cast<int>(rng.Range(10.0f, 49.0f) * 0.1f) - 1;
    }
}

// A table of the decisions: the one set, else the registry's; a clear error when neither exists.
template <class T>
const T& Table(const T*& slot, TBL id, const char* name) {
    // The slot is a reference into the shared state, so a table found here is kept and later calls
    // skip the registry. A failed lookup leaves the slot null, and the next call tries again.
    if (!slot) {
        const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        slot = tables ? tables->GetTable<T>(id) : nullptr;
    }
    if (!slot) throw std::runtime_error(std::string("QRB9_AI: the table ") + name + " is not loaded");
    return *slot;
}

void LogMissingRow(const char* table, const std::string& row, const char* neutral) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          std::string("QRB9_AI: ") + table + " has no row " + row + "; the decision is " + neutral);
}

std::string TypeRow(AT eType) { return "for attack type " + std::to_string(static_cast<int>(eType)); }

// The attack row of a type; none (logged) for a type past the table's slots or an empty slot.
const SIQRB9AttackAIData* AttackRow(const SIQRB9AttackAITBL& table, AT eType, const char* neutral) {
    // The cast to an unsigned size turns a negative type into a huge number, so the one
    // upper-bound test rejects both ends. The entry itself can also be empty and is tested before
    // it is dereferenced.
    const auto slot = static_cast<std::size_t>(eType);
    const SIQRB9AttackAIData* row = slot < table.m_DataList.size() && table.m_DataList[slot] ? &*table.m_DataList[slot] : nullptr;
    if (!row) LogMissingRow("SIQRB9AttackAITBL", TypeRow(eType), neutral);
    return row;
}
const SIQRB9AttackActionAIData* ActionRow(const SIQRB9AttackActionAITBL& table, AT eType, const char* neutral) {
    const auto slot = static_cast<std::size_t>(eType);
    const SIQRB9AttackActionAIData* row =
        slot < table.m_DataList.size() && table.m_DataList[slot] ? &*table.m_DataList[slot] : nullptr;
    if (!row) LogMissingRow("SIQRB9AttackActionAITBL", TypeRow(eType), neutral);
    return row;
}

// Reads the runners through the attacking team and passes a missing team on as null, which
// RunnerSituation then treats like empty bases.
const TBAERunnerManager* AttackRunners(const TBAEPlayInfo& playInfo) {
    const TBAETeam* attack = playInfo.ATTACK_TEAM();
    return attack ? attack->ATTACK_RUNNER() : nullptr;
}
RE RunnerSituation(const TBAEPlayInfo& playInfo) {
    const TBAERunnerManager* runners = AttackRunners(playInfo);
    return runners ? runners->CalcRunnerExistType() : RE::eRET_NONE;
}
uint8_t Outs(const TBAEPlayInfo& playInfo) {
    // Clamps before narrowing, because a plain cast would wrap: -1 would become 255 outs, whereas
    // here it becomes 0.
    const int32_t outs = playInfo.OUT_COUNT();
    return static_cast<uint8_t>(outs < 0 ? 0 : outs > 255 ? 255 : outs);
}

}  // namespace

// Drops all cached pointers before reading the new ones, so nothing from an earlier manager
// survives. With a null manager the slots stay empty and Table fills each from the global registry
// when a decision first needs it. The state holds plain pointers, so the tables must outlive their
// use here.
void QRB9_AI::Initilaize(TBLManager* tables) {
    Tables& t = S().s_Tables;
    t = Tables{};
    if (!tables) return;
    t.pitching = tables->GetTable<SIQRB9PitchingAITBL>(TBL::eTBL_SIQRB9_PITCHING_AI_TBL);
    t.rules = tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL);
    t.pickOff = tables->GetTable<SIQRB9PickOffAITBL>(TBL::eTBL_SIQRB9_PICKOFF_AI_TBL);
    t.attack = tables->GetTable<SIQRB9AttackAITBL>(TBL::eTBL_SIQRB9_ATTACK_AI_TBL);
    t.attackAction = tables->GetTable<SIQRB9AttackActionAITBL>(TBL::eTBL_SIQRB9_ATTACK_ACTION_AI_TBL);
    t.batter = tables->GetTable<SIQRB9BatterAITBL>(TBL::eTBL_BATTER_AI_TBL);
}

// Returns a reference in every case, so the pitching methods need no null test. A level past the
// table gets a shared static default row, and that is logged on each call.
const SIQRB9PitchingAIData& QRB9_AI::PitchingRow(uint8_t level) {
    static const SIQRB9PitchingAIData kDefaultRow{};
    const SIQRB9PitchingAITBL& table =
        Table(S().s_Tables.pitching, TBL::eTBL_SIQRB9_PITCHING_AI_TBL, "SIQRB9PitchingAITBL");
    if (level >= table.m_DataList.size()) {
        LogMissingRow("SIQRB9PitchingAITBL", "for level " + std::to_string(level), "a pitch by the default row");
        return kDefaultRow;
    }
    return table.m_DataList[level];
}

// Unlike PitchingRow, this returns null for a level past the table or an empty entry and logs
// nothing; the callers log, since each has its own neutral outcome.
const SIQRB9BatterAIData* QRB9_AI::BatterRow(uint8_t level) {
    const SIQRB9BatterAITBL& table = Table(S().s_Tables.batter, TBL::eTBL_BATTER_AI_TBL, "SIQRB9BatterAITBL");
    return level < table.m_DataList.size() && table.m_DataList[level] ? &*table.m_DataList[level] : nullptr;
}

const SIRuleDefineTBL& QRB9_AI::Rules() {
    return Table(S().s_Tables.rules, TBL::eTBL_SIRULE_DEFINE_TBL, "SIRuleDefineTBL");
}

// ---------------------------------------------------------------- the defence

PITCHER_RELEASE QRB9_AI::CalcAIPitherRelease(uint8_t level) {
    // The four rates act as weights and need not add up to 100, because the draw runs up to their
    // sum. With weights 10, 30, 40 and 20, a draw of 35 is above 10 but not above 40, so the
    // release is good. The tests must stay in this order, since each one relies on the smaller
    // ranges having been ruled out.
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

    // Sets a fallback before the real choice, so both outputs are written even if the wanted
    // family turns out empty. The slot numbers serve both as index into m_Pitch and as the
    // returned ballType, so the constants cannot be renumbered on their own. An id above 0 marks a
    // pitch the style has.
    ballType = id(kFourSeam) > 0 ? kFourSeam : kTwoSeam;
    ballTypeID = id(ballType);

    static constexpr int kFastFamily[] = {kFourSeam, kTwoSeam, kCutter, kSinker};
    static constexpr int kBreaking[] = {kSlider, kCurve, kChangeUp, kFork};
    std::vector<int> candidates;
    // Both arrays need the same length: only then does the conditional keep an array type that the
    // loop can walk. Four entries is also the most PickIndex can choose from.
    for (int slot : fastball ? kFastFamily : kBreaking)
        if (id(slot) > 0) candidates.push_back(slot);
    // Reached when the card has no pitch of the drawn family, for instance a breaking ball was
    // drawn but those four slots hold no positive id. The fastball fallback set above then stands.
    if (candidates.empty()) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "오류!! 볼타입 및 구종 고르기 오류!! 선수ID = " + std::to_string(card->TBL_CARD_ID()));
        return;
    }
    ballType = candidates[static_cast<std::size_t>(PickIndex(candidates.size(), Random::Stream()))];
    ballTypeID = id(ballType);
}

Vector2 QRB9_AI::CalcAIPitchingPosition(uint8_t level, const TBAEPlayInfo& playInfo) {
    // Negative counts are caught before the casts to uint8_t, which would wrap them into large
    // counts, and use a strike rate of 100 instead of the table. Otherwise the row's rate for this
    // count decides between aiming for a strike and aiming for a ball.
    const int32_t strikes = playInfo.STRIKE_COUNT(), balls = playInfo.BALL_COUNT();
    const float rate = strikes < 0 || balls < 0 ? 100.0f
                                                : PitchingRow(level).CalcStrikeRateByBall(static_cast<uint8_t>(strikes),
                                                                                          static_cast<uint8_t>(balls));
    return BBMath::CalcRandomPer100(rate) ? CalcAIPitchingForceStrike(level) : CalcAIPitchingForceBall(level);
}

Vector2 QRB9_AI::CalcAIPitchingForceStrike(uint8_t level) {
    const SIQRB9PitchingAIData& row = PitchingRow(level);
    // The two row fields hold band numbers, with 0 meaning unset. If both are set, one is taken at
    // even odds; if one is set, it is used; if neither is, band stays 0 and the default case aims
    // anywhere from the centre to the edge. Band 2, for example, draws between m_ScaleRate1 and
    // m_ScaleRate2, so the scale rates are meant to be read as successive limits.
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
    // Uses the same limits as band 4 of CalcAIPitchingForceStrike, so changing these two rates
    // moves both kinds of pitch.
    return ZonePoint(row.m_ScaleRate3, row.m_ScaleRate4);
}

// Turns a scale range into a point on the plate plane. A scale of 0 is the centre of the strike
// zone and 1 its edge, and Y is the height of the zone's bottom. With W 40, H 60, Y 50, a scale of
// 0.5, sx positive and sy negative and neither redrawn, the point is x = 10 and y = 30 + 50 - 15 =
// 65.
Vector2 QRB9_AI::ZonePoint(float lo, float hi) {
    const SIRuleDefineTBL& rules = Rules();
    const float W = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);
    const float H = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT);
    const float Y = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT);
    const float s = Random::Range(lo, hi);
    float sx = BBMath::CalcRandomPer100(50.0f) ? s : -s;
    float sy = BBMath::CalcRandomPer100(50.0f) ? s : -s;
    // k is 1, 2 or 3. At 1 the point stays on a corner of the scaled rectangle; at 2 or 3 one axis
    // is redrawn between the centre and its old value, which slides the point along a side. The
    // other axis keeps the full scale, so the point does not fall inside the chosen band's inner
    // limit. The redraw's second bound is negative when the sign draw made it so.
    const int k = static_cast<int>(Random::Range(10.0f, 39.0f) * 0.1f);
    if (k == 3) sy = Random::Range(0.0f, sy);
    else if (k == 2) sx = Random::Range(0.0f, sx);
    return {W * 0.5f * sx, H * 0.5f + Y + H * 0.5f * sy};
}

BTC_TYPE QRB9_AI::CalcAIPickOff(const TBAEPlayInfo& playInfo, bool bRunnerLead, int32_t iLeadValue) {
    constexpr BTC_TYPE kPitch = BTC_TYPE::eBTC_ACTION_PITCHING;
    const RE situation = RunnerSituation(playInfo);
    // With no runner there is nobody to pick off, and with the bases loaded the computer always
    // pitches. This is why the base checks further down do not list the loaded situation.
    if (situation == RE::eRET_NONE || situation == RE::eRET_RUNNER_1B_2B_3B) return kPitch;
    const SIQRB9PickOffAITBL& table =
        Table(S().s_Tables.pickOff, TBL::eTBL_SIQRB9_PICKOFF_AI_TBL, "SIQRB9PickOffAITBL");
    const SIQRB9PickOffAIData* row = table.GetData(Outs(playInfo), situation);
    if (!row || !bRunnerLead) return kPitch;

    float rate1B = 0, rate2B = 0, rate3B = 0;
    // On a 0-0 count the row's own first-pitch rates apply and iLeadValue is ignored, even if it
    // is 0 or out of range. On later counts the lead value selects the rates, and a lead of 0
    // means no throw.
    if (playInfo.STRIKE_COUNT() == 0 && playInfo.BALL_COUNT() == 0) {
        rate1B = row->m_F_PO_1B, rate2B = row->m_F_PO_2B, rate3B = row->m_F_PO_3B;
    } else {
        switch (iLeadValue) {
            case 0: return kPitch;
            case 1: rate1B = row->m_L1_PO_1B, rate2B = row->m_L1_PO_2B, rate3B = row->m_L1_PO_3B; break;
            case 2: rate1B = row->m_L2_PO_1B, rate2B = row->m_L2_PO_2B, rate3B = row->m_L2_PO_3B; break;
            case 3: rate1B = row->m_L3_PO_1B, rate2B = row->m_L3_PO_2B, rate3B = row->m_L3_PO_3B; break;
            default:
                LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "러너 리드가 잘못되었습니다. " + std::to_string(iLeadValue));
                return kPitch;
        }
    }
    engine::RandomStream& rng = MatchContext::RANDOM(&playInfo.CONTEXT());
    // A rate of 0 is rejected before any draw, so it does not advance the match's random stream.
    auto passes = [&](float rate) { return rate > 0.0f && BBMath::CalcRandomPer100(rate, rng); };
    // Bases are tried in the order first, second, third, and the first rate to pass settles the
    // matter. If that base has no runner the result is a pitch, and the later bases are not tried.
    // Rates of 0, 20 and 0 with a runner on second therefore give a 20 % chance of a throw there.
    if (passes(rate1B)) {
        const bool onFirst = situation == RE::eRET_RUNNER_1B || situation == RE::eRET_RUNNER_1B_3B ||
                             situation == RE::eRET_RUNNER_1B_2B;
        return onFirst ? BTC_TYPE::eBTC_ACTION_APICKOFF_1B : kPitch;
    }
    if (passes(rate2B)) {
        const bool onSecond = situation == RE::eRET_RUNNER_2B || situation == RE::eRET_RUNNER_1B_2B ||
                              situation == RE::eRET_RUNNER_2B_3B;
        return onSecond ? BTC_TYPE::eBTC_ACTION_APICKOFF_2B : kPitch;
    }
    if (passes(rate3B)) {
        const bool onThird = situation == RE::eRET_RUNNER_3B || situation == RE::eRET_RUNNER_1B_3B ||
                             situation == RE::eRET_RUNNER_2B_3B;
        return onThird ? BTC_TYPE::eBTC_ACTION_APICKOFF_3B : kPitch;
    }
    return kPitch;
}

// ---------------------------------------------------------------- the attack

RUNNER_LEAD_DIST QRB9_AI::CalcAIRnnerLead(uint8_t level, engine::RandomStream& rng) {
    // Picks one of three lead sizes with equal thirds of the range, then tests that size's rate
    // for the level. A draw of 15 chooses the middle lead; if its rate then fails, there is no
    // lead at all rather than a smaller one.
    const float r = rng.Range(0.0f, 30.0f);
    const AT eType = r > 20.0f ? AT::eQAAT_LEAD_3 : r > 10.0f ? AT::eQAAT_LEAD_2 : AT::eQAAT_LEAD_1;
    const SIQRB9AttackActionAITBL& table =
        Table(S().s_Tables.attackAction, TBL::eTBL_SIQRB9_ATTACK_ACTION_AI_TBL, "SIQRB9AttackActionAITBL");
    const SIQRB9AttackActionAIData* row = ActionRow(table, eType, "no lead");
    if (!row || !BBMath::CalcRandomPer100(row->CalcLeagueRate(level), rng)) return RUNNER_LEAD_DIST::eRLD_B_NONE;
    switch (eType) {
        case AT::eQAAT_LEAD_3: return RUNNER_LEAD_DIST::eRLD_F_3ST;
        case AT::eQAAT_LEAD_2: return RUNNER_LEAD_DIST::eRLD_F_2ST;
        default: return RUNNER_LEAD_DIST::eRLD_F_1ST;
    }
}

// False means there was no runner to move, and eLead is left untouched. True means a decision was
// made and given to all runners, even when that decision is no lead, so callers should read eLead
// rather than take true as a lead.
bool QRB9_AI::BuildAIRunnerLead(uint8_t level, TBAEPlayInfo& playInfo, RUNNER_LEAD_DIST& eLead) {
    TBAETeam* attack = playInfo.ATTACK_TEAM();
    TBAERunnerManager* runners = attack ? attack->ATTACK_RUNNER() : nullptr;
    if (!runners || runners->CalcRunnerExistType() == RE::eRET_NONE) return false;
    eLead = CalcAIRnnerLead(level, MatchContext::RANDOM(&playInfo.CONTEXT()));
    runners->SetRunnerAllLeadDist(eLead);
    return true;
}

namespace {

// A pick among the possible types of a list, then its rate at the level.
AT PickAttack(std::initializer_list<AT> types, uint8_t level, const TBAEPlayInfo& playInfo,
              const SIQRB9AttackActionAIData*& row, const char* neutral, const SIQRB9AttackAITBL& attack,
              const SIQRB9AttackActionAITBL& actions) {
    // Cleared first so that row is non-null exactly when a type other than eQAAT_NONE is returned.
    // It then points into the action table and is valid only as long as that table is.
    row = nullptr;
    const RE situation = RunnerSituation(playInfo);
    const uint8_t outs = Outs(playInfo);
    std::vector<AT> candidates;
    // Filters the list down to the types allowed by the runners and outs. The list may hold at
    // most four types, the limit of PickIndex.
    for (AT eType : types) {
        const SIQRB9AttackAIData* possible = AttackRow(attack, eType, neutral);
        if (possible && possible->CheckPossible(situation, outs)) candidates.push_back(eType);
    }
    if (candidates.empty()) return AT::eQAAT_NONE;
    engine::RandomStream& rng = MatchContext::RANDOM(&playInfo.CONTEXT());
    const AT picked = candidates[static_cast<std::size_t>(PickIndex(candidates.size(), rng))];
    const SIQRB9AttackActionAIData* action = ActionRow(actions, picked, neutral);
    // The rate is tested only for the picked type, and a failure does not move on to another
    // candidate. With two possible types at a rate of 30 each, either one comes out 15 % of the
    // time and nothing happens in the other 70 %.
    if (!action || !BBMath::CalcRandomPer100(action->CalcLeagueRate(level), rng)) return AT::eQAAT_NONE;
    row = action;
    return picked;
}

}  // namespace

// Offers four bunt types to PickAttack. The result is eQAAT_NONE with a null row when the
// situation allows none of them or the picked one fails its rate.
QRB9_ATATCK_AI_TYPE QRB9_AI::BuildBuntAI(uint8_t level, const TBAEPlayInfo& playInfo,
                                         const SIQRB9AttackActionAIData*& row) {
    return PickAttack({AT::eQAAT_SUDDEN_BUNT, AT::eQAAT_SACRIFICE_BUNT, AT::eQAAT_SQUEEZ_BUNT, AT::eQAAT_FAKE_BUNT},
                      level, playInfo, row, "no bunt",
                      Table(S().s_Tables.attack, TBL::eTBL_SIQRB9_ATTACK_AI_TBL, "SIQRB9AttackAITBL"),
                      Table(S().s_Tables.attackAction, TBL::eTBL_SIQRB9_ATTACK_ACTION_AI_TBL, "SIQRB9AttackActionAITBL"));
}

// Works like BuildBuntAI with two candidates, so when both are possible the choice between them is
// an even one.
QRB9_ATATCK_AI_TYPE QRB9_AI::CalcAIStealBase(uint8_t level, const TBAEPlayInfo& playInfo,
                                             const SIQRB9AttackActionAIData*& row) {
    return PickAttack({AT::eQAAT_HIT_N_RUN, AT::eQAAT_DOUBLE_STEAL}, level, playInfo, row, "no steal",
                      Table(S().s_Tables.attack, TBL::eTBL_SIQRB9_ATTACK_AI_TBL, "SIQRB9AttackAITBL"),
                      Table(S().s_Tables.attackAction, TBL::eTBL_SIQRB9_ATTACK_ACTION_AI_TBL, "SIQRB9AttackActionAITBL"));
}

Vector2 QRB9_AI::CalcAIHitPredictPosition(uint8_t level, const TBAEPlayer& batter, const TBParameter& param,
                                          BATTER_SWING_MODE eSwingMode, AIBATTER_BUNT_DIRECTION eBuntDirection) {
    using BSM = BATTER_SWING_MODE;
    const SIRuleDefineTBL& rules = Rules();
    const float W = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);
    const float H = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT);
    const float Y = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT);
    switch (eSwingMode) {
        case BSM::eBST_NORMAL_SWING:
        case BSM::eBST_PREDICT_SWING:
        case BSM::eBST_BUNT_RETURN_SWING: {
            engine::RandomStream& rng = batter.MATCH_RANDOM();
            // Gives three starting heights about a third each: 33.3 % for 0.9, then half of the
            // remaining 66.7 % for each of 0.5 and 0.1. The cursor starts on the zone's vertical
            // centre line, at that share of its height.
            const float f = BBMath::CalcRandomPer100(33.3f, rng) ? 0.9f : BBMath::CalcRandomPer100(50.0f, rng) ? 0.5f : 0.1f;
            const Vector2 start(0.0f, Y + H * f);
            const PlayerCard* card = batter.PLAYER_CARD();
            if (!card) throw std::invalid_argument("QRB9_AI: the batter has no card");
            const float reach = card->GetStat2Rate(NMPLAYER_STAT::E_CONTACT, rules.GetData(SI_RULE_DEFINE::eSRD_CONTACT_MOVESPEED_MIN),
                                                   rules.GetData(SI_RULE_DEFINE::eSRD_CONTACT_MOVESPEED_MAX));
            float extra = 0.0f;
            if (const SIQRB9BatterAIData* row = BatterRow(level)) {
                // extra is a fraction of the reach, not a distance: it is added below as reach *
                // extra. With limits 0.1 and 0.3 and a draw of 50 it is 0.2, so a reach of 20
                // becomes a step of 24.
                extra = row->m_fContactMoveSpeedMin + (row->m_fContactMoveSpeedMax - row->m_fContactMoveSpeedMin) *
                                                          static_cast<float>(rng.Range(0, 100)) / 100.0f;
            } else {
                LogMissingRow("SIQRB9BatterAITBL", "for level " + std::to_string(level), "no extra reach");
            }
            const Vector2 pitch(param.FIN_POS().x, param.FIN_POS().y);
            // The cursor leans from its height toward the pitch by the reach and stops on it: a reach
            // longer than the way would carry it past the ball.
            const float way = (pitch - start).magnitude();
            const float step = reach + reach * extra;
            // Comes before the normalisation, so a pitch that ends exactly at the start point is
            // returned directly for any step of 0 or more, without normalising a zero-length
            // vector.
            if (step >= way) return pitch;
            return start + (pitch - start).normalized() * step;
        }
        case BSM::eBST_BUNT_SWING:
        case BSM::eBST_BUNT_SUDDEN_SWING:
            // Bunts ignore the pitch, the level and the random stream: the aim is a quarter of the
            // zone's width to one side, at 70 % of its height. Any direction other than eABD_1B
            // takes the positive side.
            return {(eBuntDirection == AIBATTER_BUNT_DIRECTION::eABD_1B ? -0.25f : 0.25f) * W, 0.7f * H + Y};
    }
    return Vector2::zero();
}

// Swings when the pitch ends inside a strike zone resized for this batter. The row's percentage
// for the count, adjusted by CalcPitcherRate for the pitcher and ball type, scales width and
// height about the zone's centre. With W 40 and a final rate of 1.2 the batter swings at x
// strictly between -24 and 24, provided the height fits as well.
bool QRB9_AI::CalcAIBatterSwing(uint8_t level, const TBAEPlayInfo& playInfo, const TBParameter& param) {
    const SIQRB9BatterAIData* row = BatterRow(level);
    if (!row) {
        LogMissingRow("SIQRB9BatterAITBL", "for level " + std::to_string(level), "a take");
        return false;
    }
    const STRIKE_BALL_TYPE count = CalcBatterStrikeZone(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT());
    const float s = static_cast<float>(GetBatterAIDataByBallCount(count, *row)) * 0.01f;
    const TBAETeam* defense = playInfo.DEFENSE_TEAM();
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    if (!pitcher || !pitcher->PLAYER_CARD()) throw std::logic_error("QRB9_AI: the fielding side has no pitcher");
    const float r = BBMath::CalcPitcherRate(pitcher->PLAYER_CARD(), param.BALL_TYPE_ID(), s);
    const SIRuleDefineTBL& rules = Rules();
    const float W = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_WIDTH);
    const float H = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT);
    const float Y = rules.GetData(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT);
    // The rectangle's top edge at y, its height negative; the comparisons are strict.
    const Rect zone(-W * r * 0.5f, H * 0.5f + Y + H * r * 0.5f, W * r, -H * r);
    return BBMath::CaclInsideRect(zone, Vector2(param.FIN_POS().x, param.FIN_POS().y));
}

float QRB9_AI::CalcAIBatterSwingTiming(uint8_t level, TBAEPlayer& batter, const TBParameter& param) {
    const float SPEED = param.SPEED(), ZTIME = param.ZTIME();
    const float d = SPEED - ZTIME;
    engine::RandomStream& rng = batter.MATCH_RANDOM();
    float timing = 0.0f;
    if (batter.LAST_MOTION() == PLAYER_MOTION_TYPE::ePMT_B_BUNT_START) {
        timing = ZTIME - d;
    } else {
        const SIQRB9AttackActionAITBL& table =
            Table(S().s_Tables.attackAction, TBL::eTBL_SIQRB9_ATTACK_ACTION_AI_TBL, "SIQRB9AttackActionAITBL");
        const SIQRB9AttackActionAIData* row = ActionRow(table, AT::eQAAT_BATTER_TIMING, "no timing draw");
        if (row && BBMath::CalcRandomPer100(row->CalcLeagueRate(level), rng)) {
            timing = rng.Range(ZTIME - d, SPEED - 0.1f);
        } else if (BBMath::CalcRandomPer100(50.0f, rng)) {
            const float T = ZTIME - 3.0f * d;
            timing = rng.Range(T - 0.05f, T);
        } else {
            timing = SPEED - 0.01f;
        }
    }
    // The brain is optional; without one the timing reaches the caller only through the return
    // value.
    if (IActionBrain* brain = batter.TBA_PLAYER()) brain->BATTER_HIT_TIMMING(timing);
    return timing;
}

STRIKE_BALL_TYPE QRB9_AI::CalcBatterStrikeZone(int32_t strikes, int32_t balls) {
    using T = STRIKE_BALL_TYPE;
    static constexpr T kOneStrike[4] = {T::eSBT_1S, T::eSBT_1S1B, T::eSBT_1S2B, T::eSBT_1S3B};
    static constexpr T kTwoStrikes[4] = {T::eSBT_2S, T::eSBT_2S1B, T::eSBT_2S2B, T::eSBT_2S3B};
    // Counts outside the expected range become eSBT_NONE, which GetBatterAIDataByBallCount reads
    // as 0-0. This test also guards the array indexes below.
    if (balls < 0 || balls > 3 || strikes < 0) return T::eSBT_NONE;
    // Relies on the enum's values 0 to 3 matching zero to three balls without a strike, so those
    // enumerators must not be reordered. Two or more strikes share the two-strike entries.
    if (strikes == 0) return static_cast<T>(balls);
    return strikes == 1 ? kOneStrike[balls] : kTwoStrikes[balls];
}

int32_t QRB9_AI::GetBatterAIDataByBallCount(STRIKE_BALL_TYPE eType, const SIQRB9BatterAIData& row) {
    using T = STRIKE_BALL_TYPE;
    switch (eType) {
        case T::eSBT_NONE: return row.m_0S0B;
        case T::eSBT_1B: return row.m_0S1B;
        case T::eSBT_2B: return row.m_0S2B;
        case T::eSBT_3B: return row.m_0S3B;
        case T::eSBT_1S: return row.m_1S0B;
        case T::eSBT_2S: return row.m_2S0B;
        case T::eSBT_1S1B: return row.m_1S1B;
        case T::eSBT_1S2B: return row.m_1S2B;
        case T::eSBT_1S3B: return row.m_1S3B;
        case T::eSBT_2S1B: return row.m_2S1B;
        case T::eSBT_2S2B: return row.m_2S2B;
        case T::eSBT_2S3B: return row.m_2S3B;
    }
    // Reached only by a value outside the listed enumerators. As a percentage, 100 becomes a
    // factor of 1, the unscaled zone before the pitcher's adjustment.
    return 100;
}

}  // namespace ballpark
