#pragma once
// MatchOutlet: what the match framework asks of the layers above it: the scene around a match
// (game cameras, stadium, crowd, score board, screen resolution, the online opponent's data), the
// watchdog's notice and error report and the turn records and achievements of the online match manager. Each operation stands for the one of the service named beside it.
//
// The registry hands out the client's outlet (TINFO::MATCH_OUTLET()), which reaches each service
// through its registry slot at every call and does nothing where the slot is empty.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "match/team/AchievementOutlet.h"

namespace ballpark {

class PlayerCard;
class TBAEPlayInfo;

class MatchOutlet : public AchievementOutlet {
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
