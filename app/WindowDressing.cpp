#include "app/WindowDressing.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "app/FieldPictures.h"
#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Shader.h"
#include "engine/render/SunLight.h"
#include "engine/resources/Resources.h"
#include "foundation/LOG_MANAGER.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBMath.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/BObject.h"
#include "match/physics/MeshType.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "engine/time/Time.h"
#include "match/players/MOTION_CONVERT.h"
#include "presentation/animation/PlayerBones.h"
#include "presentation/animation/PlayerMotionSet.h"
#include "presentation/animation/Umpire.h"
#include "presentation/animation/UmpireManager.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark::app {

namespace {

constexpr const char* kFigureName = "Figure";
constexpr float kBaseDistance = 27.431f;
constexpr float kFoulLineLength = 100.0f;

std::shared_ptr<Material> Flat(const Color& color) {
    auto material = std::make_shared<Material>(Shader::Find("Standard"));
    material->SetColor("_Color", color);
    return material;
}

// The body wears a part bound to its bones in that slot: the dressing's container of the slot
// ("eAE_BODY") with a skinned mesh.
bool Wears(GameObject* body, const std::string& slot) {
    Transform* container = body->transform()->Find(slot);
    return container && container->parent() == body->transform() &&
           container->gameObject()->GetComponentInChildren<SkinnedMeshRenderer>(true) != nullptr;
}

// The body wears its own look: the dressing's uniform top, or the "Parts" of an umpire's template.
bool WearsParts(GameObject* body) {
    return Wears(body, std::string(Enum<ATTACH_EQUIP>::GetName(ATTACH_EQUIP::eAE_BODY))) || Wears(body, "Parts");
}

// An object showing the mesh in the colour, placed under the parent.
GameObject* Piece(Transform* parent, const std::string& name, std::shared_ptr<Mesh> mesh, const Color& color,
                  const Vector3& localPosition, const Quaternion& localRotation = Quaternion::identity()) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(localPosition);
    go->transform()->localRotation(localRotation);
    go->AddComponent<MeshFilter>()->sharedMesh(std::move(mesh));
    go->AddComponent<Renderer>()->sharedMaterial(Flat(color));
    return go;
}

// A field picture from the assets; none, said in the log, when it is not shipped (that ground
// keeps its flat colour).
std::shared_ptr<Texture> FieldPicture(const char* path, FilterMode filter) {
    std::shared_ptr<Texture2D> picture = Resources::Load<Texture2D>(path);
    if (!picture) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, std::string("WindowDressing: the field picture '") + path +
                                                            ".png' is not shipped; that ground is drawn in its flat colour");
        return nullptr;
    }
    picture->filterMode(filter);
    return picture;
}

// The piece shows the ground picture, tiled every `tile` metres across its mesh's own x and z, in
// the picture's colours.
void Ground(GameObject* piece, const std::shared_ptr<Texture>& picture, float tile) {
    if (!picture) return;
    const std::shared_ptr<Mesh> mesh = piece->GetComponent<MeshFilter>()->sharedMesh();
    std::vector<Vector2> uv;
    uv.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) uv.emplace_back(v.x, v.z);
    mesh->uv(std::move(uv));
    const std::shared_ptr<Material> material = piece->GetComponent<Renderer>()->sharedMaterial();
    material->mainTexture(picture);
    material->SetTextureScale("_MainTex", Vector2(1.0f / tile, 1.0f / tile));
    material->SetColor("_Color", Color::white());
}

Vector3 OnLine(float headingDegrees, float distance) {
    const float a = headingDegrees * 0.017453292f;
    return {distance * std::sin(a), 0.0f, distance * std::cos(a)};
}

// A square standing on a corner at home plate, its corners `grow` metres beyond the base paths.
std::vector<Vector2> Diamond(float grow) {
    const float half = kBaseDistance / std::sqrt(2.0f);
    return {{0.0f, -grow}, {-half - grow, half}, {0.0f, 2.0f * half + grow}, {half + grow, half}};
}

// How far above the ground a shadow lies: over the field's layers, the plate and the chalk.
constexpr float kShadowLift = 0.04f;

// A square of side 1 on the plane y = 0 facing up, its picture over it.
std::shared_ptr<Mesh> ShadowBlob() {
    auto mesh = std::make_shared<Mesh>("Shadow");
    mesh->vertices({{-0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, -0.5f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}});
    mesh->normals({Vector3::up(), Vector3::up(), Vector3::up(), Vector3::up()});
    mesh->uv({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
    mesh->triangles({0, 2, 1, 0, 3, 2});
    return mesh;
}

// A black disc, opaque at its heart and fading out to nothing at its rim.
std::shared_ptr<Texture> ShadowPicture() {
    constexpr int side = 32;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / side * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / side * 2.0f - 1.0f;
            const float t = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.3f) / 0.7f, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - t * t * (3.0f - 2.0f * t))));
        }
    auto picture = Texture2D::FromPng("Shadow", ImageConversion::EncodeToPNG(side, side, rgba));
    picture->wrapMode(TextureWrapMode::Clamp);
    return picture;
}

}  // namespace

