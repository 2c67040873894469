#pragma once
// MatchOutlet: what the match framework and the match modes ask of the layers above them: the scene
// around a match (game cameras, stadium, umpires, crowd, score board, screen resolution, the online
// opponent's data), the UI manager's popup, event queue and current group, the watchdog's notice and
// error report and the turn records and achievements of the online match manager. Each operation
// stands for the one of the service named beside it.
//
// The registry hands out the client's outlet (TINFO::MATCH_OUTLET()), which reaches each service
// through its registry slot at every call and does nothing where the slot is empty.
#include <any>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/UI_EVENT.h"
#include "match/framework/COMMENTARY_TYPE.h"
#include "match/players/BASE_ROLE.h"
#include "match/players/UMPIRE_JUDGE_TYPE.h"
#include "match/status/TBE_DATA.h"
#include "match/team/AchievementOutlet.h"
#include "tables/ActionCameraOutlet.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

// The places the base umpires run to on a steal.
#define ENUM_TYPE UMPIRE_RUN_TARGET
#define ENUM_BASE int32_t
#define ENUM_DEF "match/framework/UMPIRE_RUN_TARGET.def"
#include "engine/enum/EnumDefine.inc"

class IUmpireManager;
class PlayerCard;
class TBAEPlayInfo;
class TBAEPlayer;
class TBAETeam;
class UmpireManager;

class MatchOutlet : public AchievementOutlet, public ActionCameraOutlet {
public:
    virtual ~MatchOutlet() = default;

    // GameCameraManager.SetActive on R27_GLOBAL::PS_CAMERAMANAGER().
    virtual void SetGameCameraActive(bool bActive) = 0;
    // RTPlayManager.ClearVSTeamInfo.
    virtual void ClearVSTeamInfo() = 0;
    // GroundManager.Destory, then GroundManager.DestoryDugout.
    virtual void DestroyGround() = 0;
    // CrowdGroupManager.DataClear, when a crowd manager exists.
    virtual void ClearCrowd() = 0;
    // EScoreBoard.Destory.
    virtual void DestroyScoreBoard() = 0;
    // ResolutionManager.ApplyOriginalScale.
    virtual void ApplyOriginalScale() = 0;
    // GameCameraManager.ActiveCamera and ClearCameraType on R27_GLOBAL::PS_CAMERAMANAGER()
    // (ActionCameraOutlet).
    // GroundManager.InitializeFromHomeTeamUID: the stadium of a ground number.
    virtual void InitializeStadium(uint32_t groundNo) = 0;
    // A new umpire crew for a mode (UmpireManager: Initialize, then BuildUmpire); the mode owns it
    // and hands it back to DestroyUmpireManager. None where the client has no umpires.
    virtual UmpireManager* CreateUmpireManager() = 0;
    virtual void DestroyUmpireManager(UmpireManager* umpires) = 0;
    // UmpireManager.ActiveUmpireRun on the current match's umpires, with the fielding team.
    virtual void ActiveUmpireRun(TBAETeam* tDefenseTeam) = 0;

