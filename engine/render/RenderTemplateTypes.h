#pragma once
// The render component type that templates name (engine/resources/TemplateAsset.h):
// "SkinnedMeshRenderer", a mesh moved by bones of the template, in one material's colour and picture:
//
//     { "type": "SkinnedMeshRenderer", "bones": ["Bones/Hips", "Bones/Chest"], "color": "#2040A0",
//       "material": "PL_Uniform_Top", "mesh": { "name": "PL_Uniform_Top",
//         "vertices": [x, y, z, ...], "normals": [x, y, z, ...], "uv": [u, v, ...],
//         "triangles": [0, 1, 2, ...], "skin": [bone, weight, bone, weight, ...],
//         "blendShapes": ["Thin", "Fat"] } }
//
// In place of "mesh", "sharedMesh" names another template whose first skinned mesh (and its bind
// poses) is shared ("Player/Meshes/PL_Uniform_Top"), so many looks of one shape ship it once. In a
// mesh, "normals" (one per vertex) and "uv" (one pair per vertex) may be left out; "skin" gives two
// bone influences per vertex (indices into "bones", weights within 0..1 summing to 1). The bind
// poses are the bones' places in the template: bone i's world-to-local matrix times the renderer's
// local-to-world one. A count that does not fit the vertices, an index outside the vertices or the
// bones, or a shared mesh that is not shipped is a load error. "texture" names a shipped picture the
// material shows over the mesh's texture coordinates, times its colour ("Uniform/Textures/60010100");
// a name that is no safe resource path is a load error, a picture that is not shipped leaves the
// material in its colour alone.
#include "engine/ui/UiTemplateTypes.h"

namespace engine {

// Adds the render types (the template reader calls it once).
void RegisterRenderTemplateTypes(const TemplateTypeAdder& add);

}  // namespace engine
