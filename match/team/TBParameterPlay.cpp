// TBParameter, pitch builders: the pitch of the play state's current pitcher to its current
// batter, built from the pitcher's play math, the counts and the computer pitcher's choice. They
// work on the match players and the play state, which live above the pitch record.
#include <stdexcept>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/random/Random.h"
#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/TBParameter.h"
#include "match/players/PitchingMath.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/QRB9_AI.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/SIBallCourseTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/TBLManager.h"
#include "tables/THROW_COURSE.h"

namespace ballpark {

namespace {

// Only the y, 0.75, is read in this file: the builders, RebuildThrow and CalcAimForBreak hand it
// to the path code as the height. The x and z of the target come from elsewhere, so changing them
// here moves no pitch built below.
const Vector3 kAimPoint{0.0f, 0.75f, 18.44f};

// Methods 3 to 5, both included, keep the aim they were given: CalcThrow then skips the corner
// draw and the miss, CalcThrowRTPlayBuild the miss and CalcThrow4TBE the corner draw. The test is
// on enum numbers, so reordering CALC_THROW_METHOD changes which methods qualify.
bool SkipsCornerAndMiss(CALC_THROW_METHOD method) {
    const int m = static_cast<int>(method);
    return m >= 3 && m <= 5;
}

Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

// ---------------------------------------------------------------- helpers

TBAEPlayer& TBParameter::Pitcher(TBAEPlayInfo& playInfo) {
    // Throws instead of returning null, and also when the pitcher has no card. That is why the
    // callers dereference PLAYER_CARD() without a test of their own.
    TBAETeam* defence = playInfo.DEFENSE_TEAM();
    TBAEPlayer* pitcher = defence ? defence->CURR_PITCHER() : nullptr;
    if (!pitcher || !pitcher->PLAYER_CARD()) throw std::runtime_error("pitch builder: no current pitcher with a card");
    return *pitcher;
}

// Unlike Pitcher, this may answer null, and the batter found may have no card, so callers test
// both before they use him.
TBAEPlayer* TBParameter::Batter(TBAEPlayInfo& playInfo) {
    TBAETeam* attack = playInfo.ATTACK_TEAM();
    return attack ? attack->CURR_BATTER() : nullptr;
}

// Answers a course number for the pitch slot from the row of the pitcher's ball course id, or id 0
// when he has no card. Some builders throw the number away, yet the call still makes them fail
// when the table is not loaded.
int TBParameter::DrawThrowCourse(const TBAEPlayer& pitcher, int slot) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBallCourseTBL* table = tables ? tables->GetTable<SIBallCourseTBL>(TBL::eTBL_SIBALLCOURSE_RATE_TBL) : nullptr;
    if (!table) throw std::runtime_error("pitch builder: the ball course table is not loaded");
    return table->GetThrowCourse(slot, pitcher.PLAYER_CARD() ? pitcher.PLAYER_CARD()->BALL_COURSE_ID() : 0);
}

// Picks a ball-mix slot from the card, then turns it into a pitch type id. An id below 1 means the
// pitcher has no pitch for that slot, and his first pitch replaces it. m_BallType keeps the drawn
// slot even then, so the slot and the id need not belong together afterwards.
void TBParameter::ChoosePitchType(TBAEPlayer& pitcher, bool warn) {
    PlayerCard& card = *pitcher.PLAYER_CARD();
    // The mix must exist before GetPitchingBallType draws from it; it is built once and then
    // reused while the card holds it.
    if (!card.BALLMIX_DATA()) card.BuildPitcherBallMixData();
    const int slot = card.GetPitchingBallType();
    m_BallType = slot;
    m_BallTypeID = PitchingMath::CalcPitcherPitchType(pitcher, static_cast<PLAYER_PITCH>(slot));
    if (m_BallTypeID < 1) {
        m_BallTypeID = PitchingMath::Calc1stPitcherPitchType(pitcher);
        if (warn)
            LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED,
                                    " 타수의 구종이 없어서 직구로 대체합니다.. 데이터를 확인하세요 투수 = " +
                                        std::to_string(card.TBL_CARD_ID()) + ", 이름 = " + card.GetPlayerName() +
                                        ", 구사율 = " + std::to_string(slot) +
                                        ", 구종ID=" + std::to_string(m_BallTypeID));
    }
}

