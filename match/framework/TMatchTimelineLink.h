#pragma once
// TMatchTimelineLink: the running match as the timeline engine reaches it. It routes each due
// message by its slot to the match's play state (slots 0 to 8 through the fielding team, 9 to 12
// through the batting team's runner manager), hands play events to the match and through it to the
// mode, and keeps the pitch result, the thrown ball's flight flag and creation time and the
// practice-batting simulation as the match's parameters.
//
// The batted and the thrown ball of a simulated play are the match director's models, and the
// umpires are stepped by the match's presentation; neither is part of the match here, so this link
// answers no balls and steps no umpires. A play that needs a ball model is simulated with a link
// that has one.
#include <cstdint>

#include "foundation/Engine.h"
#include "match/timeline/TBEMatchLink.h"

namespace ballpark {

class TMatch;

class TMatchTimelineLink : public TBEMatchLink {
public:
    explicit TMatchTimelineLink(TMatch& match) : m_Match(match) {}

    void OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj) override;
    // Through the fielding team of the match's play state; nothing outside a play.
    void ProcessDefenseMessage(TBEMessage* tMsg) override;
    // Through the batting team's runner manager; nothing outside a play.
    void ProcessAttackMessage(TBEMessage* tMsg) override;
    // None: the director's models are not the match's.
    BBThrowBall* TBE_THROWBALL() override { return nullptr; }
    BBHitBall* TBE_HITBALL() override { return nullptr; }
    // Nothing: the umpires are the presentation's.
    void UpdateUmpires(float /*fDeltaTime*/) override {}
    // The match parameters eIPT_TBE_THROWBALL_EXIST (1 while a thrown ball flies),
    // eIPT_TBE_THROWBALL_TIME, eIPT_SIRESULT and eIPT_PRACTICE_BATTING_SIMULATION.
    bool TBE_THROWBALL_EXIST() override;
    void TBE_THROWBALL_TIME(int32_t tLine) override;
    SI_RESULT SIRESULT() override;
    void SIRESULT(SI_RESULT eResult) override;
    int32_t PRACTICE_BATTING_SIMULATION() override;

private:
    TMatch& m_Match;
};

}  // namespace ballpark
