#pragma once
// The split record lists (one match's lines): SP batter rows show a batting line in 8 texts (name,
// at-bats, runs, hits, runs batted in, walks, home runs, stolen bases); SP pitcher rows a pitching
// line (name, innings "{0:F1}", hits, runs, walks, strikeouts, home runs) and the decision: "WIN",
// else "LOSE", else "SAVE", else "HOLD", else empty. Each family: row data, list, row and filler
// (SelectableListFiller); no screen of the client places them.
#include <array>
#include <string>

#include "foundation/Engine.h"
#include "ui/team/PlayerRecordRowData.h"

namespace ballpark {

class SPBatterRecordData : public PlayerRecordRowData {};
class SPBatterRecordList : public SelectableRowList<SPBatterRecordData> {};
class SPBatterRecordItem : public PlayerRecordItem<SPBatterRecordItem, 8> {
public:
    static std::array<std::string, 8> Columns(const PlayerRecordData& r);
};
class SPBatterRecordListFiller
    : public SelectableListFiller<SPBatterRecordListFiller, SPBatterRecordItem, SPBatterRecordData> {};

class SPPitcherRecordData : public PlayerRecordRowData {};
class SPPitcherRecordList : public SelectableRowList<SPPitcherRecordData> {};
class SPPitcherRecordItem : public PlayerRecordItem<SPPitcherRecordItem, 8> {
public:
    static std::array<std::string, 8> Columns(const PlayerRecordData& r);
    static std::string Decision(const PlayerRecordData& r);
};
class SPPitcherRecordListFiller
    : public SelectableListFiller<SPPitcherRecordListFiller, SPPitcherRecordItem, SPPitcherRecordData> {};

}  // namespace ballpark
