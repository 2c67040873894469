#pragma once
// One saved play situation (a row of the match object cache), and the list a scrolling list reads.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

namespace ballpark {

class TBDGameInfo;
class TBAEPlayInfoSave;

class SAVE_PLAY_DATA : public TBAECacheObject {
public:
    SAVE_PLAY_DATA() = default;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // The seven numbers to 0 and the four names to empty text.
    void Initialize();
    // Fills the situation from a replay snapshot: counts, and the names of the batter and of the
    // runners on base (card ids above 0) from the attacking team's cards. A name whose card is not
    // found stays as it was.
    void UpdateData(int32_t uid, const TBDGameInfo& gInfo, const TBAEPlayInfoSave& saveInfo);

    int32_t m_UID = 0;
    int32_t m_Result = 0;
    int32_t m_Value = 0;
    int32_t m_Inning = 0;
    int32_t m_Out = 0;
    int32_t m_Strike = 0;
    int32_t m_Ball = 0;
    std::string m_BatterName;
    std::string m_Runner1B_Name;
    std::string m_Runner2B_Name;
    std::string m_Runner3B_Name;
};

// Rows borrowed from the match object cache.
class SAVE_PLAYDATA_LIST {
public:
    int COUNT() const { return static_cast<int>(m_PlayList.size()); }
    // The row at that position; std::out_of_range outside the list.
    SAVE_PLAY_DATA* GetData(int Index) const;
    void Initialize() { m_PlayList.clear(); }
    void AddData(SAVE_PLAY_DATA* sData) { m_PlayList.push_back(sData); }

    std::vector<SAVE_PLAY_DATA*> m_PlayList;
};

}  // namespace ballpark
