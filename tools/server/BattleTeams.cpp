/*
 * Builds the teams that a battle is played with, and works out how a result changes a count of
 * balls. One road makes a team from the shipped text tables alone, the other from an account's
 * stored cards, with the player table filling in missing names. Table lookups go through Row and
 * Number, which throw std::runtime_error naming the table, so a bad table ends the call instead of
 * giving half a team. Nothing is cached between calls. The grades that ReadLeagueGrades returns
 * are passed by the caller to BallsAfter, which depends on their order.
 */
#include "tools/server/BattleTeams.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "cards/Bullpen.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {

namespace {

constexpr std::uint8_t kPitcherCard = 1, kBatterCard = 2;
constexpr std::uint8_t kPitcherPosition = 1;  // the pitcher's defence position
constexpr std::uint8_t kNormalCondition = 2;
// The line-up row: its id, nine batters (card, kind, level), their nine positions, three pitchers.
constexpr std::size_t kBatters = 9, kPitchers = 3, kCardFields = 3;
// 1 + 27 + 9 + 9 = 46 fields: the batters' cards start at 1, their positions at 28, the pitchers'
// cards at 37.
constexpr std::size_t kLineupFields = 1 + kBatters * kCardFields + kBatters + kPitchers * kCardFields;

// Accepts plain digits only, since std::stoul by itself would take a sign or leading spaces. Nine
// digits at most keep the value within 32 bits: 999999999 fits, while ten digits might not.
std::uint32_t Number(const std::string& path, const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error("battle team: " + path + ": '" + text + "' is not a number");
    return static_cast<std::uint32_t>(std::stoul(text));
}

// The row of a shipped text table whose first field is `id`.
std::vector<std::string> Row(const std::string& path, std::uint32_t id, std::size_t minFields) {
    // Each call opens the table and reads it from the top.
    std::ifstream in(path);
    if (!in) throw std::runtime_error("battle team: cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
        // With CRLF line ends the last field would otherwise keep the '\r', and Number would
        // reject it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields = TableFields(line);
        // The first row with the id wins. A row before it whose first field is no number throws;
        // rows after it are not read.
        if (Number(path, fields[0]) != id) continue;
        // Callers index the fields without a check of their own, so `minFields` must be their
        // highest index plus one.
        if (fields.size() < minFields)
            throw std::runtime_error("battle team: " + path + ": row " + std::to_string(id) + " is cut short");
        return fields;
    }
    throw std::runtime_error("battle team: " + path + " has no row " + std::to_string(id));
}

}  // namespace

// Card ids are given out in the order the cards are added: with firstUID 100 the batters get 100
// to 108 and the pitchers 109 to 111.
OpponentTeam SampleBattleTeam(const std::string& assetsDir, std::uint32_t teamKey, std::uint32_t teamID,
                              std::uint32_t firstUID) {
    const std::string teams = assetsDir + "/TBL/SITeamTBL.txt";
    const std::string lineups = assetsDir + "/TBL/SITeamLineUpTBL.txt";
    const std::string players = assetsDir + "/TBL/NMPlayerBaseTBL.txt";
    const std::string items = assetsDir + "/TBL/NMCreateTeamItemTBL.txt";
    OpponentTeam team;
    team.m_TeamDBKey = teamKey;
    team.m_TeamIndex = teamID;
    const std::vector<std::string> row = Row(teams, teamID, 3);
    team.m_TeamName = row[2];
    team.m_TeamLevel = 1;
    // The team wears the emblem item of its world team's look set (the create-team item row of its
    // team number), so the client finds an emblem number for it as for a user's team.
    team.m_EmblemItemID = Number(items, Row(items, Number(teams, row[1]), 7)[6]);
    const std::vector<std::string> lineup = Row(lineups, teamID, kLineupFields);
    std::uint32_t uid = firstUID;
    // `at` is the index of a card's first field; the level stands two further on, and the kind
    // between them is not used. The id counter moves with each call, so the order of calls decides
    // the ids.
    const auto add = [&](std::size_t at, std::uint8_t type, std::uint8_t position, std::uint8_t order) {
        OpponentPlayer p;
        p.m_CardType = type;
        p.m_CardUID = uid++;
        p.m_TblCardID = Number(lineups, lineup[at]);
        // Clamped before the cast: 0 becomes 1, and 300 becomes 255 where the bare cast would give
        // 44.
        p.m_Level = static_cast<std::uint8_t>(std::clamp<std::uint32_t>(Number(lineups, lineup[at + 2]), 1, 255));
        p.m_Grade = 1;
        p.m_BattingOrder = order;
        p.m_DefPosition = position;
        p.m_Condition = kNormalCondition;
        const std::vector<std::string> base = Row(players, p.m_TblCardID, 15);
        p.m_PlayerName = base[1];
        p.m_BackNo = static_cast<std::uint8_t>(std::min<std::uint32_t>(Number(players, base[14]), 255));
        team.m_Players.push_back(std::move(p));
    };
    for (std::size_t order = 0; order < kBatters; ++order) {
        // The positions follow the 27 card fields: order 0 reads field 28, order 8 field 36.
        const std::uint32_t position = Number(lineups, lineup[1 + kBatters * kCardFields + order]);
        add(1 + order * kCardFields, kBatterCard, static_cast<std::uint8_t>(std::min<std::uint32_t>(position, 255)),
            static_cast<std::uint8_t>(order));
    }
    // The pitchers' cards start at fields 37, 40 and 43, and the last one's level is field 45, the
    // end of the row.
    for (std::size_t slot = 0; slot < kPitchers; ++slot)
        add(1 + kBatters * kCardFields + kBatters + slot * kCardFields, kPitcherCard, kPitcherPosition, 0);
    return team;
}

