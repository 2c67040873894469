// The network client's own answer readers (connect result, version, hops, reconnection, pings,
// logout, the sample answer; the version and channel answers never raise) and the sign-in answers
// (token authentication, unique key, account creation, login, team creation, base information) on
// arbitrary bodies, from every server type,
// on a client with an account database. A malformed body may only raise the reader's errors, and a
// step of a feature not built yet its NotBuilt. The client's connector refuses every attempt, so a
// hop answer never reaches the network and a request goes nowhere.
#include <cstdlib>
#include <memory>

#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RefusingConnector.h"
#include "net/NetworkClient.h"
#include "foundation/TINFO.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "net/TPClientNetwork.h"
#include "tests/support/net/FakeNetworkHost.h"
#include "tests/support/net/FakeNetworkUI.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    static test::FakeNetworkHost host;
    static test::FakeNetworkUI ui;
    static NetworkClient* client = [] {
        NetworkClient* made = fuzz::OfflineClient(host, ui);
        // The account database of a client that has signed in before, in a scratch folder: the
        // connect result of a game channel after token authentication loads the stored account.
        ::setenv(DBManager::kPassPhraseEnvironment, "fuzz-pass-phrase", 1);
        engine::Application::persistentDataPath(fuzz::ScratchFolder());
        R27_GLOBAL::DB_MANAGER(std::make_unique<DBManager>());
        R27_GLOBAL::DB_MANAGER()->Initialize();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::ACCOUNT()->OpenAccountDB();
        return made;
    }();
    if (size < 2) return 0;
    // A login answer opens the per-user database; every input starts on the account database.
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (db->OpenPath() != db->AccountDBFile()) TINFO::ACCOUNT()->OpenAccountDB();
    host = test::FakeNetworkHost();
    ui = test::FakeNetworkUI();
    client->SERVER_TYPE(static_cast<NetworkClient::ESERVER_TYPE>(data[1] % 6));
    client->m_bAuthComplete = data[1] & 0x80;
    PacketReader* reader = NetworkClient::READER();
    reader->DeSerializeStart(std::vector<uint8_t>(data + 2, data + size));
    // The version and channel answers read their bodies whole: a cut one shows its popup and
    // disconnects, so nothing escapes them.
    const bool readsWhole = data[0] % 16 == 1 || data[0] % 16 == 5;
    try {
        switch (data[0] % 16) {
            case 0: client->ANS_NET_CONNECT_RESULT(); break;
            case 1: client->ANS_VERSION(); break;
            case 2: client->ANS_CLIENT_RECONNECT(); break;
            case 3: client->ANS_BSERVER_CLIENT_PING(); break;
            case 4: client->ANS_USER_LOGOUT(); break;
            case 5: client->ANS_CHANNEL_INFO(); break;
            case 6: client->ANS_BATTLE_SERVER_INFO(); break;
            case 7: client->ANS_GSERVER_CHANNEL_INFO(true); break;
            case 8: client->ANS_GSERVER_CHANNEL_INFO(false); break;
            case 9: client->ANS_BSERVER_SAMPLE(); break;
            case 10: client->ANS_GAMEBASE_INFO(); break;
            case 11: client->ANS_TOKEN_AUTH(); break;
            case 12: client->ANS_GAMEACCOUNT_UNIQUEKEY_CREATE(); break;
            case 13: client->ANS_ACCOUNT_CREATE_THIRD_PARTY(); break;
            case 14: client->ANS_ACCOUNT_LOGIN_THIRD_PARTY(); break;
            default: client->ANS_CREATE_TEAM(); break;
        }
    } catch (const NotBuilt&) {
        if (readsWhole) std::abort();
    } catch (...) {
        if (readsWhole || !PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
    }
    reader->DeSerializeEnd();
    fuzz::DrainRefused();
    return 0;
}
