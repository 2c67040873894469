#include "foundation/DBManager.h"

namespace ballpark {

void DBManager::Initialize() { ++m_nInitializeCount; }

}  // namespace ballpark
