/*
 * Builds and drives the pitch-track overlay: strike zone, aim marker, contact marker with its bat,
 * and the dots of a team's tracked pitches. CreateTemplate lays out the object tree and fills the
 * references; Initialize must then run once to clone the dots into a cache, find the marker's disc
 * and hide the main objects. AddTrackData only records a pitch; BuildTrackData takes hidden dots
 * from the cache, tints and places them, and ClearTrackDrawList hands them back. Colours are held
 * twice, in a graphic and in a material, and SetLookColor writes both.
 */
#include "match/physics/PitchTrack.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/AimEllipse3D.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using SZ = E_SZONE_OBJECT;

// Where the zone lies when no rule table is loaded: its bottom and its height in metres.
constexpr float kZoneBottom = 0.45f;
constexpr float kZoneHeight = 0.6f;
constexpr float kZoneWidth = 0.432f;
constexpr float kBatRotateMax = 20.0f;  // cfBatRotateMax

// The fallback serves only when the table is missing. A loaded table's value is used as it is,
// even 0, which is why ApplyBatRotate guards its division.
float RuleOr(SI_RULE_DEFINE eRule, float fallback) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    return rules ? rules->GetData(eRule) : fallback;
}

// Takes none, and leaves an object alone when it is already in the wanted state.
void Show(GameObject* go, bool bShow) {
    if (go && go->activeSelf() != bShow) go->SetActive(bShow);
}


// A flat look at the plate: the mesh faces the catcher's side of the plane z = 0.
GameObject* Part(const std::string& name, Transform* parent, std::shared_ptr<engine::Mesh> mesh, const Color& color) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer(engine::SceneDrawer::kUnpickedLayer);
    // The image carries the colour that LookColor reads back, so a part needs it even when it has
    // no mesh.
    go->AddComponent<engine::Image>()->color(color);
    if (mesh) {
        go->AddComponent<engine::MeshFilter>()->sharedMesh(std::move(mesh));
        // A new material for each part, because SetLookColor writes to the shared material and
        // would otherwise tint other parts too.
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
        material->SetColor("_Color", color);
        go->AddComponent<engine::Renderer>()->sharedMaterial(material);
    }
    return go;
}

// A disc standing in the plane z = 0 (the primitive lies on y = 0).
std::shared_ptr<engine::Mesh> StandingDisc(float radius) {
    auto disc = engine::PrimitiveMesh::Disc(radius, 24);
    std::vector<Vector3> v = disc->vertices();
    // A quarter turn about x, not a mirroring, so the triangles keep their winding: (0, 0, 0.03)
    // becomes (0, 0.03, 0), and points with y = 0 land on z = 0.
    for (Vector3& p : v) p = Vector3(p.x, p.z, -p.y);
    disc->vertices(v);
    // The bounds still describe the lying disc until they are worked out again from the turned
    // vertices.
    disc->RecalculateBounds();
    return disc;
}

GameObject* Empty(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->layer(engine::SceneDrawer::kUnpickedLayer);
    return go;
}

AimEllipse3D_New* Ring(const std::string& name, Transform* parent, float inner, float width,
                       AIM_ELLIPSE_TYPE eType, const Color& color) {
    // With no mesh given, Part adds neither filter nor renderer, so both are added below, before
    // the ellipse component.
    GameObject* go = Part(name, parent, nullptr, color);
    go->AddComponent<engine::MeshFilter>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    material->SetColor("_Color", color);
    go->AddComponent<engine::Renderer>()->sharedMaterial(material);
    auto* ring = go->AddComponent<AimEllipse3D_New>();
    ring->innerRadius = inner;
    ring->width = width;
    ring->points = 64;
    ring->m_eElliseType = eType;
    return ring;
}

}  // namespace

// Writes the graphic and the material together so that they stay alike; either may be missing. The
// material is the shared one, so anything else drawn with it changes as well.
void SetLookColor(GameObject* go, const Color& color) {
    if (!go) return;
    if (auto* image = go->GetComponent<engine::Graphic>()) image->color(color);
    if (auto* renderer = go->GetComponent<engine::Renderer>())
        if (auto material = renderer->sharedMaterial()) material->SetColor("_Color", color);
}

// Reads the graphic only, and gives white for a missing object or one without a graphic.
Color LookColor(const GameObject* go) {
    const auto* image = go ? go->GetComponent<engine::Graphic>() : nullptr;
    return image ? image->color() : Color::white();
}

// ---------------------------------------------------------------- AimController

