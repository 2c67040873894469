// The league up-down popup over the real lobby: the emblems of the old and new grade, the promotion
// sound 1.3 s after the fade-in and the wait for the close, the relegation that closes itself 4 s
// later through the lobby's close whatever group is current, and the league-up shop list asked on a
// promotion's close only while those offers are not known.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "data/ShopProductManager.h"
#include "foundation/DBManager.h"
#include "foundation/BTC_TYPE.h"
#include "support/RecordingSound.h"
#include "support/ui/ImageSprite.h"
#include "tests/ui/social/LeagueTables.h"
#include "tests/ui/social/LobbyPopupScene.h"
#include "tools/server/BattleRoom.h"
#include "ui/social/TPUIGroup_LeagueUpDownPopup.h"

namespace ballpark::test {
namespace {

using B = BTC_TYPE;
using G = TPUI_GROUP;
using E = UI_EVENT;

class TPUIGroup_LeagueUpDownPopupTest : public LobbyPopupScene {
protected:
    void SetUp() override {
        AddLeagueTables(tables);
        LobbyPopupScene::SetUp();
        ui->RegisterUIGroupClass(G::eTG_LEGUE_UPDOWN_POPUP, [] { return std::make_unique<TPUIGroup_LeagueUpDownPopup>(); });
        RegisterTestGroup(G::eTG_SHOP);
        TINFO::SOUND(&sound);
        // The user's local save, where the pending change is kept.
        auto db = std::make_unique<DBManager>();
        db->Initialize();
        db->OpenDataBase(1);
        db->InsertDefaultLocalSaveData(1, {});
        R27_GLOBAL::DB_MANAGER(std::move(db));
        OpenLobby();
    }
    void TearDown() override {
        TINFO::SOUND(nullptr);
        LobbyPopupScene::TearDown();
    }
    TPUIGroup_LeagueUpDownPopup* Popup() const {
        return dynamic_cast<TPUIGroup_LeagueUpDownPopup*>(ui->FindUIGroup(G::eTG_LEGUE_UPDOWN_POPUP));
    }
    // The account now at the grade of `balls`, with the pending change.
    void Change(uint32_t balls, int32_t change) {
        TAccountManager* account = TINFO::ACCOUNT();
        account->ACCOUNT_INFO().m_Ball = balls;
        account->BuildMatchGrade();
        account->SetLeagueLevelVar(change);
        R27_GLOBAL::DB_MANAGER()->UpdateLocalSaveForLeagueLevelVar(change);
        ui->PushUIEvent(E::eUE_LEAGUE_UPDOWN_POPUP_OPEN, 0);
        Frame();
        ASSERT_NE(Popup(), nullptr);
    }
    std::string Emblem(const std::string& view, int i) const {
        Transform* t = Popup()->RECT_TR()->Find(view + "/EmblemGroup/Img_Icon" + std::to_string(i));
        return SpriteOf(t ? t->gameObject()->GetComponent<engine::Image>() : nullptr);
    }
    // The pending change as the local save keeps it.
    static int32_t StoredChange() {
        std::array<std::int32_t, DBManager::kLocalSaveSlots> slots{};
        R27_GLOBAL::DB_MANAGER()->QueryLocalSaveData(slots);
        return slots[static_cast<size_t>(LOCAL_SAVE_DATA_TYPE::LEAGUE_LEVEL_VAR)];
    }
    size_t Played(AUDIO_CLIP eClip) const {
        size_t n = 0;
        for (const auto& request : sound.played) n += request.eClip == eClip;
        return n;
    }

