#pragma once
// The crowd's figures: a few kinds of low-poly spectators (boxes for the body, head, hair, arms and
// legs, facing +z, standing or sitting with the feet on the floor of the seat's 2 m box, whose middle
// is the seat's point), each with every crowd clip baked as one set of
// point positions per frame, and a material list per kind (palette textures of shirt, skin,
// trousers and hair colours); and the crowd template naming them. All in the shipped template format.
#include <string>
#include <vector>

namespace ballpark::artcrowd {

struct CrowdFile {
    std::string path;  // below the assets folder
    std::string text;
};

// The crowd template, the figure kinds' templates and their material lists; the same every run, byte
// for byte.
std::vector<CrowdFile> CrowdContent();

}  // namespace ballpark::artcrowd
