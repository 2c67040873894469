// The sample teams: the world teams with their uniform sets, starting line-ups, colours, UI colours
// and facts, the uniform colours of their uniform parts, and what a newly created team starts with
// (its line-up of starter cards, the item sets to choose from and their part groups). The id
// conventions are in tools/data/SamplePlayerIds.h (teams, cards, colours) and
// tools/data/SampleItemIds.h (uniform sets, items, parts).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/data/SamplePlayerIds.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

using Rgb = std::array<int, 3>;

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
float Channel(int v) { return static_cast<float>(Clamp(v, 0, 255)) / 255.0f; }
Rgb Mix(const Rgb& a, const Rgb& b, int percentOfB) {
    Rgb c{};
    for (std::size_t i = 0; i < 3; ++i) c[i] = (a[i] * (100 - percentOfB) + b[i] * percentOfB) / 100;
    return c;
}
constexpr Rgb kWhite = {250, 250, 250};
constexpr Rgb kBlack = {20, 20, 20};

// The team colours k = 0 .. 5 of a team: primary, secondary (the emblem outline of the primary),
// secondary, primary (the outline of the secondary), the dark primary and white.
std::array<Rgb, 6> TeamColors(const WorldTeamInfo& team) {
    return {team.primary, team.secondary, team.secondary, team.primary, Mix(team.primary, kBlack, 45), kWhite};
}

// A starting line-up row of a team id with the cards of world team `team`: the first nine in batting
// order and the first three starting pitchers; the text form counts the kind from 1.
std::vector<std::string> LineUpRow(int team, std::uint32_t teamID) {
    std::vector<std::string> row = {std::to_string(teamID)};
    auto card = [&](int slot) {
        row.push_back(std::to_string(WorldCardID(team, slot)));
        row.push_back(std::to_string(CardGrade(team, slot) + 1));
        row.push_back(std::to_string(CardLevel(team, slot)));
    };
    for (int order : kBattingOrder) card(order + 1);
    for (int order : kBattingOrder) row.push_back(std::to_string(static_cast<int>(kLineUpPositions[static_cast<std::size_t>(order)])));
    for (int slot = 19; slot <= 21; ++slot) card(slot);
    return row;
}

// The developer launcher's computer teams: computer team n fields the cards of world team n and
// plays in its stadium. Batting practice starts against team uid 10000005, whose pitcher throws the
// practice pitches. Computer teams 1 and 2 are the tutorial's (SampleTutorialTables.cpp).
void ComputerTeamRows(SampleTableSet& out) {
    SampleTable& teams = out.Table("TBL/SITeamTBL");
    SampleTable& lineUps = out.Table("TBL/SITeamLineUpTBL");
    for (int team = 3; team <= kComputerTeamCount; ++team) {
        const WorldTeamInfo& info = WorldTeam(team);
        const std::uint32_t id = ComputerTeamID(team);
        const std::string name =
            id == kPracticeTeamID ? std::string("Practice Squad") : std::string(info.name) + " Reserves";
        teams.Row(id, team, name, static_cast<std::int16_t>(info.year), UniformSetID(team), StadiumID(team), id);
        lineUps.RowOf(LineUpRow(team, id));
    }
}

void TeamRows(SampleTableSet& out) {
    SampleTable& teams = out.Table("TBL/SITeamTBL");
    SampleTable& lineUps = out.Table("TBL/SITeamLineUpTBL");
    SampleTable& facts = out.Table("TBL/SITeamCreateInfoTBL");
    for (int team = 1; team <= kWorldTeamCount; ++team) {
        const WorldTeamInfo& info = WorldTeam(team);
        teams.Row(TeamID(team), team, info.name, static_cast<std::int16_t>(info.year), UniformSetID(team), StadiumID(team),
                  TeamID(team));
        lineUps.RowOf(LineUpRow(team, TeamID(team)));

        const int s = info.strength;
        facts.Row(static_cast<std::uint8_t>(team), static_cast<std::uint8_t>(s + (team % 3) - 1),
                  static_cast<std::uint8_t>(s + (team % 4) - 2), static_cast<std::uint8_t>(s + (team % 5) - 2),
                  info.year, static_cast<std::uint8_t>((team * 7) % 12), 18000 + (team * 2357) % 32000,
                  static_cast<std::uint8_t>(95 + team % 7), static_cast<std::uint8_t>(118 + team % 8),
                  static_cast<std::uint8_t>(95 + (team + 3) % 7), AceCardID(team));
    }
}

