#pragma once
// SIMotionIKTBL: the inverse-kinematics settings of each motion, by motion id (table 40,
// eTBL_MOTIONIK_TBL): the seven look and hand weights the body copies, what it does with them
// (IKACTION_TYPE), and the hand path and timing of a running catch.
//
// Row: PlayerMotion (int32), AnimName (text form only), eIKActionType (int32), the seven weights,
// the two catch rates, start and end delta (x, y, z), play and stop apply times (float32); binary
// rows are 76 bytes.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"
#include "tables/IKACTION_TYPE.h"
#include "tables/TBLObject.h"

namespace ballpark {

class SIMotionIKData {
public:
    std::int32_t PlayerMotion = 0;
    std::string AnimName;
    IKACTION_TYPE eIKActionType = IKACTION_TYPE::eIKAT_LOOK;
    float LookAtWeight = 0;
    float LookAtBodyWeight = 0;
    float LAtHeadWeight = 0;
    float LookAtEyesWeight = 0;
    float LookAtClampWeight = 0;
    float HandPositionWeight = 0;
    float HandRotationWeight = 0;
    float IKCATCHRateTime1 = 0;
    float IKCATCHRateTime2 = 0;
    Vector3 v3StartDelta;
    Vector3 v3EndDelta;
    float PlayMotionApplyTime = 0;
    float StopMotionApplyTime = 0;

    template <class IO>
    void Serialize(IO& io) {
        io(PlayerMotion).TextOnly(AnimName)(eIKActionType);
        io(LookAtWeight)(LookAtBodyWeight)(LAtHeadWeight)(LookAtEyesWeight)(LookAtClampWeight);
        io(HandPositionWeight)(HandRotationWeight)(IKCATCHRateTime1)(IKCATCHRateTime2);
        io(v3StartDelta)(v3EndDelta)(PlayMotionApplyTime)(StopMotionApplyTime);
    }
};

class SIMotionIKTBL : public TBLObject {
public:
    bool Initialize(const std::string& tblName) override;
    void Destroy() override;
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    bool FindData(std::int32_t playerMotion, const SIMotionIKData*& data) const;

    OrderedMap<std::int32_t, SIMotionIKData> m_IKData_TBL;
};

}  // namespace ballpark
