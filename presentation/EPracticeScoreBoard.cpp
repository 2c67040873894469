/*
 * Builds the practice score board from its canvas template and hands the practice's throws to the
 * widget bound to it. Calls go through GetPracticeScoreBoard, which yields nothing until
 * Initialize has succeeded and again once the canvas is gone, so data sent at such a time is
 * dropped, not kept for later.
 */
#include "presentation/EPracticeScoreBoard.h"

#include "engine/log/Console.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

EPracticeScoreBoard::~EPracticeScoreBoard() = default;

bool EPracticeScoreBoard::Initialize(GameObject* parent) {
    Destory();
    DataReadManager* reader = TINFO::data();
    const std::shared_ptr<Asset> asset = reader ? reader->LoadResource(m_PrefabName, BundleType::PreFabs) : nullptr;
    const auto templ = std::dynamic_pointer_cast<TemplateAsset>(asset);
    GameObject* obj = templ ? templ->Instantiate() : nullptr;
    engine::Canvas* canvas = obj ? obj->GetComponent<engine::Canvas>() : nullptr;
    if (!canvas) {
        // The template may have been instantiated and only lack a canvas; that object already
        // exists and has to be removed.
        if (obj) DestroyImmediate(obj);
        Console::LogWarning("the practice score board has no canvas template \"" + m_PrefabName + "\": it stays off");
        return false;
    }
    // "A/B/Board" gives "Board". Without a slash rfind returns npos, npos + 1 wraps to 0, and the
    // whole name is kept.
    obj->name(m_PrefabName.substr(m_PrefabName.rfind('/') + 1));
    obj->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    obj->transform()->localPosition(Vector3::zero());
    obj->transform()->localScale(Vector3::one());
    obj->transform()->localRotation(Quaternion::identity());
    m_Canvas = canvas;
    m_PracticeScoreBoard = std::make_unique<TPU_PracticeScoreBoard>();
    m_PracticeScoreBoard->SetUIObject(obj->transform());
    return true;
}

void EPracticeScoreBoard::Destory() {
    if (engine::Canvas* canvas = m_Canvas.get()) DestroyImmediate(canvas->gameObject());
    m_Canvas = nullptr;
    m_PracticeScoreBoard.reset();
}

void EPracticeScoreBoard::FillData(uint8_t throwCnt, uint32_t iTypeID, SI_RESULT type, float fDistance) {
    if (TPU_PracticeScoreBoard* board = GetPracticeScoreBoard()) board->FillData(throwCnt, iTypeID, type, fDistance);
}

void EPracticeScoreBoard::ClearPracticeData() {
    if (TPU_PracticeScoreBoard* board = GetPracticeScoreBoard()) board->ClearPracticeData();
}

const std::vector<PracticeData>& EPracticeScoreBoard::GetPracticeData() const {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<PracticeData> kNone;
    const TPU_PracticeScoreBoard* board = GetPracticeScoreBoard();
    return board ? board->GetPracticeData() : kNone;
}

}  // namespace ballpark
