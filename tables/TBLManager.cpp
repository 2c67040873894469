#include "tables/TBLManager.h"

namespace ballpark {

bool TBLManager::Initilaize(bool) { return true; }

}  // namespace ballpark
