/*
 * Decides which gated features are open at a league grade and when the lobby announces a change.
 * Flags come from the in-game UI table; m_bOpen holds the last evaluation, while m_SavebOpen holds
 * what was last announced and is the side a new top grade is compared with. The saved row has to
 * be loaded before the grade is checked, because both the login check and the promotion check
 * compare the account's grade with m_btMaxLegueLevel. Table and database access go through helpers
 * that return null when either is unavailable, so the in-memory state still advances without them.
 */
#include "data/LeagueInfoManager.h"

#include <stdexcept>
#include <string>

#include "data/LobbyUIOutlet.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIInGameUITBL.h"
#include "tables/TBLManager.h"

namespace ballpark {
namespace {

const SIInGameUITBL* Table() {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIInGameUITBL>(TBL::eTBL_SIINGAME_UI_TBL) : nullptr;
}

// A manager that exists but has no open database is treated like a missing one, so callers need a
// single null test before writing.
DBManager* OpenDB() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    return db && db->IsOpen() ? db : nullptr;
}

}  // namespace

// The cast to a signed integer lets one range test reject negative enum values as well as those at
// or past kFeatures, before the value indexes either flag array.
std::size_t LeagueInfoManager::Slot(INGAME_UI_DEFINE feature) {
    const auto index = static_cast<std::int32_t>(feature);
    if (index < 0 || index >= kFeatures)
        throw std::out_of_range("LeagueInfoManager: feature " + std::to_string(index) + " outside 0 to " +
                                std::to_string(kFeatures - 1));
    return static_cast<std::size_t>(index);
}

bool LeagueInfoManager::TableFlag(INGAME_UI_DEFINE feature, std::int32_t grade) {
    // This test precedes the table lookup, so grade 11 is open even while the table is null;
    // grades 0 to 10 are closed until it can be read.
    if (grade > kTopGrade) return true;
    const SIInGameUITBL* table = Table();
    return table && grade >= 0 && table->GetTBLData(feature, grade);
}

bool LeagueInfoManager::TableDiff(INGAME_UI_DEFINE feature, std::int32_t grade1, std::int32_t grade2) {
    if (grade1 < 0 || grade2 < 0) return false;
    // Grades above the top are not looked up and count as a difference, even when both are above
    // it.
    if (grade1 > kTopGrade || grade2 > kTopGrade) return true;
    const SIInGameUITBL* table = Table();
    return table && table->DiffData(feature, grade1, grade2);
}

void LeagueInfoManager::Clear() {
    m_bOpen.fill(false);
    m_SavebOpen.fill(false);
}

bool LeagueInfoManager::IsAnySystemOpen(std::int32_t grade) {
    bool any = false;
    for (INGAME_UI_DEFINE feature : kGatedFeatures) {
        m_bOpen[Slot(feature)] = TableFlag(feature, grade);
        // The flag is stored before the OR, and the loop does not stop at the first open feature,
        // so the remaining slots never keep flags of an earlier grade.
        any = any || m_bOpen[Slot(feature)];
    }
    return any;
}

std::int32_t LeagueInfoManager::GetValue(INGAME_UI_DEFINE feature) const { return m_bOpen[Slot(feature)] ? 1 : 0; }

void LeagueInfoManager::SetSaveValue(INGAME_UI_DEFINE feature, std::int32_t value) {
    m_SavebOpen[Slot(feature)] = value == 1;
}

bool LeagueInfoManager::GetSaveValue(INGAME_UI_DEFINE feature) const { return m_SavebOpen[Slot(feature)]; }

