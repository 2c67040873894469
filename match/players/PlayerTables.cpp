#include "match/players/PlayerTables.h"

#include "foundation/R27_GLOBAL.h"
#include "tables/TBLManager.h"

namespace ballpark {

const SIThrowCatchTBL* PlayerTables::s_ThrowCatch = nullptr;
const SIRepositionTBL* PlayerTables::s_Reposition = nullptr;
const SIMotionIKTBL* PlayerTables::s_MotionIK = nullptr;

const SIThrowCatchTBL* PlayerTables::ThrowCatch() {
    if (s_ThrowCatch) return s_ThrowCatch;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIThrowCatchTBL>(TBL::eTBL_SITHROW_CATCH_TBL) : nullptr;
}

const SIRepositionTBL* PlayerTables::Reposition() {
    if (s_Reposition) return s_Reposition;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIRepositionTBL>(TBL::eTBL_SIREPOSITION_TBL) : nullptr;
}

const SIMotionIKTBL* PlayerTables::MotionIK() {
    if (s_MotionIK) return s_MotionIK;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIMotionIKTBL>(TBL::eTBL_MOTIONIK_TBL) : nullptr;
}

void PlayerTables::UseTables(const SIThrowCatchTBL* throwCatch, const SIRepositionTBL* reposition) {
    s_ThrowCatch = throwCatch;
    s_Reposition = reposition;
}

}  // namespace ballpark
