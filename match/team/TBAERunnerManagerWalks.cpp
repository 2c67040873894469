// The pitch outcomes that move the runners by rule rather than by running (a walk or a hit batter,
// a ground-rule double, a home run, a foul, a strikeout and the third out it makes), the judgement
// of the runners at a base where a fielder holds the ball, with the double-play bookkeeping, and how
// the play's third out was made. The turn-end bookkeeping later turns the run states left here into
// the next turn's slots, runs and players who left play.
#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"

namespace ballpark {

namespace {

using RS = RUNNER_STATE;
using RT = RUNNER_TYPE;
using BR = BASE_ROLE;
using DP = DBPLAY_TYPE;
using SR = SIPLAYER_ROLE;

bool InPlay(const TBAEPlayer* player) { return player && player->PLAYER_ROLE() != SR::eSR_OUTER; }

// Whether a player of the slot put out in this state was put out at the next base, the one he can
// be forced to (the batter: first base): on his way there, or shown standing on it. Nobody is put
// out standing on a base; the playback of a simulated play shows an arrival at the base the
// moment the out there was made, before the out itself, and the out is the one made there.
bool OutAtNextBase(RT eRType, RS eBefore) {
    switch (eRType) {
        case RT::eRT_BATTER: return eBefore == RS::eRRE_BATTER || eBefore == RS::eRRE_TO_1B || eBefore == RS::eRRE_1B;
        case RT::eRT_1ST_BASE: return eBefore == RS::eRRE_TO_2B || eBefore == RS::eRRE_2B;
        case RT::eRT_2ST_BASE: return eBefore == RS::eRRE_TO_3B || eBefore == RS::eRRE_3B;
        case RT::eRT_3ST_BASE: return eBefore == RS::eRRE_TO_HOME || eBefore == RS::eRRE_HOME;
        default: return false;
    }
}

}  // namespace

void TBAERunnerManager::UpdateRunnersFrom4Ball() {
    const int32_t count = CalcRunnerCountBeforeRun();
    const bool first = IsExistRunner(RT::eRT_1ST_BASE);
    const bool second = IsExistRunner(RT::eRT_2ST_BASE);
    ResetOriginalRunnerState();
    if (count > 0) {
        // A walk with no batter in his slot (a runner placed alone) moves nobody onto first.
        if (TBAEPlayer* batter = GetRunner(RT::eRT_BATTER)) batter->RUN_STATE(RS::eRRE_1B);
        if (TBAEPlayer* r1 = GetRunner(RT::eRT_1ST_BASE)) r1->RUN_STATE(RS::eRRE_2B);
        if (TBAEPlayer* r2 = GetRunner(RT::eRT_2ST_BASE); r2 && first) r2->RUN_STATE(RS::eRRE_3B);
        if (TBAEPlayer* r3 = GetRunner(RT::eRT_3ST_BASE); r3 && first && second) r3->RUN_STATE(RS::eRRE_HOME);
    }
    ClearAllBaseRunner();
}

void TBAERunnerManager::UpdateRunnersFrom2Base() {
    if (TBAEPlayer* batter = GetRunner(RT::eRT_BATTER)) {
        batter->Process2BAdvance(RS::eRRE_2B);
        if (TBAEPlayer* r1 = GetRunner(RT::eRT_1ST_BASE)) r1->Process2BAdvance(RS::eRRE_3B);
        if (TBAEPlayer* r2 = GetRunner(RT::eRT_2ST_BASE)) r2->Process2BAdvance(RS::eRRE_HOME);
        if (TBAEPlayer* r3 = GetRunner(RT::eRT_3ST_BASE)) r3->Process2BAdvance(RS::eRRE_HOME);
    }
    ClearAllBaseRunner();
}

void TBAERunnerManager::UpdateRunnersFromHomeRun() {
    for (TBAEPlayer* player : m_RunnerList)
        if (player) player->ProcessHomeRunAdvance();
}

void TBAERunnerManager::RunnerFoulReset(bool bBatterOut) {
    if (TBAEPlayer* batter = GetRunner(RT::eRT_BATTER)) {
        if (bBatterOut)
            batter->ProcessOut(PLAYER_OUT_TYPE::ePOT_BUNT_OUT, SI_RESULT::eSI_NONE);
        else
            batter->RUN_STATE(RS::eRRE_BATTER);
    }
    static constexpr RS kOnBase[kSlotCount] = {RS::eRRE_NONE, RS::eRRE_1B, RS::eRRE_2B, RS::eRRE_3B};
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->RUN_STATE(kOnBase[slot]);
}

void TBAERunnerManager::ProcessBatterOut(SI_RESULT eSIResult) {
    if (TBAEPlayer* batter = GetRunner(RT::eRT_BATTER)) batter->ProcessOut(PLAYER_OUT_TYPE::ePOT_BATTER, eSIResult);
}

namespace {

// A runner running forward is out where he was going; any other state stays.
RS DeadState(RS eRState) {
    switch (eRState) {
        case RS::eRRE_TO_1B: return RS::eRRE_OUT_T_1B;
        case RS::eRRE_TO_2B: return RS::eRRE_OUT_T_2B;
        case RS::eRRE_TO_3B: return RS::eRRE_OUT_T_3B;
        case RS::eRRE_TO_HOME: return RS::eRRE_OUT_HOME;
        default: return eRState;
    }
}

// Where a runner whose play ended jogs: the base he was running to, home plate otherwise.
BR DeadRunBase(RS eRState) {
    switch (eRState) {
        case RS::eRRE_TO_1B: return BR::eBR_1BASE;
        case RS::eRRE_TO_2B: return BR::eBR_2BASE;
        case RS::eRRE_TO_3B: return BR::eBR_3BASE;
        default: return BR::eBR_HOME_BASE;
    }
}

}  // namespace

void TBAERunnerManager::MarkAllDeadAction() {
    for (int slot = 1; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        const RS before = runner->RUN_STATE();
        runner->RUN_STATE(DeadState(before));
        runner->PLAYER_ROLE(SIPLAYER_ROLE::eSR_OUTER);
        runner->RunnerReturn2Dugout(TBAEPlayer::GetBasePosition(DeadRunBase(before)));
    }
}

void TBAERunnerManager::MarkAllDead() {
    for (int slot = 1; slot < kSlotCount; ++slot) {
        TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)];
        if (!runner) continue;
        runner->RUN_STATE(DeadState(runner->RUN_STATE()));
        runner->PLAYER_ROLE(SIPLAYER_ROLE::eSR_OUTER);
    }
}