void WindowDressing::Build(GameObject* stadium) {
    GameObject* field = GameObject::Create("WindowField");
    m_Field = field;
    Transform* f = field->transform();
    namespace FP = FieldPictures;
    const std::shared_ptr<Texture> grass = FieldPicture(FP::kGrass, FilterMode::Trilinear),
                                   dirt = FieldPicture(FP::kDirt, FilterMode::Trilinear),
                                   chalk = FieldPicture(FP::kChalk, FilterMode::Bilinear);
    Ground(Piece(f, "Grass", PrimitiveMesh::Disc(170.0f, 96), kGrass, {0.0f, 0.0f, 40.0f}), grass, FP::kGrassTile);
    Ground(Piece(f, "Dirt", PrimitiveMesh::FlatPolygon(Diamond(4.0f)), kDirt, {0.0f, 0.01f, 0.0f}), dirt, FP::kDirtTile);
    Ground(Piece(f, "HomeCircle", PrimitiveMesh::Disc(4.0f, 32), kDirt, {0.0f, 0.012f, 0.0f}), dirt, FP::kDirtTile);
    // The infield grass takes the outfield's stripes, a shade lighter.
    GameObject* inner = Piece(f, "InnerGrass", PrimitiveMesh::FlatPolygon(Diamond(-3.0f)), kInnerGrass, {0.0f, 0.02f, 0.0f});
    Ground(inner, grass, FP::kGrassTile);
    if (grass) inner->GetComponent<Renderer>()->sharedMaterial()->SetColor("_Color", Color(1.06f, 1.06f, 1.0f, 1.0f));
    const float half = kBaseDistance / std::sqrt(2.0f);
    const char* bases[] = {"FirstBase", "SecondBase", "ThirdBase"};
    const Vector3 places[] = {{half, 0.04f, half}, {0.0f, 0.04f, 2.0f * half}, {-half, 0.04f, half}};
    for (int i = 0; i < 3; ++i)
        Ground(Piece(f, bases[i], PrimitiveMesh::Box({0.38f, 0.08f, 0.38f}), kChalk, places[i], Quaternion::Euler(0.0f, 45.0f, 0.0f)),
               chalk, FP::kChalkTile);
    // Home plate: a pentagon with its point toward the catcher.
    m_Plate = Piece(f, "HomePlate",
                    PrimitiveMesh::FlatPolygon({{-0.216f, 0.216f}, {0.216f, 0.216f}, {0.216f, 0.0f}, {0.0f, -0.216f},
                                                {-0.216f, 0.0f}}),
                    kChalk, {0.0f, 0.03f, 0.0f});
    Ground(m_Plate.get(), chalk, FP::kChalkTile);
    for (float heading : {-45.0f, 45.0f}) {
        const Vector3 mid = OnLine(heading, kFoulLineLength * 0.5f);
        Ground(Piece(f, heading < 0 ? "FoulLine_Left" : "FoulLine_Right", PrimitiveMesh::Box({0.1f, 0.01f, kFoulLineLength}),
                     kChalk, {mid.x, 0.027f, mid.z}, Quaternion::Euler(0.0f, heading, 0.0f)),
               chalk, FP::kChalkTile);
    }
    if (!stadium) return;
    // The stadium's walls and stands, drawn where the ball meets them.
    for (BoxCollider* box : stadium->GetComponentsInChildren<BoxCollider>(true)) {
        const MeshType* kind = box->gameObject()->GetComponent<MeshType>();
        const MESH_TYPE type = kind ? kind->m_MeshType : MESH_TYPE::eMT_NONE;
        if (type == MESH_TYPE::eMT_HOMERUN_WALL || type == MESH_TYPE::eMT_WIRE) continue;
        GameObject* look = Piece(box->transform(), "Look", PrimitiveMesh::Box(box->size()),
                                 type == MESH_TYPE::eMT_MOUND ? kDirt : kWall, box->center());
        if (type == MESH_TYPE::eMT_MOUND) Ground(look, dirt, FP::kDirtTile);
    }
    for (MeshCollider* deck : stadium->GetComponentsInChildren<MeshCollider>(true)) {
        auto mesh = std::make_shared<Mesh>("Stand");
        std::vector<Vector3> normals;
        const std::vector<Vector3>& v = deck->vertices();
        const std::vector<int>& t = deck->triangles();
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])],
                          c = v[static_cast<std::size_t>(t[i + 2])];
            Vector3 n = Vector3::Cross(b - a, c - a).normalized();
            if (n.y < 0.0f) n = n * -1.0f;
            for (const Vector3& p : {a, b, c}) {
                triangles.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(p);
                normals.push_back(n);
            }
        }
        mesh->vertices(std::move(vertices));
        mesh->normals(std::move(normals));
        mesh->triangles(std::move(triangles));
        Piece(deck->transform(), "Look", mesh, kStand, Vector3::zero());
    }
}