void AimController::SetActiveAim(bool bShow) {
    // Switches the two ring objects, not the controller's own object, and leaves the timer alone.
    // Either ring may be missing.
    for (AimEllipse3D_New* ring : {m_AimBackground.get(), m_AimLine.get()})
        if (ring) Show(ring->gameObject(), bShow);
}

// The scale is remembered even when both rings are missing.
void AimController::ForceUpdate(float fScale) {
    m_fScaleTime = fScale;
    for (AimEllipse3D_New* ring : {m_AimBackground.get(), m_AimLine.get()})
        if (ring) ring->ForceUpdate(fScale);
}

// Advances by the frame's delta time, and does nothing while the timer is stopped.
void AimController::UpdatebySelf() {
    if (!m_fTimer.bActive) return;
    m_fTimer.TIME(m_fTimer.TIME() + Time::deltaTime());
    // The scale runs down from 1: with a target of 1 second, 0.25 seconds in gives 0.75. The step
    // that reaches the target passes 0 or slightly less.
    ForceUpdate(1.0f - m_fTimer.TIME() / m_fTargetTime);
    // Back to 0 without stopping the timer, so the countdown repeats until StopAim.
    if (m_fTimer.TIME() >= m_fTargetTime) m_fTimer.TIME(0.0f);
}

// ---------------------------------------------------------------- PitchTrack: layout

