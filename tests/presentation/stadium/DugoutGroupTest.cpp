// The dugout figures dressed from the part lists: the uniform top and pants variant the look wears,
// the arms, hands, cap, face, shoes and logos; a team's own emblem fetched once per team; and a team
// with more players than its dugout has figures.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardFixture.h"
#include "data/ItemManager.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"
#include "net/TAccountManager.h"
#include "presentation/GroundManager.h"
#include "presentation/stadium/DugoutGroup.h"
#include "presentation/stadium/StadiumTemplate.h"
#include "presentation/stadium/TeamEmblemOutlet.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::test {
namespace {

using P = E_DPLAYER_PARTS;

// Part lists whose slot i wears part 100 + i, the face being the look's face item.
class SlotPartsItemManager : public ItemManager {
public:
    PartsIDList GetPlayerPartsIDList2(const PartsWearer& card, TEAM_TYPE, SIPLAYER_ROLE) override { return List(card); }
    PartsIDList GetPlayerPartsIDListByTBL(const PartsWearer& card, TEAM_TYPE, SIPLAYER_ROLE, std::uint32_t) override {
        return List(card);
    }
    static PartsIDList List(const PartsWearer& card) {
        PartsIDList parts{};
        for (std::uint32_t i = 0; i < parts.size(); ++i) parts[i] = 100 + i;
        parts[static_cast<std::size_t>(ITEM_EQUIP::eIE_FACE)] = card.look->Inventory(COSTUME_INVENTORY::eCI_FACE);
        return parts;
    }
};

// A team's emblem textures, named for the team's game index; counts the fetches per team.
class CountingEmblems : public TeamEmblemOutlet {
public:
    TeamEmblemSet GetEmblem(std::uint32_t gameIndex, std::int32_t emblemNo) override {
        ++fetches[gameIndex];
        EXPECT_EQ(emblemNo, 0);
        TeamEmblemSet set;
        set.uniformEmblem = std::make_shared<Texture2D>("UF" + std::to_string(gameIndex), 1, 1);
        set.capEmblem = std::make_shared<Texture2D>("CAP" + std::to_string(gameIndex), 1, 1);
        return set;
    }
    std::map<std::uint32_t, int> fetches;
};

class DugoutGroupTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        AddMatchSides();
        Start();
        R27_GLOBAL::ITEM_MANAGER(std::make_unique<SlotPartsItemManager>());
        auto* parts = R27_GLOBAL::TBL_MANAGER()->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
        ASSERT_NE(parts, nullptr);
        for (std::uint32_t id = 100; id < 133; ++id) AddPart(*parts, id);
        for (std::uint32_t id = 300; id < 330; ++id) AddPart(*parts, id);
        StadiumTemplate::AddBuiltIn(parts);
        mode = &StartTestMatch(GAME_MODE::eGM_QRB9_AIPLAY);
        ASSERT_NE(mode->play.MATCH_INFO(), nullptr);
        // Cards of the user's collection (a unique id), each with a face of his own: 300 + his place
        // in the team's list.
        std::uint32_t uid = 1;
        for (TBAETeam* team : {mode->play.AWAY_TEAM(), mode->play.HOME_TEAM()}) {
            ASSERT_NE(team, nullptr);
            int i = 0;
            for (TBDPlayer* player : team->TEAM_DATA()->GetAllPlayerList()) {
                player->PLAYER_CARD()->UNIQUE_ID(uid++);
                PlayerCostumeData* look = player->PLAYER_CARD()->COSTUME_INFO();
                look->Inventory(COSTUME_INVENTORY::eCI_FACE) = 300 + i++;
                look->m_UnderShirts = CS_UNDER_SHIRTS::E_NONE;
                look->m_PantsType = CS_PANTS::eCP_NORMAL;
            }
        }
    }
    void TearDown() override {
        TINFO::TEAM_EMBLEM_OUTLET(nullptr);
        engine::Resources::Reset();
        CardFixture::TearDown();
    }
    static void AddPart(SIPlayerPartsItemTBL& table, std::uint32_t id) {
        SI_PARTS_ITEM_INFO row;
        row.m_UID = id;
        row.m_MeshIndex = id;
        row.m_strFolder = "Part/" + std::to_string(id);
        table.m_PartsItemListTBL.Add(id, row);
    }
    std::vector<PlayerCard*> Cards(TBAETeam* team) const {
        std::vector<PlayerCard*> cards;
        for (TBDPlayer* player : team->TEAM_DATA()->GetAllPlayerList()) cards.push_back(player->PLAYER_CARD());
        return cards;
    }
    void Build() { ground.BuildDugout(*mode->play.MATCH_INFO(), mode->play, 10000); }

    // The main texture's name on a figure's slot ("" without one), and whether the slot is shown.
    static std::string Tex(const DugoutPlayer* figure, P slot) {
        const Renderer* renderer = figure->m_Renderer[static_cast<std::size_t>(slot)].get();
        const auto material = renderer ? renderer->sharedMaterial() : nullptr;
        const auto texture = material ? material->mainTexture() : nullptr;
        return texture ? texture->name() : "";
    }
    static bool Shown(const DugoutPlayer* figure, P slot) {
        return figure->m_Renderer[static_cast<std::size_t>(slot)]->gameObject()->activeSelf();
    }
    DugoutPlayer* Figure(int side, std::size_t i) const { return ground.DUGOUT(side)->m_Player.at(i).get(); }

    TestMatchPlayer* mode = nullptr;
    GroundManager ground;
};

