// The shipped player, card and team tables hold whole teams and link where they name each other:
// every world team has two complete line-ups and pitching staffs with every hand, every card its
// look (and a pitcher its repertoire), and the team, uniform and item ids lead to existing rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "cards/PlayerCard.h"
#include "tables/NMCreateTeamItemTBL.h"
#include "tables/NMCreateTeamTBL.h"
#include "tables/NMPitchingStyleTBL.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/NMPlayerLookTBL.h"
#include "tables/NMPlayerPositionTBL.h"
#include "tables/NMPlayerUpgradeTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/SIAbilityGetTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIPartsGroupTBL.h"
#include "tables/SIPitchingArsenalTBL.h"
#include "tables/SIPlayerAbilityEffectTBL.h"
#include "tables/SIPlayerAbilityTBL.h"
#include "tables/SIPlayerBaseTBL.h"
#include "tables/SIPlayerGradeUpTBL.h"
#include "tables/SIPlayerLevelUpTBL.h"
#include "tables/SIPlayerPCPitcherTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/SIPlayerPositionTBL.h"
#include "tables/SIPlayerRPPitcherTBL.h"
#include "tables/SITeamColorTBL.h"
#include "tables/SITeamCreateInfoTBL.h"
#include "tables/SITeamLineUpTBL.h"
#include "tables/SITeamTBL.h"
#include "tables/SITeamUIColorTBL.h"
#include "tables/SIUniformTBL.h"
#include "support/tables/ShippedTablesTest.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"

