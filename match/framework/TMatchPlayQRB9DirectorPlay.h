#pragma once
// TMatchPlayQRB9DirectorPlay: the match mode of the scene-authoring tool (match-player type
// eTPMT_QRB9_DIRECTOR_PLAY, first state eTPS_QRB9_DIRECTOR1_PREPARE). A developer picks a scene row,
// changes the situation with buttons (runners, swing, steals, throw type, formation), lets the
// director simulate the pitch or loads a recorded scene, and watches it play back with pause,
// continue and skip. The mode has no batting or pitching input and no state timers: it changes
// state only when a button asks for it.
//
//     167 prepare  (start)     -> the tool's UI, the tool camera, the director ready, positions
//     175 apply    (button 936) the scene row's start situation
//     176 calc     (button 937) the director simulates the pitch
//     168 play     (button 938) playback, one director frame per step
//     177 reset    (button 939) the play state back to a plain situation
//
// It owns the real play state (action mode) and the director, which only refers to it. It sends and
// handles no packets and builds no match result.
#include <any>
#include <cstdint>
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/TMatchPlayer.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class TBAEReplayControl;
class TMatchDirector;

class TMatchPlayQRB9DirectorPlay : public TMatchPlayer {
public:
    // The playback step of the skip button, in seconds.
    static constexpr float kSkipSeconds = 3.0f;
    // The stadium when the match level has no league-grade row.
    static constexpr uint32_t kDefaultGround = 10000;

    TMatchPlayQRB9DirectorPlay();
    ~TMatchPlayQRB9DirectorPlay() override;

    // TMatchPlayer. The play state is the director's working one (the calculation copy while it
    // simulates).
    TBAEPlayInfo* TPLAY_INFO() const override;
    UmpireCrew* UP_MANAGER() const override { return m_UmpireManager.get(); }
    TBARecoder* RECORDER() const override { return m_TBARecorder.get(); }
    TBAPlayer* PLAYER() const override { return m_TBAPlayer.get(); }

    // Binds the match, builds the play state (action mode) from the match's settings and team data,
    // loads the stadium of the match level's grade, makes the director, begins the half-inning with
    // its first batter and builds the umpires. Always true.
    bool Initialize(TMatch* match, MATCH_INFO* matchInfo, TBDGameInfo* gameInfo) override;
    // Lets go of the match; the director lets go of the play state and drops its calculation copy;
    // then the play state, the status recorder, the replay control and the umpires are released and
    // the status replay player destroyed.
    void Destroy() override;
    void OnEnter(TMATCHPLAYER_STATE eState) override;
    void OnUpdate(TMATCHPLAYER_STATE eState) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, bool bOn) override;
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) override {}
    void OnValueChange(int32_t /*iControl*/, float /*fValue*/) override {}
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    int32_t BuildResult() override { return 0; }
    bool OnProcessPacket(PACKET_TYPE /*ePacketType*/) override { return false; }

    // IParameterHandler: ids 1, 4 and 36 go to the director; 1 and 5 are read from it; objects 2, 3
    // and 32 come from the director, 7 is the play state's last player and 6 its player of a field
    // role.
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue) override;
    void SendParameter(IPARAM_TYPE /*eParamType*/, const Vector3& /*v3Value*/) override {}
    int32_t RetriveParameter(IPARAM_TYPE eParamType) override;
    Vector3 RetriveParameterV3(IPARAM_TYPE /*eParamType*/) override { return Vector3::zero(); }
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) override;
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType, int32_t iKind) override;

    TMatch* MATCH() const { return m_Match; }
    TMatchDirector* DIRECTOR() const { return m_MatchDirector.get(); }
    TBAEReplayControl* REPLAY_CONTROL() const { return m_ReplayControl.get(); }
    // The mode's own play state (the real one), whatever the director works on.
    TBAEPlayInfo* REAL_PLAY_INFO() const { return m_PlayInfo.get(); }

private:
    // A director and a play state with both teams: what every state and button needs.
    bool HasTeams() const;
    void EnterPrepare();
    void EnterApply();
    void EnterCalc();
    void EnterReset();
    // Switches the game camera to a shot of the type at once.
    static void ActiveCamera(E_CAMERA_TYPE eCType);

    TMatch* m_Match = nullptr;
    std::unique_ptr<TBAEPlayInfo> m_PlayInfo;
    std::unique_ptr<TBARecoder> m_TBARecorder;
    std::unique_ptr<TBAPlayer> m_TBAPlayer;
    std::unique_ptr<TBAEReplayControl> m_ReplayControl;
    std::unique_ptr<UmpireCrew> m_UmpireManager;  // made by the registry's umpire maker
    std::unique_ptr<TMatchDirector> m_MatchDirector;
};

}  // namespace ballpark
