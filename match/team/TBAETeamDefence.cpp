// The fielding side's set-up and positions: taking the field at the places of the current
// formation, the resets before a pitch (and after a hit is replayed), the ready motions of a pitch,
// the pitcher's poses, the end of a defensive play, the foul reaction, the walk to and from the
// dugout at an inning change, and the fielders cleared off the field.
#include "match/team/TBAETeam.h"

#include <string>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "tables/SIFormationDataTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;
using SR = SIPLAYER_ROLE;

// Where the first baseman holds a runner on first base.
const Vector3 kHoldRunnerSpot(19.0f, 0.0f, 19.0f);
// The pitcher after a hit is replayed from the hit moment.
const Vector3 kReplayPitcherSpot(-0.4f, 0.4f, 16.7f);
// The pitcher after his throw, and where he looks, by his hand.
const Vector3 kLeftThrowEndSpot(0.2f, 0.4f, 16.8f);
// Mirrors the left-hander's spot in x, -0.2 against 0.2, with the same height and depth.
const Vector3 kRightThrowEndSpot(-0.2f, 0.4f, 16.8f);
const Vector3 kLeftThrowEndLook(-5.68f, 0.0f, 5.68f);
// Lies on the same diagonal, x equal to z, as the first baseman's holding spot, so a right-hander
// ends up turned to the first base side and a left-hander to the opposite one.
const Vector3 kRightThrowEndLook(5.68f, 0.0f, 5.68f);
// Distances beyond which a fielder jogs rather than walks to and from the dugout.
constexpr float kToDugoutRunDist = 35.0f;
constexpr float kToFieldRunDist = 30.0f;

// Null covers a missing table manager, a missing table and an unknown id alike, so FindFormation
// can fall back in all three cases.
const SIFormationData* LookUpFormation(uint32_t formationID) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIFormationDataTBL* formations =
        tables ? tables->GetTable<SIFormationDataTBL>(TBL::eTBL_FORMATION_TBL) : nullptr;
    const SIFormationData* data = nullptr;
    if (!formations || !formations->FindFormationData(formationID, data)) return nullptr;
    return data;
}

// A runner of the attacking side on first base, and one on second.
bool RunnerOn(const TBAETeam* tAttackTeam, RUNNER_TYPE eRType) {
    // Without an attacking team no base counts as occupied.
    return tAttackTeam && tAttackTeam->IsExistRunner(eRType);
}
// With second base occupied as well, the first baseman is not tied to the bag and takes his
// formation place. A runner on third makes no difference.
bool HoldsRunnerOnFirst(const TBAETeam* tAttackTeam) {
    return RunnerOn(tAttackTeam, RUNNER_TYPE::eRT_1ST_BASE) && !RunnerOn(tAttackTeam, RUNNER_TYPE::eRT_2ST_BASE);
}
// The pitcher's waiting or starting pose: the first with the bases empty, the second with runners.
PMT ByRunners(const TBAETeam* tAttackTeam, PMT eEmpty, PMT eRunners) {
    // The batter is not counted: with only him the count is 0 and the first pose is used, with one
    // man on third it is 1 and the second is used.
    return tAttackTeam && tAttackTeam->CalcRunnerCountExceptBatter() > 0 ? eRunners : eEmpty;
}

}  // namespace

// Falls back to the normal formation when the current one is not in the table. The result is still
// null if that one is missing too, or if it was the one already tried.
const SIFormationData* TBAETeam::FindFormation() const {
    if (const SIFormationData* formation = LookUpFormation(m_DefFormationID)) return formation;
    return m_DefFormationID == kNormalFormation ? nullptr : LookUpFormation(kNormalFormation);
}

// Visits the filled slots in slot order. A return inside an action ends only that fielder's turn,
// which the prepare methods use to skip the rest of their steps.
void TBAETeam::ForEachFielder(const std::function<void(TBAEPlayer&)>& action) const {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) action(*fielder);
}

