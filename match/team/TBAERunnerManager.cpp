/*
 * Keeps track of the batting side's players through a play: who fills which slot, who holds which
 * base and who has left the field. Slot 0 is the batter and slots 1 to 3 the runners on first to
 * third, and the runner list, the base registry and the calculation list share this index. During
 * a play a player keeps his starting slot while his run state tells how far he got; UpdateRunners
 * then moves everyone to the slot he reached, and UpdateRegistBaseRunner rebuilds the registry
 * from the result. The lists hold plain pointers, and no player is deleted here.
 */
#include "match/team/TBAERunnerManager.h"

#include <sstream>

#include "cards/PlayerCard.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/MatchContext.h"
#include "match/players/ATTACH_EQUIP.h"
#include "match/players/DefenseMath.h"
#include "match/players/IKACTIVE_TYPE.h"
#include "match/players/SI_RESULT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

namespace {

using RS = RUNNER_STATE;
using PMT = PLAYER_MOTION_TYPE;

// Has to be asked before Index, which casts without a check and would turn a negative slot into a
// huge array index.
bool InRange(RUNNER_TYPE slot) {
    const int index = static_cast<int>(slot);
    return index >= 0 && index < TBAERunnerManager::kSlotCount;
}

std::size_t Index(RUNNER_TYPE slot) { return static_cast<std::size_t>(slot); }

// The field role of a slot: the batter, the runners on first to third.
SIPLAYER_ROLE RoleOf(int slot) { return static_cast<SIPLAYER_ROLE>(static_cast<int>(SIPLAYER_ROLE::eSR_BATTER) + slot); }

// The base a runner of slot 1 to 3 stands on, and the point he faces there (the base behind him).
BASE_ROLE BaseOfSlot(int slot) { return static_cast<BASE_ROLE>(slot - 1); }

void HideBat(TBAEPlayer& player) {
    if (TBAEObject* body = player.POBJECT()) body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, false);
}

}  // namespace

// Gives the base a running player is heading for, forward or back. Standing, out and home states
// give eBR_NONE, and IsRunningState is built on that: eRRE_BACK_TO_1B counts as running, eRRE_1B
// does not.
BASE_ROLE TBAERunnerManager::TargetBaseOf(RUNNER_STATE eRState) {
    switch (eRState) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_BACK_TO_1B: return BASE_ROLE::eBR_1BASE;
        case RS::eRRE_TO_2B:
        case RS::eRRE_BACK_TO_2B: return BASE_ROLE::eBR_2BASE;
        case RS::eRRE_TO_3B:
        case RS::eRRE_BACK_TO_3B: return BASE_ROLE::eBR_3BASE;
        case RS::eRRE_TO_HOME: return BASE_ROLE::eBR_HOME_BASE;
        default: return BASE_ROLE::eBR_NONE;
    }
}

// Compares enum positions, so the out states must stay together between eRRE_OUT_BATTER and
// eRRE_OUT_3, with no other state among them.
bool TBAERunnerManager::IsOutState(RUNNER_STATE eRState) {
    const int s = static_cast<int>(eRState);
    return s >= static_cast<int>(RS::eRRE_OUT_BATTER) && s <= static_cast<int>(RS::eRRE_OUT_3);
}

bool TBAERunnerManager::IsRunningState(RUNNER_STATE eRState) { return TargetBaseOf(eRState) != BASE_ROLE::eBR_NONE; }

// ---------------------------------------------------------------- placement and clearing

void TBAERunnerManager::AddRunner(RUNNER_TYPE eRType, TBAEPlayer* tPlayer, bool bUseTBEEngine) {
    if (!InRange(eRType) || !tPlayer) return;
    m_RunnerList[Index(eRType)] = tPlayer;
    // Only with the engine does the player take the role of his slot; otherwise his role, role
    // index and motion list stay as they are.
    if (bUseTBEEngine) {
        tPlayer->PLAYER_ROLE(RoleOf(static_cast<int>(eRType)));
        tPlayer->TakeBrain(true, nullptr);
        tPlayer->UpdateRoleIndex();
        tPlayer->BuildMotionList(true);
    } else {
        tPlayer->TakeBrain(false, PLAY_INFO() ? PLAY_INFO()->ATTACK_TEAM() : nullptr);
    }
    static constexpr RS kOnBase[kSlotCount] = {RS::eRRE_NONE, RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
    // The batter gets neither a registry entry nor a run state here, and the first value of
    // kOnBase only keeps the index equal to the slot. RegistBaseRunner does not replace a holder,
    // so the registry entry of an occupied base stays with the player who has it.
    if (eRType != RUNNER_TYPE::eRT_BATTER) {
        RegistBaseRunner(tPlayer, eRType);
        tPlayer->RUN_STATE(kOnBase[Index(eRType)]);
    }
}

void TBAERunnerManager::RebuildBatterAndRunner(TBAETeam* tDTeam, bool bCreateBatter) {
    // Without a defending team the bodies are created for a right-handed overhand pitcher,
    // ePH_RP_OVER.
    const PITCHER_HAND hand = tDTeam ? tDTeam->PITCHER_HAND() : PITCHER_HAND::ePH_RP_OVER;
    // With bCreateBatter false the loop starts at slot 1 and leaves the batter's role, body and
    // position alone.
    for (int slot = bCreateBatter ? 0 : 1; slot < kSlotCount; ++slot) {
        TBAEPlayer* player = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!player) continue;
        player->PLAYER_ROLE(RoleOf(slot));
        player->UpdateRoleIndex();
        player->CreateObject(hand);
        if (slot == 0) {
            const PlayerCard* card = player->PLAYER_CARD();
            // A batter without a card is placed as a right-handed hitter.
            const bool left = card && card->IS_LEFTHITTER();
            player->SetPosition(DefenseMath::ObjectPosition(left ? OBJECT_POSITION::eOP_BATTER_POS_L
                                                                 : OBJECT_POSITION::eOP_BATTER_POS_R));
        } else {
            player->SetPosition(TBAEPlayer::GetBasePosition(BaseOfSlot(slot)));
        }
    }
}

