// The network client's reader of the play statistics the game server keeps for the analytics
// adapter.
#include "foundation/TINFO.h"
#include "net/LobbyAnswers.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/SingularMgr.h"

namespace ballpark {

void NetworkClient::ANS_STATISTICS_SELECT() {
    const StatisticsSelectAnswer answer = StatisticsSelectAnswer::Read(*READER());
    if (answer.m_Result != 0) return;
    SingularMgr* analytics = TINFO::singular();
    for (const auto& [type, value] : answer.m_Values) analytics->SetValueType(type, value);
}

}  // namespace ballpark
