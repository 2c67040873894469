#pragma once
// UIViewCameraOutlet: the UI view camera (the camera that films 3D previews into the screens) as the
// UI manager's screen flow switches it: whether it is on, and off. The presentation's camera
// manager is the client's; the scene host hands it to the UI manager.
namespace ballpark {

class UIViewCameraOutlet {
public:
    virtual ~UIViewCameraOutlet() = default;
    // False without a view camera.
    virtual bool IsUIViewCameraActive() const = 0;
    virtual void SetUIViewCameraActive(bool bActive) = 0;
};

}  // namespace ballpark
