// GameUtil: the English name check, posed meshes and the tween.
#include "foundation/GameUtil.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ballpark {

// Checks player-entered style names against plain ASCII letters and digits, and bakes a skinned
// mesh into a static one. The name check compares character ranges itself, so the locale has no
// influence on it. GetPosedMesh validates the renderer, its mesh and the weight count first, then
// blends up to four bones per vertex and builds a separate mesh from the result. Bad input ends in
// an exception before any mesh is created.
bool GameUtil::CheckName_EN(std::string_view text) {
    if (text.empty() || text.size() > 16) return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<Mesh> GameUtil::GetPosedMesh(const SkinnedMeshRenderer* skin) {
    if (!skin) throw std::invalid_argument("GetPosedMesh: no skinned mesh renderer");
    const std::shared_ptr<Mesh> shared = skin->sharedMesh();
    if (!shared) throw std::invalid_argument("GetPosedMesh: the renderer has no mesh");
    const std::vector<Vector3>& vertices = shared->vertices();
    const std::vector<Matrix4x4>& bindposes = shared->bindposes();
    const std::vector<BoneWeight>& weights = shared->boneWeights();
    const std::vector<Transform*> bones = skin->bones();
    // The loop reads the weights by vertex index, so the two lists must be equally long.
    if (weights.size() != vertices.size()) {
        throw std::invalid_argument("GetPosedMesh: " + std::to_string(weights.size()) + " bone weights for " +
                                    std::to_string(vertices.size()) + " vertices");
    }
    const Transform* root = skin->transform();
    std::vector<Vector3> posed(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        Vector3 sum;
        for (int k = 0; k < 4; ++k) {
            const float weight = weights[v].weight(k);
            // Slots with practically no weight are skipped before their bone index is read, so an
            // unused slot may hold any index.
            if (std::fabs(weight) <= 0.00001f) continue;
            const int bone = weights[v].boneIndex(k);
            // The range tests come first because the null test indexes the bone list.
            if (bone < 0 || static_cast<std::size_t>(bone) >= bones.size() ||
                static_cast<std::size_t>(bone) >= bindposes.size() || !bones[static_cast<std::size_t>(bone)]) {
                throw std::invalid_argument("GetPosedMesh: vertex " + std::to_string(v) + " is weighted to bone " +
                                            std::to_string(bone) + ", which the renderer does not have");
            }
            // The bind pose takes the vertex into the bone's space, the bone's matrix takes it to
            // the world, and the root's inverse below brings it back to the renderer's space.
            const Vector3 bound = bindposes[static_cast<std::size_t>(bone)].MultiplyPoint3x4(vertices[v]);
            const Vector3 world = bones[static_cast<std::size_t>(bone)]->localToWorldMatrix().MultiplyPoint3x4(bound);
            // The weights are not normalised: a vertex whose weights add up to 0.5 ends halfway to
            // the renderer's origin.
            sum += root->InverseTransformPoint(world) * weight;
        }
        posed[v] = sum;
    }
    auto mesh = std::make_shared<Mesh>(shared->name());
    mesh->vertices(std::move(posed));
    // The triangle indices stay valid because the posed vertices keep their number and order.
    mesh->triangles(shared->triangles());
    // Needs the posed vertices in place, since the bounds are computed from them.
    mesh->RecalculateBounds();
    return mesh;
}

void GameUtil::SetTweenPosition(GameObject* /*target*/, TWEEN_POSITION_DIR /*dir*/) {}

}  // namespace ballpark
