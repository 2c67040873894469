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

}  // namespace ballpark