// The slot, not the fielder's role, picks the place. Without any formation the action is not run
// at all, so set-up and resets built on this leave everybody as he was.
void TBAETeam::ForEachFielderAtPlace(const std::function<void(int, TBAEPlayer&, const Vector3&)>& action) const {
    const SIFormationData* formation = FindFormation();
    if (!formation) return;
    for (int i = 0; i < kLineupCount; ++i)
        if (TBAEPlayer* fielder = m_DefenderLineupList[static_cast<std::size_t>(i)].get())
            action(i, *fielder, formation->GetPosition(static_cast<DEFENSE_ROLE>(i)));
}

// The home team uses the first base side, any other team type the third base side.
Vector3 TBAETeam::DugoutPosition() const {
    return DefenseMath::ObjectPosition(TEAM_TYPE() == ::ballpark::TEAM_TYPE::eTM_HOME ? OBJECT_POSITION::eOP_DUGOUT_1ST
                                                                                        : OBJECT_POSITION::eOP_DUGOUT_3ST);
}

// Slot numbers become roles by a plain cast, so the fielding roles must keep the order of the
// slots. Role and role index are set before the body is created, and only then is the fielder
// placed.
void TBAETeam::Initialize4Defense() {
    const ::ballpark::PITCHER_HAND hand = PITCHER_HAND();
    ForEachFielderAtPlace([&](int slot, TBAEPlayer& f, const Vector3& place) {
        f.PLAYER_ROLE(static_cast<SIPLAYER_ROLE>(slot));
        f.UpdateRoleIndex();
        f.CreateObject(hand);
        f.SetPosition(place);
        f.LookAt(Vector3::zero(), false);
    });
}

// The origin is returned for a slot out of range or a missing formation, and callers cannot tell
// it from a real place.
Vector3 TBAETeam::GetDefencePosition(int32_t slot) const {
    const SIFormationData* formation = FindFormation();
    if (!formation || slot < 0 || slot >= kLineupCount) return Vector3::zero();
    return formation->GetPosition(static_cast<DEFENSE_ROLE>(slot));
}

// Takes the first baseman off his formation place to the bag. Under the TBE engine he faces the
// origin, otherwise second base.
void TBAETeam::HoldRunnerOnFirst(TBAEPlayer& tFirstBaseman) const {
    tFirstBaseman.SetPosition(kHoldRunnerSpot);
    tFirstBaseman.LookAt(m_bUseTBEEngine ? Vector3::zero() : TBAEPlayer::GetBasePosition(BASE_ROLE::eBR_2BASE), false);
    tFirstBaseman.PlayAnimationForce(PMT::ePMT_DI_BASECATCH_1B_WAIT, 0.0f);
}

// Brings each fielder back to his place and waiting pose, after dropping the data of his previous
// action. A null attacking team is allowed and means that no runner is held.
void TBAETeam::ResetDefensePosition(TBAETeam* tAttackTeam) {
    ForEachFielderAtPlace([&](int, TBAEPlayer& f, const Vector3& place) {
        f.ClearPrevActionData();
        switch (f.PLAYER_ROLE()) {
            case SR::eSR_CATCHER:
                f.SetPosition(place);
                f.PlayAnimationForce(PMT::ePMT_C_WAIT, 0.0f);
                f.LookAt(Vector3::zero(), false);
                break;
            case SR::eSR_PITCHER:
                f.PlayAnimationForce(PMT::ePMT_P_START_WAIT, 0.0f);
                f.SetPosition(place);
                f.LookAt(Vector3::zero(), false);
                break;
            default:
                if (f.PLAYER_ROLE() == SR::eSR_FBMAN && HoldsRunnerOnFirst(tAttackTeam)) {
                    HoldRunnerOnFirst(f);
                    // Leaves the switch before the formation place below could overwrite the
                    // holding spot.
                    break;
                }
                f.SetPosition(place);
                f.PlayAnimationForce(PMT::ePMT_DC_WAIT_00, 0.0f);
                f.LookAt(Vector3::zero(), false);
                break;
        }
    });
}

