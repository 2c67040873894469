#pragma once
// TBLLoad: the authoring component whose operations the authoring tool binds to its buttons (nothing
// in the game calls them): load every table in one of the two forms and note the time it took, or
// write every table of the last load as binary files.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "tables/TBLManager.h"

namespace ballpark {

class TBLLoad : public Cloneable<TBLLoad> {
public:
    // A new registry, loaded from the text form.
    void OnLoadCSVTBL();
    // A new registry, loaded from the binary form.
    void OnLoadTBL();
    // SaveBinData of the registry of the last load (nothing before a load).
    void OnSaveTBL();

    // The registry built by the last load (shared by copies of the component).
    std::shared_ptr<TBLManager> m_TBLManager;

private:
    void Load(bool bLoadBinary);
};

}  // namespace ballpark
