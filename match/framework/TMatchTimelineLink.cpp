/*
 * Each method forwards one request of the timeline engine to the match and stores nothing, so
 * every answer is looked up at the moment of the call. Team messages, umpire steps and camera
 * switches go through objects that may be absent, and are then dropped silently. The ball, flight
 * and result calls share the match's generic parameter calls, keyed by IPARAM_TYPE, and are
 * converted here to the types the engine expects.
 */
#include "match/framework/TMatchTimelineLink.h"

#include <any>

#include "foundation/TINFO.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/UmpireCrew.h"
#include "match/physics/BBHitBall.h"
#include "match/physics/BBThrowBall.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

void TMatchTimelineLink::OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj) {
    // The std::any holds exactly a TBEObject*, so a receiver must any_cast to that type; asking
    // for a derived pointer type fails even when the object is of that kind.
    m_Match.OnPlayEvent(ePlayEvent, std::any(tbeObj));
}

void TMatchTimelineLink::ProcessDefenseMessage(TBEMessage* tMsg) {
    TBAEPlayInfo* play = m_Match.TPLAY_INFO();
    if (TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr) defense->ProcessMessage(tMsg);
}

void TMatchTimelineLink::ProcessAttackMessage(TBEMessage* tMsg) {
    TBAEPlayInfo* play = m_Match.TPLAY_INFO();
    // Only the play and the team are tested here: a batting team must already have its runner
    // manager when a message arrives.
    if (TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr) attack->ATTACK_RUNNER()->ProcessMessage(tMsg);
}

BBThrowBall* TMatchTimelineLink::TBE_THROWBALL() {
    return dynamic_cast<BBThrowBall*>(m_Match.RetriveParameterObject(IPARAM_TYPE::eIPT_TBE_THROWBALL));
}

BBHitBall* TMatchTimelineLink::TBE_HITBALL() {
    return dynamic_cast<BBHitBall*>(m_Match.RetriveParameterObject(IPARAM_TYPE::eIPT_TBE_HITBALL));
}

void TMatchTimelineLink::UpdateUmpires(float /*fDeltaTime*/) {
    if (UmpireCrew* umpires = m_Match.UP_MANAGER()) umpires->Update();
}

IUmpireManager* TMatchTimelineLink::UP_MANAGER() { return m_Match.UP_MANAGER(); }

void TMatchTimelineLink::ActiveCamera(E_CAMERA_TYPE eCType) {
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ActiveCamera(eCType, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

bool TMatchTimelineLink::TBE_THROWBALL_EXIST() {
    // The parameter is a number, and only exactly 1 counts as true.
    return m_Match.RetriveParameter(IPARAM_TYPE::eIPT_TBE_THROWBALL_EXIST) == 1;
}

void TMatchTimelineLink::TBE_THROWBALL_TIME(int32_t tLine) {
    m_Match.SendParameter(IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME, tLine);
}

SI_RESULT TMatchTimelineLink::SIRESULT() {
    return static_cast<SI_RESULT>(m_Match.RetriveParameter(IPARAM_TYPE::eIPT_SIRESULT));
}

void TMatchTimelineLink::SIRESULT(SI_RESULT eResult) {
    // The enum travels as its int32_t number and the getter above casts it back unchecked, so both
    // must keep the same key.
    m_Match.SendParameter(IPARAM_TYPE::eIPT_SIRESULT, static_cast<int32_t>(eResult));
}

int32_t TMatchTimelineLink::PRACTICE_BATTING_SIMULATION() {
    return m_Match.RetriveParameter(IPARAM_TYPE::eIPT_PRACTICE_BATTING_SIMULATION);
}

}  // namespace ballpark
