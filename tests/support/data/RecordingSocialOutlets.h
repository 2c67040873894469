#pragma once
// Record-only stand-ins for what the game data managers reach above them: the game server's friend
// requests and the lobby. Each call is logged as one line.
#include <cstdint>
#include <string>
#include <vector>

#include "data/FriendServerOutlet.h"
#include "data/LobbyUIOutlet.h"

namespace ballpark::test {

class RecordingFriendServer : public FriendServerOutlet {
public:
    bool REQ_FRIEND_NEW_STATUS() override { return Log("NEW_STATUS"); }
    bool REQ_FRIEND_GIVE_POINT() override { return Log("GIVE_POINT"); }
    bool REQ_FRIEND_SELECT_LIST(int32_t row) override { return Log("SELECT_LIST " + std::to_string(row)); }
    bool REQ_FRIEND_SELECT_RANK_LIST(int32_t row) override { return Log("SELECT_RANK_LIST " + std::to_string(row)); }
    bool REQ_FRIEND_BATTLE_RESPONSE(uint8_t response, int32_t target) override {
        return Log("BATTLE_RESPONSE " + std::to_string(response) + " " + std::to_string(target));
    }
    std::vector<std::string> calls;

private:
    bool Log(std::string line) {
        calls.push_back(std::move(line));
        return true;
    }
};

class RecordingLobby : public LobbyUIOutlet {
public:
    void SetFriendNewMark(bool bShow) override { calls.push_back(bShow ? "MARK on" : "MARK off"); }
    bool IsCurrentUIGroup(int32_t eGroup) const override { return eGroup == currentGroup; }
    void ShowLeagueSystemOpenInfo(uint8_t grade) override { calls.push_back("SYSTEM_OPEN " + std::to_string(grade)); }
    void PushUIEvent(UI_EVENT eEvent, uint32_t) override {
        calls.push_back("EVENT " + std::to_string(static_cast<int32_t>(eEvent)));
    }
    int32_t currentGroup = -1;
    std::vector<std::string> calls;
};

}  // namespace ballpark::test