GameObject* PitchTrack::CreateTemplate(const std::string& name) {
    GameObject* root = GameObject::CreateTemplate(name);
    root->layer(engine::SceneDrawer::kUnpickedLayer);
    Transform* t = root->transform();
    auto* track = root->AddComponent<PitchTrack>();
    // With the fallbacks the zone spans y = 0.45 to 1.05 and its centre is at 0.75. ApplyBatRotate
    // reads the same two rules, so the bat's tilt agrees with the drawn frame.
    const float bottom = RuleOr(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT, kZoneBottom);
    const float height = RuleOr(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT, kZoneHeight);
    const Color frame(1.0f, 1.0f, 1.0f, 0.9f);

    GameObject* zone = Empty("StrikeZone", t);
    zone->transform()->localPosition(Vector3(0.0f, bottom + height * 0.5f, 0.0f));
    const float bar = 0.008f;
    // The four bars are placed relative to the zone's centre, so moving the zone object moves the
    // whole frame. Each is centred on its edge and reaches 0.004 beyond it.
    Part("Top", zone->transform(), engine::PrimitiveMesh::Box({kZoneWidth, bar, bar}), frame)
        ->transform()->localPosition(Vector3(0.0f, height * 0.5f, 0.0f));
    Part("Bottom", zone->transform(), engine::PrimitiveMesh::Box({kZoneWidth, bar, bar}), frame)
        ->transform()->localPosition(Vector3(0.0f, -height * 0.5f, 0.0f));
    Part("Left", zone->transform(), engine::PrimitiveMesh::Box({bar, height, bar}), frame)
        ->transform()->localPosition(Vector3(-kZoneWidth * 0.5f, 0.0f, 0.0f));
    Part("Right", zone->transform(), engine::PrimitiveMesh::Box({bar, height, bar}), frame)
        ->transform()->localPosition(Vector3(kZoneWidth * 0.5f, 0.0f, 0.0f));
    track->m_StrikeZone = zone;

    GameObject* back = Part("StrikeZoneBatterBack", t, engine::PrimitiveMesh::Box({kZoneWidth, height, 0.001f}),
                            Color(1.0f, 1.0f, 1.0f, 0.15f));
    // Set 0.002 off the plane z = 0 so that the thin panel does not coincide with the discs
    // standing there.
    back->transform()->localPosition(Vector3(0.0f, bottom + height * 0.5f, 0.002f));
    // Hidden here while the contact marker starts shown; HideMain, at the end of Initialize,
    // brings the two into step, and SetActive then switches them together.
    back->SetActive(false);
    track->m_StrikeZoneBatterBack = back;

    GameObject* marker = Empty("PitcherBallPos", t);
    marker->transform()->localPosition(Vector3(0.0f, bottom + height * 0.5f, 0.0f));
    // Initialize looks this child up by the name "Image". Under another name the marker itself
    // would be taken, which has no graphic or renderer, and colour changes would have no effect.
    Part("Image", marker->transform(), StandingDisc(0.03f), Color(1.0f, 0.9f, 0.2f, 0.9f));
    track->m_PitcherBallPos = marker;

    // A child of the marker, so the rings move with it and disappear when it is hidden, whatever
    // their own state.
    GameObject* aim = Empty("AimControl", marker->transform());
    auto* controller = aim->AddComponent<AimController>();
    controller->m_AimBackground =
        Ring("AimBackground", aim->transform(), 0.04f, 0.05f, AIM_ELLIPSE_TYPE::eAET_CHANGE_WIDTH, Color(1, 1, 1, 0.25f));
    controller->m_AimLine =
        Ring("AimLine", aim->transform(), 0.04f, 0.008f, AIM_ELLIPSE_TYPE::eAET_SAME_TICKNESS, Color(1, 0.9f, 0.2f, 1));
    track->m_AimControl = controller;

    GameObject* contact = Empty("BContact", t);
    contact->transform()->localPosition(Vector3(0.0f, bottom + height * 0.5f, 0.0f));
    // A level of its own for scaling: SetObjectScale resizes the contact area and the three empty
    // points below it, while the control point and the bat, children of the contact marker, keep
    // their size.
    GameObject* size = Empty("BContact_Size", contact->transform());
    track->m_BContact_Size = size;
    GameObject* area = Part("ContactColor", size->transform(), StandingDisc(0.07f), Color(1, 1, 1, 0.7f));
    track->m_ContactColor = area;
    track->m_BContact_Control_Point =
        Part("BContact_Control_Point", contact->transform(), StandingDisc(0.012f), Color(1, 1, 1, 1));
    track->m_BContact_Ext = Empty("BContact_Ext", size->transform());
    track->m_BContact_Mid = Empty("BContact_Mid", size->transform());
    track->m_BContact_Cen = Empty("BContact_Cen", size->transform());
    track->m_BContact = contact;

    GameObject* bat = Empty("Bat", contact->transform());
    const Color wood(0.75f, 0.55f, 0.3f, 1.0f);
    // Each bar is 0.26 long and shifted by half of that, so its inner end sits on the marker's
    // centre: the left one covers x = 0 to 0.26, the right one -0.26 to 0.
    GameObject* left = Part("Bat_Left", bat->transform(), engine::PrimitiveMesh::Box({0.26f, 0.03f, 0.004f}), wood);
    left->transform()->localPosition(Vector3(0.13f, 0.0f, 0.0f));
    // Exactly one side starts shown, the state that the paired switching in SetActive relies on.
    left->SetActive(false);
    GameObject* right = Part("Bat_Right", bat->transform(), engine::PrimitiveMesh::Box({0.26f, 0.03f, 0.004f}), wood);
    right->transform()->localPosition(Vector3(-0.13f, 0.0f, 0.0f));
    track->m_Bat = bat;
    track->m_Bat_Left = left;
    track->m_Bat_Right = right;

    GameObject* mark = Empty("TrackData", t);
    auto* data = mark->AddComponent<PitchTrackData>();
    data->m_Image = Part("Image", mark->transform(), StandingDisc(0.025f), Color(1, 1, 1, 0.5f));
    data->m_Number = Empty("Number", mark->transform());
    // This mark is only the pattern that Initialize copies; it stays hidden and is never put in
    // the cache.
    mark->SetActive(false);
    track->m_TrackDataFB = mark;
    return root;
}

// ---------------------------------------------------------------- PitchTrack

GameObject* PitchTrack::ELEMENT(E_SZONE_OBJECT eObject) const {
    switch (eObject) {
        case SZ::StrikeZone: return m_StrikeZone.get();
        case SZ::PitcherBallPos: return m_PitcherBallPos.get();
        // The only entry held as a component instead of an object, so it needs its own check for
        // none.
        case SZ::AimControl: return m_AimControl ? m_AimControl->gameObject() : nullptr;
        case SZ::BContact: return m_BContact.get();
        case SZ::BContact_Size: return m_BContact_Size.get();
        case SZ::BContact_Control_Point: return m_BContact_Control_Point.get();
        case SZ::BContact_Ext: return m_BContact_Ext.get();
        case SZ::BContact_Mid: return m_BContact_Mid.get();
        case SZ::BContact_Cen: return m_BContact_Cen.get();
        case SZ::Bat: return m_Bat.get();
        case SZ::Bat_Left: return m_Bat_Left.get();
        case SZ::Bat_Right: return m_Bat_Right.get();
    }
    return nullptr;
}

