/*
 * Builds a fresh TBLManager for each load, logs the elapsed seconds, and saves from the manager
 * that the last load left behind.
 */
#include "tables/TBLLoad.h"

#include <string>

#include "engine/time/Time.h"
#include "foundation/Debug.h"

namespace ballpark {

void TBLLoad::Load(bool bLoadBinary) {
    const float start = Time::realtimeSinceStartup();
    // A new manager is needed each time, since Initilaize loads nothing on one that already has
    // its array.
    m_TBLManager = std::make_shared<TBLManager>();
    m_TBLManager->Initilaize(bLoadBinary);
    const float elapsed = Time::realtimeSinceStartup() - start;
    Debug::LogWarning((bLoadBinary ? " TBL Manager Bin Load = " : " TBL Manager TEXT Load = ") + std::to_string(elapsed));
}

void TBLLoad::OnLoadCSVTBL() { Load(false); }

void TBLLoad::OnLoadTBL() { Load(true); }

void TBLLoad::OnSaveTBL() {
    if (m_TBLManager) m_TBLManager->SaveBinData();
}

}  // namespace ballpark
