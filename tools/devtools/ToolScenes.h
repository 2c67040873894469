#pragma once
// What the developer tool programs share: the start-up on the shipped tables with the client's
// procedural player bodies, and the costume sample's scene.
#include <string>

namespace ballpark {

class CostumeSample;

// The assets folder, the data folder (none: the default), the registry's two start-up stages and the
// procedural body templates.
void StartToolPrograms(const std::string& assets, const std::string& dataDir);
// The costume sample with its makers, camera "3DCamera" and pages, past its set-up; throws when its
// model cannot be built. Says on stderr that the body stands bare.
CostumeSample* BuildCostumeScene(const std::string& program);

}  // namespace ballpark