bool TBAERunnerManager::OnBaseJudge(TBAEPlayer* basePlayer) {
    if (!basePlayer) return false;
    switch (basePlayer->BaseRole()) {
        case BR::eBR_1BASE: return ProcessBaseResult(basePlayer, RS::eRRE_TO_1B, RS::eRRE_BACK_TO_1B, RS::eRRE_1B);
        case BR::eBR_2BASE: return ProcessBaseResult(basePlayer, RS::eRRE_TO_2B, RS::eRRE_BACK_TO_2B, RS::eRRE_2B);
        case BR::eBR_3BASE: return ProcessBaseResult(basePlayer, RS::eRRE_TO_3B, RS::eRRE_BACK_TO_3B, RS::eRRE_3B);
        case BR::eBR_HOME_BASE: return ProcessBaseResult(basePlayer, RS::eRRE_TO_HOME, RS::eRRE_HOME);
        default: return false;
    }
}

bool TBAERunnerManager::ProcessBaseResult(TBAEPlayer* /*basePlayer*/, RUNNER_STATE state1, RUNNER_STATE state2,
                                          RUNNER_STATE state3) {
    TBAEPlayer* out = GetExistRunner(state1);
    if (!out) {
        out = GetExistRunner(state2);
        if (out) LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, " ProcessBaseResult 아웃되었다!!2 ");
    }
    if (out) {
        CalcDoublePlay(out);
        out->ProcessOut(PLAYER_OUT_TYPE::ePOT_BASE, SI_RESULT::eSI_NONE);
        return true;
    }
    if (TBAEPlayer* safe = GetExistRunner(state3)) safe->ProcessSafe();
    return false;
}

