// The base runners' leads and steals through the runner manager: the lead step of a slot or of all
// runners, the steal order of a slot, the cancelling of steals that would leave a runner blocked, the
// start of the steals at the pitch, and the shuffles and returns of the leads. The moves themselves
// are the runner's brain's; the player passes each request to the brain of his mode.
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAERunnerManager.h"

namespace ballpark {

namespace {

using RT = RUNNER_TYPE;
using PS = PLAYER_STATUS;

bool IsStealing(const TBAEPlayer* runner) {
    return runner && runner->NCommand() == NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE;
}

}  // namespace

// ---------------------------------------------------------------- per slot

int32_t TBAERunnerManager::GetRunnerLeadType(RUNNER_TYPE eRType) const {
    TBAEPlayer* runner = GetRunner(eRType);
    return runner ? static_cast<int32_t>(runner->GetRunnerLeadType()) : -1;
}

void TBAERunnerManager::SetRunnerLeadDist(RUNNER_TYPE eRType, RUNNER_LEAD_DIST eLeadType) {
    if (TBAEPlayer* runner = GetRunner(eRType)) runner->SetRunnerLead(eLeadType);
}

int32_t TBAERunnerManager::AddRunnerLeadDist(RUNNER_TYPE eRType) {
    TBAEPlayer* runner = GetRunner(eRType);
    return runner ? static_cast<int32_t>(runner->RunnerLeadAdjust()) : -1;
}

int32_t TBAERunnerManager::RunnerLeadAddSub(RUNNER_TYPE eRType, bool bAdd) {
    TBAEPlayer* runner = GetRunner(eRType);
    return runner ? static_cast<int32_t>(runner->RunnerLeadAddSub(bAdd)) : -1;
}

void TBAERunnerManager::SetActiveStealBase(TBAEPlayer* tRunner, bool bActive) {
    if (!tRunner) return;
    tRunner->NCommand(bActive ? NOTIFY_COMMAND::eNC_ACTIVE_STEALBASE : NOTIFY_COMMAND::eNC_NONE);
    tRunner->PSTATUS(bActive ? PS::ePS_RUNNER_BASE_RUN_START : PS::ePS_RUNNER_BASE_WAIT);
}

bool TBAERunnerManager::GetActiveStealBase(RUNNER_TYPE eRType) const { return IsStealing(GetRunner(eRType)); }

void TBAERunnerManager::SetStealBaseOnOff(RUNNER_TYPE eRType, bool bON) {
    if (TBAEPlayer* runner = GetRunner(eRType)) SetActiveStealBase(runner, bON);
}

void TBAERunnerManager::SetActiveStealBaseToggle(RUNNER_TYPE eRType) {
    if (IsExistRunner(eRType)) SetStealBaseOnOff(eRType, !GetActiveStealBase(eRType));
}

// ---------------------------------------------------------------- all runners

void TBAERunnerManager::SetRunnerAllLeadDist(RUNNER_LEAD_DIST eLeadType) {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->SetRunnerLead(eLeadType);
}

void TBAERunnerManager::AdjustStealBase() {
    // From third to first: a steal stands only when the base ahead is empty or its runner steals
    // too, so a steal cancelled ahead cancels the ones behind it.
    TBAEPlayer* third = GetRunner(RT::eRT_3ST_BASE);
    TBAEPlayer* second = GetRunner(RT::eRT_2ST_BASE);
    TBAEPlayer* first = GetRunner(RT::eRT_1ST_BASE);
    if (IsStealing(second) && third && !IsStealing(third)) SetActiveStealBase(second, false);
    if (IsStealing(first) && second && !IsStealing(second)) SetActiveStealBase(first, false);
}

bool TBAERunnerManager::ActiveStealBase(int32_t tLine) {
    m_ActiveStealBase = false;
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)])
            if (runner->ActiveStealBase(tLine)) m_ActiveStealBase = true;
    return m_ActiveStealBase;
}

void TBAERunnerManager::FullCountStealbase() {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->BaseRunStart();
}

void TBAERunnerManager::RunnerLeadSuffle() {
    for (int slot = 2; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->RunnerLeadSuffle();
}

void TBAERunnerManager::DirectorRunnerLeadShuffle() {
    for (int slot = 2; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->DirectorRunnerLeadShuffle();
}

void TBAERunnerManager::SimRunnderLeadShuffle() {
    for (int slot = 2; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)])
            runner->SetAction(RunnerProcessRole(runner->PLAYER_ROLE()), PS::ePS_RUNNER_LEAD_SURFFLE);
}

void TBAERunnerManager::RunnderLeadReturn() {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)])
            runner->SetAction(RunnerProcessRole(runner->PLAYER_ROLE()), PS::ePS_RUNNER_LEAD_RETURN);
}

void TBAERunnerManager::RunnerLeadResetPosition() {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->RunnerLeadResetPosition();
}

void TBAERunnerManager::RunnerPThrowEndLeadReturn() {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->LeadSlowReturnStart();
}

void TBAERunnerManager::LeadReturnStart() {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)]) runner->LeadReturnStart();
}

void TBAERunnerManager::PickOffLeadReturnWait(float fPthrowMotionTime) {
    for (int slot = 1; slot < kSlotCount; ++slot)
        if (TBAEPlayer* runner = m_RunnerList[static_cast<std::size_t>(slot)])
            runner->PickOffLeadReturnWait(fPthrowMotionTime);
}

}  // namespace ballpark