std::shared_ptr<Texture> WindowDressing::SkyPicture() { return FieldPicture(FieldPictures::kSky, FilterMode::Bilinear); }

void WindowDressing::Update(const TBAEPlayInfo* play, const UmpireCrew* umpires) {
    DressBodies(play);
    DressUmpires(umpires);
    ShowShadows();
    DressBalls(play);
    MoveTrail(play);
}

void WindowDressing::PoseBatter(const TBAEPlayInfo* play) {
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    const TBAEPlayer* batter = attack ? attack->CURR_BATTER() : nullptr;
    if (!batter) return;
    auto found = std::find_if(m_Figures.begin(), m_Figures.end(), [batter](const Figure& f) { return f.player == batter; });
    if (found != m_Figures.end() && found->object && found->seen) PoseBody(*found, batter->POBJECT());
}

void WindowDressing::CastShadow(GameObject* body) {
    Transform* hips = PlayerBones::Find(body, PlayerBones::eHips);
    if (!hips || !m_Field) return;
    auto found = std::find_if(m_Shadows.begin(), m_Shadows.end(), [body](const Shadow& s) { return s.body.get() == body; });
    if (found == m_Shadows.end() || !found->blob) {
        if (!m_ShadowMesh) {
            m_ShadowMesh = ShadowBlob();
            m_ShadowMaterial = Flat(Color(0.0f, 0.0f, 0.0f, kShadowAlpha));
            m_ShadowMaterial->mainTexture(ShadowPicture());
        }
        GameObject* blob = GameObject::Create("Shadow", m_Field->transform());
        blob->layer(engine::SceneDrawer::kUnpickedLayer);
        blob->AddComponent<MeshFilter>()->sharedMesh(m_ShadowMesh);
        blob->AddComponent<Renderer>()->sharedMaterial(m_ShadowMaterial);
        if (found == m_Shadows.end()) found = m_Shadows.insert(m_Shadows.end(), Shadow{Ref<GameObject>(body), Ref<GameObject>(), false});
        found->blob = blob;
    }
    found->cast = true;
    const Vector3 at = hips->position();
    RaycastHit hit;
    const float ground = Physics::Raycast(at, Vector3::down(), 5.0f, Physics::AllLayers, hit) ? hit.point.y : 0.0f;
    // The hips' shadow falls `reach` from the point under them; the feet's at that point, the head's
    // about twice as far.
    const Vector3 reach = SunLight::Scene().ShadowOffset(std::max(at.y - ground, 0.0f));
    Transform* t = found->blob->transform();
    t->position(Vector3(at.x, ground + kShadowLift, at.z) + reach);
    t->rotation(reach.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(reach) : Quaternion::identity());
    t->localScale({kShadowWidth, 1.0f, kShadowWidth + 2.0f * reach.magnitude()});
}

void WindowDressing::ShowShadows() {
    std::erase_if(m_Shadows, [](const Shadow& s) {
        if (!s.body && s.blob) GameObject::Destroy(s.blob.get());
        return !s.body || !s.blob;
    });
    for (Shadow& s : m_Shadows) {
        s.blob->SetActive(s.cast && s.body->activeInHierarchy());
        s.cast = false;
    }
}

GameObject* WindowDressing::FIGURE(const TBAEPlayer* player) const {
    for (const Figure& f : m_Figures)
        if (f.player == player) return f.model ? f.model.get() : f.object.get();
    return nullptr;
}

