#pragma once
// The match framework's outlet for tests: it records every call, in order, as one line of text
// ("SetGameCameraActive 1", "AddRecord 500/7 kind 1 x1", ...) and does nothing else. A test sets it
// on the registry (TINFO::MATCH_OUTLET) and reads `calls`.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "match/framework/MatchOutlet.h"

namespace ballpark::test {

class RecordingMatchOutlet : public MatchOutlet {
public:
    void SetGameCameraActive(bool bActive) override { Add("SetGameCameraActive " + std::to_string(bActive)); }
    void ClearVSTeamInfo() override { Add("ClearVSTeamInfo"); }
    void DestroyGround() override { Add("DestroyGround"); }
    void ClearCrowd() override { Add("ClearCrowd"); }
    void DestroyScoreBoard() override { Add("DestroyScoreBoard"); }
    void ApplyOriginalScale() override { Add("ApplyOriginalScale"); }
    void ShowNotice(const std::string& text) override { Add("ShowNotice " + text); }
    void REQ_BSERVER_MATCH_ERROR(uint8_t errorType) override {
        Add("REQ_BSERVER_MATCH_ERROR " + std::to_string(errorType));
    }
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override {
        Add("AddRecord " + Card(card) + " kind " + std::to_string(kind) + " x" + std::to_string(count));
    }
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) override {
        Add("AddAchievement " + std::to_string(card.TEAM_DBKEY()) + " kind " + std::to_string(kind) + " x" +
            std::to_string(count));
    }
    void UpdateElectricScoreBoard(const TBAEPlayInfo& /*play*/, int32_t flag) override {
        Add("UpdateElectricScoreBoard " + std::to_string(flag));
    }

    std::vector<std::string> calls;

private:
    static std::string Card(const PlayerCard& card) {
        return std::to_string(card.TEAM_DBKEY()) + "/" + std::to_string(card.UNIQUE_ID());
    }
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace ballpark::test
