// The choice of the part list that dresses a 3D player and of his team customisation, by the game
// mode and the card.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "match/realtime/GameUtilParts.h"
#include "match/realtime/RTPlayManager.h"
#include "net/TAccountManager.h"
#include "support/match/TestMatch.h"
#include "support/tables/GameUtilFixture.h"

namespace ballpark::test {
namespace {

using GameUtilPartsTest = GameUtilFixture;

// Records which builder the selector asked for.
class RecordingItemManager : public ItemManager {
public:
    PartsIDList GetPlayerPartsIDList2(const PartsWearer&, TEAM_TYPE, SIPLAYER_ROLE) override {
        return Called("own");
    }
    PartsIDList GetPartsIDListByUser(const SD_USER_TEAM_BASE_INFO* team, const PartsWearer&, TEAM_TYPE,
                                            SIPLAYER_ROLE) override {
        userTeam = team;
        return Called("user");
    }
    PartsIDList GetPlayerPartsIDListByTblID(const PartsWearer&, TEAM_TYPE, SIPLAYER_ROLE, std::uint32_t partsGroupID,
                                                   std::uint32_t teamNo, bool bAutoEquip) override {
        // The check sits inside the override, so each call that reaches the group builder is
        // tested for auto equip, whichever row of the table caused it.
        EXPECT_TRUE(bAutoEquip);
        return Called("group " + std::to_string(partsGroupID) + "/" + std::to_string(teamNo));
    }
    PartsIDList GetPlayerPartsIDListByTBL(const PartsWearer&, TEAM_TYPE, SIPLAYER_ROLE, std::uint32_t teamNo) override {
        return Called("table " + std::to_string(teamNo));
    }
    // Each builder returns the same list, so a test can't tell them apart by the result. The text
    // kept here does that, and for the group and table builders it also carries the numbers they
    // were given, as in "group 44/3".
    PartsIDList Called(const std::string& what) {
        called = what;
        return list;
    }
    std::string called;
    const SD_USER_TEAM_BASE_INFO* userTeam = nullptr;
    PartsIDList list{7};
};

TEST_F(GameUtilPartsTest, PartListSelectorByModeAndCard) {
    auto owned = std::make_unique<RecordingItemManager>();
    // Ownership moves to the global registry on the next line, so this plain pointer is kept to
    // read the recorder. It is valid as long as the registry holds the manager.
    RecordingItemManager* items = owned.get();
    R27_GLOBAL::ITEM_MANAGER(std::move(owned));
    auto account = std::make_unique<TAccountManager>();
    account->ACCOUNT_INFO().m_TeamDBKey = 500;
    // This address stays good after the move below, because moving a unique_ptr hands over the
    // account object without relocating it.
    const CompactTeamCustomizingData* mine = &account->ACCOUNT_INFO().m_TCData;
    TINFO::ACCOUNT(std::move(account));
    TINFO::RTPLAY(std::make_unique<RTPlayManager>());
    const CompactTeamCustomizingData* theirs = &TINFO::RTPLAY()->VsTeamGetTeamBaseInfo().m_TCData;
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    test::StartTestMatch();

    auto card = [](std::uint32_t uid, std::uint32_t team) {
        PlayerCard c;
        c.UNIQUE_ID(uid);
        c.TEAM_DBKEY(team);
        return c;
    };
    using M = GAME_MODE;
    // A row with neither uid nor team, card(0, 0), falls back to the table list of team number 3.
    // One with a team but no uid, card(0, 501), gets no list under eGM_NONE, yet the tutorial mode
    // gives it the table list too, as it does for card 7 with group 44.
    struct Case {
        M mode;
        PlayerCard card;
        std::uint32_t group;
        std::string called;  // empty: no list
        const CompactTeamCustomizingData* custom;
    };
    // Team 500 is the signed-in account. In real-time play its card takes its own parts and the
    // account's customisation, while a card of team 501, or one without ids, takes the opponent's.
    // Under eGM_QRB9_AIPLAY a group number comes before ownership: card 7 with group 44 gets the
    // group list and no customisation, and with group 0 it gets its own parts again.
    const std::vector<Case> cases = {
        {M::eGM_QRB9_RTPLAY, card(7, 500), 0, "own", mine},
        {M::eGM_QRB9_RTPLAY_AI, card(7, 501), 44, "user", theirs},
        {M::eGM_QRB9_RTPLAY, card(0, 0), 0, "user", theirs},
        {M::eGM_QRB9_AIPLAY, card(7, 500), 44, "group 44/3", nullptr},
        {M::eGM_QRB9_AIPLAY, card(7, 500), 0, "own", mine},
        {M::eGM_NONE, card(0, 501), 44, "", nullptr},
        {M::eGM_QRB9_AIPLAY, card(0, 0), 44, "table 3", nullptr},
        {M::eGM_TUT_BATTER, card(7, 500), 44, "table 3", nullptr},
        {M::eGM_TUT_BATTER, card(0, 501), 0, "table 3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.card.UNIQUE_ID() << " "
                                        << c.card.TEAM_DBKEY() << " " << c.group);
        // Cleared per row, so an empty text afterwards means that no builder ran for this row.
        items->called.clear();
        std::optional<GameUtil::PartsIDList> parts;
        // Starts as a real pointer, so the rows that expect null prove that the selector resets
        // it.
        const CompactTeamCustomizingData* custom = mine;
        GameUtilParts::GetPartsIDListAndTSCData(c.mode, &c.card, TEAM_TYPE::eTM_HOME, SIPLAYER_ROLE::eSR_BATTER, c.group, 3,
                                                parts, custom);
        EXPECT_EQ(items->called, c.called);
        EXPECT_EQ(parts, c.called.empty() ? std::nullopt : std::optional(items->list));
        EXPECT_EQ(custom, c.custom);
    }
    // The recorder does not clear this pointer between rows, so it still holds the team passed by
    // the last row that used the "user" builder.
    EXPECT_EQ(items->userTeam, &TINFO::RTPLAY()->VsTeamGetTeamBaseInfo());

    // Outside a match the mode is none.
    std::optional<GameUtil::PartsIDList> parts;
    const CompactTeamCustomizingData* custom = nullptr;
    const PlayerCard tableCard = card(0, 0);
    GameUtilParts::GetPartsIDListAndTSCData(GAME_MODE::eGM_NONE, &tableCard, TEAM_TYPE::eTM_AWAY, SIPLAYER_ROLE::eSR_PITCHER, 0, 9, parts, custom);
    EXPECT_EQ(items->called, "table 9");
    // The same optional is passed in again after the table call, so a null card has to leave it
    // empty and not merely untouched.
    GameUtilParts::GetPartsIDListAndTSCData(GAME_MODE::eGM_NONE, nullptr, TEAM_TYPE::eTM_AWAY, SIPLAYER_ROLE::eSR_PITCHER, 0, 9, parts, custom);
    EXPECT_FALSE(parts.has_value());
}

}  // namespace
}  // namespace ballpark::test
