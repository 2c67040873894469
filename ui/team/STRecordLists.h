#pragma once
// The season record lists (totals and rates): ST batter rows show 15 texts (name, games, average
// "{0:F3}", plate appearances, singles, doubles, triples, home runs, walks, runs batted in, runs,
// stolen bases, on-base, slugging and their sum "{0:F3}"); ST pitcher rows 15 (name, games, ERA
// "{0:F3}", innings "{0:F1}", wins, losses, holds, saves, strikeouts, runs, walks, hits, home runs,
// WHIP "{0:F3}", quality starts). Each family: row data, list, row and filler
// (SelectableListFiller); no screen of the client places them.
#include <array>
#include <string>

#include "foundation/Engine.h"
#include "ui/team/PlayerRecordRowData.h"

namespace ballpark {

class STBatterRecordData : public PlayerRecordRowData {};
class STBatterRecordList : public SelectableRowList<STBatterRecordData> {};
class STBatterRecordItem : public PlayerRecordItem<STBatterRecordItem, 15> {
public:
    static std::array<std::string, 15> Columns(const PlayerRecordData& r);
};
class STBatterRecordListFiller
    : public SelectableListFiller<STBatterRecordListFiller, STBatterRecordItem, STBatterRecordData> {};

class STPitcherRecordData : public PlayerRecordRowData {};
class STPitcherRecordList : public SelectableRowList<STPitcherRecordData> {};
class STPitcherRecordItem : public PlayerRecordItem<STPitcherRecordItem, 15> {
public:
    static std::array<std::string, 15> Columns(const PlayerRecordData& r);
};
class STPitcherRecordListFiller
    : public SelectableListFiller<STPitcherRecordListFiller, STPitcherRecordItem, STPitcherRecordData> {};

}  // namespace ballpark
