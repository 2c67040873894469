#pragma once
// CrowdMaterialList: the materials one crowd figure kind is drawn with, a component of the kind's
// material-list template. A material of the shipped lists draws with a palette texture of one pixel
// a colour, in the cells below; the figures' texture coordinates sit on the cells' centres.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class CrowdMaterialList : public Cloneable<CrowdMaterialList> {
public:
    CrowdMaterialList() { useGUILayout(false); }

    enum PaletteCell { kShirt, kSkin, kPants, kHair, kPaletteCells };
    static const char* PaletteCellName(int cell) {
        static const char* const names[kPaletteCells] = {"shirt", "skin", "pants", "hair"};
        return cell >= 0 && cell < kPaletteCells ? names[cell] : "";
    }
    // The texture coordinate of a cell's centre.
    static float PaletteU(int cell) { return (static_cast<float>(cell) + 0.5f) / static_cast<float>(kPaletteCells); }

    std::vector<std::shared_ptr<Material>> m_MaterialList;
};

}  // namespace ballpark
