// The defensive formations of a ball in play: once the catch player is chosen, the formation of his
// field role gives each of the other eight fielders his duty (process role, player status, notify
// command) and fills the base cover registry; the outfield catches split further by the runners on
// base. Also the base covers of a steal start and of a pick-off throw.
#include "match/physics/BBHitBall.h"
#include "match/players/DefenseMath.h"
#include "match/players/PLAYER_STATUS.h"
#include "match/players/PROCESS_ROLE.h"
#include "match/players/TBAEBasePlayerManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using R = SIPLAYER_ROLE;
using PR = PROCESS_ROLE;
using AC = ::ballpark::AI_COMMAND;

// The registry entry that goes with an assignment.
enum class Slot { None, Base1, Base2, Base3, Home, Relay, Backup, InfBackup };

// A move at a jog rather than a run.
constexpr bool kSlow = true;

// Angles (degrees of the batted ball's horizontal angle h, negative toward third) where the
// formations split.
constexpr float kMiddleBall = 7.0f;        // |h| below: a ball up the middle
constexpr float kPitcherLeft = -25.0f;     // h at or below: far to the third-base side
constexpr float kLeftLine = -23.5f;        // h below: down the third-base line
constexpr float kShortstopLine = -20.0f;   // h below: the third baseman tries for it himself
constexpr float kCentreBand = 15.0f;       // |h| within: the centre fielder backs up
constexpr float kRightLine = 23.5f;        // h above: down the first-base line
constexpr float kCentreSplit = 10.0f;      // the long centre catch's split of the corner outfielders
constexpr float kHighFly = 20.0f;          // v above: a high fly to right
// Distances: an infielder this near the ball backs up the infield; a catch this near home keeps
// the outfield waiting.
constexpr float kNearBallDist = 15.0f;
constexpr float kInfieldCatchDist = 50.0f;

// Writes the assignments of one formation.
class Writer {
public:
    explicit Writer(TBAETeam& team) : m_Team(team) {}

    // The fielder of the role takes the duty with status ePS_CALC_DEF_MOVE_WAIT (eNC_SLOW_MOVE when
    // slow), then his registry entry.
    void Set(R eRole, PR ePRole, Slot eSlot = Slot::None, bool bSlow = false) const {
        TBAEPlayer* fielder = m_Team.GetDefenceLineup(eRole);
        if (!fielder) return;
        fielder->SetAction(ePRole, PLAYER_STATUS::ePS_CALC_DEF_MOVE_WAIT,
                           bSlow ? NOTIFY_COMMAND::eNC_SLOW_MOVE : NOTIFY_COMMAND::eNC_NONE);
        Enter(fielder, eSlot);
    }
    // The pitcher first checks whether the ball comes at him, then takes the next duty.
    void Dodge(PR eNext) const {
        TBAEPlayer* pitcher = m_Team.GetDefenceLineup(R::eSR_PITCHER);
        if (!pitcher) return;
        pitcher->SetAction(PR::ePR_DEF_DODGE_CALC, PLAYER_STATUS::ePS_PITCHER_DODGE_CALC);
        pitcher->PR_NEXT_ROLE(eNext);
    }
    // The fielder does nothing in this play.
    void Idle(R eRole) const {
        if (TBAEPlayer* fielder = m_Team.GetDefenceLineup(eRole)) fielder->SetAction(PR::ePR_NONE, PLAYER_STATUS::ePS_NONE);
    }
    void Enter(TBAEPlayer* fielder, Slot eSlot) const {
        TBAEBasePlayerManager& bases = *m_Team.BASE_MANAGER();
        switch (eSlot) {
            case Slot::Base1: bases.RegistBasePlayer(BASE_ROLE::eBR_1BASE, fielder); break;
            case Slot::Base2: bases.RegistBasePlayer(BASE_ROLE::eBR_2BASE, fielder); break;
            case Slot::Base3: bases.RegistBasePlayer(BASE_ROLE::eBR_3BASE, fielder); break;
            case Slot::Home: bases.RegistBasePlayer(BASE_ROLE::eBR_HOME_BASE, fielder); break;
            case Slot::Relay: bases.RegistRelayPlayer(fielder); break;
            case Slot::Backup: bases.RegistBackUPPlayer(fielder); break;
            case Slot::InfBackup: bases.INF_BACKUP(fielder); break;
            case Slot::None: break;
        }
    }
    // The fielder's distance to the point where the ball is taken.
    float DistToBall(R eRole) const {
        TBAEPlayer* fielder = m_Team.GetDefenceLineup(eRole);
        return fielder ? Vector3::Distance(fielder->GetPosition(), m_Team.BALL_CATCH_POS()) : 0.0f;
    }

private:
    TBAETeam& m_Team;
};

