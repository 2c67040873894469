/*
 * Gives the match players their tables and loads a motion's IK weights. A table set in the current
 * client's state wins; while that pointer is null, the lookup goes to the registry anew at each
 * call, so nothing found there is kept.
 */
#include "match/players/PlayerTables.h"

#include "engine/context/EngineContext.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/PlayerIK.h"
#include "tables/TBLManager.h"

namespace ballpark {

PlayerTables::State& PlayerTables::S() { return EngineContext::Current().Get<State>(); }

const SIThrowCatchTBL* PlayerTables::ThrowCatch() {
    if (S().s_ThrowCatch) return S().s_ThrowCatch;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIThrowCatchTBL>(TBL::eTBL_SITHROW_CATCH_TBL) : nullptr;
}

const SIRepositionTBL* PlayerTables::Reposition() {
    if (S().s_Reposition) return S().s_Reposition;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIRepositionTBL>(TBL::eTBL_SIREPOSITION_TBL) : nullptr;
}

const SIMotionIKTBL* PlayerTables::MotionIK() {
    if (S().s_MotionIK) return S().s_MotionIK;
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIMotionIKTBL>(TBL::eTBL_MOTIONIK_TBL) : nullptr;
}

const SIMotionIKData* PlayerTables::SetMotionIKWeights(int32_t animID, PlayerIK* ik) {
    const SIMotionIKTBL* table = MotionIK();
    const SIMotionIKData* row = nullptr;
    // All checks come before the first write, so a failed lookup leaves the earlier weights whole.
    // The seven written are the configured ones; the IK's blended weights take them up when a
    // blend starts or ReSetAnimationWeight runs.
    if (!ik || !table || !table->FindData(animID, row) || !row) return nullptr;
    ik->m_fLookAtWeight = row->LookAtWeight;
    ik->m_fLookAtBodyWeight = row->LookAtBodyWeight;
    ik->m_fLAtHeadWeight = row->LAtHeadWeight;
    ik->m_fLookAtEyesWeight = row->LookAtEyesWeight;
    ik->m_fLookAtClampWeight = row->LookAtClampWeight;
    ik->m_fHandPositionWeight = row->HandPositionWeight;
    ik->m_fHandRotationWeight = row->HandRotationWeight;
    return row;
}

// The pointers are kept without ownership, so a table must outlive its use here.
void PlayerTables::UseTables(const SIThrowCatchTBL* throwCatch, const SIRepositionTBL* reposition) {
    S().s_ThrowCatch = throwCatch;
    S().s_Reposition = reposition;
}

}  // namespace ballpark
