#pragma once
// ObjectPlayer: a lightweight animated figure that is not a match player, for the developer tools
// (the ball-authoring tool's pitcher and catcher, the portrait tool's fielder): a body object with
// its animator and object finder, placed on the field (on the mound surface inside the mound box),
// turned, posed at a time of a motion or played, and dressed with equipment parts copied onto its
// skeleton.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "foundation/PlayerTypes.h"

namespace ballpark {

class ObjectPlayer {
public:
    static constexpr const char* kRightTemplate = "Player/Prefabs/MDefender_R";
    static constexpr const char* kLeftTemplate = "Player/Prefabs/MDefender_L";

    ObjectPlayer() = default;
    ObjectPlayer(const ObjectPlayer&) = delete;
    ObjectPlayer& operator=(const ObjectPlayer&) = delete;

    GameObject* POBJECT() const { return m_BaseObject.get(); }
    // Makes the object the figure and takes its animator and object finder (initialised).
    void POBJECT(GameObject* value);
    Animator* ANIMATOR() const { return m_Animator.get(); }

    // The right-handed fielder template for the right-handed hands, the left-handed one for the
    // left-handed hands, from the player bundle; any other hand builds nothing. Always true.
    bool BuildPlayer(PITCHER_HAND eHand);
    void BuildFromPrefab(GameObject* obj) { POBJECT(obj); }
    // Destroys the figure at once and clears the fields.
    void Destroy();
    void SetActive(bool bActive);

    // Stands the figure at the point, never above the ground, on the mound surface in the mound box.
    void SetPosition(float x, float y, float z);
    // The figure's world position; zero without a figure.
    Vector3 GetPosition() const;
    // The named child's world position; zero without a figure or such a child.
    Vector3 GetPosition(const std::string& childName) const;
    // The figure's child of that name, or none.
    GameObject* FindChild(const std::string& childName) const;
    // Turns the figure about the vertical axis toward the point.
    void LookAt(const Vector3& v3Point);

    // Plays the state of that name, or of that animation id (its name from the animation-name
    // table; an id without a row plays nothing).
    void PlayAnimation(const std::string& stateName);
    void PlayAnimation(int32_t ePMotion);
    // Poses the state at the normalised time in this frame (evaluated at once with no time passing).
    void SampleAnimation(const std::string& stateName, float fNormalizedTime);
    void SampleAnimation(int32_t ePMotion, float fNormalizedTime);

    // Copies each skinned mesh of the part template onto the figure's skeleton; the last part object
    // built, or none (no figure, no such template, or a failed load, logged).
    GameObject* AttachItem(const std::string& prefabPath);
    // Each object is named by a part id; its template path comes from the player parts table. An
    // object whose name is no part id is skipped with an error line.
    void AttachItem(const std::vector<GameObject*>& partObjects);

private:
    GameObject* BuildPart(const engine::SkinnedMeshRenderer& source);
    static bool StateName(int32_t ePMotion, std::string& name);

    Ref<GameObject> m_BaseObject;
    Ref<ObjectFinder> m_ObjectFinder;
    Ref<Animator> m_Animator;
};

// An ObjectPlayer held by a scene component: a copy of the component (a scene copied from a
// template) starts with no figure and builds its own.
class ComponentObjectPlayer : public ObjectPlayer {
public:
    ComponentObjectPlayer() = default;
    ComponentObjectPlayer(const ComponentObjectPlayer&) : ObjectPlayer() {}
    ComponentObjectPlayer& operator=(const ComponentObjectPlayer&) = delete;
};

}  // namespace ballpark