// The throw positions are recalculated on the pitcher first, so this changes him as well as
// reading him. Every motion other than ePMT_P_THROW_1 gets the second position.
Vector3 TBParameter::ReleasePoint(TBAEPlayer& pitcher, PLAYER_MOTION_TYPE ePMotion) {
    pitcher.CalcPitcherThrowPos(false);
    return ePMotion == PLAYER_MOTION_TYPE::ePMT_P_THROW_1 ? pitcher.THROW_POS1() : pitcher.THROW_POS2();
}

// ---------------------------------------------------------------- builders

void TBParameter::CalcThrow(TBAEPlayInfo& playInfo, const Vector2& v2AimPos, PLAYER_MOTION_TYPE ePMotion,
                            bool bCornerRandom, CALC_THROW_METHOD eThrowMethod) {
    // Runs in a fixed order: pitch type, batter's count, target, ball data, speed and quality,
    // release point, path. m_PitcherRelease must be set beforehand, because the target, the speed
    // and the quality all depend on it.
    TBAEPlayer& P = Pitcher(playInfo);
    // A negative id means no pitch is chosen yet. An id of 0 or more, set earlier for instance by
    // BuildDefaultBallType, is kept as it is.
    if (m_BallTypeID < 0) ChoosePitchType(P, true);
    // Counted after the choice above, so that the batter's count goes to the slot actually thrown.
    if (TBAEPlayer* batter = Batter(playInfo); batter && batter->PLAYER_CARD())
        batter->PLAYER_CARD()->AddPitchAdaptationCount(m_BallType);
    m_v2PitchPos = v2AimPos;
    const int course = DrawThrowCourse(P, m_BallType);
    if (!SkipsCornerAndMiss(eThrowMethod)) {
        // The corner draw replaces the caller's aim entirely: the count and the method decide the
        // kind of spot, the drawn course and the pitcher's control level the place. Without it the
        // aim stands and only the miss below moves it.
        if (bCornerRandom) {
            const PITCHER_THROWPOS_TYPE kind =
                PitchingMath::CalcPitcherThrowPosType(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT(), eThrowMethod);
            m_v2PitchPos = XY(PitchingMath::CalcPitchingPositionByConner2(
                static_cast<THROW_COURSE>(course), P.PLAYER_CARD()->GetPitcherControlLevel(), m_PitcherRelease, kind));
        }
        // Must come after the corner draw, since that draw overwrites m_v2PitchPos and would wipe
        // out the miss.
        m_v2PitchPos = PitchingMath::AdjustPitchPosition(P, m_PitcherRelease, m_v2PitchPos);
    }
    m_BallData = FindBallData(m_BallTypeID);
    // An id without a ball data row falls back to the pitcher's first pitch. Only the id changes,
    // not m_BallType, and if the first pitch has no row either the builder throws before any path
    // is built.
    if (!m_BallData) {
        m_BallTypeID = PitchingMath::Calc1stPitcherPitchType(P);
        m_BallData = FindBallData(m_BallTypeID);
        if (!m_BallData)
            throw std::runtime_error("pitch builder: no ball data for the first pitch " + std::to_string(m_BallTypeID));
    }
    // CalcBallSpeed needs a place to write the power, but the pitch does not keep it; the speed in
    // km goes to m_fBAllKM.
    float power = 0.0f;
    m_fSecPrtMeter = PitchingMath::CalcBallSpeed(P, m_BallData, m_PitcherRelease, false, power, m_fBAllKM);
    m_fBallQuality = PitchingMath::CalcBallQuality(P, m_PitcherRelease, m_BallTypeID);
    const Vector3 release = ReleasePoint(P, ePMotion);
    m_v3ThrowPos = release;
    // Of the calls to BuildPath in this file, only this one passes the corner flag on; the others
    // pass false.
    BuildPath(release, kAimPoint.y, bCornerRandom);
}

