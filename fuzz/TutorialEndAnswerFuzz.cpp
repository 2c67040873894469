// The network client's reader of the tutorial-end answer on arbitrary bodies. A malformed body may
// only raise the reader's errors, and then the account is as it was.
#include <cstdlib>
#include <memory>

#include "engine/scene/GameObject.h"
#include "foundation/TINFO.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RefusingConnector.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tests/support/net/FakeNetworkHost.h"
#include "tests/support/net/FakeNetworkUI.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static test::FakeNetworkHost host;
    static test::FakeNetworkUI ui;
    static NetworkClient* client = [] {
        NetworkClient* made = fuzz::OfflineClient(host, ui);
        TINFO::NET_CLIENT(made);
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        return made;
    }();
    SD_GAME_ACCOUNT_INFO& info = TINFO::ACCOUNT()->ACCOUNT_INFO();
    info.m_TutorialStep = 100;
    info.m_Point = 7;
    info.m_Ball = 8;
    PacketReader* reader = NetworkClient::READER();
    reader->DeSerializeStart(std::vector<uint8_t>(data, data + size));
    try {
        client->ANS_TUTORIAL_PLAY_END();
    } catch (...) {
        if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
        if (info.m_TutorialStep != 100 || info.m_Point != 7 || info.m_Ball != 8) std::abort();
    }
    reader->DeSerializeEnd();
    return 0;
}
