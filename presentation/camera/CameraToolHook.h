#pragma once
// CameraToolHook: what the game camera director asks of the camera authoring tool on the game
// camera (GameCameraManager's ToolAttach, ToolDettach, ToolSaveCamera, ToolLoadCamera). The tool
// itself is a developer component; the director finds it on the game camera's object through this
// base and so needs none of the developer code, and a client built without the developer tools
// simply finds no tool there.
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CameraToolHook : public Behaviour {
public:
    // Adds the shot-parameter component of the tool's parameter kind.
    virtual void AttachClass() = 0;
    // Removes the shot-parameter component of the tool's parameter kind.
    virtual void RemoveClass() = 0;
    // Writes the camera's pose and parameters to the camera data file.
    virtual void SaveCameraData() = 0;
    // Applies every line of the camera data file to the camera.
    virtual void LoadCameraData() = 0;

protected:
    CameraToolHook() = default;
    CameraToolHook(const CameraToolHook&) = default;
};

}  // namespace ballpark