// The runners who began the turn on base, as the batting side of the team's play state holds them.
struct Runners {
    int32_t count = 0;
    bool first = false, second = false, third = false;

    static Runners Of(const TBAETeam& team) {
        Runners r;
        const TBAETeam* attack = team.CurrentAttackTeam();
        if (!attack) return r;
        const TBAERunnerManager& runners = *attack->ATTACK_RUNNER();
        r.count = runners.CalcRunnerCountExceptBatter();
        r.first = runners.IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE);
        r.second = runners.IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
        r.third = runners.IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE);
        return r;
    }
};

bool IsFlyCatch(AC eCommand) { return eCommand == AC::eAC_FLY_CATCH_STAND || eCommand == AC::eAC_FLY_CATCH_RUN; }

bool IsShortOrLong(CATCH_RANGE_TYPE eRange) {
    return eRange == CATCH_RANGE_TYPE::eCRT_OUT_SHORT || eRange == CATCH_RANGE_TYPE::eCRT_OUT_LONG;
}

// The shortstop and third baseman of a left fielder's catch: toward third (the relay to third) or
// toward second (the relay to second); the shortstop relays down the line, else he covers third.
void LeftSplit(const Writer& w, float h, bool bTowardThird, bool bSlowRelay = kSlow) {
    if (h < kLeftLine) {
        w.Set(R::eSR_SSMAN, bTowardThird ? PR::ePR_RELAY_3B : PR::ePR_RELAY_2B, Slot::Relay, bSlowRelay);
        w.Set(R::eSR_TBMAN, PR::ePR_IF_CATCHTRY_BASE_3B, Slot::Base3);
    } else {
        w.Set(R::eSR_SSMAN, PR::ePR_IF_CATCHTRY_BASE_3B, Slot::Base3);
        w.Set(R::eSR_TBMAN, bTowardThird ? PR::ePR_IF_CATCHTRY_RELAY_3B : PR::ePR_IF_CATCHTRY_RELAY_2B, Slot::Relay);
    }
}

// The first and second baseman's choices of a right fielder's catch.
void FirstBasemanChoice(const Writer& w, float v) {
    w.Set(R::eSR_FBMAN, v > kHighFly ? PR::ePR_BASE1 : PR::ePR_IF_CATCHTRY_BASE_1B, Slot::Base1);
}
void SecondBasemanChoice(const Writer& w, float h) {
    w.Set(R::eSR_SBMAN, h > kRightLine ? PR::ePR_RELAY : PR::ePR_IF_CATCHTRY_RELAY_2B, Slot::Relay);
}

}  // namespace

// ---------------------------------------------------------------- infield catches