// Empties the slot in both the runner list and the registry but leaves the player himself as he
// is; ForceRemoveRunner also resets his data.
void TBAERunnerManager::ClearRunner(RUNNER_TYPE eRType) {
    if (!InRange(eRType)) return;
    m_BaseRunnerList[Index(eRType)] = nullptr;
    m_RunnerList[Index(eRType)] = nullptr;
}

void TBAERunnerManager::ForceRemoveRunner(RUNNER_TYPE eRType) {
    if (!InRange(eRType)) return;
    // The pointer has to be read before ClearRunner empties the slot, or there would be no player
    // left to reset.
    TBAEPlayer* player = m_RunnerList[Index(eRType)];
    if (!player) return;
    ClearRunner(eRType);
    player->ClearPrevData();
}

void TBAERunnerManager::ClearRunnerList() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // The reference is to the list entry itself, so setting it to null empties the slot.
        if (TBAEPlayer*& player = m_RunnerList[static_cast<std::size_t>(slot)]) {
            player->ClearPrevData();
            player = nullptr;
        }
        // The calculation slots must be empty between plays: AddCalcRunner refuses a filled one,
        // and UpdateRunners takes a filled one for a base that is already held.
        m_CalcList[static_cast<std::size_t>(slot)] = nullptr;
    }
    ClearDeadPlayer();
    ClearAllBaseRunner();
    m_ThirdOut = {};
}

// Unlike ClearRunnerList, this leaves the batter, the players who left the field, the base
// registry and the third-out record as they are.
void TBAERunnerManager::ClearRunnerListExceptBatter() {
    for (int slot = 1; slot < kSlotCount; ++slot) {
        if (TBAEPlayer*& player = m_RunnerList[static_cast<std::size_t>(slot)]) {
            player->ClearPrevData();
            player = nullptr;
        }
        m_CalcList[static_cast<std::size_t>(slot)] = nullptr;
    }
}

void TBAERunnerManager::ClearDeadPlayer() {
    // The players are reset while the list still names them; after the clear they could not be
    // reached from here.
    for (TBAEPlayer* player : m_DeadPlayerList)
        if (player) player->ClearPrevData();
    m_DeadPlayerList.clear();
}

std::vector<uint32_t> TBAERunnerManager::GetDeadPlayerList() const {
    std::vector<uint32_t> uids;
    for (const TBAEPlayer* player : m_DeadPlayerList) {
        const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
        // A missing player or card still adds an entry, 0, so the positions in the result match
        // those in m_DeadPlayerList.
        uids.push_back(card ? card->UNIQUE_ID() : 0);
    }
    return uids;
}

bool TBAERunnerManager::AddCalcRunner(RUNNER_TYPE eRType, TBAEPlayer* tPlayer) {
    // The first player to claim a slot keeps it, and a later one gets false.
    if (!InRange(eRType) || m_CalcList[Index(eRType)]) return false;
    m_CalcList[Index(eRType)] = tPlayer;
    return true;
}

void TBAERunnerManager::ClearActionStatus() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->ClearActionStatus();
}

// Resets the data of a play but keeps the players in their slots. The registry is cleared as well,
// so the runners have to be registered again, as UpdateRegistBaseRunner does, before GetBaseRunner
// can find them.
void TBAERunnerManager::ClearPrevData() {
    m_ActiveStealBase = false;
    m_eDPLAY_Type = DBPLAY_TYPE::eDPT_NONE;
    m_ThirdOut = {};
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->ClearPrevData();
    ClearAllBaseRunner();
}

// ---------------------------------------------------------------- base-runner registry

bool TBAERunnerManager::RegistBaseRunner(TBAEPlayer* tPlayer, RUNNER_TYPE eRType) {
    if (!InRange(eRType)) return false;
    TBAEPlayer*& held = m_BaseRunnerList[Index(eRType)];
    // A base held by someone else is refused, while registering the same player again succeeds and
    // changes nothing.
    if (held) return held == tPlayer;
    held = tPlayer;
    return true;
}

// Replaces whoever holds the base, where RegistBaseRunner would refuse.
void TBAERunnerManager::ForceRegistBaseRunner(TBAEPlayer* tPlayer, RUNNER_TYPE eRType) {
    if (InRange(eRType)) m_BaseRunnerList[Index(eRType)] = tPlayer;
}

