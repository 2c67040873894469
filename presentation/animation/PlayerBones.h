#pragma once
// PlayerBones: the skeleton of a drawn player and the poses its motions put it in, from the shipped
// keyframed clips (presentation/animation/PlayerMotionSet.h) picked by the motion's name:
// - the skeleton: the shipped template "Player/Skeleton/PlayerSkeleton", copied under a "Root"
//   child of the model, with the bones the part meshes name ("Root", "Hips", "Spine", "Chest",
//   "Neck", "Head", per side "Shoulder", "UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg",
//   "Foot", "Toes", as "UpperArm_L"), standing with the arms hanging, facing +z, the feet at y = 0,
//   and under each hand the dummies a held ball ("Ball_L", "Ball_R") and a gripped bat ("Bat_L",
//   "Bat_R") sit on;
// - the clips ("Player/Motions/PlayerMotions"), by family of the name: the batter's stance, swing
//   (also checks and the hit-and-swing blends; by zone, from the swing clips of a grid of contact
//   points, when the ball's point is given) and bunt; the pitcher's set, wind-up and delivery
//   by arm angle (the "P_RO_", "P_RS_" and "P_RU_" clips: over-arm, side-arm, under-arm); a
//   fielder's or catcher's throw; running and walking (a stride cycle, looped); catching standing,
//   low, jumping, diving and from the catcher's crouch; tags; a runner's slide; the umpires' calls;
//   the catcher's crouch; any other clip a standing pose. A batter's "_L_" clip is the mirror of his
//   "_R_" one; a left-hander's throw is the mirror of a right-hander's.
// - the moments the match times its play by, as the clips' events: a motion that plays until the
//   moment (a throw until the ball leaves the hand, the hit until the bat meets the ball, a catch's
//   reach until the ball is in the glove) runs its clip up to the event and reaches it at its end;
//   the motion that follows it (the follow-through, the swing after contact, the catch's end)
//   runs the clip on from the event. The hit blend meets the ball at 0.7 s of its 0.9 s.
// A motion is named by its clip's name ("B_R_swing") or its motion type's ("ePMT_B_SWING"), in
// any case: the binary tables carry no clip names, so a drawn body is posed by the motion type it
// last played at its animator's time (layer 0; the state being faded into once a fade begins). The
// match never reads the bones, so a headless run poses nothing. Main thread only.
//
//     PlayerBones::Build(model);                      // once; a model that has "Root" keeps it
//     auto motions = PlayerMotionSet::Shipped();       // once, for every body and frame
//     PlayerBones::Pose(*motions, model, "ePMT_B_SWING", false); // each drawn frame
//     Quaternion q = PlayerBones::Sample(*motions, "B_R_swing", 0.5f, false).rotation[PlayerBones::eChest];
//     Vector3 aim = PlayerBones::SwingAim(*motions, model, "ePMT_B_HIT_BLEND", false,
//                                         model->transform()->InverseTransformPoint(ball));
//     PlayerBones::Apply(model, PlayerBones::Sample(*motions, "ePMT_B_HIT_BLEND", t, false, &aim)); // a swing at the ball
#include <array>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ballpark {

class PlayerMotionSet;

class PlayerBones {
public:
    enum Bone : int {
        eRoot,
        eHips,
        eSpine,
        eChest,
        eNeck,
        eHead,
        eShoulderL,
        eUpperArmL,
        eLowerArmL,
        eHandL,
        eShoulderR,
        eUpperArmR,
        eLowerArmR,
        eHandR,
        eUpperLegL,
        eLowerLegL,
        eFootL,
        eToesL,
        eUpperLegR,
        eLowerLegR,
        eFootR,
        eToesR,
        eBoneCount
    };
    // The dummies under the hands.
    enum Dummy : int { eBallL, eBatL, eBallR, eBatR };
    // The turn of every bone under its parent, how far the whole body sinks (a crouch) and how
    // far it has moved forward of where the body stands (a pitcher's stride, a slide, a dive).
    struct BonePose {
        std::array<Quaternion, eBoneCount> rotation;
        float drop = 0.0f;
        float forward = 0.0f;
    };

    static constexpr const char* kTemplatePath = "Player/Skeleton/PlayerSkeleton";

    static const char* Name(Bone bone);
    static Bone Parent(Bone bone);  // eRoot's parent is eRoot (the model)
    // The bone the limb piece under it reaches to (its length), or eBoneCount for a bone with none.
    static Bone Child(Bone bone);