void TBAETeam::CATCHERFormation(const BBHitBall& ball) {
    m_BaseManager.ClearBasePlayer();
    const Writer w(*this);
    float heading = ball.BRotate().eulerAngles().y;
    if (heading >= 360.0f) heading -= 360.0f;
    const bool right = heading >= 0.0f && heading < 180.0f;
    w.Set(R::eSR_PITCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    if (right) {
        w.Set(R::eSR_SSMAN, PR::ePR_BASE2, Slot::Base2);
        w.Idle(R::eSR_SBMAN);
    } else {
        w.Idle(R::eSR_SSMAN);
        w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
    }
    for (R of : {R::eSR_LFMAN, R::eSR_CFMAN, R::eSR_RFMAN}) w.Idle(of);
}

void TBAETeam::PITCHERFormation(const BBHitBall& ball) {
    m_BaseManager.ClearBasePlayer();
    const Writer w(*this);
    const float h = ball.BLRDegree();
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    if (h > 0.0f) {
        w.Set(R::eSR_SBMAN, PR::ePR_INFIELDER_BACKUP, Slot::InfBackup);
        w.Set(R::eSR_SSMAN, PR::ePR_BASE2, Slot::Base2);
        w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    } else if (h > kPitcherLeft) {
        w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
        w.Set(R::eSR_SSMAN, PR::ePR_INFIELDER_BACKUP, Slot::InfBackup);
        w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    } else {
        w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
        w.Set(R::eSR_SSMAN, PR::ePR_BASE3, Slot::Base3);
        w.Set(R::eSR_TBMAN, PR::ePR_INFIELDER_BACKUP, Slot::InfBackup);
    }
    for (R of : {R::eSR_LFMAN, R::eSR_CFMAN, R::eSR_RFMAN}) w.Set(of, PR::ePR_DEF_WAIT);
}

void TBAETeam::FBMANFormation(const BBHitBall& /*ball*/, ::ballpark::AI_COMMAND eCommand) {
    m_BaseManager.ClearBasePlayer();
    const Writer w(*this);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    if (CalcHitTimeFastPlayer(R::eSR_PITCHER, R::eSR_SBMAN, BASE_ROLE::eBR_1BASE)) {
        w.Set(R::eSR_PITCHER, PR::ePR_BASE1, Slot::Base1);
        if (w.DistToBall(R::eSR_SBMAN) < kNearBallDist)
            w.Set(R::eSR_SBMAN, PR::ePR_INFIELDER_BACKUP, Slot::InfBackup);
        else
            w.Set(R::eSR_SBMAN, PR::ePR_IF_CATCH_BACKUP);
    } else {
        w.Set(R::eSR_SBMAN, PR::ePR_BASE1, Slot::Base1);
        w.Set(R::eSR_PITCHER, PR::ePR_DEF_COVER_1B);
    }
    w.Set(R::eSR_SSMAN, PR::ePR_BASE2, Slot::Base2);
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3, kSlow);
    const bool rightBacksUp = IsFlyCatch(eCommand) || BALL_CATCH_POS().magnitude() >= kInfieldCatchDist;
    w.Set(R::eSR_RFMAN, rightBacksUp ? PR::ePR_BACKUP : PR::ePR_DEF_WAIT);
    w.Set(R::eSR_LFMAN, PR::ePR_DEF_WAIT);
    w.Set(R::eSR_CFMAN, PR::ePR_DEF_WAIT);
}

void TBAETeam::SBMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand) {
    m_BaseManager.ClearBasePlayer();
    const Writer w(*this);
    const float h = ball.BLRDegree();
    const Runners runners = Runners::Of(*this);
    const bool backward = m_DefFormationID == eDF_BACKWARD;
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Dodge(PR::ePR_DEF_WAIT);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    if (h >= kMiddleBall || h <= -kMiddleBall || runners.first || backward) {
        w.Set(R::eSR_SSMAN, PR::ePR_BASE2, Slot::Base2);
    } else if (runners.count == 0 && w.DistToBall(R::eSR_SSMAN) >= kNearBallDist) {
        w.Set(R::eSR_SSMAN, PR::ePR_IF_CATCH_BACKUP);
    } else {
        w.Set(R::eSR_SSMAN, PR::ePR_INFIELDER_BACKUP, Slot::InfBackup);
    }
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    w.Set(R::eSR_LFMAN, PR::ePR_DEF_WAIT);
    const bool backUp = IsFlyCatch(eCommand) || backward || BALL_CATCH_POS().magnitude() >= kInfieldCatchDist;
    w.Set(R::eSR_CFMAN, backUp ? PR::ePR_BACKUP_L : PR::ePR_DEF_WAIT);
    w.Set(R::eSR_RFMAN, backUp ? PR::ePR_BACKUP_R : PR::ePR_DEF_WAIT);
}

