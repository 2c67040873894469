/*
 * Builds one CrowdManager per figure kind, fills the kinds with seats read from a text table, and
 * draws the visible seats each frame. Initialize must run before a table is loaded, since a seat
 * is dropped when its kind does not exist. Each seat is owned by its kind and also listed, as a
 * plain pointer, in its seating block: kinds supply the mesh, blocks serve culling and per-block
 * visibility. The two lists must therefore be emptied together, which is the work of DataClear.
 */
#include "presentation/stadium/CrowdGroupManager.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Asset.h"
#include "engine/scene/Object.h"
#include "foundation/DataReadManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "match/physics/SCENE_LAYER.h"
#include "presentation/stadium/CrowdSeatFile.h"
#include "presentation/stadium/GeometryUtilityUser.h"

namespace ballpark {

namespace {

// Where the figure kinds play, out of every camera's sight.
const Vector3 kFigurePosition(10000.0f, 10000.0f, 10000.0f);

// A missing data manager and a missing template end alike, in one log line and null. Initialize
// stores that null, so the kind keeps its index and simply has no figure.
GameObject* Instantiated(const std::string& name, Transform* parent) {
    DataReadManager* data = TINFO::data();
    GameObject* object = data ? data->LoadObject(name) : nullptr;
    if (!object) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CrowdGroupManager: no template " + name);
        return nullptr;
    }
    object->transform()->SetParent(parent, true);
    return object;
}

void Skipped(const std::string& table, size_t line, const std::string& reason) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                          "CrowdGroupManager " + table + " line " + std::to_string(line) + " skipped: " + reason);
}

}  // namespace

// The kinds, their seats and the block lists are left out, because the blocks would point at seats
// the other manager owns. The copy's empty kind list also makes its first Initialize skip
// ReleaseFigures, which would destroy the objects these copied references name.
CrowdGroupManager::CrowdGroupManager(const CrowdGroupManager& other)
    : Cloneable<CrowdGroupManager>(other),
      CrowdOutlet(other),
      m_CullCamera(other.m_CullCamera),
      m_CrowdGroup(other.m_CrowdGroup),
      m_FigureObject(other.m_FigureObject),
      m_MaterialList(other.m_MaterialList),
      m_strFigureObject(other.m_strFigureObject),
      m_strMaterialList(other.m_strMaterialList),
      m_2DCrowd(other.m_2DCrowd),
      m_bActive(other.m_bActive) {}

CrowdGroupManager::~CrowdGroupManager() { DataClear(); }

// Each kind holds its own camera reference, taken when Initialize built it, so a later change has
// to be passed on here. Assigning m_CullCamera directly would miss the kinds.
void CrowdGroupManager::CULL_CAMERA(GameObject* camera) {
    m_CullCamera = camera;
    for (const std::unique_ptr<CrowdManager>& kind : m_CrowdManagerList) kind->m_CullCamera = camera;
}

// The seats go back before their kinds are destroyed, so no block keeps a pointer to them.
// m_FigureObject keeps its length, because Initialize takes the number of kinds from it.
void CrowdGroupManager::ReleaseFigures() {
    DataClear();
    for (Ref<GameObject>& figure : m_FigureObject)
        if (GameObject* object = figure.get()) Object::Destroy(object);
    for (Ref<CrowdMaterialList>& list : m_MaterialList)
        if (CrowdMaterialList* materials = list.get()) Object::Destroy(materials->gameObject());
    m_CrowdManagerList.clear();
    m_FigureAnimation.clear();
}

void CrowdGroupManager::Initialize() {
    if (!m_CrowdManagerList.empty()) ReleaseFigures();
    m_DataCount = static_cast<int32_t>(m_FigureObject.size());
    // The slots in m_FigureObject set the number of kinds, not the names: with three slots and
    // five names, the last two names are ignored. A slot without a name keeps the object already
    // set in it.
    const size_t count = m_FigureObject.size();
    m_FigureAnimation.assign(count, Ref<BakedMeshAnimation>());
    m_MaterialList.resize(count);
    Transform* root = transform();
    for (size_t i = 0; i < m_strFigureObject.size() && i < count; ++i)
        m_FigureObject[i] = Instantiated(m_strFigureObject[i], root);
    for (size_t i = 0; i < m_strMaterialList.size() && i < count; ++i) {
        GameObject* object = Instantiated(m_strMaterialList[i], root);
        m_MaterialList[i] = object ? object->GetComponent<CrowdMaterialList>() : nullptr;
    }
    m_CrowdManagerList.clear();
    for (size_t i = 0; i < count; ++i) {
        GameObject* figure = m_FigureObject[i].get();
        m_FigureAnimation[i] = figure ? figure->GetComponent<BakedMeshAnimation>() : nullptr;
        // A kind is added even when its figure or materials are missing, so that index i means the
        // same kind in every list. Without an animation it has no mesh to draw, and without
        // materials it receives no seats.
        m_CrowdManagerList.push_back(
            std::make_unique<CrowdManager>(m_FigureAnimation[i].get(), m_MaterialList[i].get(), m_CullCamera.get()));
        if (figure) figure->transform()->position(kFigurePosition);
    }
    for (POSTYPE_MANAGER& block : m_PosTypeManager) block = POSTYPE_MANAGER{};
}

