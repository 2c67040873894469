#pragma once
// LobbyUIOutlet: the UI manager as the game data managers reach it, above them in the UI framework:
// the main lobby's friend new mark, the current group, the league-system-open pop-up and the UI event
// queue. The registry hands out the client's (TINFO::LOBBY_UI_OUTLET(): the UI manager, none before
// it exists).
#include <cstdint>

#include "foundation/Engine.h"
#include "foundation/UI_EVENT.h"

namespace ballpark {

class LobbyUIOutlet {
public:
    virtual ~LobbyUIOutlet() = default;

    // Shows or hides the main lobby's new mark on its friend button.
    virtual void SetFriendNewMark(bool bShow) = 0;
    // Whether the current UI group has that TPUI_GROUP id.
    virtual bool IsCurrentUIGroup(int32_t eGroup) const = 0;
    // Opens the league-system-open pop-up as the current group, announcing the features of that
    // league grade.
    virtual void ShowLeagueSystemOpenInfo(uint8_t btTargetGrade) = 0;
    // A UI event queued for the next UI step.
    virtual void PushUIEvent(UI_EVENT eEvent, uint32_t param) = 0;
};

}  // namespace ballpark