// Goes by the slot alone: whoever holds it is removed, even if he is not the player passed in. The
// overload below searches by player instead.
void TBAERunnerManager::ClearBaseRunner(TBAEPlayer* /*tPlayer*/, RUNNER_TYPE eRType) {
    if (InRange(eRType)) m_BaseRunnerList[Index(eRType)] = nullptr;
}

void TBAERunnerManager::ClearBaseRunner(TBAEPlayer* tPlayer) {
    if (!tPlayer) return;
    for (TBAEPlayer*& held : m_BaseRunnerList)
        if (held == tPlayer) {
            held = nullptr;
            // The search stops at the first match, so one call frees one base.
            return;
        }
}

void TBAERunnerManager::UpdateRegistBaseRunner() {
    m_eDPLAY_Type = DBPLAY_TYPE::eDPT_NONE;
    m_ThirdOut = {};
    // The registry has to be emptied first, since RegistBaseRunner would turn a runner away from a
    // base that still names another player. The batter in slot 0 is not registered.
    ClearAllBaseRunner();
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)])
            RegistBaseRunner(runner, static_cast<RUNNER_TYPE>(slot));
}

TBAEPlayer* TBAERunnerManager::GetBaseRunner(RUNNER_TYPE eRType) const {
    return InRange(eRType) ? m_BaseRunnerList[Index(eRType)] : nullptr;
}

// ---------------------------------------------------------------- turn flow

bool TBAERunnerManager::PlaceOnBaseOfRole(TBAEPlayer& tPlayer) {
    // The place comes from the player's role, not from his position in the list. A player whose
    // role is not one of the three runner roles is not moved and gets false.
    const int slot = static_cast<int>(tPlayer.PLAYER_ROLE()) - static_cast<int>(SIPLAYER_ROLE::eSR_BATTER);
    if (slot < 1 || slot >= kSlotCount) return false;
    // Home plate lies behind the runner on first; the base before his own behind any other.
    const BASE_ROLE base = BaseOfSlot(slot);
    tPlayer.SetPosition(TBAEPlayer::GetBasePosition(base));
    // The man in slot 3 stands on third and looks toward second; the man in slot 1 looks at the
    // origin, where home plate is.
    tPlayer.LookAt(slot == 1 ? Vector3::zero() : TBAEPlayer::GetBasePosition(BaseOfSlot(slot - 1)), false);
    return true;
}

void TBAERunnerManager::RunnerPrepare() {
    m_ActiveStealBase = false;
    // Sets the run states back to the starting bases before the loop below places the runners; the
    // batter is left out of both.
    ResetOriginalRunnerState();
    for (int slot = 1; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        runner->ClearPrevActionData();
        // Sets the same command and status as ResetOriginalRunnerState, this time after
        // ClearPrevActionData, so they hold whatever that call leaves behind.
        runner->NCommand(NOTIFY_COMMAND::eNC_NONE);
        runner->PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
        runner->IS_RETURNED_PLAYER(false);
        PlaceOnBaseOfRole(*runner);
        if (TBAEObject* body = runner->POBJECT()) {
            body->ActiveEquip(ATTACH_EQUIP::eAE_BAT, false);
            body->ActiveEquip(ATTACH_EQUIP::eAE_GUARD_ARM, false);
            body->ActiveEquip(ATTACH_EQUIP::eAE_GUARD_FOOT, false);
            body->LastSample(PMT::ePMT_R_WAIT);
        }
        runner->PlayAnimation(PMT::ePMT_R_LEAD, 0.0f);
    }
}

// Returns each runner to the state of standing on his slot's base: the man in slot 2 becomes
// eRRE_2B even if he was in eRRE_TO_3B. His position does not change here; RunnerPrepare moves him
// with PlaceOnBaseOfRole.
void TBAERunnerManager::ResetOriginalRunnerState() {
    static constexpr RS kOnBase[kSlotCount] = {RS::eRRE_NONE, RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
    for (int slot = 1; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        runner->RUN_STATE(kOnBase[slot]);
        runner->NCommand(NOTIFY_COMMAND::eNC_NONE);
        runner->PSTATUS(PLAYER_STATUS::ePS_RUNNER_BASE_WAIT);
    }
}

void TBAERunnerManager::RunnerPrepare4Replay() {
    for (TBAEPlayer* player : m_RunnerList) {
        if (!player) continue;
        // Both conditions are needed to resume a bunt. A batter with any other last motion goes
        // through RunnerPrepare4Replay like the runners.
        if (player->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER && player->LAST_MOTION() == PMT::ePMT_B_BUNT_START)
            player->BatterBuntStart();
        else
            player->RunnerPrepare4Replay();
    }
}

void TBAERunnerManager::RunnerClearReplay() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->RunnerClearReplay();
}

TBAEPlayInfo* TBAERunnerManager::PLAY_INFO() const { return m_OwnerTeam ? m_OwnerTeam->PLAY_INFO() : nullptr; }

const MatchContext* TBAERunnerManager::PLAY_CONTEXT() const {
    return m_OwnerTeam ? m_OwnerTeam->PLAY_CONTEXT() : nullptr;
}

