#pragma once
// The friend screen on its shipped template, opened as the lobby's bottom menu opens it, with the
// friend manager on the data facade, a signed-in account ("me_id", user index 1001) and the network
// client of the loopback scene (connected only where a test calls Connect). The string rows the
// screen formats are set in the Korean column, the language the fixture runs in.
//
//     class MyTest : public test::FriendScreenScene {};
//     friends->AddFriend(Friend(7, 1, 3, "Owls"));
//     Open();
//     Screen()->FRIEND_LIST().OnlineSection();
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/FriendManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "support/ui/LoopbackUIScene.h"
#include "ui/friend/TPUIGroup_Friend.h"

namespace ballpark::test {

class FriendScreenScene : public LoopbackUIScene {
protected:
    static constexpr std::int32_t kOwnUserIndex = 1001;

    void SetUp() override {
        for (const auto& [id, text] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"152", "Offline"}, {"153", "{0} online"}, {"158", "{0}W {1}D {2}L"}, {"175", "At most {0} a day"},
                 {"558310", "1 to 24 letters"}, {"558315", "4 to 24 letters"}})
            tables["TBL/NMStringTBL"].push_back(TableRow({id, text, text, "j", "e", "c", "c"}));
        LoopbackUIScene::SetUp();
        DataReadManager* facade = TINFO::data();
        ASSERT_NE(facade, nullptr);
        facade->m_friend = facade->gameObject()->AddComponent<FriendManager>();
        friends = TINFO::friend_();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
        account.m_AccountName = "me_id";
        account.m_UserIndex = kOwnUserIndex;
        ui->RegisterUIGroupClass(TPUI_GROUP::eTG_FRIEND, [] { return std::make_unique<TPUIGroup_Friend>(); });
        RegisterTestGroup(TPUI_GROUP::eTG_MAIN);
    }

    // As the bottom menus open it: found or made, current, then the friend manager's first-open
    // step.
    void Open() {
        ui->FindAndAddUIGroup(TPUI_GROUP::eTG_FRIEND, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
        ui->SetCurrentUIGroup(TPUI_GROUP::eTG_FRIEND);
        friends->CheckFirstOpen();
    }
    TPUIGroup_Friend* Screen() const { return dynamic_cast<TPUIGroup_Friend*>(ui->FindUIGroup(TPUI_GROUP::eTG_FRIEND)); }
    TPU_Friend_List& List() const { return Screen()->FRIEND_LIST(); }

    static CFriendInfo Friend(std::int32_t idx, std::uint8_t online, std::int16_t ranking, const std::string& team) {
        CFriendInfo info;
        info.nFriend_idx = idx;
        info.btOnlineState = online;
        info.nRanking = ranking;
        info.szTeamName = team;
        info.nTeamIndex = idx * 10;
        info.nFriendNo = idx;
        return info;
    }
    // The friends of a section behind its header bar, in list order: their indices, free rows -1.
    static std::vector<std::int32_t> InUse(const TPU_Friend_List::Section& section) {
        std::vector<std::int32_t> out;
        for (std::size_t i = 1; i < section.size(); ++i) out.push_back(section[i]->m_bEnable ? section[i]->m_FriendIdx : -1);
        return out;
    }

    FriendManager* friends = nullptr;
};

}  // namespace ballpark::test