// Differs from ResetDefensePosition in that it also clears the action status and applies the poses
// at once, so the fielders stand correctly without waiting for the next update.
void TBAETeam::DirectorResetDefencePosition(TBAETeam* tAttackTeam) {
    ForEachFielderAtPlace([&](int, TBAEPlayer& f, const Vector3& place) {
        f.ClearPrevActionData();
        f.ClearActionStatus();
        const auto stand = [&](PMT eMotion) {
            f.SetPosition(place);
            f.PlayAnimationForce(eMotion, 0.0f);
            // A step of zero time puts the body into the new pose without advancing it.
            f.ForceAnimationUpdate(0.0f);
            f.LookAt(Vector3::zero(), false);
        };
        switch (f.PLAYER_ROLE()) {
            case SR::eSR_CATCHER: stand(PMT::ePMT_C_WAIT); break;
            case SR::eSR_PITCHER:
                // The ball has already been hit at this moment, so the pitcher stands at the end
                // of his throw and not at his formation place.
                f.SetPosition(kReplayPitcherSpot);
                f.LookAt(Vector3::zero(), false);
                f.LastSampleAnimation(PMT::ePMT_P_THROW_END_WAIT);
                break;
            case SR::eSR_FBMAN:
                if (HoldsRunnerOnFirst(tAttackTeam)) {
                    HoldRunnerOnFirst(f);
                    // HoldRunnerOnFirst starts the motion but does not apply it, which stand does
                    // for the others.
                    f.ForceAnimationUpdate(0.0f);
                } else {
                    stand(PMT::ePMT_DI_DEFENSE_WAIT);
                }
                break;
            default: stand(PMT::ePMT_DO_DEFENSE_WAIT); break;
        }
    });
}

// Moves and turns the pitcher only; his current motion goes on.
void TBAETeam::PitcherResetPosition() {
    TBAEPlayer* pitcher = CURR_PITCHER();
    const SIFormationData* formation = FindFormation();
    if (!pitcher || !formation) return;
    pitcher->SetPosition(formation->GetPosition(DEFENSE_ROLE::eDR_PITCHER));
    pitcher->LookAt(Vector3::zero(), false);
}

// The id is stored even when the table lacks it. FindFormation then falls back each time it is
// asked, so the warning changes nothing in play. The fielders move to their new places at once.
void TBAETeam::ChangeFormation(uint32_t formationID, TBAETeam* tAttackTeam, bool /*bUpdate*/) {
    m_DefFormationID = formationID;
    if (!LookUpFormation(formationID) && formationID != kNormalFormation)
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "TBAETeam::ChangeFormation: formation " + std::to_string(formationID) +
                                                            " is not in the formation table; the fielders take the places of formation " +
                                                            std::to_string(kNormalFormation));
    ResetDefensePosition(tAttackTeam);
}

// The TBE engine gets the motion directly, otherwise it goes through the fielder's motion status.
void TBAETeam::PlayReadyMotion(TBAEPlayer& tFielder, PLAYER_MOTION_TYPE eMotion) const {
    if (m_bUseTBEEngine)
        tFielder.PlayAnimation(eMotion, 0.0f);
    else
        tFielder.PlayerMotionStatus(eMotion, false);
}

// Readies the fielders but leaves the pitcher alone, whose poses have their own methods below.
// Nobody is moved here except through the first baseman's own waiting position.
void TBAETeam::DefensePrepare(TBAETeam* tAttackTeam, bool bMyTeamAttack) {
    ForEachFielder([&](TBAEPlayer& f) {
        if (f.PLAYER_ROLE() == SR::eSR_PITCHER) return;
        if (f.PLAYER_ROLE() == SR::eSR_CATCHER) {
            // Shows the catcher when bMyTeamAttack is false; when it is true, his object keeps the
            // state it has.
            if (!bMyTeamAttack && f.POBJECT()) f.POBJECT()->SetActive(true, 0.0f);
            f.LookAt(Vector3::zero(), false);
            return;
        }
        PMT motion = PMT::ePMT_DO_DEFENSE_WAIT;
        if (f.IS_INFIELDER()) {
            // A runner on first is enough here, even with second occupied, unlike
            // HoldsRunnerOnFirst. The return skips the LookAt below, so the facing set by the call
            // is kept.
            if (f.PLAYER_ROLE() == SR::eSR_FBMAN && RunnerOn(tAttackTeam, RUNNER_TYPE::eRT_1ST_BASE)) {
                f.DEFFBManDefencePosition_Wait();
                return;
            }
            motion = PMT::ePMT_DI_DEFENSE_READY;
        }
        PlayReadyMotion(f, motion);
        f.LookAt(Vector3::zero(), false);
    });
}

