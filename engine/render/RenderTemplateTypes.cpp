/*
 * Builds a skinned mesh renderer from a template's settings. The registered builder collects the
 * bones, then either reads and checks a mesh of its own or borrows one from another template, and
 * makes a new material for the renderer. The last step is put off through Later: bind poses depend
 * on where the objects stand, so the mesh is finished and handed to the renderer there. The checks
 * count on Fail not returning, since the code after them uses the values unguarded.
 */
#include "engine/render/RenderTemplateTypes.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Groups of `size` numbers as vectors; a count that is not `vertexCount` groups fails.
template <class V, class Make>
std::vector<V> Groups(const TemplateSettings& s, const std::string& key, std::size_t size, std::size_t vertexCount,
                      bool optional, Make make) {
    // For size 3 and 2 vertices the list must hold 6 numbers, and make gets pointers to numbers 0
    // and 3.
    const std::vector<float> flat = s.Floats(key);
    // Only an empty list counts as left out; an optional list of the wrong length still fails
    // below.
    if (flat.empty() && optional) return {};
    if (flat.size() != size * vertexCount)
        s.Fail(key, "expected " + std::to_string(size * vertexCount) + " numbers (" + std::to_string(size) +
                        " per vertex), found " + std::to_string(flat.size()));
    std::vector<V> out;
    out.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) out.push_back(make(&flat[i * size]));
    return out;
}

std::shared_ptr<Mesh> ReadMesh(const TemplateSettings& m, int boneCount) {
    auto mesh = std::make_shared<Mesh>(m.String("name"));
    const std::vector<float> flat = m.Floats("vertices");
    if (flat.empty() || flat.size() % 3 != 0) m.Fail("vertices", "expected x, y, z of at least one vertex");
    // The vertex count set here is the measure for normals, uv, triangle indices and skin.
    const std::size_t count = flat.size() / 3;
    const auto vec3 = [](const float* f) { return Vector3(f[0], f[1], f[2]); };
    mesh->vertices(Groups<Vector3>(m, "vertices", 3, count, false, vec3));
    mesh->normals(Groups<Vector3>(m, "normals", 3, count, true, vec3));
    mesh->uv(Groups<Vector2>(m, "uv", 2, count, true, [](const float* f) { return Vector2(f[0], f[1]); }));
    const std::vector<int> triangles = m.Ints("triangles");
    if (triangles.empty() || triangles.size() % 3 != 0) m.Fail("triangles", "expected three indices a triangle");
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= count)
            m.Fail("triangles", "index " + std::to_string(index) + " is outside the " + std::to_string(count) + " vertices");
    mesh->triangles(triangles);
    const std::vector<float> skin = m.Floats("skin");
    if (skin.size() != 4 * count)
        m.Fail("skin", "expected " + std::to_string(4 * count) + " numbers (bone, weight, bone, weight per vertex), found " +
                           std::to_string(skin.size()));
    std::vector<BoneWeight> weights(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float* f = &skin[i * 4];
        // Bone indices share a float list with the weights, so they must be whole before the casts
        // below: with 2 bones, 0 and 1 pass while 0.5 and 2 fail. An unused second influence still
        // needs a valid index, as in 0, 1, 0, 0.
        for (float bone : {f[0], f[2]})
            if (bone != std::floor(bone) || bone < 0.0f || bone >= static_cast<float>(boneCount))
                m.Fail("skin", "vertex " + std::to_string(i) + " names a bone outside the " + std::to_string(boneCount) +
                                   " bones");
        // Asking for the good case and negating it also rejects NaN. Weights 0.7 and 0.295 pass,
        // 0.7 and 0.2 fail; they are stored as given, not rescaled.
        if (!(f[1] >= 0.0f && f[3] >= 0.0f && std::fabs(f[1] + f[3] - 1.0f) < 0.01f))
            m.Fail("skin", "vertex " + std::to_string(i) + "'s weights are not within 0..1 summing to 1");
        weights[i].boneIndex0 = static_cast<int>(f[0]);
        weights[i].weight0 = f[1];
        weights[i].boneIndex1 = static_cast<int>(f[2]);
        weights[i].weight1 = f[3];
    }
    mesh->boneWeights(std::move(weights));
    for (const std::string& shape : m.Strings("blendShapes")) mesh->AddBlendShape(shape);
    mesh->RecalculateBounds();
    return mesh;
}

// The first skinned mesh of a shipped template.
std::shared_ptr<Mesh> SharedMesh(const TemplateSettings& s, const std::string& path) {
    const auto shipped = Resources::Load<TemplateAsset>(path);
    GameObject* root = shipped ? shipped->root() : nullptr;
    const auto skins = root ? root->GetComponentsInChildren<SkinnedMeshRenderer>(true) : std::vector<SkinnedMeshRenderer*>{};
    if (skins.empty() || !skins.front()->sharedMesh()) s.Fail("sharedMesh", "no shipped mesh template '" + path + "'");
    return skins.front()->sharedMesh();
}

}  // namespace

void RegisterRenderTemplateTypes(const TemplateTypeAdder& add) {
    add("SkinnedMeshRenderer", [](GameObject* go, const TemplateSettings& s) {
        const std::vector<GameObject*> boneObjects = s.Objects("bones");
        std::vector<Transform*> bones;
        for (GameObject* bone : boneObjects) bones.push_back(bone->transform());
        const bool shared = s.Has("sharedMesh");
        // Equal answers mean that both keys are given or neither is, and both cases fail.
        if (shared == s.Has("mesh")) s.Fail("mesh", "either a mesh or a shared mesh's template is needed");
        const std::shared_ptr<Mesh> mesh =
            shared ? SharedMesh(s, s.String("sharedMesh")) : ReadMesh(s.Child("mesh"), static_cast<int>(bones.size()));
        // A mesh of its own gets one bind pose per bone below, so only a shared one can disagree.
        // Its bind poses must already be set when Load returns.
        if (shared && mesh->bindposes().size() != bones.size())
            s.Fail("bones", "the shared mesh has " + std::to_string(mesh->bindposes().size()) + " bones, " +
                                std::to_string(bones.size()) + " are given");
        auto material = std::make_shared<Material>(Shader::Find("Standard"));
        material->name(s.String("material", mesh->name()));
        material->SetColor("_Color", s.ColorValue("color", Color::white()));
        if (s.Has("texture")) {
            const std::string texture = s.String("texture");
            if (!IsSafeRelativePath(texture)) s.Fail("texture", "'" + texture + "' is not a resource path");
            material->mainTexture(Resources::Load<Texture2D>(texture));
        }
        auto* skin = go->AddComponent<SkinnedMeshRenderer>();
        skin->bones(bones);
        skin->sharedMaterials({material});
        // The bind poses once every object of the template has its place.
        s.Later([skin, mesh, bones, go, shared] {
            // A shared mesh keeps the bind poses it came with; writing them here would change it
            // for its other users.
            if (!shared) {
                std::vector<Matrix4x4> bindposes;
                // Takes a vertex from the renderer's space into the bone's. With the renderer at
                // the origin and an unturned, unscaled bone at y = 1, a vertex at y = 1.5 becomes
                // 0.5, and the bone's own matrix brings it back to 1.5, so the template's pose
                // leaves the mesh unmoved.
                for (Transform* bone : bones) bindposes.push_back(bone->worldToLocalMatrix() * go->transform()->localToWorldMatrix());
                mesh->bindposes(std::move(bindposes));
            }
            // Set last, so the renderer receives the mesh with its bind poses in place.
            skin->sharedMesh(mesh);
        });
    });
}

}  // namespace engine
