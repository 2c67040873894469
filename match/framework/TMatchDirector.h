#pragma once
// TMatchDirector: the timeline engine of one match. Every mode that plays timelines owns one; it
// simulates a pitch and its whole play ahead of time, answers the engine-mode play events and
// parameters while it does, plays computed or recorded timelines back on the real bodies with a
// scene row's camera and focus steps, puts the match into a scene row's start or end situation, and
// carries the runners' outcome of a simulated play back into the real play state.
//
// The play states: the mode owns the real one and binds the director to it (Initialize); the
// director only refers to it and never destroys it. The director owns a calculation copy, made
// afresh from the real one by every Build, and hands it over: the copy's context sends its objects'
// play events to the director, and while Build runs the timeline recorder's link is the director's
// own, which routes the due messages to the copy's players and answers the simulation's questions.
// Nothing in the simulation reaches the running match, so the real play state stays as it was; the
// live umpires are out of its reach too (the copy's context and the director's link answer none, and
// the link steps none), so a play computed ahead neither moves nor queues anything on them. The
// working play state (TPLAY_INFO) is the real one except while Build runs, when it is the copy.
// Playback always drives the bodies of the real play state, and through the match's own link its
// umpires.
//
// One simulated hit, as the simulated match runs it:
//     director.Build();          // after the attack command holds the forced hit
//     director.PlayFromHit();
//     every frame: if (!director.Update()) stop;
//     director.AdjustRunnerResult();
//
// A recorded scene:
//     director.SendParameter(eIPT_DIRECTOR_LOADTBL_UID, id);  director.PrepareBuild();
//     director.ApplyStartTBL();   if (director.PreparePlayForLoadResource()) director.Play(); ...
//
// Scene timelines from a file, a packaged resource or received bytes are checked whole before they
// reach the play list: a bad one leaves the play list empty and is reported by the loading call (its
// false answer and LOAD_ERROR), never left to the frame loop's guard.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <any>

#include "foundation/Engine.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/physics/MatchContext.h"
#include "match/physics/PlayEventSink.h"
#include "match/timeline/TBEMatchLink.h"
#include "match/players/SI_RESULT.h"

namespace ballpark {

class BBHitBall;
class BBThrowBall;
class SIDirectorInfo;
class TBAEPlayInfo;
class TBAEPlayer;
class TBE_Recorder;
class TBEMessage;
class TBEObject;
enum class BASE_ROLE : int32_t;
enum class TBE_DATA_TYPE : int32_t;
enum class TBE_MSG : int32_t;

class TMatchDirector {
public:
    // The director tool's file in the app's data folder.
    static constexpr const char* kDirectorFile = "/DirectorData.dat";
    // The packaged recorded scenes, by scene row id.
    static constexpr const char* kDirectorResource = "DirectorData/D{0}";
    // The message box of a scene id without a row.
    static constexpr const char* kMissingRowText = " {0} 테이블 UID를 찾을 수 없습니다.!!";

    TMatchDirector();
    ~TMatchDirector();
    TMatchDirector(const TMatchDirector&) = delete;
    TMatchDirector& operator=(const TMatchDirector&) = delete;

    // ---- life cycle
    // Binds the director to the mode's real play state (not owned), which becomes the working one
    // too, and makes a new calculation play state (engine-calculation mode) and new batted-ball and
    // thrown-ball models in place of any earlier ones. Always true.
    bool Initialize(TBAEPlayInfo* tPlayInfo);
    // Lets go of the real play state (the mode destroys it), destroys the calculation play state and
    // drops both ball models.
    void Destory();

    // ---- state
    // The working play state: the real one, or the calculation copy while Build runs.
    TBAEPlayInfo* TPLAY_INFO() const { return m_PlayInfo; }
    // Whether camera steps and the hit camera are applied during playback.
    bool APPLY_CAMERA() const { return m_bActiveHitCamera; }
    void APPLY_CAMERA(bool value) { m_bActiveHitCamera = value; }
    // The hit-camera toggle sets the flag; other controls are ignored.
    void OnValueChange(int32_t iControl, bool bOn);
    // The calculation play state logs itself (which writes nothing).
    void LogCalcPlayInfo();

    SI_RESULT SIRESULT() const { return m_SIResult; }
    uint32_t DIRECTOR_UID() const { return m_DirectorUID; }
    // The scene row found by the last lookup; none before one was found.
    SIDirectorInfo* INFO_DATA() const { return m_InfoData; }
    TBAEPlayInfo* ORIG_PLAY_INFO() const { return m_OrigPlayInfo; }
    TBAEPlayInfo* CALC_PLAY_INFO() const { return m_CalcPlayInfo.get(); }
    BBHitBall* HIT_BALL() const { return m_HitBall.get(); }
    BBThrowBall* THROW_BALL() const { return m_ThrowBall.get(); }