// Works like CalcThrow without the corner draw: the aim given is the target, and the pitcher's
// miss is applied whatever the throw method, so methods 3 to 5 get no exemption here.
void TBParameter::CalcThrowForTutorial(TBAEPlayInfo& playInfo, const Vector2& v2AimPos, PLAYER_MOTION_TYPE ePMotion,
                                       bool /*bCornerRandom*/, CALC_THROW_METHOD /*eThrowMethod*/) {
    TBAEPlayer& P = Pitcher(playInfo);
    if (m_BallTypeID < 0) ChoosePitchType(P, true);
    if (TBAEPlayer* batter = Batter(playInfo); batter && batter->PLAYER_CARD())
        batter->PLAYER_CARD()->AddPitchAdaptationCount(m_BallType);
    m_v2PitchPos = v2AimPos;
    (void)DrawThrowCourse(P, m_BallType);
    m_v2PitchPos = PitchingMath::AdjustPitchPosition(P, m_PitcherRelease, m_v2PitchPos);
    m_BallData = FindBallData(m_BallTypeID);
    // Same fallback as in CalcThrow: first pitch, then an exception, so m_BallData is never null
    // when the speed is worked out.
    if (!m_BallData) {
        m_BallTypeID = PitchingMath::Calc1stPitcherPitchType(P);
        m_BallData = FindBallData(m_BallTypeID);
        if (!m_BallData)
            throw std::runtime_error("pitch builder: no ball data for the first pitch " + std::to_string(m_BallTypeID));
    }
    float power = 0.0f;
    m_fSecPrtMeter = PitchingMath::CalcBallSpeed(P, m_BallData, m_PitcherRelease, false, power, m_fBAllKM);
    m_fBallQuality = PitchingMath::CalcBallQuality(P, m_PitcherRelease, m_BallTypeID);
    m_v3ThrowPos = ReleasePoint(P, ePMotion);
    BuildPath(m_v3ThrowPos, kAimPoint.y, false);
}

// Throws a pitch decided beforehand: m_BallType, m_BallTypeID, m_PitcherRelease and m_v2AdjustPos
// must already be filled, as BuildAIThrowParam does. It never picks or replaces a pitch type
// itself.
void TBParameter::CalcThrowRTPlayBuild(TBAEPlayInfo& playInfo, PLAYER_MOTION_TYPE ePMotion,
                                       CALC_THROW_METHOD eThrowMethod) {
    TBAEPlayer& P = Pitcher(playInfo);
    // A type the pitcher does not own is only logged; the pitch goes on as long as the ball data
    // table has a row for the id.
    if (!PitchingMath::FindPitcherPitchType(P, m_BallTypeID))
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 투수의 구종을 찾지못하였습니다.!! 구종ID = " + std::to_string(m_BallTypeID));
    if (TBAEPlayer* batter = Batter(playInfo); batter && batter->PLAYER_CARD())
        batter->PLAYER_CARD()->AddPitchAdaptationCount(m_BallType);
    // Starts from the stored aim, which stays untouched in m_v2AdjustPos while the miss is worked
    // into m_v2PitchPos.
    m_v2PitchPos = m_v2AdjustPos;
    (void)DrawThrowCourse(P, m_BallType);
    if (!SkipsCornerAndMiss(eThrowMethod))
        m_v2PitchPos = PitchingMath::AdjustPitchPosition(P, m_PitcherRelease, m_v2PitchPos);
    m_BallData = FindBallData(m_BallTypeID);
    if (!m_BallData) {
        // Without the row the path cannot be built: the pitch is abandoned after the error.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "- 볼데이터 테이블에 볼타입ID가 없습니다. ID = " + std::to_string(m_BallTypeID));
        // By now the batter's count and m_v2PitchPos have changed, and m_BallData is null, so a
        // later RebuildThrow throws until some builder finds a row.
        return;
    }
    float power = 0.0f;
    m_fSecPrtMeter = PitchingMath::CalcBallSpeed(P, m_BallData, m_PitcherRelease, false, power, m_fBAllKM);
    m_fBallQuality = PitchingMath::CalcBallQuality(P, m_PitcherRelease, m_BallTypeID);
    m_v3ThrowPos = ReleasePoint(P, ePMotion);
    BuildPath(m_v3ThrowPos, kAimPoint.y, false);
}

