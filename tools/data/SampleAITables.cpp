// Sample rows of the AI tables: the computer opponent's pitching by league level 1 to 10, its
// pick-off throws for every out and base situation, the attacking actions it may try and how often,
// the zone its batter swings in by count, the stat boost of AI teams and the stat shares by batting order.
// Higher league levels throw more breaking balls, release better, aim at the corners and steal and
// bunt more.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 10;

// A value running from `low` at level 1 to `high` at level 10, to one decimal.
float ByLevel(int level, float low, float high) {
    const float v = low + (high - low) * static_cast<float>(level - 1) / 9.0f;
    return static_cast<float>(static_cast<int>(v * 10.0f + (v >= 0 ? 0.5f : -0.5f))) / 10.0f;
}

void PitchingTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIQRB9PitchingAITBL");
    for (int lv = kFirstLevel; lv <= kLastLevel; ++lv) {
        std::vector<std::string> row = {SampleTable::Field(lv), SampleTable::Field(ByLevel(lv, 75, 55))};
        // Strike rates by strikes (rows) and balls (columns): behind in the count the pitcher must
        // come in; ahead with two strikes he wastes pitches. The computer's batter swings at every
        // pitch in his zone, so only pitches aimed out of it give balls: about half the pitches are
        // aimed as strikes, and a walk comes as often as in the major leagues.
        const float strike[3][4] = {{52, 55, 62, 70}, {47, 52, 60, 68}, {33, 40, 48, 60}};
        for (const auto& bystrikes : strike)
            for (float rate : bystrikes) row.push_back(SampleTable::Field(rate - ByLevel(lv, 0, 6)));
        for (float weight : {ByLevel(lv, 5, 30), ByLevel(lv, 20, 40), ByLevel(lv, 45, 25), ByLevel(lv, 30, 5)})
            row.push_back(SampleTable::Field(weight));
        // Scale edges, in halves of the zone's width and height from its middle: a strike is aimed
        // in band 3 alone, 0.4 to 1 of the way to the zone's edges (a strike down the middle is met
        // squarely and seldom fouled off), a ball 1 to 1.5 of the way, out of the batter's zone
        // yet short of his body.
        for (float edge : {0.25f, 0.4f, 1.0f, 1.5f}) row.push_back(SampleTable::Field(edge));
        row.push_back(SampleTable::Field(3));
        row.push_back(SampleTable::Field(0));
        t.RowOf(row);
    }
}

void PickOffTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIQRB9PickOffAITBL");
    // RUNNER_EXIST_TYPE -1 to 6 with the bases it fills (first, second, third).
    const struct {
        int situation, r1, r2, r3;
    } bases[] = {{-1, 0, 0, 0}, {0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1},
                 {3, 1, 0, 1},  {4, 1, 1, 0}, {5, 0, 1, 1}, {6, 1, 1, 1}};
    for (int outs = 0; outs <= 2; ++outs) {
        for (const auto& b : bases) {
            // A runner with a free base ahead is worth a throw; first base most, third rarely.
            const bool free1 = b.r1 && !b.r2;
            const bool free2 = b.r2 && !b.r3;
            const bool free3 = b.r3 != 0;
            const float want[3] = {free1 ? 1.0f : b.r1 ? 0.3f : 0.0f, free2 ? 0.5f : b.r2 ? 0.2f : 0.0f, free3 ? 0.15f : 0.0f};
            const float calm = outs == 2 ? 0.7f : 1.0f;
            std::vector<std::string> row = {SampleTable::Field((outs + 1) * 1000 + b.situation), SampleTable::Field(outs),
                                            SampleTable::Field(b.r1), SampleTable::Field(b.r2), SampleTable::Field(b.r3)};
            for (float chance : {6.0f, 8.0f, 15.0f, 30.0f}) {  // the first pitch, then leads 1, 2, 3
                for (float w : want) {
                    const float v = static_cast<float>(static_cast<int>(chance * w * calm * 10.0f + 0.5f)) / 10.0f;
                    row.push_back(SampleTable::Field(v));
                }
            }
            t.RowOf(row);
        }
    }
}

