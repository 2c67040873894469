/*
 * Turns the buttons of the authoring scene into calls on the crowd manager, after Start has set up
 * the globals and then the manager. Saving and reloading share one fixed file name, so button 2
 * reads what button 1 wrote. Without a crowd manager the buttons do nothing.
 */
#include "presentation/stadium/devtools/CrowdTool.h"

#include <exception>
#include <stdexcept>

#include "engine/io/File.h"
#include "engine/render/QualitySettings.h"
#include "engine/resources/Asset.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/stadium/CrowdGroupManager.h"

namespace ballpark {

// Refuses a name before joining it to the folder. OnClickBuild does not catch this exception, so
// its fixed names must stay plain file names.
std::string CrowdTool::FilePath(const std::string& fileName) {
    if (!IsPlainFileName(fileName))
        throw std::invalid_argument("CrowdTool: \"" + fileName + "\" is not a plain file name");
    return Path::Combine(kFolder, fileName);
}

void CrowdTool::Start() {
    QualitySettings::vSyncCount(0);
    R27_GLOBAL::Initilaize();
    if (CrowdGroupManager* crowd = m_CrowdManager.get()) crowd->Initialize();
}

void CrowdTool::OnClickBuild(int32_t iValue) {
    CrowdGroupManager* crowd = m_CrowdManager.get();
    if (!crowd) return;
    try {
        // Just the two saving buttons need the folder; if it cannot be made, the click ends before
        // any write.
        if (iValue == 1 || iValue == 3) Directory::CreateDirectory(kFolder);
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("CrowdTool: ") + kFolder + " cannot be made: " + e.what());
        return;
    }
    switch (iValue) {
        case 0:
            // Clearing first makes a repeated build replace the seats instead of adding to them.
            crowd->DataClear();
            crowd->BuildPlayerListWithLook(0.0f, 0.0f, 38.0f);
            break;
        case 1: crowd->SaveData_Native(FilePath(kNativeFile)); break;
        case 2:
            crowd->DataClear();
            crowd->LoadData_Native(FilePath(kNativeFile));
            crowd->ACTIVE(true);
            break;
        case 3: crowd->SaveData_TBL(FilePath(kTableFile)); break;
        case 4:
            crowd->Initialize();
            crowd->LoadFromTBL_Tool(m_TBLString);
            crowd->ACTIVE(true);
            break;
        case 5: crowd->BuildBound(); break;
        default: break;
    }
}

}  // namespace ballpark