// Rebuilds a pitch whose type, release and target are already in this record. m_v2PitchPos is
// neither set nor adjusted here, because a second miss would move the ball away from the target it
// came with.
void TBParameter::CalcThrowRTPlayRecv(TBAEPlayInfo& playInfo, PLAYER_MOTION_TYPE ePMotion) {
    TBAEPlayer& P = Pitcher(playInfo);
    if (!PitchingMath::FindPitcherPitchType(P, m_BallTypeID))
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 투수의 구종을 찾지못하였습니다.!! 구종ID = " + std::to_string(m_BallTypeID));
    if (TBAEPlayer* batter = Batter(playInfo); batter && batter->PLAYER_CARD())
        batter->PLAYER_CARD()->AddPitchAdaptationCount(m_BallType);
    (void)DrawThrowCourse(P, m_BallType);
    m_BallData = FindBallData(m_BallTypeID);
    // Logs and gives up with m_BallData null; no first pitch is substituted, so the type id stays
    // as it was.
    if (!m_BallData) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "- 볼데이터 테이블에 볼타입ID가 없습니다. ID = " + std::to_string(m_BallTypeID));
        return;
    }
    float power = 0.0f;
    m_fSecPrtMeter = PitchingMath::CalcBallSpeed(P, m_BallData, m_PitcherRelease, false, power, m_fBAllKM);
    // Keeps a second copy of the value just computed, taken before BuildPath runs; no other
    // builder here sets it.
    m_fOrigSecPrtMeter = m_fSecPrtMeter;
    m_fBallQuality = PitchingMath::CalcBallQuality(P, m_PitcherRelease, m_BallTypeID);
    m_v3ThrowPos = ReleasePoint(P, ePMotion);
    BuildPath(m_v3ThrowPos, kAimPoint.y, false);
}

// Always the pitcher's first pitch at the fixed target (0, 1), with a nice release passed directly
// to the maths. m_PitcherRelease and m_BallType keep their old values, no batter's count is raised
// and no miss is applied.
void TBParameter::CalcPracticeThrow(TBAEPlayInfo& playInfo, PLAYER_MOTION_TYPE ePMotion) {
    TBAEPlayer& P = Pitcher(playInfo);
    m_BallTypeID = PitchingMath::Calc1stPitcherPitchType(P);
    m_v2PitchPos = {0.0f, 1.0f};
    m_BallData = FindBallData(m_BallTypeID);
    if (!m_BallData) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " 볼데이터가 없습니다. ID = " + std::to_string(m_BallTypeID));
        return;
    }
    float power = 0.0f;
    // The true is passed only for practice pitches; every other call to CalcBallSpeed in this file
    // passes false.
    m_fSecPrtMeter = PitchingMath::CalcBallSpeed(P, m_BallData, PITCHER_RELEASE::ePR_NICE, true, power, m_fBAllKM);
    m_fBallQuality = PitchingMath::CalcBallQuality(P, PITCHER_RELEASE::ePR_NICE, m_BallTypeID);
    m_v3ThrowPos = ReleasePoint(P, ePMotion);
    BuildPath(m_v3ThrowPos, kAimPoint.y, false);
}

