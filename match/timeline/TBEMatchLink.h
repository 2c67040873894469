#pragma once
// TBEMatchLink: what the timeline engine needs of the running match, which lives above it: the
// match hands play events to its mode, routes due messages to the brains of its play state's
// players, answers for the batted and the thrown ball of the simulation and for the pitch result
// it keeps, and steps its umpires. The running match sets its link on the timeline recorder service
// (TBE_Recorder::MATCH_LINK) while it is current.
//
// The playback on the bodies also reaches the match's presentation: its umpires, its camera and the
// batted-ball model of the play. A match that shows none of them keeps the answers given here: no
// umpires, no camera switch, no batted-ball model.
#include <cstdint>

#include "foundation/Engine.h"
#include "match/players/SI_RESULT.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class BBHitBall;
class BBThrowBall;
class IUmpireManager;
class TBEMessage;
class TBEObject;

class TBEMatchLink {
public:
    virtual ~TBEMatchLink() = default;

    // The running match as the recorder service (TINFO::TBE_RECORDER) holds it; none without one.
    static TBEMatchLink* Current();

    // A play event (PLAY_EVENT) with the object concerned (a message or a brain), for the match's mode.
    virtual void OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj) = 0;
    // A due message of slot 8 or below: the defending team hands it to the brain of the fielder
    // of that field role; a negative slot reaches nobody.
    virtual void ProcessDefenseMessage(TBEMessage* tMsg) = 0;
    // A due message of slot 9 or above: the attacking team's runner manager hands it to the brain
    // of the batter or runner of that slot; any other slot reaches nobody.
    virtual void ProcessAttackMessage(TBEMessage* tMsg) = 0;
    // The thrown ball of the play being simulated, or none.
    virtual BBThrowBall* TBE_THROWBALL() = 0;
    // Steps the match's umpires by the playback step.
    virtual void UpdateUmpires(float fDeltaTime) = 0;

    // The batted-ball model of the play being simulated, or none.
    virtual BBHitBall* TBE_HITBALL() { return nullptr; }
    // A thrown ball is in flight (the thrown-ball model is in use).
    virtual bool TBE_THROWBALL_EXIST() = 0;
    // The time line (ms) at which the thrown ball of the last release was made.
    virtual void TBE_THROWBALL_TIME(int32_t tLine) = 0;
    // The pitch result of the play, as the match keeps it.
    virtual SI_RESULT SIRESULT() = 0;
    virtual void SIRESULT(SI_RESULT eResult) = 0;
    // The practice-batting simulation the match runs (0 for none).
    virtual int32_t PRACTICE_BATTING_SIMULATION() = 0;
    // The match's umpires, or none.
    virtual IUmpireManager* UP_MANAGER() { return nullptr; }
    // Switches the match's game camera to a shot of that camera type at once.
    virtual void ActiveCamera(E_CAMERA_TYPE /*eCType*/) {}
};

}  // namespace ballpark
