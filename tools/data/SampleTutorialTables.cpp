// The tutorial matches' data: the two tutorial teams ("Sharks", the computer's side, and "YourTeam",
// the user's side of the batting tutorial), both at home in stadium 10000 and lined up with the
// cards of the first two world teams, and the durations of the tutorial script states.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "tools/data/SampleItemIds.h"
#include "tools/data/SamplePlayerIds.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

constexpr std::uint32_t kTutorialStadium = 10000;

void TutorialTeams(SampleTableSet& out) {
    const struct {
        std::uint32_t id;
        const char* name;
        int cardsOf;  // the world team whose cards it fields
    } teams[] = {{10000001, "Sharks", 1}, {10000002, "YourTeam", 2}};
    SampleTable& rows = out.Table("TBL/SITeamTBL");
    SampleTable& lineUps = out.Table("TBL/SITeamLineUpTBL");
    for (const auto& team : teams) {
        rows.Row(team.id, static_cast<int>(team.id % 100), std::string(team.name), static_cast<std::int16_t>(2000),
                 UniformSetID(team.cardsOf), kTutorialStadium, team.id);
        std::vector<std::string> row = {std::to_string(team.id)};
        auto card = [&](int slot) {
            row.push_back(std::to_string(WorldCardID(team.cardsOf, slot)));
            row.push_back(std::to_string(CardGrade(team.cardsOf, slot) + 1));
            row.push_back(std::to_string(CardLevel(team.cardsOf, slot)));
        };
        for (int order : kBattingOrder) card(order + 1);
        for (int order : kBattingOrder)
            row.push_back(std::to_string(static_cast<int>(kLineUpPositions[static_cast<std::size_t>(order)])));
        for (int slot = 19; slot <= 21; ++slot) card(slot);
        lineUps.RowOf(row);
    }
}

// Set-up states pass quickly; a script step lasts long enough to read its narration, and its step
// button is offered once that time has passed.
float TutorialStateSeconds(TMATCHPLAYER_STATE state) {
    using S = TMATCHPLAYER_STATE;
    switch (state) {
        case S::eTPS_QRB9_TUT_BATTER_PREPARE:
        case S::eTPS_QRB9_TUT_PITCHER_PREPARE: return 0.5f;
        case S::eTPS_QRB9_TUT_BATTER_START:
        case S::eTPS_QRB9_TUT_BATTER_SETTING:
        case S::eTPS_QRB9_TUT_PITCHER_START:
        case S::eTPS_QRB9_TUT_PITCHER_SETTING: return 1.0f;
        default: return 1.5f;
    }
}

void TutorialModuleTime(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIModuleTimeTBL");
    auto rows = [&](int first, int last) {
        for (int id = first; id <= last; ++id) {
            const auto state = static_cast<TMATCHPLAYER_STATE>(id);
            t.Row(Enum<TMATCHPLAYER_STATE>::ToString(state), TutorialStateSeconds(state));
        }
    };
    rows(180, 198);
    rows(201, 214);
}

}  // namespace

BALLPARK_SAMPLE_TABLES(TutorialTables) {
    TutorialTeams(out);
    TutorialModuleTime(out);
}

}  // namespace ballpark::sampledata