// Works out a pitch into a record and returns it, assigning none of this object's own pitch fields
// and building no path. The batter's count is not raised either. CalcThrowFromMsg is what turns
// such a record into a pitch.
TBE_TBPARAM TBParameter::CalcThrow4TBE(TBAEPlayInfo& playInfo, const Vector2& v2AimPos, PLAYER_MOTION_TYPE /*ePMotion*/,
                                       bool bCornerRandom, CALC_THROW_METHOD eThrowMethod) {
    TBAEPlayer& P = Pitcher(playInfo);
    PlayerCard& card = *P.PLAYER_CARD();
    int slot = 0;
    // A pitch type ordered by the defence settings selects the slot; on auto the card draws one
    // from its ball mix, built first if needed.
    if (m_DefenceParam.BALL_TYPE() != E_DCP_BALL_TYPE::eDBT_AUTO) {
        slot = card.GetPitchingBallType(m_DefenceParam.BALL_TYPE());
    } else {
        if (!card.BALLMIX_DATA()) card.BuildPitcherBallMixData();
        slot = card.GetPitchingBallType();
    }
    int typeID = PitchingMath::CalcPitcherPitchType(P, static_cast<PLAYER_PITCH>(slot));
    // The same first-pitch replacement as in ChoosePitchType, but without a warning and with the
    // result kept local.
    if (typeID < 1) typeID = PitchingMath::Calc1stPitcherPitchType(P);

    const TBAEPlayer* batter = Batter(playInfo);
    // With no batter, or one without a card, the order against right-handed batters applies.
    const bool leftHitter = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    const E_DCPTHROW_COURSE command = leftHitter ? m_DefenceParam.VS_LBATTER_COURSE() : m_DefenceParam.VS_RBATTER_COURSE();
    PITCHER_RELEASE release;
    int course;
    PITCHER_THROWPOS_TYPE kind;
    // An ordered course overrides chance: the release is fixed at good and the spot is asked for
    // as a strike. On auto the release is drawn from the card and the kind follows the caller's
    // method.
    if (command != E_DCPTHROW_COURSE::eDC_AUTO) {
        // Auto has no course of its own, so the order's number is one above the course number:
        // order 3 gives course 2.
        course = static_cast<int>(command) - 1;
        release = PITCHER_RELEASE::ePR_GOOD;
        kind = PitchingMath::CalcPitcherThrowPosType(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT(),
                                                     CALC_THROW_METHOD::eCTM_STRIKE);
    } else {
        release = CalcPitcherRelease(playInfo);
        course = DrawThrowCourse(P, m_BallType);
        kind = PitchingMath::CalcPitcherThrowPosType(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT(), eThrowMethod);
    }
    // The drawn or ordered course matters only when the corner flag is set and the method is not 3
    // to 5; otherwise the record carries the caller's aim unchanged. No miss is added in this
    // method.
    Vector2 target = v2AimPos;
    if (!SkipsCornerAndMiss(eThrowMethod) && bCornerRandom)
        target = XY(PitchingMath::CalcPitchingPositionByConner2(static_cast<THROW_COURSE>(course),
                                                                card.GetPitcherControlLevel(), m_PitcherRelease, kind));
    const SIBallData* ballData = FindBallData(typeID);
    if (!ballData) {
        typeID = PitchingMath::Calc1stPitcherPitchType(P);
        ballData = FindBallData(typeID);
        if (!ballData) throw std::runtime_error("pitch builder: no ball data for the first pitch " + std::to_string(typeID));
    }
    float power = 0.0f;
    // A local, so that preparing a record leaves m_fBAllKM of the current pitch alone.
    float km = 0.0f;
    TBE_TBPARAM record;
    record.BallType = slot;
    record.BallTypeID = typeID;
    record.ePitcherRelease = release;
    record.fSPMeter = PitchingMath::CalcBallSpeed(P, ballData, release, false, power, km);
    record.fBQuality = PitchingMath::CalcBallQuality(P, release, typeID);
    record.v2PitchPos = target;
    return record;
}

// Accepts a null play state or one without a defending team; the pitcher is then null and the
// overload below supplies defaults.
void TBParameter::CalcThrowFromMsg(const TBE_TBPARAM& param, const TBAEPlayInfo* playInfo) {
    const TBAEPlayer* pitcher = nullptr;
    if (playInfo)
        if (TBAETeam* defence = playInfo->DEFENSE_TEAM()) pitcher = defence->CURR_PITCHER();
    CalcThrowFromMsg(param, pitcher);
}

