#pragma once
// WindowDressing: what the window draws where the client ships no art. No model, texture or stadium
// file exists here, so every look is made in code and nothing passes for an art file:
// - the field (a root object "WindowField"): grass (a disc out past the fence), the infield dirt (a
//   diamond beyond the base paths) with its inner grass, the dirt circle round home plate, the three
//   bases and home plate (procedural meshes at their places), the foul lines; each shows its ground
//   picture from the art generator (app/FieldPictures.h: striped grass, dirt, chalk) tiled across
//   it, or, where a picture is not shipped (said in the log), its flat colour (kGrass, kDirt, kChalk);
// - the stadium's colliders (the built-in stadium): each fence, foul wall and backstop box gets a box
//   mesh of its size in kWall (the mound's in the dirt picture), each stand deck its own triangles in
//   kStand;
//   the home-run wall and the backstop net, which stand for open air and netting, stay undrawn;
// - every player on the field (the fielding side's fielders, the batting side's line-up): the
//   skeleton of presentation/animation/PlayerBones with a flat box on each limb bone (hips, spine,
//   chest, arms, legs, feet) and a sphere for the head, coloured and dressed by the parts of his
//   part list as app/WindowOutfit.h says (cap, helmet, uniform top and pants with their numbers
//   and name, gloves, bat, gear), each worn piece named by its slot ("eAE_BAT"). A rendered body's
//   skeleton hangs under its model and takes, each step, the pose of the motion the
//   body last played at its animator's time (a batter's swing by zone, at the ball, and again on the
//   frames between steps, so a swing begun a step before contact shows its way there); a headless body (engine mode, which has no scene
//   object) gets an object of its own that the dressing places at the player's position and facing
//   and poses by his last motion, timed from the step it began over the motion's table length;
// - every umpire with a body (the crew's plate and base umpires): the same figure standing, in
//   kUmpireShirt with a kUmpireCap cap, under his body, which the crew places and shows;
// - under every player and umpire on the field a soft shadow: a dark blob on the ground (the collider
//   met straight down from his hips, the mound's top or the field), fading out to its rim, centred
//   on his hips' shadow from the scene's sun (engine/render/SunLight.h) and stretched along it from
//   his feet to his head's, translucent (kShadowAlpha at its heart) and on the layer the object-id
//   pass leaves out;
// - every ball: a white sphere of the ball's size, and behind the ball in flight a short trail of thin
//   segments over its last positions (on the layer the object-id pass leaves out).
// SkyPicture is the sky's panorama for the window's drawer (engine::SceneDrawer::sky).
// Build makes the field and dresses the stadium once; Update, after each match step, dresses the
// bodies and balls that are new and moves the trail. Main thread only.
#include <array>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "app/WindowOutfit.h"
#include "foundation/Engine.h"
#include "match/physics/PLAYER_MOTION_TYPE.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace ballpark {
class BBHitBallObject;
class TBAEObject;
class TBAEPlayInfo;
class TBAEPlayer;
class UmpireCrew;
class PlayerMotionSet;
}

namespace ballpark::app {

class WindowDressing {
public:
    static constexpr Color kGrass{0.29f, 0.56f, 0.22f, 1.0f};
    static constexpr Color kInnerGrass{0.33f, 0.60f, 0.25f, 1.0f};
    static constexpr Color kDirt{0.68f, 0.49f, 0.32f, 1.0f};
    static constexpr Color kChalk{0.96f, 0.96f, 0.94f, 1.0f};
    static constexpr Color kWall{0.12f, 0.30f, 0.20f, 1.0f};
    static constexpr Color kStand{0.45f, 0.47f, 0.52f, 1.0f};
    static constexpr Color kUmpireShirt{0.10f, 0.12f, 0.20f, 1.0f};
    static constexpr Color kUmpireCap{0.05f, 0.05f, 0.06f, 1.0f};
    static constexpr float kBallRadius = 0.0366f;
    static constexpr int kTrailSegments = 8;
    static constexpr float kShadowAlpha = 0.55f;
    static constexpr float kShadowWidth = 0.7f;  // metres across the body's shadow

    // The field, and the look of the stadium under `stadium` (none: only the field).
    void Build(GameObject* stadium);
    // The sky's panorama picture; none when it is not shipped (said in the log).
    static std::shared_ptr<Texture> SkyPicture();
    // The looks after a match step: the play's bodies and balls, and the umpires of the crew (none:
    // no umpires).
    void Update(const TBAEPlayInfo* play, const UmpireCrew* umpires = nullptr);
    // Between the match's steps: poses the batter again at his motion's time this frame, so a swing
    // the match begins a step before contact shows its frames on the way (nothing else moves).
    void PoseBatter(const TBAEPlayInfo* play);