// Closes a play by sorting each player, by his final run state, into a base slot or the list of
// those who leave, and by counting the runs. The count starts from 0 on each call, so the caller
// has to add it to the score. The new positions are built in m_CalcList because IsScoredRun and
// CheckRunnerClearPoint still look players up by their starting slots in m_RunnerList.
void TBAERunnerManager::UpdateRunners(int32_t& homeInPoint) {
    homeInPoint = 0;
    const TBAEPlayInfo* play = PLAY_INFO();

    auto leave = [this](TBAEPlayer* player) { m_DeadPlayerList.push_back(player); };
    // Into calculation slot `slot` with that slot's role. A runner still running yields a taken base
    // and leaves play; one standing on it takes it, and the player who had it leaves play (logged:
    // two players cannot end on one base).
    auto onBase = [&](int from, TBAEPlayer* player, int slot, bool yields) {
        // Say the batter is in eRRE_TO_1B while the man from first still stands in eRRE_1B. The
        // batter comes first and takes slot 1; then the standing runner finds it held, does not
        // yield, sends the batter off and takes the slot. Had the batter reached eRRE_1B and the
        // runner been in eRRE_BACK_TO_1B, the runner would leave instead.
        TBAEPlayer*& held = m_CalcList[static_cast<std::size_t>(slot)];
        if (held && yields) {
            leave(player);
            return;
        }
        if (held) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                                  "TBAERunnerManager::UpdateRunners: the " +
                                      Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(from)) + " player takes " +
                                      Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) +
                                      " from another, who leaves the field");
            leave(held);
        }
        held = player;
        // A runner who went from first to third takes the role of slot 3 here, so role and slot
        // agree for the next play. The batter who stays in slot 0 keeps the role he has.
        if (slot > 0) {
            player->PLAYER_ROLE(RoleOf(slot));
            player->UpdateRoleIndex();
        }
    };
    for (int from = 0; from < kSlotCount; ++from) {
        TBAEPlayer* player = m_RunnerList[static_cast<std::size_t>(from)];
        if (!player) continue;
        switch (player->RUN_STATE()) {
            case RS::eRRE_BATTER: onBase(from, player, 0, false); break;
            case RS::eRRE_1B: onBase(from, player, 1, false); break;
            case RS::eRRE_2B: onBase(from, player, 2, false); break;
            case RS::eRRE_3B: onBase(from, player, 3, false); break;
            case RS::eRRE_TO_1B:
            case RS::eRRE_BACK_TO_1B: onBase(from, player, 1, true); break;
            case RS::eRRE_TO_2B:
            case RS::eRRE_BACK_TO_2B: onBase(from, player, 2, true); break;
            case RS::eRRE_TO_3B:
            case RS::eRRE_BACK_TO_3B: onBase(from, player, 3, true); break;
            case RS::eRRE_HOME: {
                // Without a play state there is no out to judge: a player on home plate who is not
                // out has scored.
                const auto slot = static_cast<RUNNER_TYPE>(from);
                if (play ? IsScoredRun(slot, *play) : player->PLAYER_ROLE() != SIPLAYER_ROLE::eSR_OUTER) ++homeInPoint;
                leave(player);
                break;
            }
            // Out states end here, as does any state that names no base, such as eRRE_NONE.
            default: leave(player); break;
        }
    }
    // The swap waits until every run is judged. The calculation list is then emptied for the next
    // play, and m_ThirdOut goes last because IsScoredRun reads it during the loop.
    m_RunnerList = m_CalcList;
    m_CalcList.fill(nullptr);
    m_ThirdOut = {};
}

// Tells whether the third out cancels the runs of the play; below three outs it cannot. A recorded
// third out decides alone. Without a record the answer is worked out from the players who are out:
// the batter, or a forced runner put out at the next base.
bool TBAERunnerManager::CheckRunnerClearPoint(const TBAEPlayInfo& tPlayInfo) const {
    if (tPlayInfo.OUT_COUNT() < 3) return false;
    if (m_ThirdOut.m_eType != THIRD_OUT_TYPE::eTOT_NONE) return m_ThirdOut.VoidsRuns();
    auto isOuter = [](const TBAEPlayer* p) { return p && p->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER; };
    const TBAEPlayer* batter = GetRunner(RUNNER_TYPE::eRT_BATTER);
    const TBAETeam* defense = tPlayInfo.DEFENSE_TEAM();
    // With a fly result it is enough that the batter is out; otherwise his own run state must show
    // one of the two outs.
    if (isOuter(batter) && ((defense && defense->BallResult() == BALL_RESULT::eBR_FLY_RESULT) ||
                            batter->RUN_STATE() == RS::eRRE_OUT_T_1B || batter->RUN_STATE() == RS::eRRE_OUT_BATTER))
        return true;
    const TBAEPlayer* first = GetRunner(RUNNER_TYPE::eRT_1ST_BASE);
    // The force test passes for the man from first in any case, so his role and his out at second
    // decide.
    if (isOuter(first) && IsForceOutRunner(RUNNER_TYPE::eRT_1ST_BASE) && first->RUN_STATE() == RS::eRRE_OUT_T_2B)
        return true;
    const TBAEPlayer* second = GetRunner(RUNNER_TYPE::eRT_2ST_BASE);
    // The man from second counts only if slot 1 was filled as well. With a runner on second alone,
    // his out at third is no force and the runs are not cancelled.
    return isOuter(second) && IsForceOutRunner(RUNNER_TYPE::eRT_2ST_BASE) && second->RUN_STATE() == RS::eRRE_OUT_T_3B;
}

