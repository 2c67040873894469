#pragma once
// StadiumTemplate: the client's own stadium templates for a client whose bundles ship none: the
// fields of stadiums 10000 ("Field/Field_B/Prefabs/10000"), 10001 ("Field/Field_A/Prefab/10001") and
// 10003 ("Field/Field_B/Prefabs/10003"), each with its RefObject (the scoreboard anchor "ScoreBoard",
// which carries the scoreboard model ScoreBoard3D, and, for 10000 and 10003, the display views
// "Display/Default" and "Display/Homerun"); the home and away dugouts of those numbers
// ("Field/Field_B/Prefabs/DugoutGroup_<n>_1B" and "..._3B"), each with kDugoutFigures figures of
// twelve textured renderers; and one item template per part of the parts item table (its path the
// part's folder), whose skinned mesh renderer's material carries a texture named for that folder,
// so a dressed figure shows which part it wears.
#include "foundation/Engine.h"

namespace ballpark {

class SIPlayerPartsItemTBL;

class StadiumTemplate {
public:
    static constexpr int kDugoutFigures = 10;

    // Adds each template to the built-in resources unless one of that name is already there; the
    // item templates only with a parts table.
    static void AddBuiltIn(const SIPlayerPartsItemTBL* parts);
};

}  // namespace ballpark
