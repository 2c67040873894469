#pragma once
// BakedMeshAnimation: plays named clips whose frames are baked as one mesh per frame (figures drawn
// many times over, with no bones to move). The current clip's frame meshes and frame index are read
// by whoever draws the figure.
//
//     auto* anim = go->AddComponent<engine::BakedMeshAnimation>();
//     anim->AddClip({"Seat_Idle01", {mesh0, mesh1, mesh2}, 30.0f, true});
//     anim->Play("Seat_Idle01");          // false, and the clip kept, for an unknown name
//     auto& meshes = anim->currentClip()->frames;  int i = anim->currentFrame();
//
// Each frame the clip's time advances by the scaled frame time; the frame index is the whole number of
// frames played (wrapped for a looping clip; for a clip that does not loop it keeps counting up to the
// number of frames, so it can be at the end of the array). The first clip added plays until another is
// played. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct BakedMeshClip {
    std::string name;
    std::vector<std::shared_ptr<Mesh>> frames;
    float frameRate = 30.0f;
    bool loop = true;
};

class BakedMeshAnimation : public Cloneable<BakedMeshAnimation> {
public:
    BakedMeshAnimation() = default;

    void AddClip(BakedMeshClip clip);
    const std::vector<BakedMeshClip>& clips() const { return m_Clips; }
    // Starts the clip of that name from its first frame.
    bool Play(const std::string& name);
    // The clip playing, or none before any clip was added.
    const BakedMeshClip* currentClip() const;
    int currentFrame() const;
    float time() const { return m_Time; }

    void Update() override;

private:
    std::vector<BakedMeshClip> m_Clips;
    int m_Current = -1;
    float m_Time = 0.0f;
};

}  // namespace engine