// Keeps the rows in file order, which BallsAfter walks. An empty table gives an empty list, not an
// error.
std::vector<LeagueGrade> ReadLeagueGrades(const std::string& assetsDir) {
    const std::string path = assetsDir + "/TBL/NMLeagueGradeTBL.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("battle room: cannot read " + path);
    std::vector<LeagueGrade> grades;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> f = TableFields(line);
        if (f.size() < 6) throw std::runtime_error("battle room: " + path + ": a row is cut short");
        grades.push_back({Number(path, f[2]), Number(path, f[3]), Number(path, f[4]), Number(path, f[5])});
    }
    return grades;
}

// The grade is the first row whose m_Max is not below `balls`, so rows must rise by m_Max. With
// maxima 100 and 200, a count of 100 takes the first row and 101 the second; 500 is past both and
// stays with the last. A result that is neither win nor loss changes nothing.
std::uint32_t BallsAfter(const std::vector<LeagueGrade>& grades, std::uint32_t balls, std::uint8_t result) {
    constexpr std::uint8_t kWin = 0, kLose = 1;
    const LeagueGrade* grade = nullptr;
    for (const LeagueGrade& g : grades) {
        grade = &g;
        if (balls <= g.m_Max) break;
    }
    if (!grade) return balls;
    if (result == kWin) return balls + grade->m_WinBall;
    // The count is unsigned, so a loss stops at zero: 5 balls less 8 gives 0 and does not wrap
    // round.
    if (result == kLose) return balls > grade->m_DefeatBall ? balls - grade->m_DefeatBall : 0;
    return balls;
}

OpponentTeam AccountBattleTeam(const std::string& assetsDir, const ScriptedGameServer::Account& account,
                               const PlayInfoBody& notice) {
    const std::string players = assetsDir + "/TBL/NMPlayerBaseTBL.txt";
    const std::string items = assetsDir + "/TBL/NMCreateTeamItemTBL.txt";
    OpponentTeam team;
    team.m_TeamDBKey = account.m_TeamDBKey;
    team.m_TeamIndex = account.m_TeamIndex;
    team.m_TeamName = account.m_TeamName;
    team.m_Region = account.m_Nation;
    team.m_AceCardUID = account.m_AceCardID;
    team.m_EmblemItemID = account.m_Team.m_EmblemItemID;
    // Holds pointers into the notice's cards, so sorting moves no card and leaves the notice as it
    // was.
    std::vector<const PlayInfoCard*> lineUp;
    // The nine batters and the rotation's three pitchers: the bullpen's equipped pitchers stay home.
    for (const PlayInfoCard& c : notice.m_Cards)
        if (c.m_CardType == kBatterCard || (c.m_CardType == kPitcherCard && Bullpen::IsStarterOrder(c.m_BattingOrder)))
            lineUp.push_back(&c);
    // Batters first in batting order, then the pitchers in theirs.
    std::stable_sort(lineUp.begin(), lineUp.end(), [](const PlayInfoCard* a, const PlayInfoCard* b) {
        // The type's number cannot serve as the sort key: batters are 2 and pitchers 1, yet
        // batters go first.
        if (a->m_CardType != b->m_CardType) return a->m_CardType == kBatterCard;
        // Cards with the same order keep their order in the notice, as the sort is stable.
        return a->m_BattingOrder < b->m_BattingOrder;
    });
    for (const PlayInfoCard* c : lineUp) {
        OpponentPlayer p;
        p.m_CardType = c->m_CardType;
        p.m_CardUID = c->m_CardUID;
        p.m_TblCardID = c->m_TblCardID;
        p.m_Level = c->m_Level;
        p.m_Grade = c->m_Grade;
        // A pitcher's own order has served its purpose in the sort; he goes out with order 0 and
        // the pitcher's position, as in SampleBattleTeam.
        p.m_BattingOrder = c->m_CardType == kBatterCard ? c->m_BattingOrder : 0;
        p.m_DefPosition = c->m_CardType == kBatterCard ? c->m_DefPosition : kPitcherPosition;
        p.m_Condition = kNormalCondition;
        const PlayInfoLook& look = c->m_Look;
        p.m_ChangedCount = look.m_ChangedCount;
        p.m_Skin = look.m_SkinType;
        p.m_Face = look.m_Face;
        p.m_Body = look.m_Body;
        p.m_Inventory = look.m_Inventory;
        p.m_Height = look.m_Height;
        p.m_UnderShirts = look.m_Undershirt;
        p.m_Pants = look.m_Pants;
        p.m_Guards = look.m_Guards;
        p.m_Goggles = look.m_Goggles;
        p.m_Armband = look.m_Armband;
        p.m_Hand = look.m_Hand;
        p.m_Form = look.m_Form;
        p.m_BackName = look.m_BackName;
        p.m_PlayerName = look.m_PlayerName;
        p.m_BackNo = look.m_BackNo;
        // The player table is opened only for a card without a name, so a team whose looks name
        // everyone needs no table.
        if (p.m_PlayerName.empty()) p.m_PlayerName = Row(players, p.m_TblCardID, 2)[1];
        team.m_Players.push_back(std::move(p));
    }
    return team;
}

}  // namespace ballpark::server
