#pragma once
// RenderScaleOutlet: what the resolution manager asks of the cameras when the screen's size
// changes: the game camera's capture image released (it is made again at the new size) and the
// post-processing volume switched on or off. The presentation's camera manager is the client's;
// the scene host hands it to the resolution manager.
namespace ballpark {

class RenderScaleOutlet {
public:
    virtual ~RenderScaleOutlet() = default;
    virtual void ReleaseCaptureImage() = 0;
    virtual void SetPostProcessVolume(bool bActive) = 0;
};

}  // namespace ballpark