    // The skeleton under the body, at rest, and its limb and worn pieces; the root bone.
    static Transform* MakeFigure(GameObject* body, const WindowOutfit::Outfit& outfit);
    // Moves the match model's hand dummies into the skeleton's palms.
    static void HoldInHands(GameObject* model);

    GameObject* FIELD() const { return m_Field.get(); }
    GameObject* PLATE() const { return m_Plate.get(); }
    // The object the player's figure is drawn under (his own figure object for a headless body, a
    // rendered body's model, which holds its skeleton and the parts it wears), or none while he has
    // none.
    GameObject* FIGURE(const TBAEPlayer* player) const;

private:
    struct Figure {
        const TBAEPlayer* player;
        Ref<GameObject> object;
        bool own;   // placed by the dressing each step
        bool seen;  // on the field this step
        PLAYER_MOTION_TYPE motion;  // a headless body's motion and the time it began
        float motionStart;
        Ref<GameObject> model;  // a rendered body's model, whose skeleton the object roots
        // A batter's motion as the dressing last saw it, when it began and the pitch's time to the
        // plate then (negative: no pitch in flight).
        PLAYER_MOTION_TYPE swing = PLAYER_MOTION_TYPE::ePMT_NONE;
        float swingStart = 0.0f;
        float swingLead = -1.0f;
    };
    void PoseBody(Figure& figure, TBAEObject* body);
    // The time to pose a batter's motion at: a swing the match starts later than its own time to
    // contact (the user's, on the hit stick's release as the pitch arrives) runs its part up to
    // contact faster, so that it reaches contact as the pitch reaches the plate and passes through
    // its frames on the way; any other motion at its time t (of its `length` seconds).
    float SwingToContact(Figure& figure, PLAYER_MOTION_TYPE motion, const std::string& name, float t, float length);
    // The world point a batter playing a swing motion swings at: the point the match's zone rates
    // "BLR" and "BLH" name while he plays a blend the match steers by them and his animator holds
    // them, else the batted ball where it was first seen, else the pitch where it crosses the plate;
    // false for another motion or with no ball.
    bool SwingContact(GameObject* model, const std::string& motion, PLAYER_MOTION_TYPE type, const TBAEPlayer& batter,
                      Vector3& contact);
    // The motion's time to pose a swing at: its contact while the batted ball has not left the
    // bat's contact point yet, else t.
    float HeldAtContact(const std::string& motion, float t) const;
    // Turns a swinging batter's chest, a little, so the bat meets the contact point around contact
    // (the motion at time t).
    void AimSwingAtContact(GameObject* model, const std::string& motion, const Vector3& target, float t);
    // Where the balls say the swing aims: the pitch where it crosses the plate, then the batted ball
    // (m_SwingBall) where it was first seen.
    Vector3 m_SwingTarget = Vector3::zero();
    const BBHitBallObject* m_SwingBall = nullptr;
    void DressBodies(const TBAEPlayInfo* play);
    void DressUmpires(const UmpireCrew* umpires);
    // The shadow of the body (a model with the skeleton) placed under it this step.
    void CastShadow(GameObject* body);
    // Shows the shadows cast this step and hides the others.
    void ShowShadows();
    // Gives each ball its sphere: the match's balls every step, and every ball of the scene (one
    // made by other code) on the first step and every kBallScanSteps.
    void DressBalls(const TBAEPlayInfo* play);
    static constexpr int kBallScanSteps = 60;
    void MoveTrail(const TBAEPlayInfo* play);

    Ref<GameObject> m_Field;
    Ref<GameObject> m_Plate;
    std::vector<Figure> m_Figures;
    struct Shadow {
        Ref<GameObject> body;
        Ref<GameObject> blob;
        bool cast;  // placed this step
    };
    std::vector<Shadow> m_Shadows;
    std::shared_ptr<Mesh> m_ShadowMesh;
    std::shared_ptr<Material> m_ShadowMaterial;
    // Each umpire's last call and the time it began.
    struct UmpireCall {
        int32_t motion = 0;
        float start = 0.0f;
    };
    std::array<UmpireCall, 4> m_UmpireCalls{};
    // The players' motion clips, looked up once for every body and frame.
    std::shared_ptr<const PlayerMotionSet> m_Motions;
    std::vector<Ref<GameObject>> m_Trail;
    int m_BallScanIn = 0;  // the steps until the next scan of the scene for balls
    std::vector<Vector3> m_TrailPoints;
    Ref<GameObject> m_TrailBall;
};

}  // namespace ballpark::app