void TBAETeam::SSMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand) {
    m_BaseManager.ClearBasePlayer();
    const Writer w(*this);
    const float h = ball.BLRDegree();
    const Runners runners = Runners::Of(*this);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Dodge(PR::ePR_DEF_WAIT);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    if (h > -kMiddleBall && h < kMiddleBall) {
        if (runners.count > 0 && runners.first)
            w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
        else
            w.Set(R::eSR_SBMAN, PR::ePR_IF_CATCHTRY_BASE_2B);
        w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3, kSlow);
    } else {
        const bool emptyOrFirstOnly = runners.count == 0 || (runners.count == 1 && runners.first);
        if (h < kShortstopLine && emptyOrFirstOnly)
            w.Set(R::eSR_TBMAN, PR::ePR_IF_CATCHTRY_BASE_3B);
        else
            w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3, kSlow);
        w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
    }
    PR lf = PR::ePR_DEF_WAIT, cf = PR::ePR_DEF_WAIT, rf = PR::ePR_DEF_WAIT;
    if (IsFlyCatch(eCommand)) {
        lf = cf = PR::ePR_BACKUP;
    } else if (h >= -kCentreBand && h < kCentreBand) {
        cf = PR::ePR_BACKUP;
    } else if (h < -kCentreBand) {
        lf = PR::ePR_BACKUP;
    } else {
        rf = PR::ePR_BACKUP;
    }
    w.Set(R::eSR_LFMAN, lf);
    w.Set(R::eSR_CFMAN, cf);
    w.Set(R::eSR_RFMAN, rf);
}

void TBAETeam::TBMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    m_BaseManager.ClearBasePlayer();
    const Writer w(*this);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_PITCHER, PR::ePR_DEF_WAIT);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
    w.Set(R::eSR_SSMAN, ball.BLRDegree() < kLeftLine ? PR::ePR_BASE3 : PR::ePR_IF_CATCHTRY_BASE_3B, Slot::Base3);
    w.Set(R::eSR_RFMAN, PR::ePR_DEF_WAIT, Slot::Backup);
    w.Set(R::eSR_CFMAN, PR::ePR_BACKUP_R);
    w.Set(R::eSR_LFMAN, PR::ePR_BACKUP_L);
}

// ---------------------------------------------------------------- outfield catches

void TBAETeam::LFMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand) {
    m_BaseManager.ClearBasePlayer();
    switch (Runners::Of(*this).count) {
        case 0: LFNoRunner(ball, eCommand); break;
        case 1: LF1Runner(ball, eCommand); break;
        case 2: LF2Runner(ball, eCommand); break;
        case 3: LF3Runner(ball, eCommand); break;
        default: break;
    }
}

void TBAETeam::CFMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand) {
    m_BaseManager.ClearBasePlayer();
    switch (Runners::Of(*this).count) {
        case 0: CFNoRunner(ball, eCommand); break;
        case 1: CF1Runner(ball, eCommand); break;
        case 2: CF2Runner(ball, eCommand); break;
        case 3: CF3Runner(ball, eCommand); break;
        default: break;
    }
}

