/*
 * Releases a dying client's registries while its own context is still current.
 */
#include "foundation/ClientContext.h"

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"

namespace ballpark {

ClientContext::~ClientContext() {
    Scope scope(*this);
    TINFO::Release();
    R27_GLOBAL::Release();
}

}  // namespace ballpark