    // TPU_Popup.ShowPopup of the UI manager: the common message box.
    virtual void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) = 0;
    // TPUIManager.PushUIEvent.
    virtual void PushUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
    // TPUIManager.OnPlayEvent: a play event for the current UI group.
    virtual void OnUIPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) = 0;

    // TPUIManager.ShowNotice.
    virtual void ShowNotice(const std::string& text) = 0;
    // NetworkClient.REQ_BSERVER_MATCH_ERROR: sent only while connected.
    virtual void REQ_BSERVER_MATCH_ERROR(uint8_t errorType) = 0;

    // RTPlayManager.AddRecord: one entry of this turn's record list (AddAchievement, from
    // AchievementOutlet, one of its achievement list).
    virtual void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) = 0;
    // RTPlayManager.ClearTurnRecord: the turn lists emptied (a local match reports none).
    virtual void ClearTurnRecord() = 0;
    // EScoreBoard.UpdateElectricScoreBoard: flag 1 adds a walk, 0 a hit.
    virtual void UpdateElectricScoreBoard(const TBAEPlayInfo& play, int32_t flag) = 0;

    // ---- the scene of a local match mode (the stadium, the board, the in-game UI, the account)
    // GroundManager.BuildDugout with both teams.
    virtual void BuildDugout(const TBAEPlayInfo& play) = 0;
    // EScoreBoard: put on the stadium's scoreboard object and filled with the play state's live record.
    virtual void FillScoreBoard(const TBAEPlayInfo& play) = 0;
    // EScoreBoard.SetPlayerInfo: the player as the batter (or the pitcher, or a substitute).
    virtual void SetScoreBoardPlayer(const TBAEPlayer* player, bool bPitcher) = 0;
    // TPUIManager.SKipEnable: the skip panel shown or hidden.
    virtual void SkipEnable(bool bShow) = 0;
    // CaptureImage.Capture, then TPUIManager.SetActiveBGTween with the captured picture.
    virtual void ShowCapturedBackground() = 0;
    // TPU_IGDPlayerInfo: loaded, destroyed, cleared, or showing a player (none clears it).
    virtual void LoadFielderInfoLabel() = 0;
    virtual void DestroyFielderInfoLabel() = 0;
    virtual void ClearFielderInfoLabel() = 0;
    virtual void ApplyFielderInfoLabel(const TBAEPlayer* player) = 0;
    // TAccountManager.BuildMatchGrade, and the account's strike-zone UI setting for a match level.
    virtual void BuildMatchGrade() = 0;
    virtual bool StrikeZoneShown(uint8_t matchLevel) = 0;
    // The pitcher's aim: its image, its control shown, the ring's frame step, and the ring stopped
    // with its rate (0 at the centre of the ring's range to 1 at its rim).
    virtual void UpdateAimImagePitcher() = 0;
    virtual void ShowAimControl() = 0;
    virtual void ForceUpdatePitcherAim() = 0;
    virtual float StopAim() = 0;
    // PitchTrack.ApplyBatRotate: the bat image tilted for a contact point and the batter's side.
    virtual void ApplyBatRotate(const Vector3& v3Point, bool bLeft) = 0;
    // EffectManager.OnHitEffect at a point with the hit power.
    virtual void OnHitEffect(const Vector3& v3Point, float fPower) = 0;
    // The game camera: shaken after a hit (strong or normal), its current type, attached to the
    // pitched ball looking at the pitch's end.
    virtual void ShakeCamera(bool bStrong) = 0;
    virtual E_CAMERA_TYPE CurrentCamera() = 0;
    virtual void AttachCameraToPitchedBall(const Vector3& v3FinPos) = 0;
    // SoundManager: the cheer songs, and a channel stopped.
    virtual void PlayCheerSong() = 0;
    virtual void PlayCheerSongPeople() = 0;
    virtual void StopSound(SOUND_TYPE eChannel) = 0;
    // SBCommentaryManager: a fact slot, a commentary at once, one reserved after a delay, the step.
    virtual void SetCommentaryValue(int32_t slot, int32_t value) = 0;
    virtual void PlayCommentary(COMMENTARY_TYPE eType) = 0;
    virtual void ReserveCommentary(COMMENTARY_TYPE eType, float fDelay) = 0;
    virtual void UpdateCommentary() = 0;

    // ---- a mode's umpire crew (the one CreateUmpireManager made; none does nothing)
    // The same crew as the timeline playback and the status replay drive it.
    virtual IUmpireManager* TimelineUmpires(UmpireManager* umpires) = 0;
    virtual void UpdateUmpires(UmpireManager* umpires) = 0;
    virtual void ResetUmpirePosition(UmpireManager* umpires) = 0;
    virtual void DirectorResetUmpirePosition(UmpireManager* umpires) = 0;
    virtual void UmpireReturnPosition(UmpireManager* umpires) = 0;
    virtual void ShowMainUmpire(UmpireManager* umpires, bool bShow) = 0;
    virtual void SetMainUmpirePosition(UmpireManager* umpires, const Vector3& v3Pos) = 0;
    // A clip on the plate umpire, on the three base umpires, or on one umpire; the plate umpire on
    // the last frame of a clip; the plate umpire turned to the pitcher for a practice pitch.
    virtual void MainUmpireMotion(UmpireManager* umpires, int32_t clip) = 0;
    virtual void SubUmpireMotion(UmpireManager* umpires, int32_t clip) = 0;
    virtual void UmpireMotion(UmpireManager* umpires, UMPIRE_TYPE eUType, int32_t clip) = 0;
    virtual void MainUmpireLastSample(UmpireManager* umpires, int32_t clip) = 0;
    virtual void MainUmpirePractice(UmpireManager* umpires) = 0;
    virtual void UmpireRunTo(UmpireManager* umpires, UMPIRE_TYPE eUType, UMPIRE_RUN_TARGET eTarget) = 0;
    virtual void UmpireJudge(UmpireManager* umpires, BASE_ROLE eBRole, UMPIRE_JUDGE_TYPE eJudge) = 0;
    virtual void UmpireCallHomeRun(UmpireManager* umpires) = 0;
    virtual void UmpireCallFoulBall(UmpireManager* umpires) = 0;
    virtual void UmpireCall2Base(UmpireManager* umpires) = 0;
    virtual void UmpirePrepare4Replay(UmpireManager* umpires) = 0;
    virtual void ClearUmpireReplay(UmpireManager* umpires) = 0;
};

}  // namespace ballpark