    // ---- parameters (IPARAM_TYPE ids)
    // 36 the scene row id, 4 the thrown ball's creation time (timeline ms), 1 the simulated result;
    // other ids are ignored.
    void SendParameter(IPARAM_TYPE eParamType, int32_t iValue);
    // 5 whether the thrown ball is in use (1 or 0), 1 the simulated result; 0 for other ids.
    int32_t RetriveParameter(IPARAM_TYPE eParamType) const;
    // 3 the thrown-ball model, 2 the batted-ball model, 32 the focused player of the held scene row;
    // none for other ids.
    TBEObject* RetriveParameterObject(IPARAM_TYPE eParamType) const;

    // ---- play events (PLAY_EVENT ids)
    // 31 to 37 arrive from the brains while Build runs, 61 from the playback; every other event is
    // ignored. The steal-start, hit and bunt-hit events need the message that raised them and the
    // turn-end event the player whose message ended the pitch: without one they throw
    // std::invalid_argument and change nothing.
    void OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj);
    // The engine object a play event carries (as the object itself or as one of its kinds), or none.
    static TBEObject* EventObject(const std::any& tbeObj);

    // ---- simulation
    // Simulates one pitch and its whole play into the recorder's play list. The working play state
    // is the calculation copy inside the call and the real one again afterwards, also when the
    // simulation throws.
    void Build();
    // For the batter and the runners on first to third: where both play states have a player in the
    // slot, the real one takes the calculation one's run state; the real batting side takes the
    // simulation's third out, on which the runs of the play are judged.
    void AdjustRunnerResult();

    // ---- scene rows
    // The shared attack and defence commands back to their start values.
    void PrepareBuild();
    // The real play state into the start situation of the scene row DIRECTOR_UID; a missing row
    // shows its message box and changes nothing.
    void ApplyStartTBL();
    // The real play state into the end situation of the held row (or of DIRECTOR_UID's row when none
    // is held); a missing row shows its message box and changes nothing.
    void ApplyEndTBL();
    // The real play state back to a plain situation before the tool builds another scene.
    void Reset();

    // ---- loading and playback
    // The recorder ready to play on the real bodies, then the scene's timeline as its play list: the
    // packaged scene of DIRECTOR_UID, the tool's file, or received bytes. True when the timeline was
    // read whole; otherwise the play list is empty, the reason is logged and kept (LOAD_ERROR).
    bool PreparePlayForLoadResource();
    bool PreparePlayForLoadFile();
    bool PreparePlayForLoadFromBuffer(const std::vector<uint8_t>& buffer);
    // The tool's buttons: the same loads, and a bad scene is shown in the message box.
    bool LoadFromResource();
    bool LoadFromFile();
    // Why the last load failed; empty after a good one.
    const std::string& LOAD_ERROR() const { return m_LoadError; }
    // Playback from time 0; or from the first hit-ball creation of the play list (0 without one).
    void Play();
    void PlayFromHit();
    // One playback frame (R27_GLOBAL::UPDATE_TIME) with the held row's steps; true while the timeline
    // still plays.
    bool Update();
    // Every processed and play-list message back to the recorder's cache.
    void Clear();

    // The packaged resource name of a scene id.
    static std::string ResourceName(uint32_t directorUID);

private:
    // The recorder's way to the simulation while Build runs: the due messages reach the calculation
    // copy's players, the director answers the simulation's questions (the pitch result, the ball
    // models) and hears its events; the match's own link answers the rest (cameras, the practice
    // simulation) except the umpires: the calculation reaches none and steps none.
    class CalcLink : public TBEMatchLink {
    public:
        explicit CalcLink(TMatchDirector& director) : m_Director(director) {}
        void OnPlayEvent(int32_t ePlayEvent, TBEObject* tbeObj) override { m_Director.OnPlayEvent(ePlayEvent, tbeObj); }
        void ProcessDefenseMessage(TBEMessage* tMsg) override;
        void ProcessAttackMessage(TBEMessage* tMsg) override;
        BBThrowBall* TBE_THROWBALL() override;
        void UpdateUmpires(float /*fDeltaTime*/) override {}
        BBHitBall* TBE_HITBALL() override;
        bool TBE_THROWBALL_EXIST() override { return m_Director.CheckThrowBallExist(); }
        void TBE_THROWBALL_TIME(int32_t tLine) override {
            m_Director.SendParameter(IPARAM_TYPE::eIPT_TBE_THROWBALL_TIME, tLine);
        }
        SI_RESULT SIRESULT() override { return m_Director.m_SIResult; }
        void SIRESULT(SI_RESULT eResult) override { m_Director.m_SIResult = eResult; }
        int32_t PRACTICE_BATTING_SIMULATION() override { return outer ? outer->PRACTICE_BATTING_SIMULATION() : 0; }
        IUmpireManager* UP_MANAGER() override { return nullptr; }
        void ActiveCamera(E_CAMERA_TYPE eCType) override {
            if (outer) outer->ActiveCamera(eCType);
        }

