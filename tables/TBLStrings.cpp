/*
 * Connects the string tables to the global option and registry objects and to the app data folder.
 */
#include "tables/TBLStrings.h"

#include "engine/io/Application.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "tables/TBLLoadError.h"
#include "foundation/OptionManager.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

SI_LANGUAGE_TYPE TBLStrings::OptionLanguage() { return GAME_OPTION_MANAGER::LANGUAGE_TYPE(); }

TBLManager* TBLStrings::Registry() { return R27_GLOBAL::TBL_MANAGER(); }

bool TBLStrings::UseFileLoad() {
    const OptionManager* options = R27_GLOBAL::OPTION_MANAGER();
    // Before the option manager exists the switch counts as off, so strings come from the
    // resource.
    return options && options->USE_FILE_LOAD_STRING_TBL();
}

std::string TBLStrings::AppDataFolder() { return engine::Application::persistentDataPath(); }

std::vector<std::uint8_t> TBLStrings::ReadAppDataFile(const std::string& path) {
    try {
        return engine::File::ReadAllBytes(path);
    } catch (const engine::IoError& e) {
        // Rethrown as TBLLoadError so that a bad string file fails like any other broken table,
        // with its path and the cause.
        throw TBLLoadError(path, "", std::string("the string file cannot be read: ") + e.what());
    }
}

}  // namespace ballpark
