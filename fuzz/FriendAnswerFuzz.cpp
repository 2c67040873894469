// The network client's friend answer readers on arbitrary bodies, with a friend manager that holds a
// few friends, and with or without a friend screen and its message tab. A malformed body may only
// raise the reader's errors; every read of a list stays within the answer. The client's connector
// refuses every attempt, so a friend-battle answer never reaches the network.
#include <cstdlib>
#include <memory>

#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RefusingConnector.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "net/TPClientNetwork.h"
#include "tests/support/data/RecordingSocialOutlets.h"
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
        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_UserIndex = 500;
        account->ACCOUNT_INFO().m_TutorialStep = 100;
        TINFO::ACCOUNT(std::move(account));
        GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        return made;
    }();
    if (size < 2) return 0;
    host = test::FakeNetworkHost();
    ui = test::FakeNetworkUI();
    test::RecordingFriendScreen screen;
    test::RecordingFriendMessages messages;
    // A fresh friend manager for every input, taken by the registry from the facade.
    GameObject* holder = GameObject::Create("friends");
    TINFO::data()->m_friend = holder->AddComponent<FriendManager>();
    FriendManager* friends = TINFO::friend_();
    for (int idx : {1, 2, 20}) {
        CFriendInfo info;
        info.nFriend_idx = idx;
        info.nTeamIndex = idx * 10;
        info.szTeamName = "Team";
        friends->AddFriend(info);
    }
    if (data[1] & 1) {
        if (data[1] & 2) screen.messages = &messages;
        friends->SetFriendScreen(&screen);
        ui.current = TPUI_GROUP::eTG_FRIEND;
    }
    PacketReader* reader = NetworkClient::READER();
    reader->DeSerializeStart(std::vector<uint8_t>(data + 2, data + size));
    try {
        switch (data[0] % 22) {
            case 0: client->ANS_FRIEND_SELECT_LIST(); break;
            case 1: client->ANS_FRIEND_SELECT_PROFILE_LIST(); break;
            case 2: client->ANS_FRIEND_NEW_STATUS(); break;
            case 3: client->ANS_FRIEND_DELETE(); break;
            case 4: client->NOTIFY_FRIEND_DELETE(); break;
            case 5: client->NOTIFY_FRIEND_INFO(); break;
            case 6: client->ANS_FRIEND_REQUEST_RESPONSE(); break;
            case 7: client->ANS_FRIEND_REQUEST_FOR_MESSAGE(); break;
            case 8: client->NOTIFY_FRIEND_MESSAGE(); break;
            case 9: client->REQ_FRIEND_BATTLE_REQUEST_BY_SERVER(); break;
            case 10: client->ANS_FRIEND_BATTLE_REQUEST(); break;
            case 11: client->ANS_FRIEND_BATTLE_RESPONSE(); break;
            case 12: client->NOTIFY_FRIEND_BATTLE_CANCEL(); break;
            case 13: client->ANS_FRIEND_SELECT_RANK_LIST(); break;
            case 14: client->ANS_FRIEND_REQUEST(); break;
            case 15: client->ANS_FRIEND_MAIL_ADD(); break;
            case 16: client->ANS_FRIEND_MAIL_ADD_BY_ID(); break;
            case 17: client->ANS_FRIEND_SELECT_MAIL_LIST(); break;
            case 18: client->ANS_FRIEND_MESSAGE(); break;
            case 19: client->ANS_FRIEND_MAIL_DEL(); break;
            case 20: client->ANS_FRIEND_GIVE_POINT(); break;
            default: client->REQ_FRIEND_REQUEST_FOR_SERVER(); break;
        }
    } catch (...) {
        if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
    }
    reader->DeSerializeEnd();
    Object::DestroyImmediate(holder);
    fuzz::DrainRefused();
    return 0;
}