void TBAETeam::RFMANFormation(const BBHitBall& ball, ::ballpark::AI_COMMAND eCommand) {
    m_BaseManager.ClearBasePlayer();
    switch (Runners::Of(*this).count) {
        case 0: RFNoRunner(ball, eCommand); break;
        case 1: RF1Runner(ball, eCommand); break;
        case 2: RF2Runner(ball, eCommand); break;
        case 3: RF3Runner(ball, eCommand); break;
        default: break;
    }
}

namespace {

// What every left fielder's catch shares, then the pitcher, the shortstop and third baseman pair
// and the right fielder of the case.
void LeftFielderCatch(TBAETeam& team, const BBHitBall& ball, PR pitcher, bool bTowardThird, PR right,
                      bool bSlowRight, bool bSlowRelay = kSlow) {
    const Writer w(team);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_PITCHER, pitcher, Slot::None, pitcher != PR::ePR_DEF_WAIT);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    w.Set(R::eSR_SBMAN, PR::ePR_BASE2, Slot::Base2);
    LeftSplit(w, ball.BLRDegree(), bTowardThird, bSlowRelay);
    w.Set(R::eSR_CFMAN, PR::ePR_BACKUP_R, Slot::Backup);
    w.Set(R::eSR_RFMAN, right, Slot::None, bSlowRight);
}

}  // namespace

void TBAETeam::LFNoRunner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_WAIT, false, PR::ePR_DEF_WAIT, false);
    else if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_LONG)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_3B, true, PR::ePR_DEF_COVER_2B, kSlow);
}

void TBAETeam::LF1Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    const Runners r = Runners::Of(*this);
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT) {
        if (r.second) {
            LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_HOME, true, PR::ePR_DEF_COVER_2B, false);
            return;
        }
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_3B, true, PR::ePR_DEF_COVER_1B, false);
        // The back-shifted formation sends the shortstop straight to third behind a runner on first.
        if (r.first && m_DefFormationID == eDF_BACKWARD && ball.BLRDegree() >= kLeftLine)
            Writer(*this).Set(R::eSR_SSMAN, PR::ePR_BASE3, Slot::Base3);
        return;
    }
    if (r.first)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_HOME, true, PR::ePR_DEF_COVER_2B, false);
    else
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_3B, true, PR::ePR_DEF_COVER_2B, kSlow);
}

void TBAETeam::LF2Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    const Runners r = Runners::Of(*this);
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT && r.second)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_HOME, true, PR::ePR_DEF_COVER_2B, kSlow);
    else if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_3B, true, PR::ePR_DEF_COVER_1B, false);
    else
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_3B, true, PR::ePR_DEF_COVER_2B, kSlow);
}

void TBAETeam::LF3Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_HOME, true, PR::ePR_DEF_COVER_2B, kSlow);
    else if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_LONG)
        LeftFielderCatch(*this, ball, PR::ePR_DEF_COVER_3B, true, PR::ePR_DEF_COVER_2B, kSlow, false);
}

namespace {

// The columns of a centre fielder's catch.
struct CentreCase {
    PR pitcher;  // after the dodge
    PR second;
    Slot secondSlot;
    bool secondSlow;
    PR shortstop;
    Slot shortstopSlot;
    PR left;
    Slot leftSlot;
    bool leftSlow;
    PR right;
    Slot rightSlot;
    bool rightSlow;
};

void CentreFielderCatch(TBAETeam& team, const CentreCase& c) {
    const Writer w(team);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    w.Dodge(c.pitcher);
    w.Set(R::eSR_SBMAN, c.second, c.secondSlot, c.secondSlow);
    w.Set(R::eSR_SSMAN, c.shortstop, c.shortstopSlot);
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    w.Set(R::eSR_LFMAN, c.left, c.leftSlot, c.leftSlow);
    w.Set(R::eSR_RFMAN, c.right, c.rightSlot, c.rightSlow);
}

constexpr PR BL = PR::ePR_BACKUP_L;
constexpr PR BR = PR::ePR_BACKUP_R;

// The usual corners of a centre catch: left fielder backs up, right fielder behind him.
CentreCase Centre(PR pitcher, PR second, Slot secondSlot, PR shortstop, Slot shortstopSlot, bool secondSlow = false) {
    return {pitcher, second, secondSlot, secondSlow, shortstop, shortstopSlot, BL, Slot::Backup, false, BR, Slot::None, false};
}

}  // namespace

