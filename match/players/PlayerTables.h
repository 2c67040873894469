#pragma once
// The data tables the match players read at each use: the throw-and-catch hand points, the
// reposition offsets and the IK set-up of the motions, from the registry R27_GLOBAL::TBL_MANAGER(). A harness can put
// tables of its own in their place.
#include "foundation/Engine.h"
#include "tables/SIMotionIKTBL.h"
#include "tables/SIRepositionTBL.h"
#include "tables/SIThrowCatchTBL.h"

namespace ballpark {

class PlayerIK;

class PlayerTables {
public:
    // The table, or none without a registry or a loaded table.
    static const SIThrowCatchTBL* ThrowCatch();
    static const SIRepositionTBL* Reposition();
    static const SIMotionIKTBL* MotionIK();
    // The motion's row of the motion IK table, its seven weights copied into the IK; none (and the
    // IK unchanged) without an IK, the table or a row.
    static const SIMotionIKData* SetMotionIKWeights(int32_t animID, PlayerIK* ik);

    // Tables used in place of the registry's; none goes back to the registry.
    static void UseTables(const SIThrowCatchTBL* throwCatch, const SIRepositionTBL* reposition);
    static void UseMotionIKTable(const SIMotionIKTBL* motionIK) { S().s_MotionIK = motionIK; }

private:
    // The state of the current client (a slot of its context).
    struct State {
        const SIThrowCatchTBL* s_ThrowCatch = nullptr;
        const SIRepositionTBL* s_Reposition = nullptr;
        const SIMotionIKTBL* s_MotionIK = nullptr;
    };
    static State& S();
};

}  // namespace ballpark
