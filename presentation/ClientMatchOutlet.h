#pragma once
// ClientMatchOutlet: the match framework's outlet in the running client (TINFO::MATCH_OUTLET()). Each
// operation looks its service up in the registry at the call, so the outlet serves whatever scene
// runs, and does nothing where the slot is empty.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "match/framework/MatchOutlet.h"

namespace ballpark {

class ClientMatchOutlet : public MatchOutlet {
public:
    void SetGameCameraActive(bool bActive) override;
    void ClearVSTeamInfo() override;
    void DestroyGround() override;
    void ClearCrowd() override;
    void DestroyScoreBoard() override;
    void ApplyOriginalScale() override;
    void ActiveGameCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime,
                          int32_t cameraIndex) override;
    void ClearCameraType() override;
    void InitializeStadium(uint32_t groundNo) override;
    UmpireManager* CreateUmpireManager() override;
    void DestroyUmpireManager(UmpireManager* umpires) override;
    void ActiveUmpireRun(TBAETeam* tDefenseTeam) override;
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override;
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override;
    void OnUIPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    void ShowNotice(const std::string& text) override;
    void REQ_BSERVER_MATCH_ERROR(uint8_t errorType) override;
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override;
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) override;
    void UpdateElectricScoreBoard(const TBAEPlayInfo& play, int32_t flag) override;
};

}  // namespace ballpark