TEST_F(DugoutGroupTest, FiguresWearTheVariantsOfTheirLooks) {
    PlayerCard* first = Cards(mode->play.HOME_TEAM()).at(0);
    first->COSTUME_INFO()->m_UnderShirts = CS_UNDER_SHIRTS::E_USED;
    first->COSTUME_INFO()->m_PantsType = CS_PANTS::eCP_SHORT1;
    Build();

    // Under shirt and short pants: slots 11 and 8 shown with the home top and pants, 10, 7 and 0 hidden.
    const DugoutPlayer* dressed = Figure(1, 0);
    EXPECT_TRUE(Shown(dressed, P::eDPP_UNIFORM_TOP_B));
    EXPECT_TRUE(Shown(dressed, P::eDPP_UNIFORM_BOTTOM_B));
    EXPECT_FALSE(Shown(dressed, P::eDPP_UNIFORM_TOP_A));
    EXPECT_FALSE(Shown(dressed, P::eDPP_UNIFORM_BOTTOM_A));
    EXPECT_FALSE(Shown(dressed, P::eDPP_ARM));
    EXPECT_EQ(Tex(dressed, P::eDPP_UNIFORM_TOP_B), "Part/100");
    EXPECT_EQ(Tex(dressed, P::eDPP_UNIFORM_BOTTOM_B), "Part/102");
    EXPECT_EQ(Tex(dressed, P::eDPP_UNIFORM_TOP_A), "");

    // Without: the plain top, normal pants and the bare arms; the rest from their slots.
    const DugoutPlayer* plain = Figure(1, 1);
    const PlayerCard* second = Cards(mode->play.HOME_TEAM()).at(1);
    EXPECT_TRUE(Shown(plain, P::eDPP_UNIFORM_TOP_A));
    EXPECT_FALSE(Shown(plain, P::eDPP_UNIFORM_TOP_B));
    EXPECT_TRUE(Shown(plain, P::eDPP_UNIFORM_BOTTOM_A));
    EXPECT_FALSE(Shown(plain, P::eDPP_UNIFORM_BOTTOM_B));
    EXPECT_TRUE(Shown(plain, P::eDPP_ARM));
    const std::string hand = second->IS_LEFT_DEFENDER() ? "Part/105" : "Part/106";
    const std::map<P, std::string> expected = {
        {P::eDPP_UNIFORM_TOP_A, "Part/100"}, {P::eDPP_UNIFORM_BOTTOM_A, "Part/102"}, {P::eDPP_ARM, "Part/104"},
        {P::eDPP_HAND_L, hand},              {P::eDPP_HAND_R, hand},                 {P::eDPP_CAP, "Part/107"},
        {P::eDPP_FACE, "Part/301"},          {P::eDPP_SHOES, "Part/114"},            {P::eDPP_UNIFORM_LOGO, "Part/127"},
        {P::eDPP_CAP_LOGO, "Part/131"}};
    for (const auto& [slot, name] : expected) EXPECT_EQ(Tex(plain, slot), name) << static_cast<int>(slot);
    // Each figure has materials of its own: the first keeps his face.
    EXPECT_EQ(Tex(dressed, P::eDPP_FACE), "Part/300");
    // The away dugout wears the away top.
    EXPECT_EQ(Tex(Figure(0, 1), P::eDPP_UNIFORM_TOP_A), "Part/101");
    EXPECT_EQ(Tex(Figure(0, 1), P::eDPP_UNIFORM_BOTTOM_A), "Part/103");
}

TEST_F(DugoutGroupTest, MorePlayersThanFiguresStopAtTheLastFigure) {
    const std::size_t players = Cards(mode->play.HOME_TEAM()).size();
    ASSERT_GT(players, static_cast<std::size_t>(StadiumTemplate::kDugoutFigures));
    Build();
    ASSERT_EQ(ground.DUGOUT(1)->m_Player.size(), static_cast<std::size_t>(StadiumTemplate::kDugoutFigures));
    const std::size_t last = StadiumTemplate::kDugoutFigures - 1;
    EXPECT_EQ(Tex(Figure(1, last), P::eDPP_FACE), "Part/" + std::to_string(300 + last));
}

TEST_F(DugoutGroupTest, ATeamsOwnEmblemIsFetchedOncePerTeam) {
    CountingEmblems emblems;
    TINFO::TEAM_EMBLEM_OUTLET(&emblems);
    // The user's cards are dressed with the account's customisation.
    TINFO::ACCOUNT()->ACCOUNT_INFO().m_TCData.m_UsedCustomizing = true;
    Build();

    const std::uint32_t home = mode->play.HOME_TEAM()->GAME_INDEX();
    const std::uint32_t away = mode->play.AWAY_TEAM()->GAME_INDEX();
    EXPECT_EQ(emblems.fetches, (std::map<std::uint32_t, int>{{home, 1}, {away, 1}}));
    for (std::size_t i = 0; i < static_cast<std::size_t>(StadiumTemplate::kDugoutFigures); ++i) {
        EXPECT_EQ(Tex(Figure(1, i), P::eDPP_UNIFORM_LOGO), "UF" + std::to_string(home));
        EXPECT_EQ(Tex(Figure(1, i), P::eDPP_CAP_LOGO), "CAP" + std::to_string(home));
        EXPECT_EQ(Tex(Figure(0, i), P::eDPP_UNIFORM_LOGO), "UF" + std::to_string(away));
    }
}

}  // namespace
}  // namespace ballpark::test
