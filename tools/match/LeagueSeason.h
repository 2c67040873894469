#pragma once
// PlayLeagueSeason: plays N seeded matches of one mode of the main job side by side on worker
// threads and adds what each recorded to a league table, in the order of the seeds. Used by
// play_league and by the tests that keep the matches playing like baseball.
//
// Each match runs in a client of its own (its own client context, its own data folder, emptied
// before and removed after), seeded with its seed, so the same seed plays the same match whatever
// the number of threads:
// - sim, ai: the simulated match, or the AI match, of the main job (SimulatedMatch) between the
//   user's sample team (away) and the AI team, with the auto-player at the user's controls;
// - realtime: the battle room program and two clients seeded N and N+1 (RunRealtimeJob), measured on
//   the away side's client, without the league lists after the match;
// - substitute: the battle server program and one client seeded N (RunSubstituteJob).
// The matches' console lines are kept from stderr; a match that cannot be played gives its seed, the
// reason, its report and its last error lines.
#include <cstdint>
#include <string>

#include "tools/match/LeagueTable.h"

namespace ballpark::tools {

struct LeagueSeason {
    // sim, ai, realtime or substitute.
    std::string mode = "sim";
    uint32_t matches = 200;
    uint32_t firstSeed = 1;
    // Worker threads; 0 for one a core.
    uint32_t jobs = 0;
    // Innings of the local matches (the online ones play the rules' own).
    uint8_t innings = 9;
    // Whether the local matches' home side fields the user's own sample team, so that both sides
    // hold the same cards (otherwise it is the AI team).
    bool equalSides = false;
    std::string assets = "assets";
    // The folder under which each match has its data folder; removed at the end.
    std::string dataDir;
    // The server program of the online modes (ballpark-server).
    std::string serverProgram;

    // Whether a season can play that mode.
    static bool IsMode(const std::string& mode);
    // Whether the mode's matches are whole games (false: their earlier innings are recorded scenes).
    static bool WholeGames(const std::string& mode);
    // The worker threads a season runs on: `jobs`, or one a core, never more than its matches.
    unsigned Workers() const;
};

// Plays the season's matches into the table (which must measure the season's mode: LeagueTable(
// LeagueSeason::WholeGames(mode))), in the order of their seeds. Every match is played; one that
// cannot be played is left out of the table, and the season is then false with the first such
// seed, its reason and its report, and the list of all of them. A stop that a signal asked for
// (engine::StopRequest) ends the matches at their next frame and the season false, the table empty.
bool PlayLeagueSeason(const LeagueSeason& season, LeagueTable& table, std::string& why);

}  // namespace ballpark::tools
