/*
 * Shows the quit popup and sends exception reports for the exception watcher. SendReport opens a
 * packet, writes three texts and closes it, in that order, on the network client's shared writer.
 */
#include "ui/framework/ClientExceptionOutlet.h"

#include "engine/text/Utf.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PacketWriter.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void ClientExceptionOutlet::ShowQuitPopup(unsigned stringID) {
    if (TPUIManager* ui = TINFO::UI_MANAGER())
        ui->POPUP()->ShowPopup(NMStringTBL::GetString(stringID), POPUP_CASE::ePC_APPLICATION_QUIT);
}

bool ClientExceptionOutlet::SendReport(const std::string& message, const std::string& callStack,
                                       const std::string& source) {
    NetworkClient* client = TINFO::NET_CLIENT();
    // False means that nothing was written. True, further down, means that the packet was
    // completed, not that a server confirmed it.
    if (client == nullptr || !client->CheckConnect()) return false;
    PacketWriter* writer = NetworkClient::WRITER();
    writer->PacketPrepare(PACKET_TYPE::N_CLIENT_EXCEPTION_LOG, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The order of this list is the order in the packet. "Hi" is written as the count 2, then the
    // byte count 4 and its four bytes.
    for (const std::string* text : {&message, &callStack, &source}) {
        writer->Write(static_cast<int32_t>(Utf16Length(*text)));
        writer->WriteUnicode(*text);
    }
    writer->PacketEnd();
    return true;
}

}  // namespace ballpark
