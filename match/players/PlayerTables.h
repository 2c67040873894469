#pragma once
// The data tables the match players read at each use: the throw-and-catch hand points and the
// reposition offsets of the motions, from the registry R27_GLOBAL::TBL_MANAGER(). A harness can put
// tables of its own in their place.
#include "foundation/Engine.h"
#include "tables/SIRepositionTBL.h"
#include "tables/SIThrowCatchTBL.h"

namespace ballpark {

class PlayerTables {
public:
    // The table, or none without a registry or a loaded table.
    static const SIThrowCatchTBL* ThrowCatch();
    static const SIRepositionTBL* Reposition();

    // Tables used in place of the registry's; none goes back to the registry.
    static void UseTables(const SIThrowCatchTBL* throwCatch, const SIRepositionTBL* reposition);

private:
    static const SIThrowCatchTBL* s_ThrowCatch;
    static const SIRepositionTBL* s_Reposition;
};

}  // namespace ballpark