void TBAETeam::CFNoRunner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT) {
        CentreFielderCatch(*this, Centre(PR::ePR_DEF_WAIT, PR::ePR_IF_CATCHTRY_BASE_2B, Slot::Base2,
                                         PR::ePR_IF_CATCHTRY_RELAY_2B, Slot::Relay));
        return;
    }
    if (m_eCatchRangeType != CATCH_RANGE_TYPE::eCRT_OUT_LONG) return;
    CentreCase c = Centre(PR::ePR_DEF_COVER_3B, PR::ePR_IF_CATCHTRY_BASE_2B, Slot::Base2,
                          PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay);
    const float h = ball.BLRDegree();
    if (h > kCentreSplit) {
        c.left = PR::ePR_DEF_COVER_2B, c.leftSlot = Slot::None, c.leftSlow = kSlow;
        c.right = BR, c.rightSlot = Slot::Backup;
    } else if (h > -kCentreSplit) {  // h of exactly 10 counts with the middle band
        c.left = BL, c.leftSlot = Slot::None;
        c.right = BR, c.rightSlot = Slot::Backup;
    } else {
        c.right = PR::ePR_DEF_COVER_2B, c.rightSlot = Slot::None, c.rightSlow = kSlow;
    }
    CentreFielderCatch(*this, c);
}

void TBAETeam::CF1Runner(const BBHitBall& /*ball*/, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    const Runners r = Runners::Of(*this);
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT) {
        if (r.second)
            CentreFielderCatch(*this, Centre(PR::ePR_DEF_COVER_HOME, PR::ePR_IF_CATCHTRY_BASE_2B, Slot::Base2,
                                             PR::ePR_IF_CATCHTRY_RELAY_2B, Slot::Relay));
        else
            CentreFielderCatch(*this, Centre(PR::ePR_DEF_COVER_3B, PR::ePR_IF_CATCHTRY_BASE_2B, Slot::Base2,
                                             PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay));
        return;
    }
    CentreCase c = r.first ? Centre(PR::ePR_DEF_COVER_HOME, PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay,
                                    PR::ePR_IF_CATCHTRY_BASE_2B, Slot::Base2, kSlow)
                           : Centre(PR::ePR_DEF_COVER_HOME, PR::ePR_BASE2, Slot::Base2, PR::ePR_IF_CATCHTRY_RELAY_3B,
                                    Slot::Relay);
    c.right = PR::ePR_DEF_COVER_2B, c.rightSlow = !r.first;
    CentreFielderCatch(*this, c);
}

void TBAETeam::CF2Runner(const BBHitBall& /*ball*/, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    const Runners r = Runners::Of(*this);
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_LONG) {
        CentreCase c = Centre(PR::ePR_DEF_WAIT, PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay, PR::ePR_IF_CATCHTRY_BASE_2B,
                              Slot::Base2, kSlow);
        c.right = PR::ePR_DEF_COVER_2B, c.rightSlow = kSlow;
        CentreFielderCatch(*this, c);
    } else if (r.first && r.second) {
        CentreFielderCatch(*this, Centre(PR::ePR_DEF_COVER_HOME, PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay,
                                         PR::ePR_BASE2, Slot::Base2));
    } else if (r.second) {
        CentreFielderCatch(*this, Centre(PR::ePR_DEF_COVER_HOME, PR::ePR_IF_CATCHTRY_RELAY_HOME, Slot::Relay,
                                         PR::ePR_BASE2, Slot::Base2));
    } else {
        CentreFielderCatch(*this, Centre(PR::ePR_DEF_COVER_3B, PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay,
                                         PR::ePR_BASE2, Slot::Base2));
    }
}