void ColorRows(SampleTableSet& out) {
    SampleTable& colors = out.Table("TBL/SITeamColorTBL");
    auto color = [&](std::uint32_t id, const Rgb& c) { colors.Row(id, Channel(c[0]), Channel(c[1]), Channel(c[2])); };
    const std::array<Rgb, 9> shared = {kWhite, kBlack, Rgb{140, 140, 140}, Rgb{20, 30, 80}, Rgb{200, 30, 40},
                                       Rgb{220, 180, 50}, Rgb{190, 190, 200}, Rgb{20, 110, 60}, Rgb{240, 120, 20}};
    for (std::size_t i = 0; i < shared.size(); ++i) color(static_cast<std::uint32_t>(i + 1), shared[i]);
    for (int team = 1; team <= kWorldTeamCount; ++team) {
        const std::array<Rgb, 6> c = TeamColors(WorldTeam(team));
        for (int k = 0; k < 6; ++k) color(TeamColorID(team, k), c[static_cast<std::size_t>(k)]);
    }

    // Ten UI colours per team, alpha first: 1 primary, 2 secondary, 3 the team colour of the shared
    // utilities (primary), 4 dark, 5 light, 6 - 10 the primary at falling opacity.
    SampleTable& ui = out.Table("TBL/SITeamUIColorTBL");
    for (int team = 1; team <= kWorldTeamCount; ++team) {
        const WorldTeamInfo& info = WorldTeam(team);
        const std::array<Rgb, 5> base = {info.primary, info.secondary, info.primary, Mix(info.primary, kBlack, 45),
                                         Mix(info.primary, kWhite, 60)};
        std::vector<std::string> row = {std::to_string(team)};
        for (int type = 1; type <= 10; ++type) {
            const Rgb& c = type <= 5 ? base[static_cast<std::size_t>(type - 1)] : info.primary;
            const float alpha = type <= 5 ? 1.0f : 1.0f - 0.15f * static_cast<float>(type - 5);
            for (float v : {alpha, Channel(c[0]), Channel(c[1]), Channel(c[2])}) row.push_back(SampleTable::Field(v));
        }
        ui.RowOf(row);
    }

    // Number and name colours of each team's home and away body and of its cap.
    SampleTable& uniforms = out.Table("TBL/SIUniformTBL");
    for (int team = 1; team <= kWorldTeamCount; ++team) {
        uniforms.Row(UniformBodyPartID(team, 0), 1, 1, 1, TeamColorID(team, 0), TeamColorID(team, 1), TeamColorID(team, 0),
                     TeamColorID(team, 4));
        uniforms.Row(UniformBodyPartID(team, 1), 1, 1, 1, TeamColorID(team, 2), TeamColorID(team, 3), TeamColorID(team, 2),
                     TeamColorID(team, 4));
        uniforms.Row(CapPartID(team), 0, 0, 0, TeamColorID(team, 5), TeamColorID(team, 0), TeamColorID(team, 5), kColorWhite);
    }
}

// A new team: the starter cards in batting order, the item sets of every world team (set s wears
// world team s's uniform) and the part groups of those uniforms.
void CreateTeamRows(SampleTableSet& out) {
    std::vector<std::string> lineUp = {"1"};
    for (int order : kBattingOrder) lineUp.push_back(std::to_string(StarterCardID(order + 1)));
    for (int order : kBattingOrder) lineUp.push_back(std::to_string(static_cast<int>(kLineUpPositions[static_cast<std::size_t>(order)])));
    for (int n = 10; n <= 12; ++n) lineUp.push_back(std::to_string(StarterCardID(n)));
    out.Table("TBL/NMCreateTeamTBL").RowOf(lineUp);

    SampleTable& sets = out.Table("TBL/NMCreateTeamItemTBL");
    SampleTable& groups = out.Table("TBL/NMTeamItemGroupTBL");
    for (int set = 1; set <= kWorldTeamCount; ++set) {
        sets.Row(static_cast<std::uint32_t>(set), static_cast<std::uint8_t>(set), CreateTeamUniformItemID(set, 0),
                 CreateTeamUniformItemID(set, 1), PlayerEquipItemID(EQUIP_ITEM_TYPE::E_BAT, 1),
                 PlayerEquipItemID(EQUIP_ITEM_TYPE::E_GLOVE, 1), EmblemItemID(set));
        for (int side = 0; side < 2; ++side) {
            const std::array<std::uint32_t, 8> e = TeamItemGroupEntries(set, side);
            groups.Row(TeamItemGroupID(set, side), e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]);
        }
    }
}

}  // namespace

BALLPARK_SAMPLE_TABLES(TeamTables) {
    TeamRows(out);
    ComputerTeamRows(out);
    ColorRows(out);
    CreateTeamRows(out);
}

}  // namespace ballpark::sampledata
