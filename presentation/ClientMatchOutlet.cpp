/*
 * Passes the match's umpire requests on to the crew handed in with each call, and ignores a null
 * crew. The crew travels as a raw pointer, so one made by CreateUmpireManager has to come back to
 * DestroyUmpireManager to be freed. ActiveUmpireRun is handed no crew and finds it through the
 * current match.
 */
#include "presentation/ClientMatchOutlet.h"

#include <memory>

#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "presentation/UmpireManager.h"

namespace ballpark {

UmpireManager* ClientMatchOutlet::CreateUmpireManager() {
    auto umpires = std::make_unique<UmpireManager>();
    umpires->Initialize();
    umpires->BuildUmpire();
    // Ownership leaves the unique_ptr only after both set-up calls, so an exception in either
    // still frees the crew.
    return umpires.release();
}

void ClientMatchOutlet::DestroyUmpireManager(UmpireManager* umpires) {
    // Destroy works on the live object and so has to run before the delete.
    if (umpires) umpires->Destroy();
    delete umpires;
}

void ClientMatchOutlet::UpdateUmpires(UmpireManager* umpires) {
    if (umpires) umpires->Update();
}

void ClientMatchOutlet::UmpireCallHomeRun(UmpireManager* umpires) {
    if (umpires) umpires->UmpireCallHomeRun();
}

void ClientMatchOutlet::UmpireCallFoulBall(UmpireManager* umpires) {
    if (umpires) umpires->UmpireCallFoulBall();
}

void ClientMatchOutlet::UmpireCall2Base(UmpireManager* umpires) {
    if (umpires) umpires->UmpireCall2Base();
}

void ClientMatchOutlet::ActiveUmpireRun(TBAETeam* tDefenseTeam) {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    // No match manager, no current match or a match without a crew each end the call quietly.
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    if (UmpireManager* umpires = match ? match->UP_MANAGER() : nullptr) umpires->ActiveUmpireRun(tDefenseTeam);
}

IUmpireManager* ClientMatchOutlet::TimelineUmpires(UmpireManager* umpires) { return umpires; }

void ClientMatchOutlet::MainUmpireMotion(UmpireManager* umpires, int32_t clip) {
    if (umpires) umpires->PlayAnimation(UMPIRE_TYPE::eUPT_MAIN, clip);
}

void ClientMatchOutlet::SubUmpireMotion(UmpireManager* umpires, int32_t clip) {
    if (umpires) umpires->PlaySubUmpireAnimation(clip);
}

void ClientMatchOutlet::UmpireMotion(UmpireManager* umpires, UMPIRE_TYPE eUType, int32_t clip) {
    if (umpires) umpires->PlayAnimation(eUType, clip);
}

void ClientMatchOutlet::UmpireJudge(UmpireManager* umpires, BASE_ROLE eBRole, UMPIRE_JUDGE_TYPE eJudge) {
    if (umpires) umpires->UmpireJudge(eBRole, eJudge);
}

}  // namespace ballpark