// The counterpart of DefensePrepare for the throw itself, with the same motions and the same first
// base rule.
void TBAETeam::DefensePrepareByPitcherThrow(TBAETeam* tAttackTeam, bool bMyTeamAttack) {
    ForEachFielder([&](TBAEPlayer& f) {
        switch (f.PLAYER_ROLE()) {
            case SR::eSR_PITCHER: return;
            case SR::eSR_CATCHER:
                // The batter camera adds a second condition: while it is in use the catcher is not
                // switched on, even with the user's team in the field.
                if (!bMyTeamAttack && !GAME_OPTION_MANAGER::USE_BATTER_CAMERA() && f.POBJECT())
                    f.POBJECT()->SetActive(true, 0.0f);
                break;
            case SR::eSR_FBMAN:
                if (RunnerOn(tAttackTeam, RUNNER_TYPE::eRT_1ST_BASE)) {
                    f.DEFFBManDefencePosition_Wait();
                    return;
                }
                PlayReadyMotion(f, PMT::ePMT_DI_DEFENSE_READY);
                break;
            default: PlayReadyMotion(f, f.IS_INFIELDER() ? PMT::ePMT_DI_DEFENSE_READY : PMT::ePMT_DO_DEFENSE_WAIT); break;
        }
        f.LookAt(Vector3::zero(), false);
    });
}

// The simulated pitch needs only the first baseman's position; the other fielders get no ready
// motion.
void TBAETeam::DefencePrepareByPitcherThrowSim(int32_t /*timeLineIndex*/, TBAETeam* tAttackTeam) {
    TBAEPlayer* firstBaseman = GetDefenceLineup(DEFENSE_ROLE::eDR_FBMAN);
    if (firstBaseman && RunnerOn(tAttackTeam, RUNNER_TYPE::eRT_1ST_BASE)) firstBaseman->DEFFBManDefencePosition_Wait();
}

// Does nothing without a pitcher, like the other pitcher poses below.
void TBAETeam::PitcherReady(TBAETeam* tAttackTeam) {
    if (TBAEPlayer* pitcher = CURR_PITCHER())
        pitcher->PlayAnimationForce(ByRunners(tAttackTeam, PMT::ePMT_P_WAIT_1, PMT::ePMT_P_WAIT_2), 0.0f);
}

void TBAETeam::PitcherStartReady(TBAETeam* tAttackTeam) {
    if (TBAEPlayer* pitcher = CURR_PITCHER())
        pitcher->PlayAnimationForce(ByRunners(tAttackTeam, PMT::ePMT_P_START1, PMT::ePMT_P_START2), 0.0f);
}

// Uses the poses of PitcherReady, but also turns the pitcher back to the origin and applies the
// pose at once, since PitcherThrowEndWait may have left him turned aside.
void TBAETeam::PitcherThrowWait(TBAETeam* tAttackTeam) {
    TBAEPlayer* pitcher = CURR_PITCHER();
    if (!pitcher) return;
    pitcher->LookAt(Vector3::zero(), false);
    pitcher->PlayAnimationForce(ByRunners(tAttackTeam, PMT::ePMT_P_WAIT_1, PMT::ePMT_P_WAIT_2), 0.0f);
    pitcher->ForceAnimationUpdate(0.0f);
}

void TBAETeam::PitcherThrowEndWait() {
    TBAEPlayer* pitcher = CURR_PITCHER();
    if (!pitcher) return;
    pitcher->PlayAnimationForce(PMT::ePMT_P_THROW_END_WAIT, 0.0f);
    const PlayerCard* card = pitcher->PLAYER_CARD();
    // A pitcher without a card is treated as right-handed.
    const bool left = card && card->IS_LEFT_PITCHER();
    pitcher->SetPosition(left ? kLeftThrowEndSpot : kRightThrowEndSpot);
    pitcher->LookAt(left ? kLeftThrowEndLook : kRightThrowEndLook, false);
}

