#pragma once
// The friend widgets on the loopback: the UI manager with a connected network client, a friend
// manager that makes the real banners and request popup, a small row template holder (CFriendUI) as
// the friend screen template would give it, the friend strings as "#<id>" formats, and a local clock
// the test sets (Now()).
//
//     class MyTest : public test::FriendTabScene {};
//     tab.SetUIScroll(holder);               // the holder's rows, bars and battle templates
//     now = now.AddSeconds(3600);
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CFriendUI.h"
#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ui/LoopbackUIScene.h"
#include "tables/StringChatModTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/friend/FriendWidgetMaker.h"

namespace ballpark::test {

class FriendTabScene : public LoopbackUIScene {
protected:
    void SetUp() override {
        std::vector<std::string> rows;
        for (const auto& [id, text] : Strings()) rows.push_back(TableRow({id, text, text, text, text, text, text}));
        tables["TBL/NMStringTBL"] = rows;
        LoopbackUIScene::SetUp();
        engine::DateTime::SetNowSource([this] { return now; });
        friends = GameObject::Create("FriendManager")->AddComponent<FriendManager>();
        TINFO::data()->m_friend = friends;
        ASSERT_EQ(TINFO::friend_(), friends);  // the first fetch, which empties the recent opponents
        friends->SetPopupMaker(&maker);
        if (auto* words = R27_GLOBAL::TBL_MANAGER()->GetTable<StringChatModTBL>(TBL::eTBL_CHAT_MODE_TBL))
            words->m_StringTBL = {"badword"};
        holder = BuildHolder();
        friends->SetupUI(holder);
    }
    void TearDown() override {
        engine::DateTime::SetNowSource({});
        LoopbackUIScene::TearDown();
    }

    // The texts the widgets write, as formats that show their string id.
    static std::vector<std::pair<std::string, std::string>> Strings() {
        return {{"141", "#141"},          {"142", "#142 {0}"},       {"143", "#143"},       {"146", "#146"},
                {"148", "#148"},          {"149", "#149"},           {"150", "#150"},       {"154", "#154 {0}"},
                {"156", "#156 {0}"},      {"160", "#160 {0}"},       {"161", "#161 {0}"},   {"162", "#162 {0}"},
                {"168", "#168 {0}"},      {"169", "#169 {0}"},       {"170", "#170 {0}d{1}h"},
                {"173", "#173 {0}d{1}h"}, {"174", "#174 {0}"},       {"175", "#175 {0}"},   {"558307", "#558307 {0}"},
                {"558310", "#558310"},    {"1100106", "#1100106"}};
    }

    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    template <class T>
    static T* ChildWith(GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<T>();
    }
    // A message row template: "InBox" (image) with the name and time texts, the "Photo" frame.
    static GameObject* MessageRow(GameObject* parent, const std::string& name) {
        GameObject* row = Child(parent, name);
        row->AddComponent<BTClickEvent>();
        GameObject* box = Child(row, "InBox");
        box->AddComponent<engine::Image>();
        ChildWith<engine::Text>(box, "Text_Name");
        ChildWith<engine::Text>(Child(box, "clock"), "Text_Time");
        GameObject* photo = Child(row, "Photo");
        photo->AddComponent<engine::Image>();
        ChildWith<engine::RawImage>(Child(photo, "Image"), "Pic");
        return row;
    }
    // A battle row template: the invited mark, league mark, name and photo under "InBox".
    static GameObject* BattleRow(GameObject* parent, const std::string& name) {
        GameObject* row = Child(parent, name);
        row->AddComponent<engine::Button>();
        row->AddComponent<BTClickEvent>();
        GameObject* box = Child(row, "InBox");
        Child(box, "send_mail");
        ChildWith<engine::Image>(box, "league_mark");
        ChildWith<engine::Text>(box, "Text_Name");
        ChildWith<engine::RawImage>(Child(Child(box, "user_photo"), "Photo"), "Pic");
        return row;
    }
    static GameObject* Bar(GameObject* parent, const std::string& name) {
        GameObject* bar = Child(parent, name);
        ChildWith<engine::Text>(Child(bar, "CancleBtn"), "Text");
        ChildWith<engine::Text>(Child(bar, "OkBtn"), "Text");
        return bar;
    }
    CFriendUI* BuildHolder() {
        screen = Child(nullptr, "UpperUIFriendPopup");
        auto* made = screen->AddComponent<CFriendUI>();
        made->m_Backup_Root = Child(screen, "Backup")->transform();
        GameObject* messages = Child(screen, "MessageList");
        made->m_MsgScoll_Parent = messages->transform();
        made->m_MsgScoll_Item_0 = MessageRow(screen, "MsgItem0");
        made->m_MsgScoll_Item_1 = MessageRow(screen, "MsgItem1");
        made->m_MeesageList_InviteBtn = Bar(screen, "InviteBar");
        made->m_MeesageList_MailBtn = Bar(screen, "MailBar");
        GameObject* battles = Child(screen, "BattleList");
        made->m_BattlerScoll_Parent = battles->transform();
        made->m_BattleScoll_Item_0 = BattleRow(screen, "BattleItem0");
        made->m_BattleScoll_Item_1 = BattleRow(screen, "BattleItem1");
        made->m_BattleList_InviteBtn = Child(screen, "InviteBtn");
        GameObject* edit = Child(screen, "MessageEditPopup");
        GameObject* box = Child(edit, "InBoxGroup");
        ChildWith<engine::InputField>(box, "MessageInputField");
        ChildWith<engine::Text>(box, "TargetName_Text");
        made->m_MessageEditPopup = edit;
        return made;
    }
    // A server push read by the network client's friend dispatch, as the frame loop would.
    bool Push(uint16_t type, const Bytes& body) {
        PacketReader* r = NetworkClient::READER();
        r->DeSerializeStart(body);
        const bool taken = client->DispatchFriend(type);
        r->DeSerializeEnd();
        return taken;
    }
    static std::string TextOf(const Transform* root, const std::string& path) {
        const Transform* t = root ? root->Find(path) : nullptr;
        const engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }

    engine::DateTime now{2026, 3, 1, 12, 0, 0};
    FriendWidgetMaker maker;
    FriendManager* friends = nullptr;
    GameObject* screen = nullptr;
    CFriendUI* holder = nullptr;
};

}  // namespace ballpark::test
