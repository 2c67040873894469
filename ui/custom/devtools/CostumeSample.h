#pragma once
// The costume tools of the developer scenes: a player model whose face, body fatness and height
// follow sliders, turned by buttons and framed by three camera set-ups that go with three pages of
// controls (body, emblem, back name), with the emblem and back-name makers previewed and 25
// back-name pictures written out in one go; the emblem sample (the same emblem controls without a
// model).
//
// CostumeInventory keeps the face parts (skin, face, hair, beard) and the parts that take the
// fatness weights, and applies a look: each face value 0..9 weights its shape on the face mesh and
// the beard and hair shapes that follow it; fatness b gives v = -100 + 200 b, shape 0 = -v below
// zero, else shape 1 = v. CostumePlayer is the model ("Player/Prefabs/MDefender_R" of the player
// bundle) with its finder, a turning component and its inventory; parts are rebuilt on its bones
// with shadows and probes off. Height h scales it by 0.93 + 0.16 h (h clamped to 0..1); a position
// has y at most 0 and, in the mound box, drops onto the mound.
//
// The batch export writes "File0.png" to "File24.png" (texts "NAME=0" to "NAME=24") into the tools
// folder of the data folder, replacing earlier ones. The shipped data has no model template, part
// templates or sample scene: a sample without them builds no model and says so; the makers' render
// textures are not put on the uniform, as a material takes pictures only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "tables/PlayerCostumeData.h"

namespace ballpark {

class CRotater;
class CustomTextMaker;
class EmblemSystem;
class NameSystem;

// The emblem page's controls, shared by the costume sample and the emblem sample: fonts 1 to 3, the
// text and outline colours white, red, yellow and a fourth colour (each taken when its toggle turns
// on; off does nothing), the size, height, letter space, round and outline of the emblem maker.
class EmblemPageControls {
public:
    void OnFont1ValueChange(bool on) { Font(0, on); }
    void OnFont2ValueChange(bool on) { Font(1, on); }
    void OnFont3ValueChange(bool on) { Font(2, on); }
    void OnColor1ValueChange(bool on) { TextColour(0, on); }
    void OnColor2ValueChange(bool on) { TextColour(1, on); }
    void OnColor3ValueChange(bool on) { TextColour(2, on); }
    void OnColor4ValueChange(bool on) { TextColour(3, on); }
    void OnCOutLine1Color1ValueChange(bool on) { OutLineColour(0, on); }
    void OnCOutLineColor2ValueChange(bool on) { OutLineColour(1, on); }
    void OnCOutLineColor3ValueChange(bool on) { OutLineColour(2, on); }
    void OnCOutLineColor4ValueChange(bool on) { OutLineColour(3, on); }
    void OnFontSizeChange(float value);
    void OnTextPosChange(float value);
    void OnTextLetterSpaceChange(float value);
    void OnRound(bool on);
    void OnRoundValueChange(float value);
    void OnOutLine(bool on);

protected:
    explicit EmblemPageControls(const Color& fourth) : m_Fourth(fourth) {}
    EmblemPageControls(const EmblemPageControls&) = default;
    virtual ~EmblemPageControls() = default;
    // The emblem maker the page drives, or none.
    virtual CustomTextMaker* EmblemMaker() const = 0;

private:
    void Font(int32_t font, bool on);
    // White, red, yellow, then the fourth colour, for the toggles 0 to 3.
    Color Colour(int index) const;
    void TextColour(int index, bool on);
    void OutLineColour(int index, bool on);

    Color m_Fourth;
};

class CostumeInventory {
public:
    static constexpr int kSlotCount = 4;

    void SetInventoryItem(COSTUME_INVENTORY eSlot, GameObject* part);
    GameObject* GetInventoryItem2Object(COSTUME_INVENTORY eSlot) const;
    // The slot's skinned mesh, or none.
    engine::SkinnedMeshRenderer* GetInventoryItem(COSTUME_INVENTORY eSlot) const;
    void AddBodyItem(GameObject* part) { m_BodyList.emplace_back(part); }
    void SetCostumeData(const PlayerCostumeData& data) { m_CSData = data; }
    PlayerCostumeData& CSDATA() { return m_CSData; }
    // Destroys the four slot objects at once and empties the slots.
    void DestoryAllItem();
    void ApplyFaceCostumeData();
    void ApplyBodyData();
    static int Conver2BreadIndex(int faceValue);
    static int Conver2HairIndex(int faceValue);

private:
    std::array<Ref<GameObject>, kSlotCount> m_Inventory{};
    PlayerCostumeData m_CSData;
    std::vector<Ref<GameObject>> m_BodyList;
};

class CostumePlayer {
public:
    static constexpr const char* kModelTemplate = "Player/Prefabs/MDefender_R";