bool TBAERunnerManager::IsScoredRun(RUNNER_TYPE eRType, const TBAEPlayInfo& tPlayInfo) const {
    const TBAEPlayer* player = GetRunner(eRType);
    if (!player || player->RUN_STATE() != RS::eRRE_HOME || player->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_OUTER)
        return false;
    // Before the third out, reaching home without being out is enough. After it, the run must also
    // pass CheckRunnerClearPoint and the record of who was home in time.
    if (tPlayInfo.OUT_COUNT() < 3) return true;
    if (CheckRunnerClearPoint(tPlayInfo)) return false;
    // If the recorded third out does not cancel the runs and m_HomeIn is set for slot 3 only, the
    // man from third scores and the man from second does not, even if both are in eRRE_HOME. The
    // index is in range, because GetRunner returned a player for this slot.
    return m_ThirdOut.m_eType == THIRD_OUT_TYPE::eTOT_NONE || m_ThirdOut.m_HomeIn[Index(eRType)];
}

// Works from the slots, which keep the starting bases until UpdateRunners: the man on third is
// forced only if first and second are filled, the man on second only if first is. Whether the
// asked slot itself holds a player is not tested.
bool TBAERunnerManager::IsForceOutRunner(RUNNER_TYPE eRType) const {
    switch (eRType) {
        case RUNNER_TYPE::eRT_3ST_BASE:
            return IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE) && IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
        case RUNNER_TYPE::eRT_2ST_BASE: return IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE);
        default: return true;
    }
}

// ---------------------------------------------------------------- per fixed step and engine mode

void TBAERunnerManager::UpdateAttackAction() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->FixedUpdatePlayer();
    // Players who left the field are still stepped, so their movement can go on until
    // ClearDeadPlayer drops them.
    for (TBAEPlayer* player : m_DeadPlayerList)
        if (player) player->FixedUpdatePlayer();
}

void TBAERunnerManager::UpdateLOD() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->UpdateLOD();
}

void TBAERunnerManager::ProcessMessage(TBEMessage* tMsg) {
    // The message names its receiver by role; if no slot belongs to that role, or the slot is
    // empty, the message is dropped.
    const int32_t role = TBAEPlayer::MessageRoleIndex(tMsg);
    if (TBAEPlayer* player = GetPlayer(static_cast<SIPLAYER_ROLE>(role))) player->ProcessMessage(tMsg);
}

void TBAERunnerManager::BuildMessage(int32_t tLine) {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->BuildMessage(tLine);
}

void TBAERunnerManager::UpdateAllUserPosition(int32_t timeLine) {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->UpdatePosition(timeLine);
}

// Hands the outcome of a play to another manager, slot by slot, so both must hold the same players
// in the same slots. A slot empty on either side is skipped. The third-out record goes along,
// because the other manager needs it to judge the runs in its own UpdateRunners.
void TBAERunnerManager::UpdateResult(TBAERunnerManager& DestRManager) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TBAEPlayer* from = m_RunnerList[static_cast<std::size_t>(slot)];
        TBAEPlayer* to = DestRManager.m_RunnerList[static_cast<std::size_t>(slot)];
        if (!from || !to) continue;
        to->RUN_STATE(from->RUN_STATE());
        to->PLAYER_ROLE(from->PLAYER_ROLE());
    }
    DestRManager.m_ThirdOut = m_ThirdOut;
}

// ---------------------------------------------------------------- queries

TBAEPlayer* TBAERunnerManager::GetRunner(RUNNER_TYPE eRType) const {
    return InRange(eRType) ? m_RunnerList[Index(eRType)] : nullptr;
}

PlayerCard* TBAERunnerManager::GetRunnerInfo(RUNNER_TYPE eRType) const {
    const TBAEPlayer* player = GetRunner(eRType);
    return player ? player->PLAYER_CARD() : nullptr;
}

TBAEPlayer* TBAERunnerManager::GetPlayer(SIPLAYER_ROLE eRole) const {
    // Turns the role into a slot by subtraction, so the three runner roles must directly follow
    // eSR_BATTER. The player's present role is not compared: a man who became eSR_OUTER is still
    // found under the role of his slot.
    const int slot = static_cast<int>(eRole) - static_cast<int>(SIPLAYER_ROLE::eSR_BATTER);
    return slot >= 0 && slot < kSlotCount ? m_RunnerList[static_cast<std::size_t>(slot)] : nullptr;
}

RUNNER_TYPE TBAERunnerManager::GetPlayerRunerType(const TBAEPlayer* tPlayer) const {
    if (!tPlayer) return RUNNER_TYPE::eRT_NONE;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (m_RunnerList[static_cast<std::size_t>(slot)] == tPlayer) return static_cast<RUNNER_TYPE>(slot);
    return RUNNER_TYPE::eRT_NONE;
}

// The search runs from the batter to the man on third, so when two players share a state the one
// from the lower slot is returned.
TBAEPlayer* TBAERunnerManager::GetExistRunner(RUNNER_STATE eRState) const {
    for (TBAEPlayer* p : m_RunnerList)
        if (p && p->RUN_STATE() == eRState) return p;
    return nullptr;
}