Transform* WindowDressing::MakeFigure(GameObject* body, const WindowOutfit::Outfit& outfit) {
    using PB = PlayerBones;
    enum Look { kTop, kPants, kForearm, kBare, kFeet };
    struct Limb {
        PB::Bone bone;
        std::shared_ptr<Mesh> mesh;
        Vector3 at;  // the piece's centre under its bone
        Look look;
    };
    static const std::vector<Limb> limbs = [] {
        const auto upperArm = PrimitiveMesh::Box({0.11f, 0.3f, 0.11f});
        const auto lowerArm = PrimitiveMesh::Box({0.09f, 0.26f, 0.09f});
        const auto hand = PrimitiveMesh::Box({0.08f, 0.1f, 0.05f});
        const auto upperLeg = PrimitiveMesh::Box({0.16f, 0.45f, 0.16f});
        const auto lowerLeg = PrimitiveMesh::Box({0.13f, 0.42f, 0.13f});
        const auto foot = PrimitiveMesh::Box({0.11f, 0.07f, 0.25f});
        std::vector<Limb> l = {
            {PB::eHips, PrimitiveMesh::Box({0.36f, 0.2f, 0.24f}), {0.0f, 0.0f, 0.0f}, kPants},
            {PB::eSpine, PrimitiveMesh::Box({0.38f, 0.25f, 0.24f}), {0.0f, 0.125f, 0.0f}, kTop},
            {PB::eChest, PrimitiveMesh::Box({0.46f, 0.3f, 0.27f}), {0.0f, 0.13f, 0.0f}, kTop},
            {PB::eNeck, PrimitiveMesh::Box({0.1f, 0.1f, 0.1f}), {0.0f, 0.04f, 0.0f}, kBare},
            {PB::eHead, PrimitiveMesh::Sphere(0.12f, 16), {0.0f, 0.06f, 0.0f}, kBare},
        };
        for (auto [upper, lower, palm] : {std::tuple(PB::eUpperArmL, PB::eLowerArmL, PB::eHandL),
                                          std::tuple(PB::eUpperArmR, PB::eLowerArmR, PB::eHandR)}) {
            l.push_back({upper, upperArm, {0.0f, -0.15f, 0.0f}, kTop});
            l.push_back({lower, lowerArm, {0.0f, -0.13f, 0.0f}, kForearm});
            l.push_back({palm, hand, {0.0f, -0.05f, 0.0f}, kBare});
        }
        for (auto [upper, lower, sole] : {std::tuple(PB::eUpperLegL, PB::eLowerLegL, PB::eFootL),
                                          std::tuple(PB::eUpperLegR, PB::eLowerLegR, PB::eFootR)}) {
            l.push_back({upper, upperLeg, {0.0f, -0.225f, 0.0f}, kPants});
            l.push_back({lower, lowerLeg, {0.0f, -0.21f, 0.0f}, kPants});
            l.push_back({sole, foot, {0.0f, -0.035f, 0.06f}, kFeet});
        }
        return l;
    }();
    Transform* root = PB::Build(body);
    // A body that wears the shipped parts shows them, skinned on the skeleton; the stand-in
    // figure is for a body whose part list gives it no uniform, and each stand-in piece only for a
    // slot the dressing left empty.
    if (WearsParts(body)) return root;
    const Color looks[] = {outfit.top, outfit.pants, outfit.forearms, WindowOutfit::kSkin, outfit.feet};
    for (const Limb& limb : limbs) Piece(PB::Find(body, limb.bone), kFigureName, limb.mesh, looks[limb.look], limb.at);
    // The worn parts, each named by its slot.
    for (const WindowOutfit::Piece& part : outfit.pieces) {
        if (Wears(body, std::string(Enum<ATTACH_EQUIP>::GetName(part.slot)))) continue;
        std::shared_ptr<Mesh> mesh;
        switch (part.shape) {
            case WindowOutfit::Shape::Box: mesh = PrimitiveMesh::Box(part.size); break;
            case WindowOutfit::Shape::Sphere: mesh = PrimitiveMesh::Sphere(part.size.x, 16); break;
            case WindowOutfit::Shape::Cylinder: mesh = PrimitiveMesh::Cylinder(part.size.x, part.size.y, 12); break;
        }
        Piece(PB::Find(body, part.bone), std::string(Enum<ATTACH_EQUIP>::GetName(part.slot)), mesh, part.color, part.at,
              Quaternion::Euler(part.turn));
    }
    return root;
}

void WindowDressing::HoldInHands(GameObject* model) {
    using PB = PlayerBones;
    // The throwing and catching dummies the match hangs a held ball on ride in the hands' palms, so
    // the ball moves with the posed hand; the catching hand is the glove hand, the other one's.
    const std::pair<const char*, PB::Dummy> dummies[] = {
        {"RThrow", PB::eBallR}, {"LThrow", PB::eBallL}, {"LCatch", PB::eBallL}, {"RCatch", PB::eBallR}};
    for (const auto& [name, dummy] : dummies) {
        Transform* palm = PB::FindDummy(model, dummy);
        Transform* node = model->transform()->Find(name);
        if (!palm || !node) continue;
        node->SetParent(palm, false);
        node->localPosition(Vector3::zero());
        node->localRotation(Quaternion::identity());
    }
}

