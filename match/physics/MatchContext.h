#pragma once
// MatchContext: what the objects of one play state (its teams, players, both brains, and the balls and
// parameters they work with) may reach of the match that runs them, handed over with the play state
// when the match builds it: where play events go, the match's answers (its state, its result record,
// the action-status recorder of its mode, the computer batter's decision, the timeline's clock, the
// umpires), and the match's objects (its balls, its pitch and swing parameters, its timeline
// recorder, its fixed-step clock and its random source). The director's calculation copy has a
// context of its own, whose events go to the director and whose match answers as the real one but
// has no umpires, so a play computed ahead never reaches the live ones; it shares the real match's
// objects, so its simulation reads the pitch being played and draws from the match's random stream
// in the order the match would.
//
// Nothing below the modes looks the running match up: an object reaches only the context of the play
// state it belongs to. Every member may be none (a play state outside a match, in a tool or a test):
// events then go nowhere, the answers are the neutral ones of MatchLink, and the objects are those of
// the client the play state runs in (see the static accessors, which also take a missing context).
#include <cstdint>

#include <any>
#include <utility>

#include "foundation/Engine.h"
#include "engine/random/Random.h"
#include "match/physics/PlayEventSink.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

class AimPlayState;
class BBBallManager;
class ITBAStatusRecorder;
class TBE_Recorder;
class TBParameter;
class SD_MATCH_RESULT_INFO;
class TBAEPlayInfo;
enum class AIBATTER_RESULT : int32_t;

class IUmpireManager;

// The running match's answers to its play state's objects.
class MatchLink {
public:
    virtual ~MatchLink() = default;
    // The match's current state.
    virtual TMATCHPLAYER_STATE MatchState() const = 0;
    // The match's result record; none before it has one.
    virtual SD_MATCH_RESULT_INFO* MatchResult() const = 0;
    // The action-status recorder of the match's mode; none in a mode without one.
    virtual ITBAStatusRecorder* StatusRecorder() const = 0;
    // The mode's computer-batter decision for the pitch.
    virtual AIBATTER_RESULT AIBatterResult() const = 0;
    // The timeline recorder's time line (milliseconds of the play being computed).
    virtual int32_t TimeLine() const = 0;
    // The umpires of the match's mode; none in a mode without them.
    virtual IUmpireManager* Umpires() const = 0;
};

struct MatchContext {
    // The play state the context belongs to, and its view for the physics objects.
    TBAEPlayInfo* playInfo = nullptr;
    const AimPlayState* aimState = nullptr;
    PlayEventSink* events = nullptr;
    const MatchLink* match = nullptr;

    // The match's objects; none means the client's (the match sets them from its client's).
    BBBallManager* balls = nullptr;
    TBParameter* params = nullptr;
    // The timeline recorder: reached through TBE_Recorder::OF, which lives with it.
    TBE_Recorder* recorder = nullptr;
    // The fixed-step clock (seconds), advanced by the client once per step.
    const float* clock = nullptr;
    engine::RandomStream* random = nullptr;

    // The objects as an object of the play state reaches them: the context's own, else the client's.
    static BBBallManager* BALLS(const MatchContext* context);
    static TBParameter* PARAMS(const MatchContext* context);
    static float CLOCK(const MatchContext* context);
    static engine::RandomStream& RANDOM(const MatchContext* context);
    // This client's objects, as the match hands them to its play state.
    void UseClientObjects();

    // The answers, neutral without a match: eTPS_NONE, none, none, eABR_NONE (0), 0 and none.
    TMATCHPLAYER_STATE MatchState() const { return match ? match->MatchState() : TMATCHPLAYER_STATE::eTPS_NONE; }
    SD_MATCH_RESULT_INFO* MatchResult() const { return match ? match->MatchResult() : nullptr; }
    ITBAStatusRecorder* StatusRecorder() const { return match ? match->StatusRecorder() : nullptr; }
    AIBATTER_RESULT AIBatterResult() const { return match ? match->AIBatterResult() : static_cast<AIBATTER_RESULT>(0); }
    int32_t TimeLine() const { return match ? match->TimeLine() : 0; }
    IUmpireManager* Umpires() const { return match ? match->Umpires() : nullptr; }

    // Raises a play event to the match (see PlayEventSink); nothing without one.
    void Post(int32_t ePlayEvent, std::any tbeObj = {}) const {
        if (events) events->Post(ePlayEvent, std::move(tbeObj));
    }
    void Send(int32_t ePlayEvent, const std::any& tbeObj = {}) const {
        if (events) events->Send(ePlayEvent, tbeObj);
    }
};

}  // namespace ballpark
