/*
 * Fills a fixed grid of flags from text or binary and answers whether an aid is open at a grade.
 * The grid is indexed by aid first and grade second, and both loaders and the writer keep that
 * order. Queries go through one range-checked accessor for the aid and test the grade themselves.
 */
#include "tables/SIInGameUITBL.h"

#include <stdexcept>

#include "foundation/R27_GLOBAL.h"
#include "tables/TBLForms.h"
#include "tables/TBLManager.h"

namespace ballpark {

bool SIInGameUITBL::Initialize(const std::string& tblName) {
    TBLFixedRecords::ForEachText(tblName, kAidCount, [&](const TBLTextRow& row) {
        auto& flags = m_InGameUIData[static_cast<std::size_t>(row.Line() - 1)];
        for (std::size_t grade = 0; grade < flags.size(); ++grade) flags[grade] = row.Get<bool>(grade);
    });
    return true;
}

void SIInGameUITBL::Destroy() {}

void SIInGameUITBL::SaveDataBin(const std::string& tblName) {
    TBLBinary::Write(tblName, [&](TBLBinaryOut& out) {
        // Writes aid by aid, 11 flags each, with no index stored; LoadDataBin depends on this
        // order.
        for (const auto& flags : m_InGameUIData) {
            for (bool flag : flags) out(flag);
        }
    });
}

void SIInGameUITBL::LoadDataBin(const std::string& tblName) {
    // Binary rows carry no aid number, so this counter supplies it.
    std::size_t aid = 0;
    TBLFixedRecords::ForEachBinary(tblName, kAidCount, [&](TBLBinaryIn& in) {
        for (bool& flag : m_InGameUIData[aid]) flag = in.Read<bool>();
        ++aid;
    });
}

const std::array<bool, SIInGameUITBL::kGradeCount>& SIInGameUITBL::Aid(INGAME_UI_DEFINE eUIDeine) const {
    const int aid = static_cast<int>(eUIDeine);
    if (aid < 0 || aid >= kAidCount) {
        throw std::out_of_range("SIInGameUITBL: no in-game aid " + std::to_string(aid));
    }
    return m_InGameUIData[static_cast<std::size_t>(aid)];
}

bool SIInGameUITBL::GetTBLData(INGAME_UI_DEFINE eUIDeine, std::int32_t matchGrade) const {
    // Tested before the aid is looked up, so grade 11 gives true without the aid being checked.
    if (matchGrade > kGradeCount - 1) return true;
    const auto& flags = Aid(eUIDeine);
    if (matchGrade < 0) throw std::out_of_range("SIInGameUITBL: no grade " + std::to_string(matchGrade));
    return flags[static_cast<std::size_t>(matchGrade)];
}

bool SIInGameUITBL::DiffData(INGAME_UI_DEFINE eUIDeine, std::int32_t matchGrade1, std::int32_t matchGrade2) const {
    // A negative grade wins over one above the grid: grades -1 and 12 give false.
    if (matchGrade1 < 0 || matchGrade2 < 0) return false;
    if (matchGrade1 > kGradeCount - 1 || matchGrade2 > kGradeCount - 1) return true;
    const auto& flags = Aid(eUIDeine);
    return flags[static_cast<std::size_t>(matchGrade1)] != flags[static_cast<std::size_t>(matchGrade2)];
}

bool SIInGameUITBL::UIDefine(INGAME_UI_DEFINE eUIDeine, std::int32_t matchGrade) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    // A missing manager or table counts as closed, even for grades above 10.
    const SIInGameUITBL* ui = tables ? tables->GetTable<SIInGameUITBL>(TBL::eTBL_SIINGAME_UI_TBL) : nullptr;
    return ui && ui->GetTBLData(eUIDeine, matchGrade);
}

}  // namespace ballpark
