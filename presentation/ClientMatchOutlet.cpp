#include "presentation/ClientMatchOutlet.h"

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "net/NetworkClient.h"
#include "presentation/CrowdGroupManager.h"
#include "presentation/EScoreBoard.h"
#include "presentation/GameCameraManager.h"
#include "presentation/GroundManager.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void ClientMatchOutlet::SetGameCameraActive(bool bActive) {
    if (GameCameraManager* cameras = R27_GLOBAL::PS_CAMERAMANAGER()) cameras->SetActive(bActive);
}

void ClientMatchOutlet::ClearVSTeamInfo() {
    if (RTPlayManager* online = TINFO::RTPLAY()) online->ClearVSTeamInfo();
}

void ClientMatchOutlet::DestroyGround() {
    if (GroundManager* ground = TINFO::GROUND_MANAGER()) {
        ground->Destory();
        ground->DestoryDugout();
    }
}

void ClientMatchOutlet::ClearCrowd() {
    if (CrowdGroupManager* crowd = TINFO::CROWD_MANAGER()) crowd->DataClear();
}

void ClientMatchOutlet::DestroyScoreBoard() {
    if (EScoreBoard* board = TINFO::ESCORE()) board->Destory();
}

void ClientMatchOutlet::ApplyOriginalScale() {
    if (ResolutionManager* resolution = TINFO::RES_MANAGER()) resolution->ApplyOriginalScale();
}

void ClientMatchOutlet::ShowNotice(const std::string& text) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowNotice(text);
}

void ClientMatchOutlet::REQ_BSERVER_MATCH_ERROR(uint8_t errorType) {
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_BSERVER_MATCH_ERROR(errorType);
}

void ClientMatchOutlet::AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) {
    if (RTPlayManager* online = TINFO::RTPLAY()) online->AddRecord(card, kind, count);
}

void ClientMatchOutlet::AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) {
    if (RTPlayManager* online = TINFO::RTPLAY()) online->AddAchievement(card, kind, count);
}

void ClientMatchOutlet::UpdateElectricScoreBoard(const TBAEPlayInfo& play, int32_t flag) {
    if (EScoreBoard* board = TINFO::ESCORE()) board->UpdateElectricScoreBoard(play, flag);
}

}  // namespace ballpark
