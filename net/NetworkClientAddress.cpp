// Where the main server is: the built-in table of server entries by connection kind (addresses
// from the settings), the downloaded connection information (service or branch pair), or the
// configuration resource's entry.
#include "foundation/ConnectInfoData.h"
#include "foundation/LOG_MANAGER.h"
#include "net/CConfig.h"
#include "net/NetworkClient.h"
#include "net/ServerSettings.h"

namespace ballpark {

// Sets the address and port of the main server in m_ServerIP and m_ServerPort. SelectMainServer
// picks the source in a fixed order and falls back on SetConnectIP, the built-in table, in which
// the file kind leaves both fields as they were and a kind without its own case uses its number as
// the end of its settings key. DomainToIP and ConnectToDomain stand apart: they resolve a host
// name and connect to it with the caller's port.
void NetworkClient::SetConnectIP() {
    switch (m_eConnectServerType) {
        case enumConnectServerType::file:
            return;
        case enumConnectServerType::Service:
            m_ServerIP = ServerSettings::Value(ServerSettings::kServiceServer);
            m_ServerPort = 18102;
            return;
        case enumConnectServerType::inside:
            m_ServerIP = ServerSettings::Value(ServerSettings::kTestServer);
            m_ServerPort = 28102;
            return;
        case enumConnectServerType::branche:
            m_ServerIP = ServerSettings::Value(ServerSettings::kTestServer);
            m_ServerPort = 29102;
            return;
        case enumConnectServerType::developer5:
            m_ServerIP = "127.0.0.1";
            m_ServerPort = 29102;
            return;
        default: {
            const int32_t entry = static_cast<int32_t>(m_eConnectServerType);
            m_ServerIP = ServerSettings::Value(ServerSettings::kDevServerPrefix + std::to_string(entry));
            m_ServerPort = 29102;
            return;
        }
    }
}

void NetworkClient::SelectMainServer(bool bFirstResourceFolder, int32_t nVersionDay, ConnectInfoData* info,
                                     const CConfig* config) {
    if (bFirstResourceFolder) {
        SetConnectIP();
    } else if (m_eConnectServerType == enumConnectServerType::Service && info && info->bReadData) {
        // The sign test must come before the cast: -1 would turn into 4294967295 and make nearly
        // every version look older. With a version day of 21, m_Version_aos 20 takes the branch
        // pair and 21 the service pair.
        info->bBrancheServer = nVersionDay >= 0 && info->m_Version_aos < static_cast<uint32_t>(nVersionDay);
        m_ServerIP = info->bBrancheServer ? info->m_BrancheIP : info->m_ServiceIP;
        m_ServerPort = static_cast<int32_t>(info->bBrancheServer ? info->m_BranchePort : info->m_ServicePort);
    } else if (m_eConnectServerType != enumConnectServerType::file) {
        // The Service kind also lands here when its downloaded information is absent or not yet
        // read.
        SetConnectIP();
    } else if (config) {
        m_ServerIP = config->IP_ADDRESS();
        m_ServerPort = config->PORT();
    }
}

std::string NetworkClient::DomainToIP(const std::string& strDomain) {
    const std::string address = CConfig::DomainToIP(strDomain);
    // A failed lookup is logged, and the caller still gets the empty string.
    if (address.empty())
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, " DomainToIP Error!! Exception e = the host name " + strDomain +
                                                       " could not be resolved");
    return address;
}

void NetworkClient::ConnectToDomain(const std::string& DomainName, int32_t port, bool bReConnect) {
    Connect(DomainToIP(DomainName), port, bReConnect);
}

}  // namespace ballpark
