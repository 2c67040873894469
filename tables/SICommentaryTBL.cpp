/*
 * Keeps clip file names in a plain list where the position is the only key. Initialize appends
 * without clearing, so loading text again without Destroy puts the new names after the old ones.
 */
#include "tables/SICommentaryTBL.h"

#include "tables/TBLBinary.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {

bool SICommentaryTBL::Initialize(const std::string& tblName) {
    TBLText::ForEachRow(tblName, [&](const TBLTextRow& row) {
        TBLTextIn in(row);
        std::string name;
        // The leading number is parsed for its type only; the row's place in the file decides the
        // index.
        in.Check(std::int32_t{})(name);
        m_CommentaryList.push_back(std::move(name));
    });
    return true;
}

void SICommentaryTBL::Destroy() { m_CommentaryList.clear(); }

void SICommentaryTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_CommentaryList); }

void SICommentaryTBL::LoadDataBin(const std::string& tblName) { TBLRows::LoadBinary(tblName, m_CommentaryList); }

std::string SICommentaryTBL::GetFileName(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_CommentaryList.size()) return std::string();
    return m_CommentaryList[static_cast<std::size_t>(index)];
}

}  // namespace ballpark