void CrowdGroupManager::LoadFromTBL(const std::string& tblName) { ReadTable(tblName, SeatRule::Table); }

void CrowdGroupManager::LoadTBLData(int32_t /*stadiumNo*/) { LoadFromTBL(kDefaultTable); }

// Nothing is cleared first, so a second table adds its seats to those already held. The lines are
// views that own no text, so the table has to stay alive until AddSeatLines returns.
void CrowdGroupManager::ReadTable(const std::string& name, SeatRule rule) {
    DataReadManager* data = TINFO::data();
    std::shared_ptr<TextAsset> table = data ? data->LoadTable(name) : nullptr;
    if (!table) return;
    const std::vector<std::uint8_t>& bytes = table->bytes();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<std::string_view> lines = CrowdSeatFile::Lines(text);
    if (lines.size() < static_cast<size_t>(CrowdSeatFile::kBlockLines))
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CrowdGroupManager " + name + " has " + std::to_string(lines.size()) +
                                                       " of the 31 block lines");
    // The first 31 lines are block boxes and the rest are seats: 35 lines give 31 boxes and 4
    // seats, while 20 lines give 20 boxes and no seat. A box line that fails to parse leaves that
    // block's box as it was.
    const size_t blocks = std::min(lines.size(), static_cast<size_t>(CrowdSeatFile::kBlockLines));
    for (size_t i = 0; i < blocks; ++i) {
        std::string error;
        Bounds bound;
        if (CrowdSeatFile::ParseBlock(lines[i], bound, error))
            m_PosTypeManager[i].m_Bound = bound;
        else
            Skipped(name, i + 1, error);
    }
    AddSeatLines(name, lines, blocks, rule);
}

void CrowdGroupManager::AddSeatLines(const std::string& name, const std::vector<std::string_view>& lines,
                                     size_t first, SeatRule rule) {
    const float amount = GAME_OPTION_MANAGER::CROWD_AMOUNT();
    size_t withoutMaterial = 0;
    for (size_t i = first; i < lines.size(); ++i) {
        CrowdSeatLine line;
        std::string error;
        if (!CrowdSeatFile::ParseSeat(lines[i], line, error)) {
            Skipped(name, i + 1, error);
            continue;
        }
        // The line's figure kind is not used: each seat gets a kind at random.
        const int kind = Random::Range(0, m_DataCount);
        // Covers a manager without kinds, and one after Destory, where m_DataCount still holds the
        // old count but the kind list is empty.
        if (kind < 0 || kind >= static_cast<int>(m_CrowdManagerList.size())) continue;
        CrowdManager& figures = *m_CrowdManagerList[static_cast<size_t>(kind)];
        bool alive = false;
        // With an amount of 30, a draw of 12 shows the seat and a draw of 45 keeps it hidden. This
        // draw comes before the material's and is spent even if the seat is then skipped, so
        // moving it changes the random sequence of a stadium load.
        if (rule == SeatRule::Table) alive = amount > Random::Range(0.0f, 100.0f);
        std::shared_ptr<Material> material = figures.GetRandMaterial();
        if (!material) {
            ++withoutMaterial;
            continue;
        }
        AUDData* seat = figures.AddAudData(line.block, kind, line.position.x, line.position.y, line.position.z,
                                           line.euler.x, line.euler.y, line.euler.z, std::move(material));
        // The block only borrows the seat, which its kind owns. The index is not checked here:
        // ParseSeat has to reject blocks outside 0 to 30.
        m_PosTypeManager[static_cast<size_t>(line.block)].AddData(seat);
        if (rule == SeatRule::NativeFile) alive = amount > Random::Range(0.0f, 100.0f);
        if (rule == SeatRule::ToolTable) alive = Random::Range(0.0f, 100.0f) < 100.0f;
        seat->bAlive = alive;
    }
    if (withoutMaterial > 0)
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "CrowdGroupManager " + name + ": " + std::to_string(withoutMaterial) +
                                                       " seats of figure kinds without materials skipped");
}

// Every seat is drawn for afresh, so even an unchanged amount changes which seats are filled, and
// rates set by ResetPosVisualData are overwritten.
void CrowdGroupManager::ReApplyVisualData() {
    const float amount = GAME_OPTION_MANAGER::CROWD_AMOUNT();
    for (const std::unique_ptr<CrowdManager>& kind : m_CrowdManagerList) kind->ApplyVisualData(amount);
}

