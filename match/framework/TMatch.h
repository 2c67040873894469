#pragma once
// TMatch: one match: the state machine (TModule) with the match's settings (MATCH_INFO), both teams'
// data for the engines (TBDGameInfo), its result record and one mode object (TMatchPlayer) chosen
// by the match-player type, to which it forwards every state entry, step, input, play event,
// parameter and packet. The match owns all four; Destroy releases them.
//
// Calling order to start a match: TMatchManager::AddMatch (Initialize), PrepareModule with the scene
// host, optionally SendParameter calls that set settings, then BuildPlayer, which queues the mode's
// first state; the next Update enters it. Before BuildPlayer (and for a match-player type that has
// no mode class) every forwarding operation does nothing and every query answers its empty value.
#include <any>
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TPMATCHPLAYER_TYPE.h"
#include "match/framework/IParameterHandler.h"
#include <exception>

#include "match/framework/TMatchTimelineLink.h"
#include "match/framework/TModule.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PlayEventSink.h"
#include "match/team/SD_MATCH_RESULT_INFO.h"

namespace ballpark {

class MATCH_PARAM;
class TBAEPlayInfo;
class TBAPlayer;
class TBARecoder;
class TBDGameInfo;
class TMatchPlayer;
class UmpireCrew;

// The match is also the sink of the play events its play state's objects raise (PlayEventSink: a
// posted event is handled at the start or the end of the match's next step, a sent one at once,
// each after the ones raised before it) and their link to it (MatchLink). A handler's exception
// does not stop the step or the other events: the first one is thrown again at the end of the step.
class TMatch : public TModule, public IParameterHandler, public PlayEventSink, public MatchLink {
public:
    TMatch();
    ~TMatch() override;

    // Settings from a lobby's request: a new MATCH_INFO with both team entries filled from the
    // request's away and home fields (pitcher rotation 1, defence level 0), match count 0; the result
    // record cleared.
    void Initialize(const MATCH_PARAM& matchParam);
    // Takes ready settings as the match's own; each side whose game index is the signed-in account's
    // team key is user-controlled (eCT_USER), the other eCT_DATA. The result record cleared.
    void Initialize(std::unique_ptr<MATCH_INFO> matchInfo);

    // Rebuilds both teams' data, switches the in-game light and the game cameras on, and makes the
    // mode object of the match-player type, which queues its first state with the timer restarted.
    // A type without a mode class leaves the match without one and logs it in red; in an online
    // match it also arms the match watchdog. A mode whose Initialize answers false (one whose play is
    // not built) does not start the match either: the error is logged and handed to the exception
    // watcher, no state is queued and the mode goes. A MatchSetUpError of the mode's set-up (a side
    // that fields no team) passes to the caller, the mode gone and nothing queued. True when the
    // first state is queued. Throws std::logic_error before Initialize.
    bool BuildPlayer();
    // The mode's first state for a match-player type; eTPS_NONE for a type without a mode class.
    static TMATCHPLAYER_STATE FirstState(TPMATCHPLAYER_TYPE eType);
    // The home-team id of the stadium a local mode loads: the settings' stadium number when they
    // name one (a non-zero load type), else the ground of the match level's grade row (the row of
    // level - 1 of SIMatchGradeTBL), else 10000.
    static uint32_t StadiumHomeTeamID(const MATCH_INFO& matchInfo);

    MATCH_INFO* MINFO() const { return m_MatchInfo.get(); }
    TBDGameInfo* GINFO() const { return m_GameInfo.get(); }
    SD_MATCH_RESULT_INFO* MATCH_RESULT() const { return m_MatchResult.get(); }
    // Through the mode object; none without one.
    TBAEPlayInfo* TPLAY_INFO() const;
    UmpireCrew* UP_MANAGER() const;
    TBARecoder* RECORDER() const;
    TBAPlayer* PLAYER() const;
    TMatchPlayer* MATCH_PLAYER() const { return m_Player.get(); }
    // The match as the timeline engine reaches it while the match is current.
    TBEMatchLink* TIMELINE_LINK() { return &m_TimelineLink; }
    // A mode object exists and has both a play state and a status replay player.
    bool IsPlayerVaild() const;
    // The context a mode hands its play state: this match's events and answers, and its client's
    // balls, pitch and swing parameters, timeline recorder, fixed-step clock and random stream.
    MatchContext PLAY_CONTEXT();

    // One step of the state machine (TModule::Update) between two drains of the posted play events.
    void Update();

    // PlayEventSink.
    void Post(int32_t ePlayEvent, std::any tbeObj) override;
    void Send(int32_t ePlayEvent, const std::any& tbeObj) override;
    // The posted events not handled yet.
    std::size_t PendingPlayEventCount() const { return m_PlayEvents.Count(); }

    // MatchLink.
    TMATCHPLAYER_STATE MatchState() const override { return MD_STATE(); }
    SD_MATCH_RESULT_INFO* MatchResult() const override { return MATCH_RESULT(); }
    ITBAStatusRecorder* StatusRecorder() const override;
    AIBATTER_RESULT AIBatterResult() const override;
    int32_t TimeLine() const override;
    IUmpireManager* Umpires() const override;

    // Each side's pitcher rotation moves on, then both teams' data are rebuilt for the rematch.
    void ReMatch();
    // The mode object's result; 0 without one.
    int32_t BuildResult();

    // TModule.
    void Destroy() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t iControl, int32_t iValue) override;
    void OnValueChange(int32_t iControl, float fValue) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // IParameterHandler. The game mode, match-player type, stadium load type and stadium number are
    // kept in the settings (the first two are read back from there); every other id is the mode's.
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE eParamType, const Vector3& v3Value) override;
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;
    Vector3 RetriveParameterV3(IPARAM_TYPE eParamType) override;
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) override;
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) override;

private:
    // The mode object's Destroy, then the scene around the match: the opponent's data, stadium and
    // dugouts, crowd, score board, in-game light, game cameras and the base screen resolution.
    void DestroyPlayer();
    // Switches the in-game light object on or off, when the scene has one.
    static void SetInGameLight(bool bActive);
    // Hands the posted events to the mode, oldest first.
    void DrainPlayEvents();
    // One event to the mode; a handler's exception is kept for the end of the step.
    void Dispatch(int32_t ePlayEvent, const std::any& tbeObj);

    std::unique_ptr<MATCH_INFO> m_MatchInfo;
    std::unique_ptr<TBDGameInfo> m_GameInfo;
    std::unique_ptr<SD_MATCH_RESULT_INFO> m_MatchResult;
    std::unique_ptr<TMatchPlayer> m_Player;
    TMatchTimelineLink m_TimelineLink{*this};
    PlayEventQueue m_PlayEvents;
    std::exception_ptr m_PlayEventError;
};

}  // namespace ballpark
