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

#include "foundation/Engine.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/UI_EVENT.h"
#include "match/status/ActionCameraOutlet.h"
#include "match/team/AchievementOutlet.h"
#include "tables/CAMERA_ACTION.h"
#include "tables/E_CAMERA_TYPE.h"

namespace ballpark {

class PlayerCard;
class TBAEPlayInfo;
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
    // EScoreBoard.UpdateElectricScoreBoard: flag 1 adds a walk, 0 a hit.
    virtual void UpdateElectricScoreBoard(const TBAEPlayInfo& play, int32_t flag) = 0;
};

}  // namespace ballpark