        // The link the recorder had before the simulation.
        TBEMatchLink* outer = nullptr;

    private:
        TMatchDirector& m_Director;
    };

    // The match as the calculation copy's objects reach it: the real play state's match answers
    // everything but the umpires, of which the copy has none.
    class CalcMatch : public MatchLink {
    public:
        TMATCHPLAYER_STATE MatchState() const override { return outer->MatchState(); }
        SD_MATCH_RESULT_INFO* MatchResult() const override { return outer->MatchResult(); }
        ITBAStatusRecorder* StatusRecorder() const override { return outer->StatusRecorder(); }
        AIBATTER_RESULT AIBatterResult() const override { return outer->AIBatterResult(); }
        int32_t TimeLine() const override { return outer->TimeLine(); }
        IUmpireManager* Umpires() const override { return nullptr; }

        // The real play state's match; set before the copy is given this link.
        const MatchLink* outer = nullptr;
    };

    // The sink of the calculation copy: its objects' play events go to the director at once, as the
    // simulation reads what they change on the next line.
    class CalcEvents : public PlayEventSink {
    public:
        explicit CalcEvents(TMatchDirector& director) : m_Director(director) {}
        void Post(int32_t ePlayEvent, std::any tbeObj) override { Send(ePlayEvent, tbeObj); }
        void Send(int32_t ePlayEvent, const std::any& tbeObj) override {
            m_Director.OnPlayEvent(ePlayEvent, EventObject(tbeObj));
        }

    private:
        TMatchDirector& m_Director;
    };

    // The steps of Build.
    void DefenderDefaultWiat();
    void Defender4BallThrowWiat();
    void PickOff(BASE_ROLE eBase);
    void RunnerDefaultWait();
    void ActiveStealBase();
    void BuildAttackPlayerStatus();
    void BatterBuntStart();
    void BuildTurnResult();

    // The event handlers.
    void NotifyStealBaseFromPitcher(int32_t tLine);
    void NotifyHitMsgFromPlayer(int32_t tLine, bool bBunt);
    void ThrowEnd();
    void PlayerHit(int32_t tLine, bool bBunt);
    void BuildHitBall();
    void PitcherReposition();
    void JudgeThrowBall();
    void CalcTurnEndMessage(TBAEPlayer* tPlayer);
    void CreateThrowBall();
    void DestroyAllBall();
    bool CheckThrowBallExist() const;
    bool CheckGoodHit() const;
    void HitballCreate();
    // The player the held row's current step focuses on, always of the real play state.
    TBAEPlayer* FocusPlayer() const;

    // The scene row of DIRECTOR_UID held in INFO_DATA, or the message box and false.
    bool FindInfoData();
    // The recorder cleared and made ready for the real bodies, then one load; the common part of
    // the three loaders.
    template <class Load>
    bool PreparePlayForLoad(const std::string& source, Load&& load);
    // The load error in the common message box when there is one.
    bool ShowLoadResult(bool bLoaded) const;

    static TBE_Recorder& Recorder();
    // A message from the recorder's cache with its header set.
    static std::unique_ptr<TBEMessage> NewMessage(int32_t tLine, TBE_MSG eMsg, int32_t slot, TBE_DATA_TYPE eDType);

    TBAEPlayInfo* m_PlayInfo = nullptr;
    TBAEPlayInfo* m_OrigPlayInfo = nullptr;
    std::unique_ptr<TBAEPlayInfo> m_CalcPlayInfo;
    CalcEvents m_CalcEvents{*this};
    CalcLink m_CalcLink{*this};
    CalcMatch m_CalcMatch;
    std::unique_ptr<BBHitBall> m_HitBall;
    std::unique_ptr<BBThrowBall> m_ThrowBall;
    SI_RESULT m_SIResult = SI_RESULT::eSI_NONE;
    bool m_bActiveHitCamera = false;
    uint32_t m_DirectorUID = 0;
    SIDirectorInfo* m_InfoData = nullptr;
    std::string m_LoadError;
};

}  // namespace ballpark