void WindowDressing::DressBodies(const TBAEPlayInfo* play) {
    for (Figure& f : m_Figures) f.seen = false;
    if (play) {
        // The fielding side's fielders, the batter and the runners on base; the bench stays unseen
        // (the runner slot of the batter holds a stand-in of his that is not placed).
        const TBAETeam* attack = play->ATTACK_TEAM();
        const TBAETeam* defense = play->DEFENSE_TEAM();
        std::vector<std::pair<TBAEPlayer*, bool>> players;
        if (defense)
            for (int i = 0; i < TBAETeam::kFielderCount; ++i)
                players.emplace_back(defense->GetDefenceLineup(static_cast<DEFENSE_ROLE>(i)), defense == play->HOME_TEAM());
        if (attack) {
            players.emplace_back(attack->CURR_BATTER(), attack == play->HOME_TEAM());
            for (int slot = 1; slot <= 3; ++slot)
                players.emplace_back(attack->GetRunner(static_cast<RUNNER_TYPE>(slot)), attack == play->HOME_TEAM());
        }
        for (const auto& entry : players) {
            TBAEPlayer* const player = entry.first;
            const TEAM_TYPE team = entry.second ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
            if (!player) continue;
            auto found = std::find_if(m_Figures.begin(), m_Figures.end(), [&](const Figure& f) { return f.player == player; });
            TBAEObject* bodyObject = player->POBJECT();
            GameObject* model = bodyObject ? bodyObject->OBJECT() : nullptr;
            if (found == m_Figures.end() || !found->object || (model && found->own)) {
                // A rendered body's model carries the skeleton; a headless one gets an object of its
                // own, placed where the body is each step.
                Figure f{player, Ref<GameObject>(), model == nullptr, false, PLAYER_MOTION_TYPE::ePMT_NONE, 0.0f, Ref<GameObject>()};
                if (model) {
                    f.object = MakeFigure(model, WindowOutfit::Of(*player, *play, team))->gameObject();
                    f.model = model;
                    HoldInHands(model);
                } else {
                    GameObject* own =
                        GameObject::Create("Body_" + std::to_string(player->PLAYER_KEY()), m_Field->transform());
                    MakeFigure(own, WindowOutfit::Of(*player, *play, team));
                    f.object = own;
                }
                if (found == m_Figures.end()) {
                    m_Figures.push_back(f);
                    found = m_Figures.end() - 1;
                } else {
                    if (found->own && found->object) GameObject::Destroy(found->object.get());
                    *found = f;
                }
            }
            if (found->seen) continue;  // the batter is also the batter-runner
            found->seen = true;
            GameObject* figure = found->object.get();
            figure->SetActive(true);
            if (found->own) {
                figure->transform()->position(player->GetPosition());
                figure->transform()->rotation(player->GetRotation());
            }
            PoseBody(*found, bodyObject);
            CastShadow(found->own ? figure : model);
        }
    }
    // The figures of players off the field this step are hidden.
    for (Figure& f : m_Figures)
        if (!f.seen && f.object) f.object->SetActive(false);
}

void WindowDressing::PoseBody(Figure& figure, TBAEObject* body) {
    if (!body) return;
    if (!m_Motions) m_Motions = PlayerMotionSet::Shipped();
    const PLAYER_MOTION_TYPE motion = body->LAST_MOTION();
    const TBAEPlayer* player = figure.player;
    // A batter's side is that of his motion list (the left-handed clips come first); anyone else's
    // the hand he throws with.
    const int32_t motionID = player->GetMotionData(motion);
    const PlayerCard* card = player->PLAYER_CARD();
    const bool left = motionID / 100000 == 1 || (motionID / 100000 != 2 && card && card->IS_LEFT_DEFENDER());
    // The clip the motion plays (a pitcher's by his arm angle), by its name in the animation table;
    // the motion type's name where the table has no row.
    const int32_t clipID = player->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_PITCHER ? MOTION_CONVERT::HandClip(*player, motionID)
                                                                               : motionID;
    const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    const bool known = animations && animations->FindFromAnimIDTBL(clipID, row) && row;
    std::string name = known && !row->AnimName.empty() ? row->AnimName : std::string(Enum<PLAYER_MOTION_TYPE>::GetName(motion));
    // The binary table carries no clip names: a pitcher's side-arm or under-arm clip is told by its
    // id, and his motion's name takes the form's mark.
    if (clipID != motionID && name.rfind("ePMT_P_", 0) == 0)
        name = (clipID >= 2000008 ? "P_RU_" : "P_RS_") + name.substr(7);
    GameObject* const posed = figure.own ? figure.object.get() : body->OBJECT();
    const float length = known && row->Length > 0.0f ? row->Length : 1.0f;  // seconds
    float t = 0.0f;
    if (!figure.own) {
        // The time of the state being faded into once the fade has begun; of the current one before.
        const Animator* animator = posed ? posed->GetComponent<Animator>() : nullptr;
        if (!animator || !animator->isInitialized() || !PlayerBones::Find(posed, PlayerBones::eRoot)) return;
        t = animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0).normalizedTime
                                        : animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    } else {
        // A headless body holds no clock: its motion runs from the step it was asked for.
        if (motion != figure.motion) {
            figure.motion = motion;
            figure.motionStart = Time::time();
        }
        t = (Time::time() - figure.motionStart) / length;
    }
    // A swinging batter swings at the contact point, by zone; seen from the figure's own frame.
    const bool batter = player->PLAYER_ROLE() == SIPLAYER_ROLE::eSR_BATTER;
    Vector3 contact, local;
    const bool aimed = batter && SwingContact(posed, name, motion, *player, contact);
    if (aimed) local = PlayerBones::SwingAim(*m_Motions, posed, name, left, posed->transform()->InverseTransformPoint(contact));
    if (batter) t = SwingToContact(figure, motion, name, t, length);
    if (aimed) t = HeldAtContact(name, t);
    PlayerBones::Apply(posed, PlayerBones::Sample(*m_Motions, name, t, left, aimed ? &local : nullptr));
    if (aimed) AimSwingAtContact(posed, name, contact, t);
}

