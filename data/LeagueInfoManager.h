#pragma once
// LeagueInfoManager: which in-game features (bunt, defence shift, base stealing, lead-off, pick-off:
// features 3 to 7 of INGAME_UI_DEFINE) are open at the user's league grade, the highest grade
// reached, and what was last announced. Created and cleared on first read of TINFO::league_info().
//
// The highest grade and the announced flags are mirrored in the local save row (slot 4 and slots 5
// to 9) of the open per-user database. The feature flags of a grade come from the in-game UI table
// (every grade above 10 counts as open); before the tables are loaded only those grades are.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "tables/INGAME_UI_DEFINE.h"

namespace ballpark {

class LeagueInfoManager {
public:
    static constexpr int kFeatures = static_cast<int>(INGAME_UI_DEFINE::eIUD_MAX);
    // The league-gated features, in slot order.
    static constexpr std::array<INGAME_UI_DEFINE, 5> kGatedFeatures = {
        INGAME_UI_DEFINE::eIUD_BUNT, INGAME_UI_DEFINE::eIUD_DEENSE_SHIFT, INGAME_UI_DEFINE::eIUD_STEAL_BASE,
        INGAME_UI_DEFINE::eIUD_LEAD, INGAME_UI_DEFINE::eIUD_PICKOFF};
    static constexpr std::uint8_t kTopGrade = 10;

    LeagueInfoManager() = default;
    virtual ~LeagueInfoManager() = default;

    // Sets every open flag, evaluated and announced, to false.
    void Clear();
    // Evaluates the gated features at that grade into the open flags; true when any is open.
    bool IsAnySystemOpen(std::int32_t grade);
    bool IsAnySystemOpenCell(std::int32_t grade) { return IsAnySystemOpen(grade); }
    // The open flag of a feature as 1 or 0; std::out_of_range outside 0 to 7.
    std::int32_t GetValue(INGAME_UI_DEFINE feature) const;
    // The announced flag of a feature = (value is 1); std::out_of_range outside 0 to 7.
    void SetSaveValue(INGAME_UI_DEFINE feature, std::int32_t value);
    bool GetSaveValue(INGAME_UI_DEFINE feature) const;
    // The highest league grade reached.
    uint8_t MaxLegueLevel() const { return m_btMaxLegueLevel; }
    void MaxLegueLevel(uint8_t value) { m_btMaxLegueLevel = value; }
    // No local save row of this run has been taken yet.
    bool IsFirstLoad() const { return m_bFirstLoad; }

    // The local save row of the first login snapshot of the run: the top grade from slot 4 (0 when
    // above 10) and the announced flags from slots 5 to 9, then Login_CheckTeamLevel. Later calls
    // change nothing.
    void LoadLocalSaveData(const std::array<std::int32_t, 20>& saveData);
    // Stores the account's league grade as the top grade (slot 4) when it differs.
    void Login_CheckTeamLevel();
    // After a league promotion or relegation: announces features opened at a new top grade.
    void CheckSystemPopup_For_LeageUPDown();
    // The part of it for no new top grade: announces the features the top grade opened.
    void CheckSystemPopup_For_LeageUPDownPer();

private:
    static std::size_t Slot(INGAME_UI_DEFINE feature);
    // The in-game UI table's flag of a feature at a grade.
    static bool TableFlag(INGAME_UI_DEFINE feature, std::int32_t grade);
    static bool TableDiff(INGAME_UI_DEFINE feature, std::int32_t grade1, std::int32_t grade2);
    // Writes the top grade and the given flags of features 3 to 7 to slots 4 to 9.
    void SaveLeagueInfo(const std::array<bool, 5>& flags) const;

    std::array<bool, kFeatures> m_bOpen{};
    std::array<bool, kFeatures> m_SavebOpen{};
    uint8_t m_btMaxLegueLevel = 0;
    bool m_bFirstLoad = true;
};

}  // namespace ballpark
