#pragma once
// CrowdTool: the developer component of the crowd authoring scene. Six buttons drive the scene's crowd
// manager: seats from the markers (facing the field point (0, 0, 38)), the intermediate file, its reload
// (blocks' boxes computed from their seats, drawing on), the seat table, a seat table loaded by resource
// name (drawing on), and the blocks' boxes recomputed.
//
// The files go to fixed names under "Assets/Temp/" of the working folder (made when missing); a file
// that cannot be written or read is logged and changes nothing. The tool and the crowd manager's tool
// operations are built into the developer tools library, which the client does not link.
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CrowdGroupManager;

class CrowdTool : public Cloneable<CrowdTool> {
public:
    static constexpr const char* kFolder = "Assets/Temp";
    static constexpr const char* kNativeFile = "SICrowdGroupTBL_Native.txt";
    static constexpr const char* kTableFile = "SICrowdGroupTBL.txt";

    CrowdTool() { useGUILayout(false); }

    void Start() override;
    void OnClickBuild(int32_t iValue);

    // The path of a file of the tool's folder; a name that is not a plain file name throws
    // std::invalid_argument.
    static std::string FilePath(const std::string& fileName);

    Ref<CrowdGroupManager> m_CrowdManager;
    std::string m_TBLString;
};

}  // namespace ballpark