namespace {

// The batted ball leaves the bat this far in front of the plate's point (the hit parameters' hit point).
constexpr float kHitDepth = 0.4f;

// The contact point the match's swing-blend rates name, at the hit point's depth.
Vector3 ZoneRatePoint(float blr, float blh) {
    const Vector2 at = BBMath::SZoneRatePoint(Vector2(blr, blh));
    return {at.x, at.y, kHitDepth};
}

bool Declares(const Animator& animator, const char* parameter) {
    const auto& controller = animator.runtimeAnimatorController();
    if (!controller) return false;
    for (const AnimatorControllerParameter& p : controller->parameters)
        if (p.name == parameter) return true;
    return false;
}

}  // namespace

bool WindowDressing::SwingContact(GameObject* model, const std::string& motion, PLAYER_MOTION_TYPE type, const TBAEPlayer& batter,
                                  Vector3& contact) {
    // The batted ball is remembered where it was first seen, at the bat: the swing after contact
    // goes on through that point, not after the ball.
    const BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(batter.PLAY_INFO());
    const BBHitBallObject* hit = balls ? balls->HIT_BALL() : nullptr;
    const BBPithcerThrowBall* pitch = balls ? balls->PTHROW_BALL() : nullptr;
    if (hit) {
        if (hit != m_SwingBall) m_SwingTarget = Vector3(hit->transform()->position().x, hit->transform()->position().y, kHitDepth);
        m_SwingBall = hit;
    } else if (pitch) {
        // The pitch where it crosses the plate.
        m_SwingTarget = Vector3(pitch->FINAL_POS().x, pitch->FINAL_POS().y, kHitDepth);
        m_SwingBall = nullptr;
    }
    float t = 0.0f;
    if (!model || !PlayerBones::EventTime(*m_Motions, motion, "contact", t)) return false;
    // The blends the match steers by the zone rates "BLR" and "BLH" swing where they say.
    const Animator* animator = model->GetComponent<Animator>();
    if ((type == PLAYER_MOTION_TYPE::ePMT_B_HIT_BLEND || type == PLAYER_MOTION_TYPE::ePMT_B_SWING_BLEND) && animator &&
        animator->isInitialized() && Declares(*animator, "BLR") && Declares(*animator, "BLH")) {
        contact = ZoneRatePoint(animator->GetFloat("BLR"), animator->GetFloat("BLH"));
        return true;
    }
    if (!hit && !pitch) return false;
    contact = m_SwingTarget;
    return true;
}

