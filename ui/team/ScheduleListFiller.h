#pragma once
// ScheduleListFiller: a list of schedule entries (ScheduleData), one row (ScheduleDataItem) per
// listed team: its emblem, its name and the results of its three matches seen from the user's
// team, "{away} : {home} 승리" (won), "... 패배" (lost), "... 비김" (drawn) or "진행중" (not ended);
// an empty match slot shows no result. A click selects the row (SelectableListFiller); no screen of
// the client places the list.
#include <array>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/ScheduleData.h"
#include "ui/team/SelectableListFiller.h"

namespace ballpark {

class MATCH_INFO;

class ScheduleDataItem : public SelectableListItem<ScheduleDataItem> {
public:
    Ref<engine::RawImage> m_Logo;
    Ref<engine::Text> m_TeamName;
    Ref<engine::Text> m_AwayHome;  // never written
    Ref<engine::Text> m_Result1;
    Ref<engine::Text> m_Result2;
    Ref<engine::Text> m_Result3;

    void Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> callBack, const ScheduleData& entry);
    // A match's result text for the team key; empty for no match, none (the text kept) for a
    // result outside -1..2.
    static std::optional<std::string> ResultText(const MATCH_INFO* match, uint32_t teamKey);
};

class ScheduleListFiller : public SelectableListFiller<ScheduleListFiller, ScheduleDataItem, ScheduleData> {};

}  // namespace ballpark