void AttackTables(SampleTableSet& out) {
    SampleTable& allowed = out.Table("TBL/SIQRB9AttackAITBL");
    SampleTable& actions = out.Table("TBL/SIQRB9AttackActionAITBL");
    // QRB9_ATATCK_AI_TYPE 0 to 9: the bases (none, 1B, 2B, 3B, 1B2B, 1B3B, 2B3B, loaded), the outs
    // (0, 1, 2) and the chance at level 1 and level 10.
    const struct {
        int type;
        int bases[8];
        int outs[3];
        float low, high;
    } kinds[] = {
        // The chances are a pitch's: a batter sees four pitches or so, and a runner stands on first
        // for a good many of them in a game.
        {0, {1, 1, 0, 0, 0, 0, 0, 0}, {1, 1, 0}, 1, 3},      // a bunt for a hit
        {1, {0, 1, 1, 0, 1, 0, 0, 0}, {1, 0, 0}, 5, 12},     // a sacrifice bunt
        {2, {0, 0, 0, 1, 0, 1, 1, 1}, {1, 1, 0}, 2, 6},      // a squeeze
        {3, {0, 1, 0, 0, 1, 0, 0, 0}, {1, 1, 0}, 2, 6},      // a fake bunt and slash
        {4, {0, 1, 1, 0, 0, 1, 0, 0}, {1, 1, 1}, 1.3, 4.5},    // hit and run, a runner on second sent for third
        {5, {0, 0, 0, 0, 1, 1, 0, 0}, {1, 1, 1}, 0.6, 2.5},    // a double steal
        {6, {0, 1, 0, 0, 1, 1, 0, 1}, {1, 1, 1}, 20, 70},    // a lead off first
        {7, {0, 0, 1, 0, 1, 0, 1, 1}, {1, 1, 1}, 20, 60},    // a lead off second
        {8, {0, 0, 0, 1, 0, 1, 1, 1}, {1, 1, 1}, 10, 40},    // a lead off third
        {9, {1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1}, 80, 95},    // the batter's timing (else far early or late)
    };
    for (const auto& k : kinds) {
        std::vector<std::string> row = {SampleTable::Field(k.type)};
        for (int b : k.bases) row.push_back(SampleTable::Field(b));
        for (int o : k.outs) row.push_back(SampleTable::Field(o));
        allowed.RowOf(row);

        // Bunt directions in percent: toward third with a left-handed first baseman (who fields
        // toward first well), and by the pitcher's hand with a right-handed one.
        std::vector<std::string> action = {SampleTable::Field(k.type)};
        for (float rate : {60.0f, 40.0f, 45.0f, 55.0f, 35.0f, 65.0f}) action.push_back(SampleTable::Field(rate));
        for (int lv = kFirstLevel; lv <= kLastLevel; ++lv) action.push_back(SampleTable::Field(ByLevel(lv, k.low, k.high)));
        actions.RowOf(action);
    }
}

void BatterTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIQRB9BatterAITBL");
    // The zone the batter swings in, in percent of the strike zone's size, by strikes and balls (the
    // same at every level): the zone and its edges early in the count, a narrower one when ahead (he looks
    // for his pitch on 3-0), a wider one with two strikes (he protects the plate and chases the edges).
    // Whether he swings at a pitch inside it is the batter rule's rate of the count.
    const int zones[3][4] = {{104, 104, 100, 85}, {106, 106, 104, 104}, {116, 116, 118, 120}};
    for (int lv = 0; lv <= kLastLevel; ++lv) {
        const int level = lv < kFirstLevel ? kFirstLevel : lv;
        std::vector<std::string> row = {SampleTable::Field(lv)};
        for (const auto& bystrikes : zones)
            for (int zone : bystrikes) row.push_back(SampleTable::Field(zone));
        // The contact point's move toward the pitch, as a share added to the batter's own reach
        // (the rule table's few centimetres by contact): top and bottom of the draw.
        row.push_back(SampleTable::Field(ByLevel(level, 1.2f, 2.4f)));
        row.push_back(SampleTable::Field(ByLevel(level, 0.4f, 1.0f)));
        t.RowOf(row);
    }
}

void TeamStatUpTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIAITeamStateUPTBL");
    for (int lv = kFirstLevel; lv <= kLastLevel; ++lv) {
        const int course = lv < 4 ? 1 : lv < 8 ? 2 : 3;
        t.Row(static_cast<std::uint32_t>(lv), (lv - 1) * 10, lv, lv + 1, course);
    }
}

void StatGiveTable(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIAIStatGiveTBL");
    // Six stats: contact, power, eye, speed, fielding, arm. Leadoff men get speed and eye, the middle
    // of the order power; a loss falls mostly on the strengths.
    const struct {
        const char* label;
        float plus[6];
    } orders[] = {
        {"1번 타자", {0.25f, 0.05f, 0.25f, 0.3f, 0.1f, 0.05f}}, {"2번 타자", {0.3f, 0.1f, 0.2f, 0.2f, 0.1f, 0.1f}},
        {"3번 타자", {0.3f, 0.3f, 0.15f, 0.1f, 0.1f, 0.05f}},   {"4번 타자", {0.2f, 0.45f, 0.15f, 0.05f, 0.05f, 0.1f}},
        {"5번 타자", {0.2f, 0.4f, 0.15f, 0.05f, 0.1f, 0.1f}},   {"6번 타자", {0.25f, 0.25f, 0.15f, 0.1f, 0.15f, 0.1f}},
        {"7번 타자", {0.25f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f}}, {"8번 타자", {0.2f, 0.1f, 0.15f, 0.15f, 0.25f, 0.15f}},
        {"9번 타자", {0.2f, 0.05f, 0.15f, 0.25f, 0.2f, 0.15f}},
    };
    for (const auto& o : orders) {
        std::vector<std::string> row = {o.label};
        for (float share : o.plus) row.push_back(SampleTable::Field(share));
        for (float share : o.plus) row.push_back(SampleTable::Field(share));
        t.RowOf(row);
    }
}

}  // namespace

}  // namespace ballpark::sampledata

BALLPARK_SAMPLE_TABLES(AITables) {
    using namespace ballpark::sampledata;
    PitchingTable(out);
    PickOffTable(out);
    AttackTables(out);
    BatterTable(out);
    TeamStatUpTable(out);
    StatGiveTable(out);
}