float WindowDressing::SwingToContact(Figure& figure, PLAYER_MOTION_TYPE motion, const std::string& name, float t, float length) {
    if (motion != figure.swing) {
        const BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(figure.player->PLAY_INFO());
        const BBPithcerThrowBall* pitch = balls ? balls->PTHROW_BALL() : nullptr;
        figure.swing = motion;
        figure.swingStart = Time::time();
        // A swing begun as the pitch arrives meets it on the match's next step, a twentieth of a
        // second on.
        constexpr float kLeastLead = 0.05f;
        figure.swingLead = pitch && pitch->BACTIVE() ? std::max(kLeastLead, pitch->ZeroPosTIme() - pitch->CUR_TIME()) : -1.0f;
    }
    // Only the part of a swing up to its contact; the swing on from contact runs as it comes.
    float contact = 0.0f;
    if (figure.swingLead < 0.0f || !PlayerBones::EventTime(*m_Motions, name, "contact", contact) || !(contact > 0.0f)) return t;
    // A swing with the time it needs runs as it comes. One short of it runs up to contact over the
    // time there is and skips as much of its wind-up (the load: the hands back, the front knee up,
    // kWindUp of its time to contact) as it is short.
    const float own = contact * length;
    if (figure.swingLead >= own) return t;
    constexpr float kWindUp = 0.44f;
    const float from = contact * kWindUp * (1.0f - figure.swingLead / own);
    const float reached = figure.swingLead > 0.0f ? Mathf::Clamp01((Time::time() - figure.swingStart) / figure.swingLead) : 1.0f;
    return std::max(t, from + (contact - from) * reached);
}

float WindowDressing::HeldAtContact(const std::string& motion, float t) const {
    // The batted ball stands at the bat's contact point until its flight's first step moves it: a
    // swing that has run past contact by then (its motion begins with the frame's whole time) shows
    // contact, for up to a fifth of the motion.
    constexpr float kMostHeld = 0.2f;
    float contact = 0.0f;
    if (!m_SwingBall || !PlayerBones::EventTime(*m_Motions, motion, "contact", contact) || t <= contact ||
        t > contact + kMostHeld)
        return t;
    const Vector3 at = m_SwingBall->transform()->position();
    return std::hypot(at.x - m_SwingTarget.x, at.y - m_SwingTarget.y) < 0.01f && std::fabs(at.z - kHitDepth) < 0.01f ? contact : t;
}

void WindowDressing::AimSwingAtContact(GameObject* model, const std::string& motion, const Vector3& target, float t) {
    // The zone clips bring the barrel to the contact point for a batter of the model's own size in
    // his box; what is left (the blend between the clips' points, a pitch off the grid) the chest's
    // turn takes up around contact: fully about contact and not at all a fifth of the motion before or
    // after it.
    float contact = 0.0f;
    if (!model || !PlayerBones::EventTime(*m_Motions, motion, "contact", contact)) return;
    Transform* chest = PlayerBones::Find(model, PlayerBones::eChest);
    Vector3 probe;
    if (!chest || !PlayerBones::BatPoint(model, 0.0f, probe)) return;
    constexpr float kHold = 0.05f, kReach = 0.2f;  // of the motion, on either side of contact
    const float weight = 1.0f - std::min(1.0f, std::max(0.0f, std::fabs(t - contact) - kHold) / kReach);
    if (weight <= 0.0f) return;
    // The point along the barrel as far from the chest as the ball is, so the turn brings that
    // point onto it (the middle when none is).
    const Vector3 pivot = chest->position();
    const float reach = (target - pivot).magnitude();
    Vector3 from;
    PlayerBones::BatPoint(model, PlayerBones::kBarrelMiddle, from);
    for (float d = PlayerBones::kBarrelStart; d <= PlayerBones::kBatLength; d += 0.01f)
        if (PlayerBones::BatPoint(model, d, probe) &&
            std::fabs((probe - pivot).magnitude() - reach) < std::fabs((from - pivot).magnitude() - reach))
            from = probe;
    from = from - pivot;
    const Vector3 to = target - pivot;
    if (from.sqrMagnitude() < 1e-4f || to.sqrMagnitude() < 1e-4f) return;
    Quaternion turn = Quaternion::FromToRotation(from, to);
    // A contact point off the grid (a pitch in the dirt, a pitch-out) turns it no further.
    constexpr float kMostTurn = 10.0f;
    const float angle = Quaternion::Angle(Quaternion::identity(), turn);
    if (angle > kMostTurn) turn = Quaternion::Slerp(Quaternion::identity(), turn, kMostTurn / angle);
    chest->rotation(Quaternion::Slerp(Quaternion::identity(), turn, weight) * chest->rotation());
}

