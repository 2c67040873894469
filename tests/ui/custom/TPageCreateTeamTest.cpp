// The create-team photo page: twelve face models of the equipped batters and starting pitchers, each
// filmed by the face camera of its index, their faces and back names stored, and a thirteenth
// player left without a model.
#include "ui/custom/TPageCreateTeam.h"

#include <gtest/gtest.h>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "foundation/TINFO.h"
#include "support/net/SampleTables.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark {
namespace {

// The behaviour the page's routine runs on.
class PhotoRunner : public engine::Cloneable<PhotoRunner> {};

class TPageCreateTeamTest : public test::SampleTablesFixture {
public:
    void SetUp() override {
        SampleTablesFixture::SetUp();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        auto owned = std::make_unique<CustomizeSystem>();
        owned->PREFAB_NAME("UIPrefabs/CustomizeSystem");
        ASSERT_TRUE(owned->Initialize());
        custom = owned.get();
        TINFO::CUST_SYSTEM(std::move(owned));
        cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        ASSERT_NE(cards, nullptr);
        cards->m_AllCardList.Clear();
        cards->m_EquipBatterCardList.clear();
        cards->m_EquipPitcherCardList.clear();
        runner = GameObject::Create("PhotoRunner")->AddComponent<PhotoRunner>();
    }
    void TearDown() override {
        page.Destroy();
        SampleTablesFixture::TearDown();
        engine::Resources::Reset();
    }
    // `batters` equipped batters, then three starting pitchers; the third player is of middle height.
    void Team(int batters) {
        for (std::uint32_t uid = 1; uid <= static_cast<std::uint32_t>(batters) + 3; ++uid) {
            auto card = std::make_unique<PlayerCard>();
            card->TEAM_DBKEY(88);
            card->UNIQUE_ID(uid);
            card->COSTUME_INFO()->m_BackName = "NAME" + std::to_string(uid);
            card->COSTUME_INFO()->m_fHeight = uid == 3 ? 0.5f : 1.0f;
            PlayerCard* held = card.get();
            cards->m_AllCardList.Add(uid, std::move(card));
            (uid <= static_cast<std::uint32_t>(batters) ? cards->m_EquipBatterCardList : cards->m_EquipPitcherCardList)
                .push_back(held);
        }
    }
    bool Stored(std::uint32_t uid) {
        const PlayerCard& card = *cards->m_AllCardList[uid];
        return custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, card) &&
               custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, card);
    }

    TPageCreateTeam page;
    CustomizeSystem* custom = nullptr;
    PlayerCardManager* cards = nullptr;
    PhotoRunner* runner = nullptr;
};

TEST_F(TPageCreateTeamTest, MakePlayerPhotoPhotographsTheTwelvePlayersAndEndsAfterOneFrame) {
    Team(9);
    engine::Coroutine running = runner->StartCoroutine(page.MakePlayerPhoto());
    EXPECT_TRUE(running) << "the routine waits a frame after its work";
    for (int slot = 0; slot < TPageCreateTeam::kPlayerCount; ++slot) {
        ASSERT_NE(page.PLAYER(slot), nullptr) << slot;
        EXPECT_FLOAT_EQ(page.PLAYER(slot)->OBJECT()->transform()->position().x, 2.0f * static_cast<float>(slot + 1));
    }
    // The pitchers continue the batters' slots.
    EXPECT_EQ(page.PLAYER(9)->GetPlayerCard(), cards->m_EquipPitcherCardList[0]);
    // The last photo is the twelfth's: the camera 0.065 beside and 1.79 before his place.
    const Vector3 camera = custom->FACE_CAMERA()->transform()->position();
    EXPECT_FLOAT_EQ(camera.x, 24.065f);
    EXPECT_NEAR(camera.y, 1.96f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.z, 1.79f);
    for (std::uint32_t uid = 1; uid <= 12; ++uid) EXPECT_TRUE(Stored(uid)) << uid;

    // The third player's photo aims at middle height.
    custom->SettingFaceCamera(3, *page.PLAYER(2));
    EXPECT_FLOAT_EQ(custom->FACE_CAMERA()->transform()->position().x, 6.065f);
    EXPECT_FLOAT_EQ(custom->FACE_CAMERA()->transform()->position().y, 1.82f);

    engine::PlayerLoop::RunFrame();
    page.DestroyPlayer();
    EXPECT_EQ(page.PLAYER(0), nullptr);
    EXPECT_EQ(page.PLAYER(TPageCreateTeam::kPlayerCount), nullptr);
}

TEST_F(TPageCreateTeamTest, APlayerPastTheTwelfthSlotGetsNoModelAndTheRestArePhotographed) {
    Team(10);  // a substitute batter: thirteen players
    engine::ConsoleCapture console;
    runner->StartCoroutine(page.MakePlayerPhoto());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Warning, "more than 12 players"));
    EXPECT_EQ(page.PLAYER(11)->GetPlayerCard(), cards->m_EquipPitcherCardList[1]);
    for (std::uint32_t uid = 1; uid <= 12; ++uid) EXPECT_TRUE(Stored(uid)) << uid;
    EXPECT_FALSE(Stored(13)) << "the third pitcher had no slot";
    EXPECT_FALSE(page.BuildPlayerFace(-1, *cards->m_AllCardList[1]));
    EXPECT_FALSE(page.BuildPlayerFace(12, *cards->m_AllCardList[1]));
}

}  // namespace
}  // namespace ballpark
