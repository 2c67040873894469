/*
 * Holds one table object per TBL id and loads, replaces and saves them by that id. Initilaize
 * picks the file form and fills the slots in id order; ReloadTBL later refills a single slot in
 * the same form, and both go through LoadTBL. File names and classes come from repeated expansions
 * of TBLList.def, so the id serves as the index into the names, the tables and the load statistics
 * alike.
 */
#include "tables/TBLManager.h"

#include <chrono>
#include <stdexcept>

#include "engine/io/File.h"
#include "tables/TBLClasses.h"
#include "tables/TBLLoadError.h"

namespace ballpark {

namespace {

bool InRange(TBL id) {
    const int index = static_cast<int>(id);
    return index >= 0 && index < TBL_COUNT;
}

// Filled by position, so the entries of TBLList.def must stand in the order of the TBL values, or
// an id would pick up another table's file.
constexpr const char* kTextNames[] = {
#define TBL_ENTRY(id, name, cls, text, bin) text,
#include "tables/TBLList.def"
#undef TBL_ENTRY
};

constexpr const char* kBinaryNames[] = {
#define TBL_ENTRY(id, name, cls, text, bin) bin,
#include "tables/TBLList.def"
#undef TBL_ENTRY
};

// Catches an entry too many or too few, but not two entries in swapped order.
static_assert(std::size(kTextNames) == TBL_COUNT && std::size(kBinaryNames) == TBL_COUNT);

}  // namespace

TBLManager::TBLManager() = default;
TBLManager::~TBLManager() = default;

bool TBLManager::Initilaize(bool bLoadBinary) {
    m_bLoadBin = bLoadBinary;
    // A repeated call loads nothing, yet the form set above still changes and applies to later
    // ReloadTBL calls.
    if (m_TBLArray) return true;
    // In place before the loop, so GetTable already finds the lower ids while a later table loads
    // and gives null for those not reached yet.
    m_TBLArray = std::make_unique<TableArray>();
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        (*m_TBLArray)[i] = LoadTBL(id);
        if (!(*m_TBLArray)[i]) return false;
    }
    return true;
}

TBLObject* TBLManager::GetTable(TBL tblName) const {
    if (!m_TBLArray || !InRange(tblName)) return nullptr;
    return (*m_TBLArray)[static_cast<int>(tblName)].get();
}

bool TBLManager::ReloadTBL(TBL loadTbl) {
    // A null here covers an id out of range, no array and an empty slot, so the indexing below
    // needs no check of its own.
    TBLObject* current = GetTable(loadTbl);
    if (!current) {
        throw std::logic_error("TBLManager::ReloadTBL: table " + std::to_string(static_cast<int>(loadTbl)) +
                               " is not loaded");
    }
    auto& slot = (*m_TBLArray)[static_cast<int>(loadTbl)];
    current->Destroy();
    // Code that took the old table keeps a valid object: it is retired, not freed.
    m_RetiredTables.push_back(std::move(slot));
    // The move left the slot empty, so GetTable returns null for this id during the load, and
    // still does afterwards if the load fails or throws.
    slot = LoadTBL(loadTbl);
    return slot != nullptr;
}

void TBLManager::SaveBinData() { SaveBinData("./Assets/Resources"); }

void TBLManager::SaveBinData(const std::string& folder) {
    if (!m_TBLArray) throw std::logic_error("TBLManager::SaveBinData: the tables are not loaded");
    engine::Directory::CreateDirectory(engine::Path::Combine(folder, "TBL_BIN"));
    for (int i = 0; i < TBL_COUNT; ++i) {
        TBLObject* table = (*m_TBLArray)[i].get();
        if (!table) {
            throw std::logic_error("TBLManager::SaveBinData: table " + std::to_string(i) + " is not loaded");
        }
        table->SaveDataBin(engine::Path::Combine(folder, GetBinName(static_cast<TBL>(i)) + ".txt"));
    }
}

std::string TBLManager::GetName(TBL dataTBL) {
    return InRange(dataTBL) ? kTextNames[static_cast<int>(dataTBL)] : "NO_NAME";
}

std::string TBLManager::GetBinName(TBL dataTBL) {
    return InRange(dataTBL) ? kBinaryNames[static_cast<int>(dataTBL)] : "NO_NAME";
}

std::unique_ptr<TBLObject> TBLManager::BuildClass(TBL dataTBL) {
    switch (dataTBL) {
// Each list entry becomes one case that constructs its class; an id without an entry falls through
// to null.
#define TBL_ENTRY(id, name, cls, text, bin) \
    case TBL::name:                         \
        return std::make_unique<cls>();
#include "tables/TBLList.def"
#undef TBL_ENTRY
        default:
            return nullptr;
    }
}

std::unique_ptr<TBLObject> TBLManager::LoadTBL(TBL dataTBL) {
    std::unique_ptr<TBLObject> table = BuildClass(dataTBL);
    if (!table) return nullptr;
    TBLLoadStat& stat = m_LoadStats[static_cast<int>(dataTBL)];
    // Cleared first, so a failed load shows loaded as false instead of the figures of an earlier
    // one.
    stat = TBLLoadStat{};
    // Must precede the read: it zeroes the row count and forgets a missing file noted by an
    // earlier load. Both are thread-local, so only rows read on this thread are counted.
    TBLLoadStats::Begin();
    const auto started = std::chrono::steady_clock::now();
    if (!m_bLoadBin) {
        if (!table->Initialize(GetName(dataTBL))) return nullptr;
    } else {
        table->LoadDataBin(GetBinName(dataTBL));
        // A table's own loader leaves it empty without its file; the registry holds only tables
        // that were read, so a missing file stops the load like a broken one.
        if (!TBLLoadStats::Missing().empty())
            throw TBLLoadError(TBLLoadStats::Missing(), "", "the table file is missing");
    }
    stat.rows = TBLLoadStats::Rows();
    stat.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    stat.loaded = true;
    return table;
}

const TBLLoadStat& TBLManager::LoadStat(TBL tblName) const {
    // A static entry keeps the returned reference valid for an id out of range.
    static const TBLLoadStat none{};
    return InRange(tblName) ? m_LoadStats[static_cast<int>(tblName)] : none;
}

}  // namespace ballpark