// Without a pitcher the record is built from the origin with the hand ePH_RP_OVER. A pitcher
// without a card still gives his position, and only the hand falls back.
void TBParameter::CalcThrowFromMsg(const TBE_TBPARAM& param, const TBAEPlayer* pitcher) {
    Vector3 position = Vector3::zero();
    PITCHER_HAND hand = PITCHER_HAND::ePH_RP_OVER;
    if (pitcher) {
        position = const_cast<TBAEPlayer*>(pitcher)->GetPosition();
        if (pitcher->PLAYER_CARD()) hand = pitcher->PLAYER_CARD()->GetPitcherHand();
    }
    BuildFromRecord(param, position, hand);
}

// Recomputes the path from the player's present release point, with the pitch data left by the
// last builder. The const is cast away because ReleasePoint recalculates the throw positions on
// the player, so he must not be a truly const object.
void TBParameter::RebuildThrow(const TBAEPlayer& player, PLAYER_MOTION_TYPE ePMotion) {
    if (!m_BallData) throw std::logic_error("TBParameter::RebuildThrow: no stored pitch to rebuild");
    const Vector3 release = ReleasePoint(const_cast<TBAEPlayer&>(player), ePMotion);
    BuildPath(release, kAimPoint.y, false);
}

// ---------------------------------------------------------------- home-run derby

const SIBallData* TBParameter::CalcDerbyBallType(const TBAEPlayer& pitcher, DB_BALL_TYPE eBallType) {
    // Composes the ball data id from a prefix for the pitcher's hand, three zeros and the ball
    // type plus one. Hand 3 with type 1 gives 201, 000 and 2, so row 2010002. The result is null
    // when the table has no such row.
    const PlayerCard* card = pitcher.PLAYER_CARD();
    const int hand = card ? static_cast<int>(card->GetPitcherHand()) : 0;
    static constexpr int kPrefix[] = {101, 102, 103, 201, 202, 203};
    // The hand's enum number is the index into the prefixes. Hand 0, a number above 5 and a
    // missing card all give 101.
    const int prefix = hand >= 1 && hand <= 5 ? kPrefix[hand] : 101;
    const std::string id = Format("{0}000{1}", prefix, static_cast<int>(eBallType) + 1);
    return FindBallData(std::stoi(id));
}

float TBParameter::CalcDerbyBallSpeed(const SIBallData& ballData, DB_BALL_SPEED eSpeed, float& fThrowPower,
                                      float& fKM, const TBAEPlayInfo* playInfo) {
    // Metres per hour.
    const float low = ballData.m_fMinSpeed * 1000.0f;
    // Splits the ball's speed range into three bands. For 100 to 130 a third is 9990, so slow
    // draws from 100000 to 109990, normal up to 119980 and fast up to 129970, just under the
    // maximum because of the 0.333.
    const float third = (ballData.m_fMaxSpeed - ballData.m_fMinSpeed) * 0.333f * 1000.0f;
    float speed = 0.0f;
    switch (eSpeed) {
        case DB_BALL_SPEED::eDBS_NORMAL: speed = Random::Range(low + third, low + 2.0f * third); break;
        case DB_BALL_SPEED::eDBS_SLOW: speed = Random::Range(low, low + third); break;
        case DB_BALL_SPEED::eDBS_FAST: speed = Random::Range(low + 2.0f * third, low + 3.0f * third); break;
        // A band not listed gets speed 0, which ends in the exception below.
        default: speed = Random::Range(0.0f, 0.0f); break;
    }
    fKM = speed * 0.001f;
    fThrowPower = speed * 300.0f / 160000.0f;
    // No speed, no flight: the pitch would never arrive.
    if (speed <= 0.0f) throw std::runtime_error("derby pitch: no speed for this ball and band");
    // Dividing by 3600 gives metres per second, so the result is in seconds: 120000 is 33.33 m/s
    // and takes 0.549 s over 18.3 m.
    float flight = 18.3f / (speed / 3600.0f);
    // When the user's side bats, the ball takes 1.7 times as long, 0.549 s becoming about 0.933 s.
    // fKM is already set and keeps the undelayed speed.
    if (playInfo && playInfo->MY_TEAM() && playInfo->MY_TEAM()->IS_ATTACK_TEAM()) flight *= 1.7f;
    return flight;
}