void WindowDressing::DressUmpires(const UmpireCrew* umpires) {
    // The client's crew holds the umpires' bodies; another crew has none to dress.
    const auto* crew = dynamic_cast<const UmpireManager*>(umpires);
    if (!crew) return;
    for (int type = 0; type < UmpireManager::kUmpireCount; ++type) {
        const Umpire* umpire = crew->GetUmpire(static_cast<UMPIRE_TYPE>(type));
        GameObject* body = umpire ? umpire->POBJECT() : nullptr;
        if (!body) continue;
        // An umpire who wears his dress stands in it; one without gets the stand-in figure.
        if (!WearsParts(body) && !body->transform()->FindDescendant(kFigureName))
            MakeFigure(body, WindowOutfit::Plain(kUmpireShirt, kUmpireCap));
        // The umpire plays his last motion's clip, timed from when it began.
        if (!m_Motions) m_Motions = PlayerMotionSet::Shipped();
        UmpireCall& call = m_UmpireCalls[static_cast<std::size_t>(type) % m_UmpireCalls.size()];
        if (umpire->LastMotion() != call.motion) {
            call.motion = umpire->LastMotion();
            call.start = Time::time();
        }
        const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable();
        const SIAnimationNameData* row = nullptr;
        const bool known = animations && animations->FindFromAnimIDTBL(call.motion, row) && row;
        const float length = known && row->Length > 0.0f ? row->Length : 1.0f;
        PlayerBones::Apply(body, PlayerBones::Sample(*m_Motions, Umpire::MotionName(call.motion),
                                                     (Time::time() - call.start) / length, false));
        if (body->activeInHierarchy()) CastShadow(body);
    }
}

void WindowDressing::DressBalls(const TBAEPlayInfo* play) {
    static const std::shared_ptr<Mesh> sphere = PrimitiveMesh::Sphere(kBallRadius, 12);
    const auto dress = [](GameObject* go) {
        if (!go || go->GetComponent<MeshFilter>()) return;
        go->AddComponent<MeshFilter>()->sharedMesh(sphere);
        if (!go->GetComponent<Renderer>()) go->AddComponent<Renderer>()->sharedMaterial(Flat(Color::white()));
    };
    // The match's balls, each step: a ball its manager makes anew is dressed before it is drawn.
    if (BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play)) {
        const auto object = [](auto* ball) {
            auto* component = dynamic_cast<Component*>(ball);
            return component ? component->gameObject() : nullptr;
        };
        for (GameObject* go : {object(balls->PTHROW_BALL()), object(balls->ATTACH_BALL()), object(balls->HIT_BALL()),
                               object(balls->THROW_BALL())})
            dress(go);
    }
    // Every ball of the scene now and then: the whole scene is too many objects to look through
    // each step.
    if (m_BallScanIn-- > 0) return;
    m_BallScanIn = kBallScanSteps;
    for (GameObject* root : Scene::GetRootGameObjects())
        for (Component* component : root->GetComponentsInChildren<Component>(true))
            if (dynamic_cast<BObject*>(component)) dress(component->gameObject());
}

void WindowDressing::MoveTrail(const TBAEPlayInfo* play) {
    static const std::shared_ptr<Mesh> segment = PrimitiveMesh::Box({1.0f, 1.0f, 1.0f});
    if (m_Trail.empty() && m_Field) {
        for (int i = 0; i < kTrailSegments; ++i) {
            GameObject* go = Piece(m_Field->transform(), "Trail_" + std::to_string(i), segment,
                                   Color(1.0f, 1.0f, 1.0f, 0.45f), Vector3::zero());
            go->layer(engine::SceneDrawer::kUnpickedLayer);
            go->SetActive(false);
            m_Trail.emplace_back(go);
        }
    }
    BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(play);
    BObject* ball = balls ? balls->GetBallObject() : nullptr;
    auto* component = dynamic_cast<Component*>(ball);
    GameObject* go = component ? component->gameObject() : nullptr;
    if (!go || !go->activeInHierarchy()) {
        m_TrailPoints.clear();
    } else {
        const Vector3 at = go->transform()->position();
        if (m_TrailBall.get() != go || (!m_TrailPoints.empty() && Vector3::Distance(m_TrailPoints.back(), at) > 5.0f))
            m_TrailPoints.clear();
        m_TrailBall = go;
        if (m_TrailPoints.empty() || Vector3::Distance(m_TrailPoints.back(), at) > 0.01f) m_TrailPoints.push_back(at);
        while (static_cast<int>(m_TrailPoints.size()) > kTrailSegments + 1) m_TrailPoints.erase(m_TrailPoints.begin());
    }
    for (int i = 0; i < kTrailSegments; ++i) {
        GameObject* piece = m_Trail[static_cast<std::size_t>(i)].get();
        if (!piece) continue;
        const bool shown = i + 1 < static_cast<int>(m_TrailPoints.size());
        piece->SetActive(shown);
        if (!shown) continue;
        const Vector3 a = m_TrailPoints[static_cast<std::size_t>(i)], b = m_TrailPoints[static_cast<std::size_t>(i + 1)];
        const float width = kBallRadius * 1.2f * static_cast<float>(i + 1) / static_cast<float>(kTrailSegments);
        piece->transform()->position((a + b) * 0.5f);
        piece->transform()->rotation(Quaternion::LookRotation(b - a));
        piece->transform()->localScale({width, width, Vector3::Distance(a, b)});
    }
}

}  // namespace ballpark::app