namespace ballpark {
namespace {

// Walks rows of one shipped table and looks up the ids they hold in another, so a row that points
// nowhere fails by name. Tables come from Table<T>() with an enum key or from static accessors
// such as SITeamTBL::TeamTBL(), and the tests only read them. Player ids double as card ids, while
// teams are matched by m_TeamNo rather than by the team table's key. ASSERT guards pointers that
// later lines dereference; EXPECT lets a loop go on and report further bad rows.
class SampleTeamTablesTest : public ShippedTablesTest {};

// Lies above the 10000000 bound, so the world team test skips this team and its line-up gets a
// check of its own.
constexpr uint32_t kPracticeOpponentTeamID = 10000005;

TEST_F(SampleTeamTablesTest, ThePracticeOpponentHasALineUp) {
    const SI_TEAM_LINEUP_INFO* lineup = nullptr;
    // The lookup hands its row back through the reference, so both the result and the pointer are
    // checked before the row is read.
    ASSERT_TRUE(SITeamLineUpTBL::FindFromTBL(kPracticeOpponentTeamID, lineup));
    ASSERT_NE(lineup, nullptr);
    EXPECT_NE(lineup->m_StartingPitcher[0].m_CardID, 0u);
}

TEST_F(SampleTeamTablesTest, EveryWorldTeamHasTwoLineUpsAndStaffsWithEveryHand) {
    const auto& cards = Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const auto& players = Table<SIPlayerBaseTBL>(TBL::eTBL_SIPLAYER_BASE);
    // Collects team numbers across all world teams; insert() returns false in .second when two
    // teams share a number.
    std::set<int> numbers;
    for (const auto& [teamID, team] : SITeamTBL::TeamTBL()) {
        // Batting practice's opponent and the tutorial teams are no world teams of their own: they field
        // world teams' cards and have no staff of their own.
        if (teamID >= 10000000) continue;
        SCOPED_TRACE(team.m_Name);
        EXPECT_TRUE(numbers.insert(team.m_TeamNo).second);
        // These tallies are declared inside the loop so that each team starts from nothing and
        // cannot pass on another team's players.
        std::map<DEF_POSITION, int> positions;
        std::map<PLAYER_SUB_POSITION, int> roles;
        std::set<PLAYER_HAND> hands;
        std::set<bool> pitchingArms;
        for (const auto& [id, player] : players.m_PlayerBaseTBL) {
            // Players belong to a team through m_TeamNo; the teamID key of the team table plays no
            // part here.
            if (player.m_TeamNo != team.m_TeamNo) continue;
            const NM_PLAYER_CARD_BASE* card = nullptr;
            ASSERT_TRUE(cards.FindFromTBL(id, card)) << id;  // every world player is a card
            EXPECT_EQ(card->m_MainPosition, player.m_MainPosition);
            ++positions[player.m_MainPosition];
            if (player.m_MainPosition == DEF_POSITION::ePDP_PITCHER) {
                ++roles[player.m_SubPosition];
                // Splits the pitcher hands into two groups by number: 2 gives false, 3 gives true.
                // Two entries in the set at the end mean that the team has pitchers from both
                // groups.
                pitchingArms.insert(static_cast<int>(player.m_PitcherHand) >= 3);
            } else {
                // Only fielders count towards the six hands, so a pitcher cannot fill in for a
                // hand missing among the batters.
                hands.insert(player.m_Hand);
            }
        }
        for (int p = 0; p <= 9; ++p) {
            if (p == 1) continue;
            // operator[] yields 0 for a position nobody plays, so a missing position fails as 0 >=
            // 2 instead of being passed over. Two players at each of the nine positions checked
            // make two full line-ups.
            EXPECT_GE(positions[static_cast<DEF_POSITION>(p)], 2) << "position " << p;
        }
        // Together the three minimums ask for at least ten pitchers a team: 6 + 2 + 2.
        EXPECT_GE(roles[PLAYER_SUB_POSITION::ePSP_SPITCHER], 6);
        EXPECT_GE(roles[PLAYER_SUB_POSITION::ePSP_RPITCHER], 2);
        EXPECT_GE(roles[PLAYER_SUB_POSITION::ePSP_CPITCHER], 2);
        EXPECT_EQ(hands.size(), 6u);
        EXPECT_EQ(pitchingArms.size(), 2u);
    }
    // Twenty different whole numbers with 1 as the lowest and 20 as the highest can only be 1 to
    // 20 without a gap. Other code may therefore use m_TeamNo - 1 as an index from 0 to 19, as the
    // next test does.
    EXPECT_EQ(numbers.size(), 20u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 20);
}

TEST_F(SampleTeamTablesTest, TeamRowsLinkToLineUpsUniformsColoursAndAces) {
    const auto& cards = Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const auto& sets = Table<SIPartsGroupTBL>(TBL::eTBL_SIPARTS_GROUP_TBL);
    const auto& facts = Table<SITeamCreateInfoTBL>(TBL::eTBL_SITEAM_CREATE_INFO_TBL);
    const auto& uiColors = Table<SITeamUIColorTBL>(TBL::eTBL_SITEAMUI_COLOR_TBL);
    const auto& colors = Table<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR);
    const auto& uniforms = Table<SIUniformTBL>(TBL::eTBL_UNIFORM_TBL);
    const auto& parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    // A set copy of the ace list, so that each team's ace can be looked up by id below.
    const std::set<std::uint32_t> aces(cards.m_AcePlayerIDList.begin(), cards.m_AcePlayerIDList.end());
    // No team is skipped here, so the teams from 10000000 upwards need a uniform, colours, a
    // line-up and an ace as well.
    for (const auto& [teamID, team] : SITeamTBL::TeamTBL()) {
        SCOPED_TRACE(team.m_Name);
        const SI_PARTS_GROUP_INFO* set = nullptr;
        ASSERT_TRUE(sets.FindFromTBL(team.m_UniformID, set));
        // The team's uniform body parts exist and are coloured with colours of the palette.
        for (std::uint32_t item : {set->m_EquipItem[0], set->m_EquipItem[1]}) ASSERT_NE(SIItemTBL::m_ItemList().Find(item), nullptr) << item;
        // The key of a uniform row is itself a parts item id. No entry of m_ColorID is exempt, so
        // a 0 would need its own row in the palette too.
        for (const auto& [partID, uniform] : uniforms.m_UniformTBL) {
            const SI_PARTS_ITEM_INFO* part = nullptr;
            EXPECT_TRUE(parts.FindFromTBL(partID, part)) << partID;
            for (std::uint32_t c : uniform.m_ColorID) EXPECT_TRUE(colors.m_TeamColorListTBL.ContainsKey(c)) << c;
        }
        // Team numbers start at 1 and the colour rows at 0, so team 20 reads index 19. A colour
        // with all four parts 0 counts as a missing one.
        EXPECT_FALSE(uiColors.GetTeamUIColor(static_cast<std::uint8_t>(team.m_TeamNo - 1), 3).Equals(Color(0, 0, 0, 0)));

        const SI_TEAM_LINEUP_INFO* lineUp = nullptr;
        ASSERT_TRUE(SITeamLineUpTBL::FindFromTBL(teamID, lineUp));
        // A set drops repeats: if two batters shared a position, only eight entries would be left
        // and the size check would fail.
        std::set<DEF_POSITION> fielded(lineUp->m_BatterPosition.begin(), lineUp->m_BatterPosition.end());
        EXPECT_EQ(fielded.size(), 9u);
        EXPECT_EQ(fielded.count(DEF_POSITION::ePDP_PITCHER), 0u);
        for (std::size_t i = 0; i < 9; ++i) {
            const NM_PLAYER_CARD_BASE* card = nullptr;
            ASSERT_TRUE(cards.FindFromTBL(lineUp->m_StartingBatter[i].m_CardID, card));
            // Batters must carry the team number of the row that fields them. A team that borrows
            // a world team's cards therefore has to share that team's m_TeamNo to pass.
            EXPECT_EQ(card->m_TeamNo, team.m_TeamNo);
            // Batter and position are parallel arrays: slot i of one belongs to slot i of the
            // other, so reordering one alone breaks this.
            EXPECT_EQ(card->m_MainPosition, lineUp->m_BatterPosition[i]);
        }
        for (const SI_TEAM_LINEUP_CARD& pitcher : lineUp->m_StartingPitcher) {
            const NM_PLAYER_CARD_BASE* card = nullptr;
            // Every starter slot is looked up, with no exemption for an empty one.
            ASSERT_TRUE(cards.FindFromTBL(pitcher.m_CardID, card));
            EXPECT_EQ(card->m_MainPosition, DEF_POSITION::ePDP_PITCHER);
        }
        const SI_TEAM_CREATE_INFO* info = nullptr;
        // The create info is keyed from 0, so team number 1 finds its row under 0.
        ASSERT_TRUE(facts.FindFromTBL(team.m_TeamNo - 1, info));
        EXPECT_EQ(aces.count(info->m_AcePlayerID), 1u);
    }
}

TEST_F(SampleTeamTablesTest, EveryCardBuildsWithItsLookRepertoireAndGrowth) {
    const auto& cards = Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const auto& looks = Table<NMPlayerLookTBL>(TBL::eTBL_NMPLAYER_LOOK_TBL);
    const auto& enchant = Table<NMPlayerEnchantTBL>(TBL::eTBL_NMPLAYER_ENCHANT_TBL);
    // At least 600 cards, 30 for each of 20 teams. Without this an empty table would pass, because
    // the loop below would never run.
    ASSERT_GE(cards.m_PlayerBaseTBL.Count(), 20 * 30);
    for (const auto& [id, card] : cards.m_PlayerBaseTBL) {
        SCOPED_TRACE(id);
        PlayerCard built;
        // Builds each card from its id the way a caller would, so a card whose own set-up fails is
        // caught here even if the lookups below succeed.
        EXPECT_TRUE(built.Initialize(id, tables.get()));
        const NM_PLAYER_LOOK* look = nullptr;
        ASSERT_TRUE(looks.FindFromTBL(id, look));
        for (std::uint32_t item : {look->m_BatItemID, look->m_AttackGloveItemID, look->m_GloveItemID, look->m_GogglesItemID,
                                   look->m_ArmbandItemID}) {
            // An item id of 0 means that the look has nothing in that slot; any other id must be
            // in the item list.
            if (item) {
                EXPECT_NE(SIItemTBL::m_ItemList().Find(item), nullptr) << item;
            }
        }
        const NM_PLAYER_ENCHANT_DATA* growth = nullptr;
        EXPECT_TRUE(enchant.FindFromTBL(card.m_EnchantType, growth));
        // Cards carry grades 1 to 5, although the grade-up table checked in the growth test has
        // seven rows.
        EXPECT_GE(card.m_Grade, 1);
        EXPECT_LE(card.m_Grade, 5);
    }
    // The change-position offers lead to cards.
    for (const NM_CHANGE_POSITION_DATA& row : Table<NMPlayerPositionTBL>(TBL::eTBL_NMPLAYER_POSITION_TBL).m_PlayerPositionTBL) {
        for (std::size_t i = 0; i < 6; ++i) {
            // m_EnchantType of 0 marks an unused offer, and the card id beside it is then not
            // checked.
            if (row.m_EnchantType[i]) {
                EXPECT_TRUE(cards.m_PlayerBaseTBL.ContainsKey(row.m_ChangeCardID[i]));
            }
        }
    }
}

TEST_F(SampleTeamTablesTest, WorldPlayersHaveTheirPositionAndPitchRows) {
    const auto& positions = Table<SIPlayerPositionTBL>(TBL::eTBL_SIPLAYER_POSITION);
    const auto& pitches = Table<SIPlayerPCPitcherTBL>(TBL::eTBL_SIPLAYER_PC_PITCHER);
    const auto& report = Table<SIPlayerRPPitcherTBL>(TBL::eTBL_SIPLAYER_RPPITCHER);
    for (const auto& [id, player] : Table<SIPlayerBaseTBL>(TBL::eTBL_SIPLAYER_BASE).m_PlayerBaseTBL) {
        // The position and report rows are found through UIDs stored in the player row, while the
        // repertoire further down is found under the player's own id.
        EXPECT_TRUE(positions.m_PlayerPositionTBL.ContainsKey(player.m_PositionUID)) << id;
        // Fielders are done after the position check; what follows applies to pitchers only.
        if (player.m_MainPosition != DEF_POSITION::ePDP_PITCHER) continue;
        EXPECT_TRUE(report.m_PlayerReportPitcherTBL.ContainsKey(player.m_ReportPitcherUID)) << id;
        const SI_PITCHER_PITCH_INFO* repertoire = nullptr;
        ASSERT_TRUE(pitches.FindFromTBL(id, repertoire)) << id;
        // Adds the values of pitches 1 and 7, so having either is enough: 0 and 0.5 pass, 0 and 0
        // fail.
        EXPECT_GT(repertoire->CalcPitcherPitchValue(1) + repertoire->CalcPitcherPitchValue(7), 0.0f) << id;  // a fastball
    }
    // Hands run from 0 to 5. The lookup of 6 shows that a hand past the end gives null rather than
    // a neighbouring row.
    for (int hand = 0; hand < 6; ++hand) ASSERT_NE(SIPitchingArsenalTBL::GetData(hand), nullptr) << hand;
    EXPECT_EQ(SIPitchingArsenalTBL::GetData(6), nullptr);
}

TEST_F(SampleTeamTablesTest, NewTeamsStartWithCardsAndItemSetsThatExist) {
    const auto& cards = Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    const NM_TEAM_CREATE* lineUp = Table<NMCreateTeamTBL>(TBL::eTBL_NMTEAM_CREATE_TBL).GetTeamCreateLineup(1);
    ASSERT_NE(lineUp, nullptr);
    for (std::size_t i = 0; i < 9; ++i) {
        const NM_PLAYER_CARD_BASE* card = nullptr;
        ASSERT_TRUE(cards.FindFromTBL(lineUp->m_BatterList[i], card));
        // The batter and position lists of a new team are also paired by index, and each card must
        // play its main position.
        EXPECT_EQ(card->m_MainPosition, lineUp->m_BatterPositionList[i]);
    }
    // Pitchers only need to exist as cards; their position is not compared here.
    for (std::uint32_t id : lineUp->m_PitcherList) EXPECT_TRUE(cards.m_PlayerBaseTBL.ContainsKey(id));

    const auto& groups = Table<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL);
    const auto& sets = Table<NMCreateTeamItemTBL>(TBL::eTBL_NMCREATE_TEAMITEM_TBL);
    // One item set for each of the twenty world team numbers.
    ASSERT_EQ(sets.m_CreateTeamItemTBL.size(), 20u);
    for (const NM_CREATE_TEAM_ITEM& set : sets.m_CreateTeamItemTBL) {
        // Must come before the uniform loop: there the result of Find() is dereferenced without a
        // check, so a missing uniform has to end the test here.
        for (std::uint32_t item : {set.m_UniformH, set.m_UniformA, set.m_Bat, set.m_Glove, set.m_Emblem})
            ASSERT_NE(SIItemTBL::m_ItemList().Find(item), nullptr) << item;
        for (std::uint32_t uniform : {set.m_UniformH, set.m_UniformA}) {
            const NM_TEAM_ITEM_GROUP* group = nullptr;
            // The group is reached in two steps: the uniform's id finds the item, and the item's
            // m_PartsGroupID finds the group.
            EXPECT_TRUE(groups.FindFromTBL(SIItemTBL::m_ItemList().Find(uniform)->m_PartsGroupID, group)) << uniform;
        }
    }
}

