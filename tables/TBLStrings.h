#pragma once
// What the string tables share: the option language, where their text rows come from, and the
// registry's table of an id.
#include <string>

#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "foundation/Engine.h"
#include "foundation/SI_LANGUAGE_TYPE.h"
#include "tables/TBL.h"
#include "tables/TBLText.h"

namespace ballpark {

class TBLManager;

class TBLStrings {
public:
    // GAME_OPTION_MANAGER::LANGUAGE_TYPE.
    static SI_LANGUAGE_TYPE OptionLanguage();
    // The registry R27_GLOBAL::TBL_MANAGER, or nullptr before it exists.
    static TBLManager* Registry();

    // The text rows of a string table: from the file fileName in the app data folder when the build
    // switch USE_FILE_LOAD_STRING_TBL is on (a missing file is an error), else from the resource.
    template <class Fn>
    static void ForEachTextRow(const std::string& tblName, const std::string& fileName, Fn&& fn) {
        const std::string name = UseFileLoad() ? engine::Path::Combine(AppDataFolder(), fileName) : tblName;
        const std::vector<std::uint8_t> bytes = UseFileLoad() ? ReadAppDataFile(name) : TBLText::Load(tblName);
        TBLText::ForEachRow(name, TBLText::AsText(bytes), fn);
    }

    template <class T>
    static T* RegistryTable(TBL id);

private:
    static bool UseFileLoad();
    static std::string AppDataFolder();
    static std::vector<std::uint8_t> ReadAppDataFile(const std::string& path);
};

}  // namespace ballpark

#include "tables/TBLManager.h"

namespace ballpark {

template <class T>
T* TBLStrings::RegistryTable(TBL id) {
    TBLManager* registry = Registry();
    return registry ? registry->GetTable<T>(id) : nullptr;
}

}  // namespace ballpark
