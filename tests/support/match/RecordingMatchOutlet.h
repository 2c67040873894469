/*
 * Turns each outlet call into a string inside its override and hands it to the private Add, which
 * appends it to one shared vector, so the order of the lines is the order of the calls. Arguments
 * that are objects or plays are left out of the text or reduced to their keys, so a test compares
 * plain strings. The umpire manager pair also does real work: one call allocates a manager and the
 * other deletes it.
 */
#pragma once
// The match framework's outlet for tests: it records every call, in order, as one line of text
// ("SetGameCameraActive 1", "AddRecord 500/7 kind 1 x1", ...) and does nothing else. A test sets it
// on the registry (TINFO::MATCH_OUTLET) and reads `calls`.
#include <cstdint>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "match/framework/MatchOutlet.h"
#include "presentation/UmpireManager.h"

namespace ballpark::test {

class RecordingMatchOutlet : public MatchOutlet {
public:
    // The bool is promoted to int, so the line ends in 1 or 0, not true or false.
    void SetGameCameraActive(bool bActive) override { Add("SetGameCameraActive " + std::to_string(bActive)); }
    void ClearVSTeamInfo() override { Add("ClearVSTeamInfo"); }
    void DestroyGround() override { Add("DestroyGround"); }
    void ClearCrowd() override { Add("ClearCrowd"); }
    void DestroyScoreBoard() override { Add("DestroyScoreBoard"); }
    void ApplyOriginalScale() override { Add("ApplyOriginalScale"); }
    void ActiveGameCamera(E_CAMERA_TYPE eCType, CAMERA_ACTION eCAction, float fActionTime,
                          int32_t cameraIndex) override {
        Add("ActiveGameCamera " + Enum<E_CAMERA_TYPE>::ToString(eCType) + " " + Enum<CAMERA_ACTION>::ToString(eCAction) +
            " " + Number(fActionTime) + " " + std::to_string(cameraIndex));
    }
    void ClearCameraType() override { Add("ClearCameraType"); }
    void InitializeStadium(uint32_t groundNo) override { Add("InitializeStadium " + std::to_string(groundNo)); }
    UmpireManager* CreateUmpireManager() override {
        Add("CreateUmpireManager");
        // Ownership passes out as a raw pointer; it must come back through DestroyUmpireManager or
        // it leaks.
        return new UmpireManager();
    }
    void DestroyUmpireManager(UmpireManager* umpires) override {
        Add("DestroyUmpireManager");
        // Deleting null is harmless, so a null manager still leaves its line in the log.
        delete umpires;
    }
    void ActiveUmpireRun(TBAETeam* /*tDefenseTeam*/) override { Add("ActiveUmpireRun"); }
    void ShowPopup(const std::string& text, POPUP_CASE ePopupCase) override {
        Add("ShowPopup " + Enum<POPUP_CASE>::ToString(ePopupCase) + " " + text);
    }
    void PushUIEvent(UI_EVENT eEvent, uint32_t param) override {
        Add("PushUIEvent " + Enum<UI_EVENT>::ToString(eEvent) + " " + std::to_string(param));
    }
    void OnUIPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) override {
        Add("OnUIPlayEvent " + std::to_string(ePlayEvent));
    }
    void ShowNotice(const std::string& text) override { Add("ShowNotice " + text); }
    void REQ_BSERVER_MATCH_ERROR(uint8_t errorType) override {
        // std::to_string promotes the byte to int, so 5 is written as the digit 5, not as a
        // character code.
        Add("REQ_BSERVER_MATCH_ERROR " + std::to_string(errorType));
    }
    void AddRecord(const PlayerCard& card, uint8_t kind, int32_t count) override {
        Add("AddRecord " + Card(card) + " kind " + std::to_string(kind) + " x" + std::to_string(count));
    }
    void AddAchievement(const PlayerCard& card, uint8_t kind, int32_t count) override {
        // Only the team key identifies the card here, unlike AddRecord, which adds the unique id.
        Add("AddAchievement " + std::to_string(card.TEAM_DBKEY()) + " kind " + std::to_string(kind) + " x" +
            std::to_string(count));
    }
    void UpdateElectricScoreBoard(const TBAEPlayInfo& /*play*/, int32_t flag) override {
        Add("UpdateElectricScoreBoard " + std::to_string(flag));
    }

    std::vector<std::string> calls;

    // The lines that begin with a prefix, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> lines;
        // A plain text match: "AddRecord 500/7" also finds "AddRecord 500/70", and an empty prefix
        // returns every line.
        for (const std::string& line : calls)
            if (line.compare(0, prefix.size(), prefix) == 0) lines.push_back(line);
        return lines;
    }

private:
    static std::string Number(float value) {
        // Six decimals come first: 0.5 gives "0.500000", then "0.5"; 10 gives "10.000000", then
        // "10.", then "10". The point stops the loop, so zeros of the whole part stay.
        std::string text = std::to_string(value);
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
        return text;
    }
    static std::string Card(const PlayerCard& card) {
        return std::to_string(card.TEAM_DBKEY()) + "/" + std::to_string(card.UNIQUE_ID());
    }
    void Add(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace ballpark::test
