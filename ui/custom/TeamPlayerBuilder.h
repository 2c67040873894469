#pragma once
// TeamPlayerBuilder: the older team-creation page's builders of provisional values: random team
// values of an account record, a random league team record, a player card from a card-building
// record, the page's first player (the first row of "Temp/CreatePlayer", dressed at random) and a
// random look. Random draws go through the engine's Random; ranges exclude their upper end.
//
// CreateAccountInfo draws a joinable country, a region row and a team-creation item set first and
// changes the record only when all three exist (false otherwise, the record as it was).
#include <cstdint>
#include <memory>
#include <vector>

#include "cards/PlayerCard.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/SD_USER_TEAM_BASE_INFO.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class TeamPlayerBuilder {
public:
    static constexpr std::uint32_t kFirstTeamIndex = 10000001;
    static constexpr std::uint32_t kFirstEmblemItemID = 40000264;
    static constexpr int kTeamCells = 20;

    TeamPlayerBuilder() = delete;

    // Team key 10000..99998, team index 10000001, a random team name in the country's language,
    // level 1, experience 0, the region's id as country code, the item set's team number and emblem,
    // and the team lettering cleared.
    static bool CreateAccountInfo(SD_GAME_ACCOUNT_INFO& account);
    static std::unique_ptr<SD_USER_TEAM_BASE_INFO> CreateUerLeagueTeamBaseInfo();
    // Cell 0..19: team index 10000001 + cell, emblem item 40000264 + cell, emblem number cell.
    static void UpdateAccountTeamIndex(SD_GAME_ACCOUNT_INFO& account, int32_t value);
    // The card of the record; none when the card table does not know its card id.
    static std::unique_ptr<PlayerCard> CreatePlayerCard(const MAKE_PLAYERCARD_INFO& info);
    // The first record of "Temp/CreatePlayer" for the account's team, with a random look and back
    // number; none without the resource, a record or a known card. A broken row throws
    // MakePlayerLoaderError.
    static std::unique_ptr<PlayerCard> CreateTeamPlayerCard(const SD_GAME_ACCOUNT_INFO& account);
    static std::unique_ptr<PlayerCostumeData> CreatePlayerCostumeData();
    // The default looks of line-up row 1 of the team-creation table: its nine batters, then its three
    // pitchers; an id without both a player base row and a look row is left out. The create-team
    // screen sends them too, before its ace.
    static std::vector<PlayerCostumeData> LineUpLooks();

private:
    // Random skin, face, hair, equipment and style, no names, back number 0..98.
    static void RandomLook(PlayerCostumeData& look);
};

}  // namespace ballpark