// Takes the pitcher as an argument instead of from the defending team; the play state supplies
// only the batter and the side at bat. The target comes from the derby settings, and no miss is
// applied to it.
void TBParameter::CalcThrowForDerby(TBAEPlayInfo& playInfo, TBAEPlayer& pitcher, const Vector2& v2AimPos,
                                    PLAYER_MOTION_TYPE ePMotion, const DERBY_PARAM& derbyParam) {
    m_v2PitchPos = v2AimPos;
    const SIBallData* ball = CalcDerbyBallType(pitcher, derbyParam.eDBallType);
    if (!ball) throw std::runtime_error("derby pitch: no ball data for the derby pitch");
    m_BallData = ball;
    // Here m_BallType holds the derby ball type's number, not a ball-mix slot, and the batter's
    // count below is raised under that number.
    m_BallType = static_cast<int>(derbyParam.eDBallType);
    m_BallTypeID = static_cast<int>(ball->m_UID);
    if (TBAEPlayer* batter = Batter(playInfo); batter && batter->PLAYER_CARD())
        batter->PLAYER_CARD()->AddPitchAdaptationCount(m_BallType);
    // The centre course stays in force for a position type the switch does not list.
    THROW_COURSE course = THROW_COURSE::eTC_C;
    switch (derbyParam.eDThrowPosType) {
        case DB_TPOS_TYPE::eDTT_CENTER: course = PitchingMath::CalcPitcherThrowCourse(CALC_THROW_METHOD::eCTM_STRIKE); break;
        case DB_TPOS_TYPE::eDTT_CORNER:
        case DB_TPOS_TYPE::eDTT_RANDON: course = PitchingMath::CalcPitcherThrowCourse(CALC_THROW_METHOD::eCTM_AUTO); break;
        default: break;
    }
    m_PitcherRelease = PITCHER_RELEASE::ePR_PERFECT;
    // Control level 4, a perfect release and an inside spot are fixed, so the pitcher's own
    // control has no influence on where a derby pitch goes.
    m_v2PitchPos = XY(PitchingMath::CalcPitchingPositionByConner2(course, 4, PITCHER_RELEASE::ePR_PERFECT,
                                                                  PITCHER_THROWPOS_TYPE::ePTT_INSIDE));
    float power = 0.0f;
    m_fSecPrtMeter = CalcDerbyBallSpeed(*ball, derbyParam.eDBallSpeed, power, m_fBAllKM, &playInfo);
    m_fBallQuality = CalcDerbyBallQuality(derbyParam.eDBallSpeed);
    const Vector3 release = ReleasePoint(pitcher, ePMotion);
    BuildPath(release, kAimPoint.y, false);
}

// ---------------------------------------------------------------- AI and release

void TBParameter::RTPlayAICalcThrowBallType(TBAEPlayInfo& playInfo, int& slot, int& ballTypeID) {
    // Makes the same choice as ChoosePitchType but hands it back through the arguments, leaving
    // m_BallType and m_BallTypeID alone and logging nothing when the first pitch steps in.
    TBAEPlayer& P = Pitcher(playInfo);
    PlayerCard& card = *P.PLAYER_CARD();
    if (!card.BALLMIX_DATA()) card.BuildPitcherBallMixData();
    slot = card.GetPitchingBallType();
    ballTypeID = PitchingMath::CalcPitcherPitchType(P, static_cast<PLAYER_PITCH>(slot));
    if (ballTypeID < 1) ballTypeID = PitchingMath::Calc1stPitcherPitchType(P);
}

