// What the customisation system hands a match body to wear, on the sample teams' match: the side,
// the part list (with the table list for a card the selector gives none), the team emblem kept on
// a fielding team, and the back-name pictures.
#include "ui/custom/MatchBodyLooks.h"

#include <gtest/gtest.h>

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "match/framework/TMatch.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/TAccountManager.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SICostumeItemTBL.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark::test {
namespace {

class MatchBodyLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        if (HasFatalFailure()) return;
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::PMANAGER(engine::GameObject::Create("Host")->AddComponent<RecordingHost>());
        play = AddSampleTeamsMatch(TINFO::PMANAGER(), TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY)->TPLAY_INFO();
        ASSERT_NE(play, nullptr);
        custom = std::make_unique<CustomizeSystem>();
        custom->PREFAB_NAME("UIPrefabs/CustomizeSystem");
        ASSERT_TRUE(custom->Initialize());
        looks = custom->BODY_LOOKS();
        ASSERT_EQ(MatchBodyLookOutlet::Current(), looks);
    }
    void TearDown() override {
        custom.reset();
        TearDownSampleDataMatchRegistry();
    }
    TBAEPlayer* Fielder(int order) const { return play->DEFENSE_TEAM()->GetBatterLineup(order); }
    TBAEPlayer* Batter(int order) const { return play->ATTACK_TEAM()->GetBatterLineup(order); }

    RecordingMatchServices services;
    TBAEPlayInfo* play = nullptr;
    std::unique_ptr<CustomizeSystem> custom;
    MatchBodyLookOutlet* looks = nullptr;
};

TEST_F(MatchBodyLooksTest, ACardWithoutAUniqueIdWearsItsTeamNumbersTableList) {
    TBAEPlayer* fielder = Fielder(0);
    ASSERT_NE(fielder, nullptr);
    PlayerCard& card = *fielder->PLAYER_CARD();
    // A team key without a unique id: the part-list selector has none for him.
    card.UNIQUE_ID(0);
    card.TEAM_DBKEY(4242);
    MatchBodyLook look;
    ASSERT_TRUE(looks->LookOf(*fielder, true, look));
    EXPECT_EQ(look.teamType, play->DEFENSE_TEAM()->TEAM_TYPE());
    ASSERT_TRUE(look.parts.has_value());
    const MATCH_INFO* info = play->MATCH_INFO();
    const MATCH_TEAM_INFO* entry = look.teamType == TEAM_TYPE::eTM_HOME ? info->HOME_TEAM() : info->AWAY_TEAM();
    const int32_t teamNo = GameUtil::GetLogoIDFromTeamUID(entry->m_TeamUID);
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    const auto listed = items->GetPlayerPartsIDListByTBL(card.PARTS_WEARER(), look.teamType, SIPLAYER_ROLE::eSR_PITCHER, teamNo);
    const auto top = static_cast<std::size_t>(look.teamType == TEAM_TYPE::eTM_HOME ? ITEM_EQUIP::eIE_BODY_H
                                                                                    : ITEM_EQUIP::eIE_BODY_A);
    // The team number's table list holds no uniform top, so he wears his team's uniform parts group
    // (and, the card having no look of its own, his table look's head in the slots it leaves empty).
    ASSERT_EQ(listed[top], 0);
    const auto group = items->GetPlayerPartsIDListByTblID(card.PARTS_WEARER(), look.teamType, SIPLAYER_ROLE::eSR_PITCHER, 0,
                                                          teamNo, true);
    for (std::size_t slot = 0; slot < group.size(); ++slot) {
        if (group[slot] != 0) {
            EXPECT_EQ((*look.parts)[slot], group[slot]) << "slot " << slot;
        }
    }
    EXPECT_NE((*look.parts)[top], 0);
    EXPECT_EQ(look.custom, nullptr);
    EXPECT_EQ(look.uniformEmblem, nullptr);
    EXPECT_EQ(look.backName, nullptr);
}

TEST_F(MatchBodyLooksTest, AFieldingTeamKeepsItsEmblemAndTheBackNameFallsBackToTheRenderedName) {
    // The user's own cards (a unique id, no parts group) wear the account's team settings.
    SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    account.m_TCData.m_UsedCustomizing = true;
    for (TBAEPlayer* player : {Fielder(0), Fielder(1), Batter(0)}) {
        ASSERT_NE(player, nullptr);
        player->PLAYER_CARD()->UNIQUE_ID(77);
        player->PLAYER_CARD()->COSTUME_INFO()->m_BackName = "LEE";
    }
    auto kept = std::make_shared<Texture2D>("kept", 4, 4);
    play->DEFENSE_TEAM()->UF_TEXTURE(kept);
    play->ATTACK_TEAM()->UF_TEXTURE(kept);
    custom->CreateBacknameTexture("LEE");

    MatchBodyLook look;
    ASSERT_TRUE(looks->LookOf(*Fielder(1), true, look));
    EXPECT_EQ(look.custom, &account.m_TCData);
    EXPECT_EQ(look.uniformEmblem, kept) << "a fielder wears his team's emblem once it has one";
    EXPECT_EQ(look.backName, nullptr) << "no stored picture";
    EXPECT_EQ(look.backNameFallback, custom->GetBacknameTextureData("LEE"));
    ASSERT_NE(look.backNameFallback, nullptr);
    ASSERT_TRUE(looks->LookOf(*Batter(0), false, look));
    EXPECT_NE(look.uniformEmblem, kept) << "a batter's emblem is fetched each time";

    // Without team settings in use there is no emblem at all.
    account.m_TCData.m_UsedCustomizing = false;
    ASSERT_TRUE(looks->LookOf(*Fielder(0), true, look));
    EXPECT_EQ(look.uniformEmblem, nullptr);
}

// A card with no look of its own (a computer side's, the offline sample team's) wears his card's
// table look on his head: a face where the list had none, so no body stands faceless. The card's
// own look, which his play reads (his throwing hand), stays as it was.
TEST_F(MatchBodyLooksTest, ACardWithoutALookWearsItsTableLooksFace) {
    TBAEPlayer* fielder = Fielder(0);
    ASSERT_NE(fielder, nullptr);
    PlayerCard& card = *fielder->PLAYER_CARD();
    *card.COSTUME_INFO() = PlayerCostumeData{};
    PlayerCostumeData tableLook;
    tableLook.DefaultSetting(card.TBL_CARD_ID());
    const SI_COSTUME_ITEM* face = SICostumeItemTBL::GetItem(tableLook.Inventory(COSTUME_INVENTORY::eCI_FACE));
    ASSERT_NE(face, nullptr) << "the sample look table gives card " << card.TBL_CARD_ID() << " a face";
    MatchBodyLook look;
    ASSERT_TRUE(looks->LookOf(*fielder, true, look));
    ASSERT_TRUE(look.parts.has_value());
    EXPECT_EQ((*look.parts)[static_cast<std::size_t>(ITEM_EQUIP::eIE_FACE)], face->m_PartsID);
    EXPECT_EQ(card.COSTUME_INFO()->Inventory(COSTUME_INVENTORY::eCI_FACE), 0u);
}

}  // namespace
}  // namespace ballpark::test
