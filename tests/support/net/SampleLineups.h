#pragma once
// The shipped sample teams as the two sides of an online match, for the tests that start one on the
// shipped tables: a sample team as the battle server holds it (its nine starting batters in batting
// order, then its three starting pitchers), that team's players as the signed-in user's own line-up,
// and the rivals of the battle-lobby tests with a line-up that fields a team.
//
//     SignInWithLineup(SampleTeam(6001, kSampleUserTeamID, 1001));
//     battle.SetOpponent(FullRivals());
#include <cstdint>
#include <string>

#include "cards/PlayerCardManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "support/net/RivalTeam.h"
#include "tools/server/BattleTeams.h"

namespace ballpark::test {

constexpr uint32_t kSampleUserTeamID = 2000001;
constexpr uint32_t kSampleRivalTeamID = 2000002;

// The sample team of that index under that team key, its cards numbered from firstUID.
inline server::OpponentTeam SampleTeam(uint32_t teamKey, uint32_t teamID, uint32_t firstUID) {
    return server::SampleBattleTeam(std::string(BALLPARK_SOURCE_DIR) + "/assets", teamKey, teamID, firstUID);
}

// The team as the signed-in account's: the account's team key and index are the team's, and its
// players are the account's line-up cards (pitchers in the rotation in their order). False when
// there is no account or card collection, or a card is not in the card tables.
inline bool SignInWithLineup(const server::OpponentTeam& team) {
    TAccountManager* account = TINFO::ACCOUNT();
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (!account || !cards) return false;
    SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
    info.m_TeamDBKey = team.m_TeamDBKey;
    info.m_TeamIndex = team.m_TeamIndex;
    cards->Clear();
    for (const server::OpponentPlayer& p : team.m_Players) {
        MAKE_PLAYERCARD_INFO make;
        make.m_CardUID = p.m_CardUID;
        make.m_TblCardID = p.m_TblCardID;
        make.m_TeamDBKey = team.m_TeamDBKey;
        make.m_teamID = team.m_TeamIndex;
        make.m_CardType = p.m_CardType;  // 1 a starting pitcher, 2 a starting batter
        make.m_DefPosition = p.m_DefPosition;
        make.m_BattingOrder = p.m_BattingOrder;
        make.m_Level = p.m_Level;
        make.m_Condition = p.m_Condition;
        if (!cards->AddPlayerCard(make)) return false;
    }
    return true;
}

// The rivals (RivalTeam.h: team 7100 "Rivals", emblem 1, the bat on card 502) as the sample team
// 2000002: its index and its twelve players, numbered from 501.
inline server::OpponentTeam FullRivals() {
    server::OpponentTeam t = Rivals();
    const server::OpponentTeam sample = SampleTeam(t.m_TeamDBKey, kSampleRivalTeamID, 501);
    t.m_TeamIndex = sample.m_TeamIndex;
    t.m_Players = sample.m_Players;
    return t;
}

}  // namespace ballpark::test