// Slot order decides, not the order of the arguments: a man in slot 1 with eRS2 is found before a
// man in slot 2 with eRS1.
TBAEPlayer* TBAERunnerManager::GetExistRunner(RUNNER_STATE eRS1, RUNNER_STATE eRS2) const {
    for (TBAEPlayer* p : m_RunnerList)
        if (p && (p->RUN_STATE() == eRS1 || p->RUN_STATE() == eRS2)) return p;
    return nullptr;
}

TBAEPlayer* TBAERunnerManager::GetExistRunner(RUNNER_STATE eRS1, RUNNER_STATE eRS2, RUNNER_STATE eRS3) const {
    for (TBAEPlayer* p : m_RunnerList)
        if (p && (p->RUN_STATE() == eRS1 || p->RUN_STATE() == eRS2 || p->RUN_STATE() == eRS3)) return p;
    return nullptr;
}

TBAEPlayer* TBAERunnerManager::GetExistRunner(BASE_ROLE eBRole) const {
    // Standing players also have the target eBR_NONE, so without this test the search would return
    // the first man who is not running.
    if (eBRole == BASE_ROLE::eBR_NONE) return nullptr;
    for (TBAEPlayer* p : m_RunnerList)
        if (p && TargetBaseOf(p->RUN_STATE()) == eBRole) return p;
    return nullptr;
}

// The counterpart of the search by target base: it finds the man who has arrived, not one on his
// way.
TBAEPlayer* TBAERunnerManager::GetExistReachRunner(BASE_ROLE eBRole) const {
    switch (eBRole) {
        case BASE_ROLE::eBR_1BASE: return GetExistRunner(RS::eRRE_1B);
        case BASE_ROLE::eBR_2BASE: return GetExistRunner(RS::eRRE_2B);
        case BASE_ROLE::eBR_3BASE: return GetExistRunner(RS::eRRE_3B);
        case BASE_ROLE::eBR_HOME_BASE: return GetExistRunner(RS::eRRE_HOME);
        default: return nullptr;
    }
}

// Reports one base only, that of the lowest slot whose player is going back.
BASE_ROLE TBAERunnerManager::FindBack2BasePlayer() const {
    for (const TBAEPlayer* p : m_RunnerList) {
        if (!p) continue;
        switch (p->RUN_STATE()) {
            case RS::eRRE_BACK_TO_1B: return BASE_ROLE::eBR_1BASE;
            case RS::eRRE_BACK_TO_2B: return BASE_ROLE::eBR_2BASE;
            case RS::eRRE_BACK_TO_3B: return BASE_ROLE::eBR_3BASE;
            default: break;
        }
    }
    return BASE_ROLE::eBR_NONE;
}

TBAEPlayer* TBAERunnerManager::FindBasePlayerByUID(uint32_t runnderUID) const {
    for (TBAEPlayer* p : m_RunnerList)
        if (p && p->PLAYER_CARD() && p->PLAYER_CARD()->UNIQUE_ID() == runnderUID) return p;
    return nullptr;
}

TBAEPlayer* TBAERunnerManager::FindBasePlayerByTBL(uint32_t runnderUID) const {
    for (TBAEPlayer* p : m_RunnerList)
        if (p && p->PLAYER_CARD() && p->PLAYER_CARD()->TBL_CARD_ID() == runnderUID) return p;
    return nullptr;
}

RUNNER_TYPE TBAERunnerManager::FindRunnerPlayerByTBL(uint32_t runnderUID) const {
    return GetPlayerRunerType(FindBasePlayerByTBL(runnderUID));
}

// Looks one base ahead for a player who stands there or is running there. A man going back, or a
// batter who has not started, has no next runner and gives null.
TBAEPlayer* TBAERunnerManager::FindNextBaseRunner(const TBAEPlayer* tARunner) const {
    if (!tARunner) return nullptr;
    switch (tARunner->RUN_STATE()) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_1B: return GetExistRunner(RS::eRRE_2B, RS::eRRE_TO_2B);
        case RS::eRRE_TO_2B:
        case RS::eRRE_2B: return GetExistRunner(RS::eRRE_3B, RS::eRRE_TO_3B);
        case RS::eRRE_TO_3B:
        case RS::eRRE_3B: return GetExistRunner(RS::eRRE_HOME, RS::eRRE_TO_HOME);
        default: return nullptr;
    }
}

bool TBAERunnerManager::FindNextBaseRunnerBool(const TBAEPlayer* tARunner) const {
    if (!tARunner) return false;
    switch (tARunner->RUN_STATE()) {
        case RS::eRRE_TO_3B:
        // Ahead of third only a man still running home counts here. One already in eRRE_HOME is
        // returned by FindNextBaseRunner but gives false in this method.
        case RS::eRRE_3B: return IsExistRunner(RS::eRRE_TO_HOME);
        default: return FindNextBaseRunner(tARunner) != nullptr;
    }
}