void PitchTrack::HideMain() {
    // Each object gets its own flag cleared, children included: showing the contact marker later
    // does not bring the bat back, which must be shown separately.
    for (SZ e : {SZ::StrikeZone, SZ::PitcherBallPos, SZ::AimControl, SZ::BContact, SZ::Bat}) SetActive(e, false);
}

void PitchTrack::Initialize() {
    // Without the pattern mark the cache stays empty and BuildTrackData draws nothing. A second
    // call would add another full set of copies.
    if (GameObject* fb = m_TrackDataFB.get()) {
        for (int i = 0; i < kTrackCount; ++i) {
            GameObject* copy = Instantiate(fb, transform());
            copy->name("TrackData" + std::to_string(i));
            if (auto* data = copy->GetComponent<PitchTrackData>()) {
                // Each mark tints its own dot.
                if (GameObject* dot = data->m_Image.get())
                    if (auto* renderer = dot->GetComponent<engine::Renderer>())
                        if (auto material = renderer->sharedMaterial())
                            renderer->sharedMaterial(std::make_shared<engine::Material>(*material));
                m_TrackObjects.emplace_back(data);
                // Also hides the copy, so every mark starts out hidden in the cache.
                PushToCache(data);
            }
        }
    }
    if (GameObject* marker = m_PitcherBallPos.get()) {
        Transform* image = marker->transform()->Find("Image");
        // UpdateAimImage and SetObjectColor tint this object, so they have nothing to colour
        // before this point.
        m_PitcherBallPosImage = image ? image->gameObject() : marker;
    }
    HideMain();
}

void PitchTrack::SetActive(E_SZONE_OBJECT eObject, bool bShow) {
    switch (eObject) {
        case SZ::StrikeZone: Show(m_StrikeZone.get(), bShow); break;
        case SZ::PitcherBallPos: Show(m_PitcherBallPos.get(), bShow); break;
        case SZ::BContact_Control_Point: Show(m_BContact_Control_Point.get(), bShow); break;
        case SZ::AimControl:
            if (AimController* aim = m_AimControl.get()) {
                aim->SetActiveAim(bShow);
                // Showing also starts the countdown; hiding leaves it as it is, and StopAim is the
                // call that stops it.
                if (bShow) aim->SetActiveTimer(true);
            }
            break;
        case SZ::BContact:
            // The back panel follows only when the marker's state really changes, so a repeated
            // call does not touch it.
            if (m_BContact && m_BContact->activeSelf() != bShow) {
                m_BContact->SetActive(bShow);
                Show(m_StrikeZoneBatterBack.get(), bShow);
            }
            break;
        case SZ::Bat:
            if (m_Bat && m_Bat->activeSelf() != bShow) {
                m_Bat->SetActive(bShow);
                // Any change of visibility clears the tilt left by ApplyBatRotate, so the tilt has
                // to be applied after the bat is shown.
                m_Bat->transform()->localRotation(Quaternion::identity());
            }
            break;
        case SZ::Bat_Left:
            // The two sides exclude each other: hiding the left one shows the right one. To show
            // neither, hide Bat, their parent.
            if (m_Bat_Left && m_Bat_Left->activeSelf() != bShow) {
                m_Bat_Left->SetActive(bShow);
                Show(m_Bat_Right.get(), !bShow);
            }
            break;
        case SZ::Bat_Right:
            if (m_Bat_Right && m_Bat_Right->activeSelf() != bShow) {
                m_Bat_Right->SetActive(bShow);
                Show(m_Bat_Left.get(), !bShow);
            }
            break;
        default: break;
    }
}

// Forgets the pitches of both teams as well as the drawn dots; ClearTrackDrawList alone keeps the
// lists.
void PitchTrack::AllClear() {
    m_AwayTrackList.clear();
    m_HomeTrackList.clear();
    ClearTrackDrawList();
    HideMain();
}

void PitchTrack::AddTrackData(int32_t iTeamType, int32_t iBallType, const Vector3& v3Pos) {
    // Team 0 is the away list, and any other value the home list.
    std::vector<TRACK_DATA>& list = iTeamType == 0 ? m_AwayTrackList : m_HomeTrackList;
    // A full list drops its oldest pitch first, so index 0 is the oldest one kept. Depth is not
    // stored.
    if (list.size() >= static_cast<std::size_t>(kTrackCount)) list.erase(list.begin());
    list.push_back({iBallType, Vector2(v3Pos.x, v3Pos.y)});
}