void TBAETeam::CF3Runner(const BBHitBall& /*ball*/, ::ballpark::AI_COMMAND /*eCommand*/) {
    // One arrangement whatever the catch range.
    CentreFielderCatch(*this, Centre(PR::ePR_DEF_COVER_HOME, PR::ePR_IF_CATCHTRY_RELAY_3B, Slot::Relay, PR::ePR_BASE2,
                                     Slot::Base2));
}

namespace {

// The columns of a right fielder's catch; a first or second baseman's role of ePR_NONE stands for
// his choice by the ball's angles.
struct RightCase {
    PR pitcher;
    Slot pitcherSlot;
    bool pitcherSlow;
    PR first;
    Slot firstSlot;
    PR second;  // always the relay man
    PR shortstop;
    Slot shortstopSlot;
    bool thirdSlow;
    Slot centreSlot;
    PR left;
    Slot leftSlot;
    bool leftSlow;
};

constexpr PR kChoice = PR::ePR_NONE;

void RightFielderCatch(TBAETeam& team, const BBHitBall& ball, const RightCase& c) {
    const Writer w(team);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_PITCHER, c.pitcher, c.pitcherSlot, c.pitcherSlow);
    if (c.first == kChoice)
        FirstBasemanChoice(w, ball.BLHDegree());
    else
        w.Set(R::eSR_FBMAN, c.first, c.firstSlot);
    if (c.second == kChoice)
        SecondBasemanChoice(w, ball.BLRDegree());
    else
        w.Set(R::eSR_SBMAN, c.second, Slot::Relay);
    w.Set(R::eSR_SSMAN, c.shortstop, c.shortstopSlot);
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3, c.thirdSlow);
    w.Set(R::eSR_CFMAN, BL, c.centreSlot);
    w.Set(R::eSR_LFMAN, c.left, c.leftSlot, c.leftSlow);
}

// The common right-field arrangement: both choices, the shortstop on second, the third baseman on
// third, the centre fielder backing up, the left fielder behind third at a jog.
RightCase Right(PR pitcher, bool pitcherSlow = kSlow) {
    return {pitcher, Slot::None, pitcherSlow, kChoice, Slot::Base1, kChoice, PR::ePR_BASE2, Slot::Base2,
            false,   Slot::Backup, PR::ePR_DEF_COVER_3B, Slot::None, kSlow};
}

}  // namespace

void TBAETeam::RFNoRunner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT) {
        RightCase c = Right(PR::ePR_DEF_COVER_2B);
        c.thirdSlow = kSlow;
        c.centreSlot = Slot::None;
        c.leftSlot = Slot::Backup, c.leftSlow = false;
        RightFielderCatch(*this, ball, c);
    } else if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_LONG) {
        RightCase c = Right(PR::ePR_DEF_COVER_2B);
        c.first = PR::ePR_IF_CATCHTRY_BASE_1B;
        c.second = PR::ePR_RELAY;
        RightFielderCatch(*this, ball, c);
    }
}

void TBAETeam::RF1Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    const Runners r = Runners::Of(*this);
    RightCase c = Right(PR::ePR_DEF_COVER_3B);
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT) {
        if (r.second) {
            c.pitcher = PR::ePR_DEF_COVER_1B;
            c.centreSlot = Slot::None;
            c.left = PR::ePR_DEF_COVER_2B, c.leftSlow = false;
        }
    } else if (r.first) {
        c.pitcher = PR::ePR_DEF_COVER_HOME;
        c.first = PR::ePR_BASE1;
        c.left = PR::ePR_DEF_COVER_2B, c.leftSlow = false;
    } else {
        // The pitcher covers first, the first baseman second after his try, the shortstop stands
        // in as the second relay man toward third.
        c.pitcher = PR::ePR_BASE1, c.pitcherSlot = Slot::Base1, c.pitcherSlow = false;
        c.first = PR::ePR_IF_CATCHTRY_BASE_2B, c.firstSlot = Slot::Base2;
        c.shortstop = PR::ePR_SUB_RELAY_3B, c.shortstopSlot = Slot::None;
    }
    RightFielderCatch(*this, ball, c);
}