// A force reaches a base only through an unbroken chain from first. For eBR_3BASE, first, second
// and third must each have a man on them or running forward to them; if nobody is at or heading
// for second, the answer is false. A man going back does not fill a link.
bool TBAERunnerManager::CalcforceOutBase(BASE_ROLE eBRole) const {
    const int base = static_cast<int>(eBRole);
    if (base < 0 || base > 3) return true;
    static constexpr RS kTo[4] = {RS::eRRE_TO_1B, RS::eRRE_TO_2B, RS::eRRE_TO_3B, RS::eRRE_TO_HOME};
    static constexpr RS kOn[4] = {RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B, RS::eRRE_HOME};
    for (int b = 0; b <= base; ++b)
        if (!IsExistRunner(kTo[b], kOn[b])) return false;
    return true;
}

int32_t TBAERunnerManager::CalcRunnerCountExceptBatter() const {
    int32_t count = 0;
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (m_RunnerList[static_cast<std::size_t>(slot)]) ++count;
    return count;
}

// Counts each filled slot, the batter's included. A player put out during the play keeps his slot
// until UpdateRunners, so he is counted too; CalcLiveRunnerCount leaves him out.
int32_t TBAERunnerManager::CalcRunnerCountBeforeRun() const {
    int32_t count = 0;
    for (const TBAEPlayer* p : m_RunnerList)
        if (p) ++count;
    return count;
}

int32_t TBAERunnerManager::CalcLiveRunnerCount() const {
    int32_t count = 0;
    for (const TBAEPlayer* p : m_RunnerList)
        if (p && p->PLAYER_ROLE() != SIPLAYER_ROLE::eSR_OUTER) ++count;
    return count;
}

int32_t TBAERunnerManager::CalcRuunerCount() const {
    int32_t count = 0;
    // Running covers both directions, so a man returning to his base is counted as well.
    for (const TBAEPlayer* p : m_RunnerList)
        if (p && p->PLAYER_ROLE() != SIPLAYER_ROLE::eSR_OUTER && IsRunningState(p->RUN_STATE())) ++count;
    return count;
}

RUNNER_EXIST_TYPE TBAERunnerManager::CalcRunnerExistType() const {
    const bool first = IsExistRunner(RUNNER_TYPE::eRT_1ST_BASE);
    const bool second = IsExistRunner(RUNNER_TYPE::eRT_2ST_BASE);
    const bool third = IsExistRunner(RUNNER_TYPE::eRT_3ST_BASE);
    using RE = RUNNER_EXIST_TYPE;
    // The order matters: the pairs are tested only after the full bases, and single runners only
    // after the pairs. With first and third filled, the test for third alone would match too if it
    // came earlier.
    if (first && second && third) return RE::eRET_RUNNER_1B_2B_3B;
    if (second && third) return RE::eRET_RUNNER_2B_3B;
    if (first && second) return RE::eRET_RUNNER_1B_2B;
    if (first && third) return RE::eRET_RUNNER_1B_3B;
    if (third) return RE::eRET_RUNNER_3B;
    if (second) return RE::eRET_RUNNER_2B;
    if (first) return RE::eRET_RUNNER_1B;
    return RE::eRET_NONE;
}

namespace {

// A player's run time over the straight way to a point; 0 when he is within the reach distance.
float RemainTime(const TBAEPlayer& player, const Vector3& target) {
    const float dist = Vector3::Distance(const_cast<TBAEPlayer&>(player).GetPosition(), target);
    if (dist <= TBAERunnerManager::kReachedDist) return 0.0f;
    return DefenseMath::RunTimeByDist(player, dist);
}

}  // namespace

// The return value tells whether anyone is in the state. A time of 0 alone is not enough, since it
// can mean nobody, a player who is not running, or one already within reach of the base.
bool TBAERunnerManager::CalacReachRemainTime(RUNNER_STATE eRState, float& fRemainTime) const {
    fRemainTime = 0.0f;
    TBAEPlayer* player = GetExistRunner(eRState);
    if (!player) return false;
    const BASE_ROLE target = TargetBaseOf(eRState);
    if (target != BASE_ROLE::eBR_NONE) fRemainTime = RemainTime(*player, TBAEPlayer::GetBasePosition(target));
    return true;
}

bool TBAERunnerManager::CalacReachRemainTime(BASE_ROLE eBRole, float& fRemainTime) const {
    fRemainTime = 0.0f;
    TBAEPlayer* player = nullptr;
    // A man running forward to the base goes before one returning to it, whatever their slots.
    // Home has no returning state, so only eRRE_TO_HOME is tried.
    switch (eBRole) {
        case BASE_ROLE::eBR_1BASE: player = GetExistRunner(RS::eRRE_TO_1B); if (!player) player = GetExistRunner(RS::eRRE_BACK_TO_1B); break;
        case BASE_ROLE::eBR_2BASE: player = GetExistRunner(RS::eRRE_TO_2B); if (!player) player = GetExistRunner(RS::eRRE_BACK_TO_2B); break;
        case BASE_ROLE::eBR_3BASE: player = GetExistRunner(RS::eRRE_TO_3B); if (!player) player = GetExistRunner(RS::eRRE_BACK_TO_3B); break;
        case BASE_ROLE::eBR_HOME_BASE: player = GetExistRunner(RS::eRRE_TO_HOME); break;
        default: return false;
    }
    if (!player) return false;
    fRemainTime = RemainTime(*player, TBAEPlayer::GetBasePosition(eBRole));
    return true;
}