void TBAETeam::DefenseEnd() {
    ForEachFielder([](TBAEPlayer& f) {
        // Catcher and pitcher are the two lowest roles, 0 and 1, so the comparison leaves both
        // out.
        if (static_cast<int>(f.PLAYER_ROLE()) > static_cast<int>(SR::eSR_PITCHER))
            f.PlayAnimation(PMT::ePMT_DI_DEFENSE_END, 0.0f);
    });
}

void TBAETeam::ExecuteDefenceTeamFoulballAction() {
    ForEachFielder([](TBAEPlayer& f) { f.ExecuteFoulballAction(); });
}

void TBAETeam::DefenderForceClearStatus() {
    ForEachFielder([](TBAEPlayer& f) { f.ForceClearStatus(); });
}

// Clears the entities but keeps them in their slots; ReleaseEntity is what empties a slot.
void TBAETeam::ClearDefenders() {
    ForEachFielder([](TBAEPlayer& f) { f.ClearData(); });
}

void TBAETeam::DefensePrepare4Replay() {
    ForEachFielder([](TBAEPlayer& f) { f.DefencePrepare4Replay(); });
}

void TBAETeam::DefenseClearReplay() {
    ForEachFielder([](TBAEPlayer& f) { f.DefenceClearReplay(); });
}

// Sends the fielders off to their own dugout. Their status is cleared first, so that a leftover
// action does not compete with the walk.
void TBAETeam::DefenseVisualInningChange2DugOut() {
    const Vector3 dugout = DugoutPosition();
    ForEachFielder([&](TBAEPlayer& f) {
        f.ClearAllStatus();
        if (!f.IS_INFIELDER()) {
            // Those who are not infielders are moved 10 to 30 percent of the way ahead. At 60
            // units and a rate of 0.2 a man starts 12 nearer and has 48 left, which is over 35, so
            // he jogs. The rate is drawn anew for each man, which keeps them from moving in step.
            const float rate = MatchContext::RANDOM(PLAY_CONTEXT()).Range(0.1f, 0.3f);
            f.SetPosition(BBMath::CalcRatePosition(f.GetPosition(), dugout, rate));
        }
        f.DefenderRunnerSlowRun(dugout, kToDugoutRunDist);
    });
}

void TBAETeam::DefenseVisualInningChange2MyPosition() {
    const Vector3 dugout = DugoutPosition();
    ForEachFielderAtPlace([&](int slot, TBAEPlayer& f, const Vector3& place) {
        // Slot 0, the catcher, starts in the dugout itself; the others start 20 to 40 percent of
        // the way out. With a place 50 units off and a rate of 0.3, 35 are left, which is over 30,
        // so he jogs.
        if (slot == 0) {
            f.SetPosition(dugout);
        } else {
            const float rate = MatchContext::RANDOM(PLAY_CONTEXT()).Range(0.2f, 0.4f);
            f.SetPosition(BBMath::CalcRatePosition(dugout, place, rate));
        }
        f.DefenderRunnerSlowRun(place, kToFieldRunDist);
    });
}

// The runners go to this team's own dugout, so it is called on the side that was batting.
void TBAETeam::AttackVisualInningChange() { m_RunnerManager.RunnerReturn2Dugout(DugoutPosition()); }

void TBAETeam::AttackRuunerHomeRunrestDugPosition() { m_RunnerManager.RunnerResetDugoutPosition(DugoutPosition()); }

// Keeps one entry for each slot, null where nobody stands, so the index in the result is still the
// fielding slot.
std::vector<PlayerCard*> TBAETeam::GetCurrentDefenseLineup() const {
    std::vector<PlayerCard*> cards;
    cards.reserve(kLineupCount);
    for (const auto& fielder : m_DefenderLineupList) cards.push_back(fielder ? fielder->PLAYER_CARD() : nullptr);
    return cards;
}

}  // namespace ballpark
