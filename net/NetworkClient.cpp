#include "net/NetworkClient.h"

#include "foundation/TINFO.h"
#include "tables/SISystemStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

PacketWriter* NetworkClient::WRITER() {
    static PacketWriter writer;
    return &writer;
}

bool NetworkClient::CheckConnect() {
    if (IsConnected()) return true;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) {
        SISystemStringTBL* strings = TINFO::si_string();
        std::string text = strings ? strings->GetString(1101408) : std::string("1101408");
        ui->POPUP()->ShowPopup(text + " No." + std::to_string(1), POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED);
    }
    return false;
}

void NetworkClient::OnApplicationFocus_ConnectServer(double /*nPassSeconds*/) { DisConnect(); }

void NetworkClient::REQ_BSERVER_MATCH_ERROR(uint8_t errorType) {
    if (!IsConnected()) return;
    PacketWriter* writer = WRITER();
    writer->PacketPrepare(PACKET_TYPE::R_BSERVER_MATCH_ERROR, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    writer->Write(errorType);
    writer->PacketEnd();
}

}  // namespace ballpark