float TBAERunnerManager::CalacReachRemainTime(TBAEPlayer* tPlayer) const {
    if (!tPlayer) return 0.0f;
    const BASE_ROLE target = TargetBaseOf(tPlayer->RUN_STATE());
    // A player without a target base is timed to the origin, home plate, where the overload by run
    // state gives 0 for such a player.
    return RemainTime(*tPlayer, target == BASE_ROLE::eBR_NONE ? Vector3::zero() : TBAEPlayer::GetBasePosition(target));
}

bool TBAERunnerManager::CalcRunnerTargetReachRate(RUNNER_STATE eRState, float& fRate) const {
    fRate = 0.0f;
    TBAEPlayer* runner = GetExistRunner(eRState);
    const BASE_ROLE target = TargetBaseOf(eRState);
    if (!runner || target == BASE_ROLE::eBR_NONE) return false;
    // A distance of half kBaseRateDist gives 0.5. The result is not limited here, so a longer
    // distance gives more than 1.
    fRate = runner->CalcRunnerReachDist(target) / kBaseRateDist;
    return true;
}

// ---------------------------------------------------------------- presentation

void TBAERunnerManager::AllATKPlayerStopAnimation() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->PlayAnimation(PMT::ePMT_R_WAIT, 0.0f);
}

void TBAERunnerManager::AllATKPlayerFoulAnimation() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->FoulSlowRun();
}

void TBAERunnerManager::AllATKPlayerPThrowballIK() {
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    BBPithcerThrowBall* ball = balls ? balls->PTHROW_BALL() : nullptr;
    // Nobody's gaze changes while there is no pitched ball, or no ball manager to ask for one.
    if (!ball) return;
    for (TBAEPlayer* player : m_RunnerList)
        if (player && player->POBJECT()) player->POBJECT()->SetPlayerLookIK(ball->transform(), true);
}

void TBAERunnerManager::AllATKPlayerHitballIK() {
    const BBBallManager* balls = MatchContext::BALLS(PLAY_CONTEXT());
    BBHitBallObject* ball = balls ? balls->HIT_BALL() : nullptr;
    if (!ball) return;
    for (TBAEPlayer* player : m_RunnerList) {
        if (!player || !player->POBJECT()) continue;
        // The look at the ball is set before the disable call; the other way round, it would be
        // switched on again after that call.
        player->POBJECT()->SetPlayerLookIK(ball->transform(), true);
        player->POBJECT()->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, 2.0f);
    }
}

void TBAERunnerManager::AllATKPlayerStopIK() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player && player->POBJECT()) player->POBJECT()->StopIK();
}

void TBAERunnerManager::ActionDefenderChangeRunnerWait() {
    if (TBAEPlayer* batter = m_RunnerList[0]) batter->PlayAnimationForce(PMT::ePMT_B_STEPBACK, 0.0f);
    for (int slot = 1; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        // The base comes from the slot, not from the role as in PlaceOnBaseOfRole, so a runner
        // whose role has changed is put back too.
        runner->SetPosition(TBAEPlayer::GetBasePosition(BaseOfSlot(slot)));
        runner->PlayAnimationForce(PMT::ePMT_R_WAIT, 0.0f);
    }
}

void TBAERunnerManager::RunnerReturn2Dugout(const Vector3& v3TargetPos) {
    // In the runner list only slot 0 can be the batter. Among the players who left the field the
    // slot is no longer known, so the bat is hidden for each of them below.
    if (TBAEPlayer* batter = m_RunnerList[0]) HideBat(*batter);
    for (TBAEPlayer* player : m_RunnerList) {
        if (!player) continue;
        // The old status is cleared before the walk starts, so that the clearing cannot undo what
        // RunnerReturn2Dugout sets.
        player->ClearAllStatus();
        player->RunnerReturn2Dugout(v3TargetPos);
    }
    for (TBAEPlayer* player : m_DeadPlayerList) {
        if (!player) continue;
        HideBat(*player);
        player->ClearAllStatus();
        player->RunnerReturn2Dugout(v3TargetPos);
    }
}

// Covers the players in the slots only; those in m_DeadPlayerList are left alone, unlike in
// RunnerReturn2Dugout.
void TBAERunnerManager::RunnerClearAllStatus() {
    if (TBAEPlayer* batter = m_RunnerList[0]) HideBat(*batter);
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->ClearAllStatus();
}

void TBAERunnerManager::RunnerResetDugoutPosition(const Vector3& v3Pos) {
    // The batter in slot 0 stays where he is.
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->RunnerSetPosition(v3Pos, PMT::ePMT_R_WAIT);
}

void TBAERunnerManager::RunnerInningEnd() {
    for (TBAEPlayer* p : m_RunnerList)
        if (p) p->RunnerInningEnd();
}

void TBAERunnerManager::LogRunnerState() const {
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                            "로그러너스테이트~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~");
    // Empty slots are skipped, so with nobody in play the log shows the heading alone.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const TBAEPlayer* p = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!p) continue;
        LOG_MANAGER::Log("러너타입 " + Enum<RUNNER_TYPE>::ToString(static_cast<RUNNER_TYPE>(slot)) +
                         ", 러너상태 = " + Enum<RUNNER_STATE>::ToString(p->RUN_STATE()));
    }
}

}  // namespace ballpark
