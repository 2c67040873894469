#pragma once
// The players' part templates and animation override templates, in the shipped template format:
// - one template for every part of the parts table, at the part's resource path ("Uniform/Body/100",
//   "Head/Face/203"): the bones of its mesh's bone table row (flat under "Bones", at their places in
//   the standing skeleton) and its skinned meshes, each sharing the mesh of its kind's shape from
//   "Player/Meshes/<shape>" and coloured by its look: a uniform's cloth by home or away and its trim,
//   caps and helmets by the team's uniform rows, skin tones, hair colours, leather and wood;
// - the shapes themselves under "Player/Meshes/", each once;
// - the umpires' dress "Player/Umpire/UmpireDress": shirt, pants, shoes, skin, face and cap on the
//   umpire rows' bones, under its "Parts" child;
// - the batting-form overrides "Player/Override/BT1_L" ... "BT2_R" (a BatterAnimOverrider) and the
//   side-arm and under-arm pitchers' "Player/Override/PS" and "PU" (a PitcherAnimOverrider), whose
//   clips are named after their delivery and last as the animation table says.
// Everything is read from the shipped tables' text under the assets folder, so the same tables give
// the same bytes.
#include <string>
#include <vector>

namespace ballpark::artcontent {

struct GeneratedFile {
    std::string path;  // below the assets folder, with ".template"
    std::string text;
};

// Every template above, in a fixed order. Throws std::runtime_error naming a table that is missing
// or a row that does not parse.
std::vector<GeneratedFile> PartTemplates(const std::string& assetsFolder);

}  // namespace ballpark::artcontent