    RecordingSound sound;
};

TEST_F(TPUIGroup_LeagueUpDownPopupTest, APromotionShowsBothEmblemsSoundsAfterTheDelayAndWaitsForItsClose) {
    Change(500, 1);  // grade 4, up from 3
    EXPECT_EQ(Emblem("LeagueUp", 0), "emblem3");
    EXPECT_EQ(Emblem("LeagueUp", 1), "emblem4");
    EXPECT_EQ(ui->CURR_UI_TYPE(), G::eTG_MAIN) << "the popup never becomes current";
    Frames(14);  // the 0.2 s fade-in ends
    EXPECT_TRUE(Popup()->RECT_TR()->Find("LeagueUp")->gameObject()->activeSelf());
    Frames(70);  // 1.17 s after the fade-in
    EXPECT_EQ(Played(AUDIO_CLIP::eff_promotion), 0u);
    Frames(12);
    EXPECT_EQ(Played(AUDIO_CLIP::eff_promotion), 1u);
    Frames(6 * 60);
    ASSERT_NE(Popup(), nullptr) << "a promotion waits for its close";

    ui->OnClick(static_cast<int32_t>(B::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE));
    ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
    EXPECT_EQ(TINFO::ACCOUNT()->LEAGUE_LEVEL_VAR(), 0);
    EXPECT_EQ(SentCount(4039), 1u) << "the league-up offers are asked for";
    EXPECT_EQ(SentBody(4039), (Bytes{2})) << "the league-up kind, as sent";
}

TEST_F(TPUIGroup_LeagueUpDownPopupTest, APromotionsCloseAsksNothingWhileTheLeagueUpOffersAreKnown) {
    R27_GLOBAL::SHOP_MANAGER()->IS_RECV_LEAGUE_UP_ITEM(true);
    Change(500, 1);
    Frames(20);
    ui->OnClick(static_cast<int32_t>(B::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE));
    ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
    EXPECT_EQ(SentCount(4039), 0u);
}

TEST_F(TPUIGroup_LeagueUpDownPopupTest, APromotionsCloseOnTheBattleRoomsSeatGetsItsListsAndTheLoadingOverlayCloses) {
    // Back in the lobby after a real-time match without the hop to a game channel: the client is
    // still on its seat of the battle room.
    server::BattleRoom room{std::chrono::seconds(30)};
    client->ForceDisConnect();
    client->SERVER_TYPE(NetworkClient::ESERVER_TYPE::eST_MAIN_SERVER);
    client->SERVER_PORT(room.Seat(0).port());
    ASSERT_TRUE(client->ConnectByCheck(false));
    ASSERT_TRUE(Until([&] { return client->IsConnected(); }));
    Change(500, 1);
    Frames(20);
    ui->OnClick(static_cast<int32_t>(B::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE));
    ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
    ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
    ASSERT_TRUE(Until([&] { return shop->IS_RECV_LEAGUE_UP_ITEM() && shop->IS_RECV_EVENT_ITEM(); }));
    EXPECT_FALSE(ui->LOADING_GROUP()->IsActive());
    EXPECT_EQ(room.Seat(0).Count(4039), 2u) << "the league-up list, then the event list the client has not had";
    room.Stop();
}

TEST_F(TPUIGroup_LeagueUpDownPopupTest, ARelegationClosesItselfAfterFourSecondsWhateverGroupIsCurrent) {
    Change(300, -1);  // grade 3, down from 4
    EXPECT_EQ(Emblem("LeagueDown", 0), "emblem4");
    EXPECT_EQ(Emblem("LeagueDown", 1), "emblem3");
    Frames(14);
    EXPECT_TRUE(Popup()->RECT_TR()->Find("LeagueDown")->gameObject()->activeSelf());
    ASSERT_EQ(Played(AUDIO_CLIP::eff_demotion), 1u);
    EXPECT_FLOAT_EQ(sound.played.back().fFade, 1.6f);
    ui->AddUIGroup(G::eTG_SHOP);
    ui->SetCurrentUIGroup(G::eTG_SHOP);
    Frames(3 * 60);
    ASSERT_NE(Popup(), nullptr);
    Frames(60 + 30);
    EXPECT_TRUE(made->clicks.empty()) << "the close does not go to the current group";
    ASSERT_TRUE(Until([&] { return Popup() == nullptr; }));
    EXPECT_EQ(TINFO::ACCOUNT()->LEAGUE_LEVEL_VAR(), 0);
    EXPECT_EQ(StoredChange(), 0);
    EXPECT_EQ(SentCount(4039), 0u) << "a relegation asks for no league-up offers";
}

}  // namespace
}  // namespace ballpark::test
