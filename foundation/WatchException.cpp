#include "foundation/WatchException.h"

#include "engine/log/Console.h"
#include "engine/text/Utf.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

bool WatchException::Record(WATCH_EXCEPTION eWEType) {
    if (m_eException != WATCH_EXCEPTION::eWE_NONE) return false;
    m_eException = eWEType;
    if (eWEType == WATCH_EXCEPTION::eWE_NONE) return false;
    if (TPUIManager* ui = TINFO::UI_MANAGER())
        ui->POPUP()->ShowPopup(NMStringTBL::GetString(kQuitMessageID), POPUP_CASE::ePC_APPLICATION_QUIT);
    return true;
}

void WatchException::Report() {
    // The stack and source lines appear only when they are known: an empty line tells nothing.
    Console::LogError("Exception = " + m_strException_254);
    if (!m_strCallStack_1022.empty()) Console::LogWarning("CallStack = " + m_strCallStack_1022);
    if (!m_strSource_126.empty()) Console::LogWarning("Source = " + m_strSource_126);
    SendPacket();
}

void WatchException::SetException(WATCH_EXCEPTION eWEType, const std::exception& ex) {
    if (!Record(eWEType)) return;
    const auto* origin = dynamic_cast<const ExceptionOrigin*>(&ex);
    m_strCallStack_1022 = origin ? origin->StackTrace() : std::string();
    m_strException_254 = ex.what();
    if (origin && !origin->Source().empty()) m_strSource_126 = origin->Source();
    Report();
}

void WatchException::SetException(WATCH_EXCEPTION eWEType, std::exception_ptr ex) {
    try {
        if (ex) std::rethrow_exception(ex);
    } catch (const std::exception& e) {
        SetException(eWEType, e);
        return;
    } catch (...) {
    }
    if (!Record(eWEType)) return;
    m_strCallStack_1022.clear();
    m_strException_254 = "unknown exception";
    Report();
}

std::string WatchException::AccountSource() {
    uint32_t userIndex = 0;
    uint32_t teamKey = 0;
    if (const TAccountManager* account = TINFO::ACCOUNT()) {
        userIndex = account->ACCOUNT_INFO().m_UserIndex;
        teamKey = account->ACCOUNT_INFO().m_TeamDBKey;
    }
    return std::to_string(userIndex) + " ( " + std::to_string(teamKey) + " ) ";
}

void WatchException::SetClientLogError_For_Debug(const std::string& StackTrace_1022, const std::string& Message_254) {
    m_strException_254 = Message_254;
    m_strCallStack_1022 = StackTrace_1022;
    m_strSource_126 = AccountSource();
    Console::LogWarning("CallStack = " + m_strCallStack_1022);
    Console::LogError("Exception = " + m_strException_254);
    SendPacket();
}

void WatchException::SetClientLogError_For_Debug(const std::string& StackTrace_1022) {
    const TAccountManager* account = TINFO::ACCOUNT();
    m_strException_254 = std::to_string(account ? account->ACCOUNT_INFO().m_AccountType : 0);
    m_strCallStack_1022 = StackTrace_1022;
    m_strSource_126 = AccountSource();
    Console::LogWarning("CallStack = " + m_strCallStack_1022);
    SendPacket();
}

void WatchException::SendPacket() {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (client == nullptr || !client->CheckConnect()) return;
    PacketWriter* writer = NetworkClient::WRITER();
    writer->PacketPrepare(PACKET_TYPE::N_CLIENT_EXCEPTION_LOG, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    const std::pair<const std::string*, size_t> texts[] = {{&m_strException_254, kMessageUnits},
                                                           {&m_strCallStack_1022, kCallStackUnits},
                                                           {&m_strSource_126, kSourceUnits}};
    for (const auto& [text, limit] : texts) {
        std::string cut = Utf16Truncate(*text, limit);
        writer->Write(static_cast<int32_t>(Utf16Length(cut)));
        writer->WriteUnicode(cut);
    }
    writer->PacketEnd();
}

}  // namespace ballpark
