#pragma once
// The application root as the network client sees it, record-only: a pause flag, the version, the
// match watchdog's state (armed with its text, cleared, its battle state), and counts of the match,
// time-scale, sound and real-time-manager calls. The battle status, game type and match uid are what
// the test sets.
#include <cstdint>
#include <string>
#include <vector>

#include "net/NetworkHost.h"

namespace ballpark::test {

class FakeNetworkHost : public NetworkHost {
public:
    bool Pause() const override { return paused; }
    std::string ClientVersion() const override { return version; }
    void ReStartStart() override { ++restarts; }
    void MatchCheckClear() override {
        watchArmed = false;
        ++watchClears;
    }
    void MatchCheckWait(const std::string& text) override {
        watchArmed = true;
        watchTexts.push_back(text);
    }
    void MatchCheckBattleState(bool value) override { battleState = value; }
    void DestoryCurrMatch() override { ++matchDestroys; }
    void ApplyNormalTimeScale() override { ++normalTimeScale; }
    void StopAllSound() override { ++soundStops; }
    uint32_t GetMatchUID() const override { return matchUID; }
    E_BATTLE_STATUS BattleStatus() const override { return battleStatus; }
    E_REQUEST_GAME_TYPE RequestGameType() const override { return gameType; }
    void ClearRTPlay() override { ++rtplayClears; }
    void RestoreLeagueLevel() override { ++leagueRestores; }

    bool paused = false;
    std::string version = "1.2.3";
    int restarts = 0;
    bool watchArmed = false;
    int watchClears = 0;
    std::vector<std::string> watchTexts;
    bool battleState = true;
    int matchDestroys = 0;
    int normalTimeScale = 0;
    int soundStops = 0;
    uint32_t matchUID = 0;
    E_BATTLE_STATUS battleStatus = E_BATTLE_STATUS::eBS_NOT_EXIST;
    E_REQUEST_GAME_TYPE gameType = E_REQUEST_GAME_TYPE::eRGT_NONE;
    int rtplayClears = 0;
    int leagueRestores = 0;
};

}  // namespace ballpark::test