void PitchTrack::BuildTrackData(TEAM_TYPE eTeamType, bool /*bBatterView*/) {
    // Must come first: it returns the marks in use to the cache, from which the loop below takes
    // them again.
    ClearTrackDrawList();
    const std::vector<TRACK_DATA>& list = TRACK_LIST(static_cast<int32_t>(eTeamType) == 0 ? 0 : 1);
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kTrackCount); ++i) {
        PitchTrackData* data = PopFromCache();
        if (!data) continue;
        GameObject* dot = data->m_Image.get();
        // The dot's present colour is the starting value, and a track type outside 0 to 7 keeps
        // it.
        Color color = LookColor(dot);
        switch (list[i].trackType) {
            case 2: case 3: color = Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f); break;
            case 4: case 7: color = Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f); break;
            case 0: case 1: case 5: case 6: color = Color(0.0f, 0.0f, 1.0f, 128.0f / 255.0f); break;
            default: break;
        }
        SetLookColor(dot, color);
        // Numbers count from 1, so the oldest pitch in the list gets "num_1".
        data->m_NumberSprite = GetNumberImage(static_cast<int32_t>(i) + 1);
        Transform* t = data->transform();
        // A world position on the plane z = 0; the sibling index then keeps the marks in pitch
        // order under their parent.
        t->position(Vector3(list[i].v2TrackPos.x, list[i].v2TrackPos.y, 0.0f));
        t->SetSiblingIndex(static_cast<int>(i));
        m_TrackDrawList.push_back(data);
    }
}

// The marks are handed back before the list is emptied, since only the list knows which ones are
// in use.
void PitchTrack::ClearTrackDrawList() {
    for (PitchTrackData* data : m_TrackDrawList) PushToCache(data);
    m_TrackDrawList.clear();
}

// Marks in the cache are hidden: this hides them on the way in and PopFromCache shows them on the
// way out.
void PitchTrack::PushToCache(PitchTrackData* data) {
    if (!data) return;
    Show(data->gameObject(), false);
    m_TrackCache.push_back(data);
}

PitchTrackData* PitchTrack::PopFromCache() {
    if (m_TrackCache.empty()) return nullptr;
    // Taken from the front and returned at the back, so the marks are used in turn.
    PitchTrackData* data = m_TrackCache.front();
    m_TrackCache.pop_front();
    Show(data->gameObject(), true);
    return data;
}

std::string PitchTrack::GetNumberImage(int32_t n) {
    // Only 0 to 10 have a picture name.
    if (n < 0 || n > 10) return std::string();
    return "num_" + std::to_string(n);
}

// Positions are in world space, and only these two objects can be moved here. The value is
// remembered even when the object is missing, so GetObjectPosition can still answer with it.
void PitchTrack::SetObjectPosition(E_SZONE_OBJECT eObject, const Vector3& v3Pos) {
    if (eObject == SZ::PitcherBallPos) {
        m_v3PitcherBallPos = v3Pos;
        if (m_PitcherBallPos) m_PitcherBallPos->transform()->position(v3Pos);
    }
    if (eObject == SZ::BContact) {
        m_v3ContactPos = v3Pos;
        if (m_BContact) m_BContact->transform()->position(v3Pos);
    }
}

Vector3 PitchTrack::GetObjectPosition(E_SZONE_OBJECT eObject) const {
    // The live position wins while the object exists, so a move made directly on its transform is
    // seen too.
    if (eObject == SZ::PitcherBallPos) return m_PitcherBallPos ? m_PitcherBallPos->transform()->position() : m_v3PitcherBallPos;
    if (eObject == SZ::BContact) return m_BContact ? m_BContact->transform()->position() : m_v3ContactPos;
    return Vector3::zero();
}

void PitchTrack::SetObjectScale(E_SZONE_OBJECT eObject, float fScale) {
    // Depth keeps scale 1, as the contact area is flat.
    if (eObject == SZ::BContact_Size && m_BContact_Size) m_BContact_Size->transform()->localScale(Vector3(fScale, fScale, 1.0f));
}

void PitchTrack::SetObjectColor(E_SZONE_OBJECT eObject, const Color& color) {
    if (eObject == SZ::PitcherBallPos) SetLookColor(m_PitcherBallPosImage.get(), color);
}

