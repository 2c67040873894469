#pragma once
// The recorded director scenes of the shipped data set. For every row of the scene table the
// director tool's mode, in a headless client on the data set, applies the row's start situation,
// simulates the pitch and its play, and the timeline it computed is written in the message-list
// format as "<assets>/DirectorData/D<id>.bytes", the packaged resource the real-time modes and the
// tool load. Each written timeline is loaded back through the director before the next row, so a
// scene no mode could play is never shipped. The same seed writes the same bytes.
#include <cstdint>
#include <ostream>
#include <string>

namespace ballpark::tools {

struct DirectorScenesOptions {
    // The data set whose scene table is read.
    std::string assets = "assets";
    // The folder the timelines are written to; empty: the data set's DirectorData/.
    std::string output;
    // A scratch data folder for the client (emptied before and after).
    std::string dataDir;
    std::uint32_t seed = 1;
};

// Writes one line per scene ("D1000: 412 bytes, 37 messages") to `out`. False with the reason in
// `why` when the client cannot start, a row cannot be simulated, or a timeline does not load back.
bool MakeDirectorScenes(const DirectorScenesOptions& options, std::ostream& out, std::string& why);

}  // namespace ballpark::tools
