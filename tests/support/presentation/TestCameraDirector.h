#pragma once
// A game camera director that reads its shots from a camera table the test loads and finds the
// players' bodies the test gives it, instead of the registry's table and the current match.
//
//     test::TestCameraDirector director;
//     director.Initilaize(gameCamera);
//     director.table = &cameras;        // an SICameraDataTBL the test initialised
#include "presentation/camera/GameCameraManager.h"
#include "tables/SICameraDataTBL.h"

namespace ballpark::test {

class TestCameraDirector : public GameCameraManager {
public:
    SICameraDataTBL* table = nullptr;
    ShotBody body;

protected:
    SICameraDataTBL* CameraTable() const override { return table; }
    ShotBody FindShotBody(ShotSubject, SIPLAYER_ROLE) const override { return body; }
};

}  // namespace ballpark::test