// The rate is a percentage for one block: 0 empties it and 50 fills about half. A value outside
// the blocks, such as eCPT_MAX, changes nothing.
void CrowdGroupManager::ResetPosVisualData(CROWD_POSTYPE eType, float fVisualRate) {
    const int block = static_cast<int>(eType);
    if (block < 0 || block >= kBlockCount) return;
    for (AUDData* seat : m_PosTypeManager[static_cast<size_t>(block)].m_List)
        seat->bAlive = Random::Range(0.0f, 100.0f) < fVisualRate;
}

// All seats of a kind share its figure's mesh, so they move in step; variety comes only from the
// number of kinds.
void CrowdGroupManager::PlayAnimation(CROWD_MOTION eMotion) {
    const std::string clip = Enum<CROWD_MOTION>::ToString(eMotion);
    for (const Ref<BakedMeshAnimation>& animation : m_FigureAnimation)
        if (BakedMeshAnimation* player = animation.get()) player->Play(clip);
}

void CrowdGroupManager::PlayRandomAnimation() {
    // The draw stops before Stand_Idle01: a standing idle is never picked at random.
    for (const Ref<BakedMeshAnimation>& animation : m_FigureAnimation) {
        // The draw is made before the null check, so a kind without an animation still uses one
        // random number.
        const auto motion = static_cast<CROWD_MOTION>(Random::Range(0, static_cast<int>(CROWD_MOTION::Stand_Idle01)));
        if (BakedMeshAnimation* player = animation.get()) player->Play(Enum<CROWD_MOTION>::ToString(motion));
    }
}

// The flag holds until the next Update that reaches the culling step, which sets it again from the
// camera's view.
void CrowdGroupManager::SetActivePosTypeManager(CROWD_POSTYPE eType, bool bActive) {
    const int block = static_cast<int>(eType);
    if (block >= 0 && block < kBlockCount) m_PosTypeManager[static_cast<size_t>(block)].m_bActive = bActive;
}

void CrowdGroupManager::SetAllActivePosTypeManager(bool bActive) {
    for (POSTYPE_MANAGER& block : m_PosTypeManager) block.m_bActive = bActive;
}

void CrowdGroupManager::DataClear() {
    for (const std::unique_ptr<CrowdManager>& kind : m_CrowdManagerList) kind->ClearPlayerList();
    for (POSTYPE_MANAGER& block : m_PosTypeManager) block.Clear();
}

// With m_bActive off, Update stays idle until ACTIVE turns it on again. The emptied kind list lets
// a later Initialize build new figures without going through ReleaseFigures.
void CrowdGroupManager::Destory() {
    m_bActive = false;
    for (Ref<BakedMeshAnimation>& animation : m_FigureAnimation)
        if (BakedMeshAnimation* player = animation.get()) Object::Destroy(player->gameObject());
    m_FigureAnimation.clear();
    DataClear();
    m_CrowdManagerList.clear();
}

void CrowdGroupManager::Update() {
    // The seats' meshes, culling and draws are only what a camera would show: while no camera draws
    // the frames (headless), none of it is prepared.
    if (!m_bActive || !Graphics::FramesDrawn()) return;
    // The meshes are chosen before any drawing, so all seats of a kind show the same frame.
    for (const std::unique_ptr<CrowdManager>& kind : m_CrowdManagerList) kind->UpdateCurrMesh();
    GameObject* cameraObject = m_CullCamera.get();
    const Camera* camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!camera) return;
    GeometryUtilityUser::CalculateFrustumPlanes(*camera, m_Plane.data());
    // Culling is by block, not by seat: one corner of a block's box in view submits all its living
    // seats, so the boxes from the table must enclose their seats.
    for (POSTYPE_MANAGER& block : m_PosTypeManager)
        block.m_bActive = GeometryUtility::TestPlanesAABB(m_Plane.data(), static_cast<int>(m_Plane.size()), block.m_Bound);
    for (const POSTYPE_MANAGER& block : m_PosTypeManager) {
        if (!block.m_bActive) continue;
        for (const AUDData* seat : block.m_List) {
            if (!seat->bAlive) continue;
            // The index needs no check because AddSeatLines accepts only existing kinds, and seats
            // are cleared whenever the kind list is.
            const auto kind = static_cast<size_t>(seat->crowdIndex);
            const std::shared_ptr<Mesh>& mesh = m_CrowdManagerList[kind]->CURR_MESH();
            if (!mesh) continue;
            Graphics::DrawMesh(mesh, seat->audBound.center, seat->audRot, seat->Mat,
                               static_cast<int>(SCENE_LAYER::eSL_3D));
        }
    }
}

}  // namespace ballpark
