#pragma once
// The back of a preview model that can wear a picture: the shipped stand-in parts carry no mesh, so
// a test adds a back-name part with a mesh and a name material, and the client's own bodies as the
// scene host adds them; WornBackName reads the texture the model's back-name part wears live.
//
//     AddWearableBackName();
//     ... open the screen ...
//     std::shared_ptr<engine::RenderTargetTexture> worn = WornBackName(preview->SELECT_PLAYER());
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTargetTexture.h"
#include "engine/resources/SyntheticTemplate.h"
#include "match/players/MOTION_CONVERT.h"
#include "presentation/animation/PlayerTemplate.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark::test {

inline void AddWearableBackName() {
    engine::SyntheticTemplate::Add("Uniform/BackName/1",
                                   {"BackName", {{"PL_Uniform_Top", {}, engine::SyntheticSkin{"PL_Uniform_Top", {"Spine"}, {"Uniform_BackName"}, {}}}}});
    ASSERT_NE(MOTION_CONVERT::AnimationTable(), nullptr);
    PlayerTemplate::AddBuiltIn(*MOTION_CONVERT::AnimationTable());
}

// The live texture on the model's back-name part; none without a model, a part, or a live picture.
inline std::shared_ptr<engine::RenderTargetTexture> WornBackName(TBAEUIPlayer* model) {
    GameObject* back = model ? model->GetAttachedEquip(ATTACH_EQUIP::eAE_BNAME) : nullptr;
    const auto* skin = back ? back->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (!skin || skin->sharedMaterials().empty() || !skin->sharedMaterials()[0]) return nullptr;
    return std::dynamic_pointer_cast<engine::RenderTargetTexture>(skin->sharedMaterials()[0]->mainTexture());
}

}  // namespace ballpark::test
