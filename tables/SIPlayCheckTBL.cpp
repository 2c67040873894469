/*
 * Loads attendance levels into a list and picks the row for an attendance count by first turning
 * the count into a block of five.
 */
#include "tables/SIPlayCheckTBL.h"

#include "tables/TBLRows.h"

namespace ballpark {

bool SIPlayCheckTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PlayCheckTBL);
    return true;
}

void SIPlayCheckTBL::Destroy() {}

void SIPlayCheckTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PlayCheckTBL); }

void SIPlayCheckTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_PlayCheckTBL); }

std::int32_t SIPlayCheckTBL::AttendanceBlock(std::int32_t attendanceCount) {
    std::int32_t block = attendanceCount / 5;  // toward zero
    // A multiple of five closes its block instead of opening the next: 10 / 5 is 2, lowered to 1,
    // while 11 / 5 stays 2.
    if (attendanceCount % 5 == 0) block -= 1;
    return block;
}

const SI_PLAY_CHECK_LEVEL* SIPlayCheckTBL::GetPlayCheckData(std::int32_t attendanceCount) const {
    if (m_PlayCheckTBL.empty()) return nullptr;
    const std::int32_t block = AttendanceBlock(attendanceCount);
    for (const SI_PLAY_CHECK_LEVEL& row : m_PlayCheckTBL) {
        if (row.m_LevelLimitCount >= block) return &row;
    }
    // Counts past the last limit stay on the last row: with limits 0 and 3, 25 gives block 4 and
    // ends here.
    return &m_PlayCheckTBL.back();
}

}  // namespace ballpark
