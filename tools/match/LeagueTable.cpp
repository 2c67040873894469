#include "tools/match/LeagueTable.h"

#include <cstdio>
#include <string>

namespace ballpark::tools {

namespace {

using BR = BATTER_RECORD_TYPE;

double Ratio(int64_t part, int64_t whole) { return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0; }

// A major-league season's figures: what a simulated season aims at, each within a quarter.
struct Figure {
    const char* name;
    double (LeagueTable::*value)() const;
    double major;
    const char* format;
};

constexpr Figure kFigures[] = {
    {"runs a team-game", &LeagueTable::RunsPerTeamGame, 4.62, "%.2f"},
    {"batting average", &LeagueTable::BattingAverage, 0.248, "%.3f"},
    {"on-base average", &LeagueTable::OnBaseAverage, 0.320, "%.3f"},
    {"home runs a team-game", &LeagueTable::HomeRunsPerTeamGame, 1.21, "%.2f"},
    {"strike-outs a plate appearance", &LeagueTable::StrikeOutRate, 0.227, "%.3f"},
    {"walks a plate appearance", &LeagueTable::WalkRate, 0.086, "%.3f"},
    {"double plays a team-game", &LeagueTable::DoublePlaysPerTeamGame, 0.70, "%.2f"},
    {"doubles and triples a home run", &LeagueTable::ExtraBaseHitsPerHomeRun, 1.45, "%.2f"},
    {"pitches a plate appearance", &LeagueTable::PitchesPerPlateAppearance, 3.90, "%.2f"},
};

std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

void LeagueTable::AddMatch(const std::vector<PLATE_APPEARANCE_LINE>& lines) {
    ++m_Matches;
    if (!lines.empty()) {
        const PLATE_APPEARANCE_LINE& last = lines.back();
        if (last.awayScore > last.homeScore) ++m_AwayWins;
        else if (last.awayScore < last.homeScore) ++m_HomeWins;
    }
    for (const PLATE_APPEARANCE_LINE& line : lines) {
        const TURN_RECORD_SUMMARY& record = line.record;
        if (!record.plateAppearance) continue;
        ++m_PA;
        m_Pitches += line.pitches;
        m_Runs += line.runs;
        const bool hitByPitch = line.siResult == SI_RESULT::eSI_DEAD_BALL;
        if (record.batterRecord == BR::E_BALLS) {
            ++(hitByPitch ? m_HitByPitch : m_Walks);
            continue;
        }
        if (record.sacrificeBunt) {
            ++m_Sacrifices;
            continue;
        }
        ++m_AB;
        if (record.IsHit()) ++m_Hits;
        if (record.batterRecord == BR::E_HOMERUN) ++m_HomeRuns;
        if (record.batterRecord == BR::E_HIT2 || record.batterRecord == BR::E_HIT3) ++m_ExtraBase;
        if (record.batterRecord == BR::E_STRIKEOUTS) ++m_StrikeOuts;
        if (record.fieldersChoice) ++m_FieldersChoices;
        if (line.outs - line.outsBefore >= 2) ++m_DoublePlays;
    }
}

double LeagueTable::RunsPerTeamGame() const { return Ratio(m_Runs, TEAM_GAMES()); }
double LeagueTable::BattingAverage() const { return Ratio(m_Hits, m_AB); }
double LeagueTable::OnBaseAverage() const {
    return Ratio(m_Hits + m_Walks + m_HitByPitch, m_AB + m_Walks + m_HitByPitch);
}
double LeagueTable::HomeRunsPerTeamGame() const { return Ratio(m_HomeRuns, TEAM_GAMES()); }
double LeagueTable::StrikeOutRate() const { return Ratio(m_StrikeOuts, m_PA); }
double LeagueTable::WalkRate() const { return Ratio(m_Walks, m_PA); }
double LeagueTable::DoublePlaysPerTeamGame() const { return Ratio(m_DoublePlays, TEAM_GAMES()); }
double LeagueTable::ExtraBaseHitsPerHomeRun() const { return Ratio(m_ExtraBase, m_HomeRuns); }
double LeagueTable::PitchesPerPlateAppearance() const { return Ratio(m_Pitches, m_PA); }

void LeagueTable::Print(std::ostream& out) const {
    out << m_Matches << " matches, " << TEAM_GAMES() << " team-games, " << m_PA << " plate appearances, "
        << m_FieldersChoices << " fielder's choices, " << m_HitByPitch << " hit by pitch, " << m_Sacrifices
        << " sacrifice bunts; the away side won " << m_AwayWins << ", the home side " << m_HomeWins << "\n";
    char head[96];
    std::snprintf(head, sizeof head, "%-32s %9s %9s %7s\n", "", "simulated", "majors", "ratio");
    out << head;
    for (const Figure& figure : kFigures) {
        const double value = (this->*figure.value)();
        const double ratio = figure.major > 0.0 ? value / figure.major : 0.0;
        char row[128];
        std::snprintf(row, sizeof row, "%-32s %9s %9s %7.2f%s\n", figure.name, Format(figure.format, value).c_str(),
                      Format(figure.format, figure.major).c_str(), ratio,
                      ratio < 0.75 || ratio > 1.25 ? "  outside a quarter" : "");
        out << row;
    }
}

}  // namespace ballpark::tools