void PitchTrack::ApplyContactColorByRelease(int32_t release) {
    // White stands for any release outside 0 to 3, so such a value resets the colours.
    Color back(1.0f, 1.0f, 1.0f);
    Color area(1.0f, 1.0f, 1.0f);
    switch (release) {
        case 0: back = area = Color(1.0f, 0.0f, 0.2f); break;
        case 1: back = area = Color(0.0f, 1.0f, 0.2f); break;
        // The only release whose panel and contact area differ in colour.
        case 2: back = Color(0.0f, 0.5f, 1.0f); area = Color(0.0f, 0.0f, 1.0f); break;
        case 3: back = area = Color(0.5f, 0.2f, 1.0f); break;
        default: break;
    }
    // The opacities are fixed and equal those of CreateTemplate; only the hue depends on the
    // release.
    SetLookColor(m_StrikeZoneBatterBack.get(), Color(back.r, back.g, back.b, 0.15f));
    SetLookColor(m_ContactColor.get(), Color(area.r, area.g, area.b, 0.7f));
}

void PitchTrack::SetAimDirection(bool bBatter) {
    // Turns the controller, and with it both rings, half a turn about the vertical axis when the
    // view is not the batter's.
    if (AimController* aim = m_AimControl.get())
        aim->transform()->localRotation(Quaternion::Euler(0.0f, bBatter ? 0.0f : 180.0f, 0.0f));
}

void PitchTrack::UpdateAimImage(AIM_IMAGE eType) {
    // A repeated type changes nothing, so a colour set since then through SetObjectColor stays.
    if (eType == m_eAimImageType) return;
    m_eAimImageType = eType;
    // The marker's disc takes the colour of its sprite's picture: the batter's guide white, the guide
    // in hitting range gold, the pitcher's aim red.
    switch (eType) {
        case AIM_IMAGE::eAI_BATTER:
            m_AimSprite = "aim_guide_1";
            SetLookColor(m_PitcherBallPosImage.get(), Color(0.96f, 0.95f, 0.91f, 0.9f));
            break;
        case AIM_IMAGE::eAI_BATTER_HIT:
            m_AimSprite = "aim_guide_2";
            SetLookColor(m_PitcherBallPosImage.get(), Color(0.95f, 0.71f, 0.19f, 0.9f));
            break;
        case AIM_IMAGE::eAI_PITCHER:
            m_AimSprite = "aim_guide_3";
            SetLookColor(m_PitcherBallPosImage.get(), Color(0.82f, 0.29f, 0.23f, 0.9f));
            break;
        default: break;
    }
}

void PitchTrack::ApplyBatRotate(const Vector3& v3Point, bool bLeft) {
    const float bottom = RuleOr(SI_RULE_DEFINE::eSRD_SZONE_YHEIGHT, kZoneBottom);
    const float height = RuleOr(SI_RULE_DEFINE::eSRD_SZONE_HEIGHT, kZoneHeight);
    // 0 at the zone's bottom or below, 1 at its top or above. A zone of no height counts as 0 and
    // gives the full tilt.
    const float t = height == 0.0f ? 0.0f : Mathf::Clamp01((v3Point.y - bottom) / height);
    // Low points tilt the bat most: with the fallback zone, y = 0.6 gives t = 0.25 and 15 degrees,
    // and y = 1.05 gives none. The sign mirrors the tilt for the right side.
    const float angle = kBatRotateMax * (1.0f - t);
    if (m_Bat) m_Bat->transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, bLeft ? angle : -angle));
}

void PitchTrack::SetBatOriginPosition() {
    // The same offset as in CreateTemplate; the two must change together, or the bar's inner end
    // leaves the marker's centre.
    if (m_Bat_Right) m_Bat_Right->transform()->localPosition(Vector3(-0.13f, 0.0f, 0.0f));
    if (m_BContact_Control_Point) m_BContact_Control_Point->transform()->localPosition(Vector3::zero());
}

// Without an aim control the rate is 1, the value at which a countdown begins.
float PitchTrack::GetAimRate() const { return m_AimControl ? m_AimControl->SCALE_TIME() : 1.0f; }

void PitchTrack::StopAim() {
    if (AimController* aim = m_AimControl.get()) aim->SetActiveTimer(false);
}

// The caller supplies the scale directly, without moving the timer; a running timer overwrites it
// at the next ForceUpdatePitcherAim.
void PitchTrack::ForceUpdateBatterAim(float fScale) {
    if (AimController* aim = m_AimControl.get()) aim->ForceUpdate(fScale);
}

// Needs one call per frame, since each call adds one frame's time to the countdown.
void PitchTrack::ForceUpdatePitcherAim() {
    if (AimController* aim = m_AimControl.get()) aim->UpdatebySelf();
}

}  // namespace ballpark