void TBAETeam::RF2Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    const Runners r = Runners::Of(*this);
    RightCase c = Right(PR::ePR_DEF_COVER_3B);
    if (m_eCatchRangeType == CATCH_RANGE_TYPE::eCRT_OUT_SHORT) {
        if (r.first && r.second) {
            c.first = PR::ePR_IF_CATCHTRY_BASE_1B;
        } else if (r.second) {
            c.pitcher = PR::ePR_DEF_COVER_HOME;
            c.centreSlot = Slot::None;
            c.left = PR::ePR_DEF_COVER_2B, c.leftSlow = false;
        }
    }
    RightFielderCatch(*this, ball, c);
}

void TBAETeam::RF3Runner(const BBHitBall& ball, ::ballpark::AI_COMMAND /*eCommand*/) {
    if (!IsShortOrLong(m_eCatchRangeType)) return;
    RightFielderCatch(*this, ball, Right(PR::ePR_DEF_COVER_3B));
}

// ---------------------------------------------------------------- steal and pick-off covers

namespace {

// The fielder placed at once the share t of the way from the base back toward where he stands.
void PlaceToward(TBAEPlayer& fielder, const Vector3& base, float t) {
    fielder.SetPosition(base + (fielder.GetPosition() - base) * t);
}

constexpr float kStealShortstopRate = 0.6f;
constexpr float kPickOffRate = 0.3f;
constexpr float kOnBaseDist = 0.5f;

}  // namespace

void TBAETeam::StealBaseFormation() {
    const Writer w(*this);
    if (TBAEPlayer* catcher = GetDefenceLineup(R::eSR_CATCHER)) w.Enter(catcher, Slot::Home);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    if (TBAEPlayer* shortstop = GetDefenceLineup(R::eSR_SSMAN))
        PlaceToward(*shortstop, DefenseMath::BasePosition(BASE_ROLE::eBR_2BASE), kStealShortstopRate);
    w.Set(R::eSR_SSMAN, PR::ePR_BASE2, Slot::Base2);
}

void TBAETeam::PickOffFormation_New() {
    const Writer w(*this);
    w.Set(R::eSR_CATCHER, PR::ePR_BASE_HOME, Slot::Home);
    w.Set(R::eSR_FBMAN, PR::ePR_BASE1, Slot::Base1);
    if (TBAEPlayer* first = GetDefenceLineup(R::eSR_FBMAN)) {
        const Vector3 base = DefenseMath::BasePosition(BASE_ROLE::eBR_1BASE);
        if (Vector3::Distance(first->GetPosition(), base) < kOnBaseDist) {
            first->SetPosition(base);
        } else {
            PlaceToward(*first, base, kPickOffRate);
            w.Set(R::eSR_FBMAN, PR::ePR_BASE1);
        }
        w.Enter(first, Slot::Base1);
    }
    if (TBAEPlayer* third = GetDefenceLineup(R::eSR_TBMAN))
        PlaceToward(*third, DefenseMath::BasePosition(BASE_ROLE::eBR_3BASE), kPickOffRate);
    w.Set(R::eSR_TBMAN, PR::ePR_BASE3, Slot::Base3);
    if (TBAEPlayer* shortstop = GetDefenceLineup(R::eSR_SSMAN))
        PlaceToward(*shortstop, DefenseMath::BasePosition(BASE_ROLE::eBR_2BASE), kPickOffRate);
    w.Set(R::eSR_SSMAN, PR::ePR_BASE2, Slot::Base2);
}

}  // namespace ballpark
