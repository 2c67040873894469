#pragma once
// SICommentaryTBL: the file names of the play-by-play commentary clips, in order (table 62,
// eTBL_SICOMMENTARY_TBL); the sound cache loads clip i as the i-th name.
// Text row: an int32 (checked, not kept), the clip's file name. Binary row: the file name alone.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SICommentaryTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    // Clears the list.
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The name at index, or the empty string outside the list.
    std::string GetFileName(std::int32_t index) const;
    std::int32_t GetCommentaryCount() const { return static_cast<std::int32_t>(m_CommentaryList.size()); }

    std::vector<std::string> m_CommentaryList;
};

}  // namespace ballpark