bool TBAERunnerManager::ProcessBaseResult(TBAEPlayer* /*basePlayer*/, RUNNER_STATE state1, RUNNER_STATE state2) {
    if (TBAEPlayer* out = GetExistRunner(state1)) {
        out->ProcessOut(PLAYER_OUT_TYPE::ePOT_BASE, SI_RESULT::eSI_NONE);
        return true;
    }
    if (TBAEPlayer* safe = GetExistRunner(state2)) safe->ProcessSafe();
    return false;
}

void TBAERunnerManager::CalcDoublePlay(const TBAEPlayer* runner) {
    if (!runner) return;
    DP base = DP::eDPT_NONE;
    switch (runner->RUN_STATE()) {
        case RS::eRRE_TO_1B:
        case RS::eRRE_BACK_TO_1B: base = DP::eDPT_1B; break;
        case RS::eRRE_TO_2B:
        case RS::eRRE_BACK_TO_2B: base = DP::eDPT_2B; break;
        case RS::eRRE_TO_3B:
        case RS::eRRE_BACK_TO_3B: base = DP::eDPT_3B; break;
        case RS::eRRE_TO_HOME: base = DP::eDPT_HOME; break;
        default: return;
    }
    m_eDPLAY_Type = m_eDPLAY_Type == DP::eDPT_NONE ? base : DP::eDPT_DOUBLE_PLAY;
}

// ---------------------------------------------------------------- the third out

bool TBAERunnerManager::IsForcedNow(RUNNER_TYPE eRType) const {
    const int slot = static_cast<int>(eRType);
    if (slot < 1 || slot >= kSlotCount || !m_RunnerList[static_cast<std::size_t>(slot)]) return false;
    // The batter forces the runners only once he runs: at bat (a steal, a pitch) nobody is forced.
    const TBAEPlayer* batter = m_RunnerList[0];
    if (!InPlay(batter) || batter->RUN_STATE() == RS::eRRE_BATTER) return false;
    for (int behind = 1; behind < slot; ++behind)
        if (!InPlay(m_RunnerList[static_cast<std::size_t>(behind)])) return false;
    return true;
}

void TBAERunnerManager::NoteOut(const TBAEPlayer& tPlayer, RUNNER_STATE eBefore, PLAYER_OUT_TYPE ePOutType) {
    const TBAEPlayInfo* play = PLAY_INFO();
    // Only the third out is kept; an out after it (the play runs on to its end) changes nothing.
    if (!play || play->OUT_COUNT() != 2) return;
    const RT slot = GetPlayerRunerType(&tPlayer);
    if (slot == RT::eRT_NONE) return;
    THIRD_OUT_INFO third;
    if (slot == RT::eRT_BATTER) {
        const bool onStrikesOrCaught = ePOutType == PLAYER_OUT_TYPE::ePOT_BATTER ||
                                       ePOutType == PLAYER_OUT_TYPE::ePOT_FLY_BALL ||
                                       ePOutType == PLAYER_OUT_TYPE::ePOT_BUNT_OUT;
        const bool beforeFirst = OutAtNextBase(slot, eBefore);
        third.m_eType = onStrikesOrCaught || beforeFirst ? THIRD_OUT_TYPE::eTOT_BATTER : THIRD_OUT_TYPE::eTOT_TIME_PLAY;
    } else {
        const bool forced = OutAtNextBase(slot, eBefore) && IsForcedNow(slot);
        third.m_eType = forced ? THIRD_OUT_TYPE::eTOT_FORCE : THIRD_OUT_TYPE::eTOT_TIME_PLAY;
    }
    for (int k = 0; k < kSlotCount; ++k) {
        const TBAEPlayer* player = m_RunnerList[static_cast<std::size_t>(k)];
        third.m_HomeIn[static_cast<std::size_t>(k)] =
            player != &tPlayer && InPlay(player) && player->RUN_STATE() == RS::eRRE_HOME;
    }
    m_ThirdOut = third;
}

}  // namespace ballpark
