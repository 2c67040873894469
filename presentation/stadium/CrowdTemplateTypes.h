#pragma once
// The crowd's component types that templates name (engine/resources/TemplateAsset.h):
// - "CrowdGroupManager": the crowd template's manager, with the template names of its figure kinds
//   and of their material lists, one each per kind and in kind order:
//       { "type": "CrowdGroupManager", "figures": ["PreFabs/Crowd/CrowdFigure_0", ...],
//         "materialLists": ["PreFabs/Crowd/CrowdMaterial_0", ...] }
// - "CrowdMaterialList": a figure kind's materials, each a palette texture (CrowdMaterialList's cells)
//   that the kind's figures take their shirt, skin, trousers and hair colours from:
//       { "type": "CrowdMaterialList", "materials": [ { "name": "Crowd_0_0", "shirt": "#C8302C",
//         "skin": "#E0B48C", "pants": "#30384A", "hair": "#2A1E14" } ] }
// A manager without figure kinds, with unequal lists, or a material without colours is a load error.
namespace ballpark {

class CrowdTemplateTypes {
public:
    // Registers both types once (later calls do nothing).
    static void Register();
};

}  // namespace ballpark
