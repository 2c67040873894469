#pragma once
// SIQRB9PickOffAITBL: when the computer opponent's pitcher throws to a base to pick off a runner
// (table 91, eTBL_SIQRB9_PICKOFF_AI_TBL), by outs and base situation: key (outs + 1) x 1000 + the
// RUNNER_EXIST_TYPE value.
//
// Row (56 binary bytes): m_UID (int32), m_OutCount, the three runner flags (byte), then the chances
// of a throw to first, second and third base at no balls and no strikes, and at any other count
// with a lead of 1, 2 and 3 (float32).
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/RUNNER_EXIST_TYPE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIQRB9PickOffAIData {
public:
    std::int32_t m_UID = 0;
    std::uint8_t m_OutCount = 0;
    std::uint8_t m_Runner1B = 0, m_Runner2B = 0, m_Runner3B = 0;
    float m_F_PO_1B = 0, m_F_PO_2B = 0, m_F_PO_3B = 0;
    float m_L1_PO_1B = 0, m_L1_PO_2B = 0, m_L1_PO_3B = 0;
    float m_L2_PO_1B = 0, m_L2_PO_2B = 0, m_L2_PO_3B = 0;
    float m_L3_PO_1B = 0, m_L3_PO_2B = 0, m_L3_PO_3B = 0;

    // Empty for a sound row; else the fault (a chance that is not a finite number).
    std::string CheckRow() const;

    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_OutCount)(m_Runner1B)(m_Runner2B)(m_Runner3B);
        io(m_F_PO_1B)(m_F_PO_2B)(m_F_PO_3B)(m_L1_PO_1B)(m_L1_PO_2B)(m_L1_PO_3B);
        io(m_L2_PO_1B)(m_L2_PO_2B)(m_L2_PO_3B)(m_L3_PO_1B)(m_L3_PO_2B)(m_L3_PO_3B);
    }
};

class SIQRB9PickOffAITBL : public TBLObject {
public:
    static constexpr std::size_t ciMaxLeagueLevel = 11;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The key of a situation: (outs + 1) x 1000 + the runner situation.
    static std::int32_t MakeKey(std::uint8_t outCount, std::int32_t runnerExist) {
        return (static_cast<std::int32_t>(outCount) + 1) * 1000 + runnerExist;
    }
    // The row of outs and a runner situation; nullptr when outs is above 2 or there is no such row.
    const SIQRB9PickOffAIData* GetData(std::uint8_t outCount, RUNNER_EXIST_TYPE runnerExist) const;

    OrderedMap<std::int32_t, SIQRB9PickOffAIData> m_DataList;
};

}  // namespace ballpark