    GameObject* POBJECT() const { return m_BaseObject.get(); }
    // The model, its animator and its finder (indexed).
    void POBJECT(GameObject* model);
    ObjectFinder* FIND_OBJ() const { return m_ObjectFinder.get(); }
    CostumeInventory& CINVEN() { return m_CSInventory; }
    PlayerCostumeData& CSDATA() { return m_CSInventory.CSDATA(); }

    // The model from the player bundle with a new look and a turning component; false (logged) when
    // the template is not there.
    bool BuildPlayer();
    // Every skinned mesh of the template (a UI template) rebuilt on the model; the last part, or none.
    GameObject* AttachItem(const std::string& path);
    // The parts items named by the set objects; those of positions 1, 2, 4, 9, 10, 11 and 12 also
    // take the fatness weights.
    void AttachItem(const std::vector<GameObject*>& parts);
    // The parts item named by the object, kept in the slot.
    GameObject* AttackItem2Costume(COSTUME_INVENTORY eSlot, GameObject* item);
    GameObject* GetCostumeItem(COSTUME_INVENTORY eSlot) const { return m_CSInventory.GetInventoryItem2Object(eSlot); }
    void RebuildObjectFinder();
    void StartRotate(float fDirection);
    void StopRotate();
    void ApplyHeight();
    void SetPosition(const Vector3& position);
    Vector3 GetPosition() const;
    void DisableRoundShadow() {}

private:
    GameObject* AttachPart(GameObject* item);
    // The parts item whose id is the object's name; none (logged) for a name that is no id.
    GameObject* AttachNamedItem(const GameObject& item);

    Ref<GameObject> m_BaseObject;
    Ref<ObjectFinder> m_ObjectFinder;
    Ref<engine::Animator> m_Animator;
    Ref<CRotater> m_Rotater;
    CostumeInventory m_CSInventory;
};

// A camera set-up of the sample: where the camera stands, where it looks (an offset from the face)
// and its field of view.
struct CostumeCameraSetUp {
    Vector3 position;
    Vector3 offset;
    float fieldOfView = 0.0f;
};

class CostumeSample : public Cloneable<CostumeSample>, public EmblemPageControls {
public:
    enum class CUSTOM_PAGE : int32_t { eCP_DEFAULT = 0, eCP_EMBLEM = 1, eCP_NAME = 2 };
    enum class CUSTOM_SYSTEM : int32_t { eCS_CUSTOM_DEFAULT = 0, eCS_EMBLEM = 1, eCS_NAME = 2 };
    static constexpr const char* kShaderObjects[2] = {"ShadowDiffuse", "ShadowReflectDiffuse"};

    CostumeSample() : EmblemPageControls(Color::black()) {}
    static constexpr int kPageCount = 3;
    static constexpr int kBatchCount = 25;
    static const CostumeCameraSetUp kBasic, kEmblem, kName, kBackward;

    Ref<GameObject> m_FACE, m_HAIR, m_BREAD;
    std::vector<Ref<GameObject>> m_AttachList;
    Ref<engine::Camera> m_MainCamera;
    std::array<Ref<GameObject>, kPageCount> m_CanvasPage{};
    Ref<EmblemSystem> m_EmblemSystem;
    Ref<NameSystem> m_NameSystem;
    Ref<engine::Camera> m_3DCamera;

    CostumePlayer& Player() { return m_Pitcher; }

    void Start() override;
    void ShowPage(CUSTOM_PAGE ePage);
    void ApplyCamera(const CostumeCameraSetUp& setUp);

