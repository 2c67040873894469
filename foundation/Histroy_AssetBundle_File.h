#pragma once
// The authoring side's history of asset-bundle source files and their last write times, so a
// bundle build can skip files that did not change. Kept at the application's data path + "/" +
// the file name, little-endian: int32 count, then per entry the name (7-bit length-prefixed UTF-8)
// and int64 last write time, in the dictionary's order.
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class Histroy_AssetBundle_FileData {
public:
    std::string m_strName;
    int64_t m_last_write_time = 0;
};

class Histroy_AssetBundle_File {
public:
    OrderedMap<std::string, Histroy_AssetBundle_FileData> m_List;

    // The entry of a name, or none.
    Histroy_AssetBundle_FileData* operator[](const std::string& name);
    // True when the name is known and its recorded time is at least the given one.
    bool Compare(const std::string& name, int64_t time) const;
    void AddNew(const std::string& name, int64_t time);
    // Empties the list and reads the file; a missing file leaves it empty, a broken one keeps the
    // entries read before the fault.
    void Load(const std::string& fileName);
    void Save(const std::string& fileName) const;

    static std::string FilePath(const std::string& fileName);
};

// A scene component of the authoring scenes with no behaviour.
class MakeBundleText : public Cloneable<MakeBundleText> {};

}  // namespace ballpark