    // Adds a copy of the shipped skeleton under the model unless it already has a "Root" child; the
    // root bone. Throws std::runtime_error naming the template when it is not shipped or lacks a bone.
    static Transform* Build(GameObject* model);
    // Copies the shipped skeleton's bones (names and standing places) under a template's root, as
    // its "Root" child, so every body made from the template has them for its parts to bind to;
    // false, and nothing added, when the skeleton is not shipped or the root already has a "Root".
    static bool AddToTemplate(GameObject* templateRoot);
    // The bone of that kind under the model, or none.
    static Transform* Find(GameObject* model, Bone bone);
    // The dummy of that kind under the model's skeleton, or none.
    static Transform* FindDummy(GameObject* model, Dummy dummy);

    // The gripped bat as its part is made: from the grip (the right hand's bat dummy) its line runs
    // down and back in the hand's standing frame; its barrel lies between kBarrelStart and
    // kBatLength metres along it, its middle at kBarrelMiddle.
    static constexpr Vector3 kBatLine{0.0f, -0.5f, -0.866f};
    static constexpr float kBarrelStart = 0.55f;
    static constexpr float kBarrelMiddle = 0.68f;
    static constexpr float kBatLength = 0.79f;
    // The world point that far along the bat the model grips, or none without a bat dummy.
    static bool BatPoint(GameObject* model, float along, Vector3& point);

    // The swing by zone: the clips "swing_high_in", "swing_high", "swing_high_away", "swing_in",
    // "swing_middle", "swing_away", "swing_low_in", "swing_low", "swing_low_away" (rows high to low,
    // columns inside to away) meet the ball at their contact with the barrel on a grid of points in
    // the right-handed batter's own frame (metres from his feet, as his model stands before its
    // scale): kSwingZoneReach across the plate from him (+x), kSwingZoneHeight up (+y) and
    // kSwingZoneDepth towards the pitcher (+z). The names run row by row (SwingZoneClip).
    static constexpr std::array<float, 3> kSwingZoneReach{0.62f, 0.90f, 1.18f};
    static constexpr std::array<float, 3> kSwingZoneHeight{1.08f, 0.75f, 0.42f};
    static constexpr float kSwingZoneDepth = 0.338f;
    static const char* SwingZoneClip(int row, int column);

    // The local rotation of every bone for the motion at normalised time t (a held motion, such as
    // waiting or running, repeats each whole unit; another holds its end past 1). `bLeft` mirrors
    // the pose: a left-hander's throw, a left-handed batter (a "B_L_" clip is mirrored anyway).
    // With a contact point (in the batter's model's own frame, not mirrored) a batter's swing at
    // the ball (the hit, the swing after it, their blends, a check, a foul or power swing, not a
    // practice swing) blends the zone clips by where the point lies on their grid (bilinearly,
    // held at the grid's edges), so the barrel meets it at contact; without one (or with a point
    // that is not a number) it plays "swing".
    // The clips are those of `motions`; without it, the shipped set looked up for the call.
    static BonePose Sample(const PlayerMotionSet& motions, std::string_view motion, float t, bool bLeft,
                           const Vector3* contact = nullptr);
    static BonePose Sample(std::string_view motion, float t, bool bLeft);
    // The normalised time within the motion at which its clip reaches the event ("release",
    // "contact", "catch"); false when the motion's part of its clip holds none.
    static bool EventTime(const PlayerMotionSet& motions, std::string_view motion, const std::string& event, float& t);
    // The point to give Sample or Pose so that, on this model, the motion's barrel meets `contact`
    // (in the model's frame) at the motion's contact: `contact` moved by what the blend of the zone
    // clips misses it by there (the blend bends the barrel's path between the grid's points), a few
    // times over; `contact` itself for a motion without a contact or a model without a bat hand. The
    // model is left in the pose at contact.
    static Vector3 SwingAim(const PlayerMotionSet& motions, GameObject* model, std::string_view motion, bool bLeft,
                            const Vector3& contact);
    // The motion's pose at the model's animator's time on its bones; a model without an
    // initialised animator or a skeleton stays as it is.
    static void Pose(const PlayerMotionSet& motions, GameObject* model, std::string_view motion, bool bLeft);
    // The pose on the model's bones.
    static void Apply(GameObject* model, const BonePose& pose);
};

}  // namespace ballpark