    // Face sliders 0..1: the face value, then the face weights.
    void OnFaceChangeSlider(CS_FACE_VALUE eValue, float value);
    void OnRoundChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_ROUND, v); }
    void OnSharpChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_SHARP, v); }
    void OnSquareChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_SQUARE, v); }
    void OnJawSChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_JAW_S, v); }
    void OnJawLChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_JAW_L, v); }
    void OnEyesChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_EYES, v); }
    void OnCheekChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_CHEEK, v); }
    void OnNoseHChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_NOSE_H, v); }
    void OnNoseWChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_NOSE_W, v); }
    void OnLipChangeSlider(float v) { OnFaceChangeSlider(CS_FACE_VALUE::eCFV_LIP, v); }
    void OnBodySlim(float value);
    void OnScale(float value);
    void OnLeft() { m_Pitcher.StartRotate(1.0f); }
    void OnRight() { m_Pitcher.StartRotate(-1.0f); }
    void OnStop() { m_Pitcher.StopRotate(); }
    void OnCameraForward() { ApplyCamera(kBasic); }
    void OnCameraBackWard() { ApplyCamera(kBackward); }
    void OnMainPage() { ShowPage(CUSTOM_PAGE::eCP_DEFAULT); }
    void OnEmblemPage() { ShowPage(CUSTOM_PAGE::eCP_EMBLEM); }
    void OnBackNamePage() { ShowPage(CUSTOM_PAGE::eCP_NAME); }
    // The emblem page's text; the name page's controls (colours white and red).
    void OnEmblemTextChange(const std::string& text);
    void OnNameChange(const std::string& text);
    void OnNameColor1ValueChange(bool on);
    void OnNameColor2ValueChange(bool on);
    void OnNameFontSizeChange(float value);
    void OnNameTextPosChange(float value);
    void OnNameTextLetterSpaceChange(float value);
    void OnNameRound(bool on);
    void OnNameRoundValueChange(float value);
    // The shaders of the two shadow materials go to level of detail 300 when the first is at 100,
    // else to 100.
    void OnShader();
    void MainPage3DUIPos() {}
    void EmblemPage3DUIPos() {}
    void NamePage3DUIPos() {}
    void OnForceRender();
    // Starts the batch export (SaveStart); the files its first step wrote, in order.
    std::vector<std::string> OnSaveBitmap();
    // The batch export as a routine of the frame loop: its first step renders the name maker, then
    // writes "NAME=0" to "NAME=24" as File0.png to File24.png of the tools folder (all within that
    // frame, kept in m_SavedFiles); it then waits one frame and ends.
    engine::Routine SaveStart();
    std::vector<std::string> m_SavedFiles;

private:
    CustomTextMaker* EmblemMaker() const override;
    void ActivateCustomSystem(CUSTOM_SYSTEM eSystem);

    CostumePlayer m_Pitcher;
};

// The emblem controls without a model: its fourth text and outline colours are green.
class EmblemSampling : public Cloneable<EmblemSampling>, public EmblemPageControls {
public:
    Ref<EmblemSystem> m_EmblemSystem;

    EmblemSampling() : EmblemPageControls(Color::green()) {}

    void Start() override;
    // The emblem text.
    void OnNameChange(const std::string& text);

private:
    CustomTextMaker* EmblemMaker() const override;
};

// The costume scenes' helpers: PlayerPos finds its model's foot marker "Bip001 Footsteps" when its
// scene starts; BlendShapeTest scatters 50 copies of a blend-shape model over x -15..15, z 0..38,
// each with shape 1 (a draw above 50 of 0..100) or shape 0 weighted by a second draw of 0..100.
class PlayerPos : public Cloneable<PlayerPos> {
public:
    static constexpr const char* kFootMarker = "Bip001 Footsteps";

    Ref<ObjectFinder> m_OBJFiner;
    Ref<GameObject> m_Footsteps;

    void Start() override;
};

class BlendShapeTest : public Cloneable<BlendShapeTest> {
public:
    static constexpr int kCopies = 50;

    Ref<GameObject> m_BlendShape;  // the template
    std::vector<Ref<GameObject>> m_List;

    void Start() override { m_List.clear(); }
    void OnCreateBlendShape();
    void OnDestroyBlendShape();
};

}  // namespace ballpark
