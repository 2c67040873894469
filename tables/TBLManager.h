#pragma once
// TBLManager: the registry of the 101 data tables. It builds every table once, in id order, keeps
// them in an array indexed by TBL, hands them out by id, reloads one table on demand (the language
// change reloads the lobby strings) and, for the authoring tool, writes every table's binary file.
//
//     auto* strings = R27_GLOBAL::TBL_MANAGER()->GetTable<NMStringTBL>(TBL::eTBL_NMSTRING_TBL);
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "tables/TBL.h"
#include "tables/TBLLoadStats.h"
#include "tables/TBLObject.h"

namespace ballpark {

class TBLManager {
public:
    TBLManager();
    virtual ~TBLManager();
    TBLManager(const TBLManager&) = delete;
    TBLManager& operator=(const TBLManager&) = delete;

    // Builds and loads all 101 tables, from the binary form when bLoadBinary is set. True when every
    // slot is filled or the tables were loaded already; false when a table refused to load (that slot
    // and every later one stay empty). A broken table file throws TBLLoadError, with the same slots
    // left empty; so does a missing file of the binary form.
    bool Initilaize(bool bLoadBinary);

    // The table of that id; nullptr outside 0 to 100, before Initilaize or for an empty slot.
    TBLObject* GetTable(TBL tblName) const;
    // The table of that id as its class; nullptr when the slot holds another class.
    template <class T>
    T* GetTable(TBL tblName) const {
        return dynamic_cast<T*>(GetTable(tblName));
    }

    // Replaces one table by a freshly built and loaded one in the form of the last Initilaize; true
    // when the slot is filled afterwards. Needs a filled slot (std::logic_error otherwise). The old
    // table stays alive (unchanged after its Destroy) for code that still holds it, but is no longer
    // handed out.
    bool ReloadTBL(TBL loadTbl);

    // Authoring: writes every table's binary file as "./Assets/Resources/" + GetBinName + ".txt".
    void SaveBinData();
    // The same under another folder (made when missing): folder/TBL_BIN/<name>.txt.
    void SaveBinData(const std::string& folder);

    // The text and the binary resource names of a table; "NO_NAME" outside 0 to 100.
    static std::string GetName(TBL dataTBL);
    static std::string GetBinName(TBL dataTBL);

    // An empty table of the id's class; nullptr outside 0 to 100.
    static std::unique_ptr<TBLObject> BuildClass(TBL dataTBL);

    // True while loading reads the binary form.
    bool LoadBin() const { return m_bLoadBin; }
    bool IsInitialized() const { return m_TBLArray != nullptr; }

    // The rows and time of each table's last load (for the start-up report).
    const TBLLoadStat& LoadStat(TBL tblName) const;

private:
    // Builds and loads one table in the current form; nullptr when its text load refused.
    std::unique_ptr<TBLObject> LoadTBL(TBL dataTBL);

    using TableArray = std::array<std::unique_ptr<TBLObject>, TBL_COUNT>;
    std::unique_ptr<TableArray> m_TBLArray;
    bool m_bLoadBin = true;
    std::vector<std::unique_ptr<TBLObject>> m_RetiredTables;
    std::array<TBLLoadStat, TBL_COUNT> m_LoadStats{};
};

}  // namespace ballpark