void LeagueInfoManager::LoadLocalSaveData(const std::array<std::int32_t, 20>& saveData) {
    if (!m_bFirstLoad) return;
    // Cleared before the row is read, so a later snapshot cannot overwrite announced flags that
    // changed during the run.
    m_bFirstLoad = false;
    const std::int32_t top = saveData[static_cast<std::size_t>(LOCAL_SAVE_DATA_TYPE::E_LEAGUE_INFO_LEVEL)];
    // A grade outside the league's ten is no grade the user reached.
    m_btMaxLegueLevel = top >= 0 && top <= kTopGrade ? static_cast<uint8_t>(top) : 0;
    std::size_t slot = static_cast<std::size_t>(LOCAL_SAVE_DATA_TYPE::E_BUNT_SYSTEM_OPEN);
    // The slot counter advances in step with kGatedFeatures, so the order of that array is part of
    // the saved format: reordering it would assign stored flags to other features.
    for (INGAME_UI_DEFINE feature : kGatedFeatures) SetSaveValue(feature, saveData[slot++]);
    Login_CheckTeamLevel();
}

// Unlike the promotion check, this also lowers the stored grade: a loaded 7 with an account grade
// of 5 becomes 5. The announced flags stay as they were.
void LeagueInfoManager::Login_CheckTeamLevel() {
    const std::uint8_t grade = TINFO::BuildMatchGrade();
    if (grade == m_btMaxLegueLevel) return;
    m_btMaxLegueLevel = grade;
    if (DBManager* db = OpenDB()) db->UpdateLocalSaveForLeagueInfo_For_TeamLevel(m_btMaxLegueLevel);
}

void LeagueInfoManager::SaveLeagueInfo(const std::array<bool, 5>& flags) const {
    DBManager* db = OpenDB();
    if (!db) return;
    DBManager::LeagueFeatureValues values{};
    for (std::size_t i = 0; i < flags.size(); ++i) values[i] = flags[i] ? 1 : 0;
    db->UpdateLocalSaveForLeagueInfo(m_btMaxLegueLevel, values);
}

void LeagueInfoManager::CheckSystemPopup_For_LeageUPDown() {
    const std::uint8_t grade = TINFO::BuildMatchGrade();
    // An equal or lower grade leaves the stored maximum alone. With a maximum of 6 and a grade of
    // 4, the follow-up check still works on 6.
    if (m_btMaxLegueLevel >= grade) {
        CheckSystemPopup_For_LeageUPDownPer();
        return;
    }
    m_btMaxLegueLevel = grade;
    std::array<bool, 5> flags{};
    bool agree = true;
    for (std::size_t i = 0; i < kGatedFeatures.size(); ++i) {
        flags[i] = TableFlag(kGatedFeatures[i], m_btMaxLegueLevel);
        // One differing feature is enough to clear agree. If bunt alone was announced and the new
        // grade opens bunt and base stealing, the second comparison fails and the lobby is told.
        agree = agree && flags[i] == m_SavebOpen[Slot(kGatedFeatures[i])];
    }
    // The slots take the new top grade's flags, whatever grade the lobby evaluated last.
    SaveLeagueInfo(flags);
    // The save comes before this return because the top grade has changed even when no flag has.
    if (agree) return;
    for (std::size_t i = 0; i < kGatedFeatures.size(); ++i) {
        m_SavebOpen[Slot(kGatedFeatures[i])] = flags[i];
        m_bOpen[Slot(kGatedFeatures[i])] = flags[i];
    }
    if (LobbyUIOutlet* lobby = TINFO::LOBBY_UI_OUTLET()) lobby->ShowLeagueSystemOpenInfo(m_btMaxLegueLevel);
}

void LeagueInfoManager::CheckSystemPopup_For_LeageUPDownPer() {
    // Below grade 2 there is no lower league grade to compare with; grade 2 is compared with grade
    // 1.
    if (m_btMaxLegueLevel < 2) return;
    for (INGAME_UI_DEFINE feature : kGatedFeatures) {
        if (!TableDiff(feature, m_btMaxLegueLevel, m_btMaxLegueLevel - 1)) continue;
        if (LobbyUIOutlet* lobby = TINFO::LOBBY_UI_OUTLET()) lobby->ShowLeagueSystemOpenInfo(m_btMaxLegueLevel);
        // One popup covers the grade, so the search ends at the first feature that differs.
        return;
    }
}

}  // namespace ballpark