// Fills the four fields that CalcThrowRTPlayBuild reads, so it has to run before that builder. The
// league level drives all three choices.
void TBParameter::BuildAIThrowParam(uint8_t leagueLevel, TBAEPlayInfo& playInfo) {
    TBAEPlayer& P = Pitcher(playInfo);
    QRB9_AI::CalcAIPitchingBallType(leagueLevel, P, m_BallType, m_BallTypeID);
    m_PitcherRelease = QRB9_AI::CalcAIPitherRelease(leagueLevel);
    m_v2AdjustPos = QRB9_AI::CalcAIPitchingPosition(leagueLevel, playInfo);
}

void TBParameter::BuildDefaultBallType(const TBAEPlayer& pitcher, int orderIndex) {
    // A pitch already chosen is kept, and the card is then not needed; the exception below can
    // occur only while the choice is still open.
    if (m_BallTypeID >= 0) return;
    const PlayerCard* card = pitcher.PLAYER_CARD();
    if (!card) throw std::invalid_argument("TBParameter::BuildDefaultBallType: the pitcher has no card");
    const NM_PITCHING_STYLE& style = card->PITCHING_STYLE();
    m_BallType = style.GetPitchByOrder(orderIndex);
    // The slot is used directly as an index, so orderIndex must be one for which GetPitchByOrder
    // gives a slot inside m_Pitch.
    m_BallTypeID = style.m_Pitch[static_cast<std::size_t>(m_BallType)];
}

// Leaves two results: the intended spot in m_v2PitchPos and, as the return value, the spot after
// the pitcher's miss. The corner step reads m_PitcherRelease, so that must be set before the call,
// while the miss uses the release argument.
Vector2 TBParameter::RTPlayAICalcThrowPos(TBAEPlayInfo& playInfo, int slot, PITCHER_RELEASE release) {
    TBAEPlayer& P = Pitcher(playInfo);
    const int course = DrawThrowCourse(P, slot);
    const PITCHER_THROWPOS_TYPE kind =
        PitchingMath::CalcPitcherThrowPosType(playInfo.STRIKE_COUNT(), playInfo.BALL_COUNT(), CALC_THROW_METHOD::eCTM_AUTO);
    const Vector2 target = XY(PitchingMath::CalcPitchingPositionByConner2(
        static_cast<THROW_COURSE>(course), P.PLAYER_CARD()->GetPitcherControlLevel(), m_PitcherRelease, kind));
    m_v2PitchPos = target;
    return PitchingMath::AdjustPitchPosition(P, release, target);
}

// Finds where to aim so that the break carries the ball to the target. It flies a trial path aimed
// straight at the target, reads where the ball is at the row's centre rate and shifts the aim by
// the error. Target (0.2, 0.8) with arrival (0.3, 0.6) gives aim (0.1, 1.0). It is a single
// correction, not repeated. Without ball data the target comes back unchanged.
Vector2 TBParameter::CalcAimForBreak(TBAEPlayer& pitcher, PITCHER_RELEASE release, PLAYER_MOTION_TYPE ePMotion,
                                     const Vector2& target) const {
    const SIBallData* ball = FindBallData(m_BallTypeID);
    if (!ball) return target;
    const float quality = PitchingMath::CalcBallQuality(pitcher, release, m_BallTypeID);
    const Vector3 arrival =
        AimedPath(ReleasePoint(pitcher, ePMotion), *ball, quality, kAimPoint.y, target)->FindPosition(ball->m_fCenterRate);
    return target + (target - XY(arrival));
}

// Draws a release from the pitcher's card and returns it without storing it; m_PitcherRelease
// changes only if the caller assigns the result.
PITCHER_RELEASE TBParameter::CalcPitcherRelease(TBAEPlayInfo& playInfo) {
    return Pitcher(playInfo).PLAYER_CARD()->CalcPitcherRandomRelease();
}

// Without TBE the answer is ePR_NONE and the pitcher is never looked up, so a missing pitcher
// throws only when TBE is in use.
PITCHER_RELEASE TBParameter::UpdatePitherRelease(TBAEPlayInfo& playInfo) {
    return playInfo.USE_TBE() ? CalcPitcherRelease(playInfo) : PITCHER_RELEASE::ePR_NONE;
}

}  // namespace ballpark
