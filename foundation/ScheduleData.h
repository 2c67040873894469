#pragma once
// One schedule row (a row type of the match object cache) and the list a team screen reads.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/TBAECacheObject.h"

namespace ballpark {

class MATCH_INFO;

class ScheduleData : public TBAECacheObject {
public:
    ScheduleData() = default;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3(); }
    GameObject* GetBaseObject() override { return nullptr; }

    // Numbers to 0, texts empty, the three match slots emptied.
    void Initialize();
    // Puts the match (borrowed) into the first empty slot; false when all three are taken.
    bool AddMatchInfo(const MATCH_INFO* matchInfo);

    uint32_t m_TeamDBKey = 0;
    uint32_t m_TeamUID = 0;
    uint8_t m_LogoNo = 0;
    std::string m_TeamName;
    std::string m_AwayHome;
    std::array<const MATCH_INFO*, 3> m_MatchInfo{};
};

class ScheduleDataList {
public:
    int COUNT() const { return static_cast<int>(m_PlayList.size()); }
    // The row at that position; std::out_of_range outside the list.
    ScheduleData* GetData(int Index) const;
    void Initialize() { m_PlayList.clear(); }
    void AddData(ScheduleData* sData) { m_PlayList.push_back(sData); }

    std::vector<ScheduleData*> m_PlayList;
};

}  // namespace ballpark
