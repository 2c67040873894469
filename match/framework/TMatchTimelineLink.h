#pragma once
// TMatchTimelineLink: the running match as the timeline engine reaches it. It routes each due
// message by its slot to the match's play state (slots 0 to 8 through the fielding team, 9 to 12
// through the batting team's runner manager), hands play events to the match and through it to the
// mode, answers the batted and the thrown ball, the pitch result, the thrown ball's flight flag and
// creation time and the practice-batting simulation as the match's parameters (the mode's director
// keeps them), and switches the game camera through the registry's cameras.
//
// The playback on the bodies drives the umpires of the match's mode: the bodies reach them for their
// motions and calls, and every playback step is one action step of the crew, so what the playback
// asks of them becomes their statuses on the match clock. The director's calculation reaches the
// recorder through a link of its own, which answers no umpires (TMatchDirector).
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
    // The match parameters eIPT_TBE_THROWBALL and eIPT_TBE_HITBALL; none when the match answers
    // another kind of object or none.
    BBThrowBall* TBE_THROWBALL() override;
    BBHitBall* TBE_HITBALL() override;
    // One action step of the mode's umpire crew (it runs on the match clock, not on the playback
    // step); nothing in a mode without umpires.
    void UpdateUmpires(float fDeltaTime) override;
    // The umpire crew of the match's mode; none in a mode without one.
    IUmpireManager* UP_MANAGER() override;
    // The game camera at once (TINFO::CAMERA_OUTLET).
    void ActiveCamera(E_CAMERA_TYPE eCType) override;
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