TEST_F(SampleTeamTablesTest, GrowthTablesAgreeAndSkillsLinkToTheirSetsAndTexts) {
    const auto& grades = Table<SIPlayerGradeUpTBL>(TBL::eTBL_SIGRADE_UP_TBL);
    const auto& upgrades = Table<NMPlayerUpgradeTBL>(TBL::eTBL_NMPLAYER_UPGRADE_TBL);
    const auto& levels = Table<SIPlayerLevelUpTBL>(TBL::eTBL_SIPLAYER_LEVELUP_TBL);
    // Seven rows make grade 7 the highest, which is the grade asked for below. An added grade
    // needs both numbers changed.
    ASSERT_EQ(grades.m_PlayerGradeUpExpTBL.size(), 7u);
    // The highest grade's level cap is the top level, and every level up to it has its experience.
    EXPECT_EQ(static_cast<std::int32_t>(grades.GetGradeLVLimit(7)), upgrades.GetMaxLevel());
    EXPECT_GT(levels.GetLevelMaxExp(upgrades.GetMaxLevel()), 0);

    const auto& strings = Table<NMStringTBL>(TBL::eTBL_NMSTRING_TBL);
    // Keeps an empty skill list from passing, since the loop would then check nothing.
    ASSERT_GT(SIAbilityGetTBL::AbilityGetInfoList().Count(), 0);
    for (const auto& [id, skill] : SIAbilityGetTBL::AbilityGetInfoList()) {
        SCOPED_TRACE(id);
        // Condition, effect and all three texts are required for every skill; only the next skill
        // may be 0, which ends a chain.
        EXPECT_NE(SIPlayerAbilityTBL::GetData(skill.m_ConditionID), nullptr);
        EXPECT_NE(SIPlayerAbilityEffectTBL::GetData(skill.m_EffectID), nullptr);
        EXPECT_FALSE(SIPlayerAbilityEffectTBL::GetEffectDesc(skill.m_EffectID).empty());
        for (std::uint32_t text : {skill.m_NameStringID, skill.m_ConditionStringID, skill.m_SkillDescStringID})
            EXPECT_TRUE(strings.m_StringPackTBL.ContainsKey(text)) << text;
        if (skill.m_NextSkillID) {
            EXPECT_NE(SIAbilityGetTBL::GetData(skill.m_NextSkillID), nullptr);
        }
        // Holds for every skill, including one that is itself the first of its chain.
        EXPECT_NE(SIAbilityGetTBL::GetData(SIAbilityGetTBL::GetFirstSkillID(id)), nullptr);
    }
}

}  // namespace
}  // namespace ballpark
