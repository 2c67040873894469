/*
 * Places a spotlight overlay from numbers held in a data table. SetUIObject caches the rectangles
 * of an instantiated template, and UpdatePosition fetches the row for an id, moves and sizes each
 * rectangle, turns the arrow and may change the message. Neither step switches the overlay on or
 * off, so it can be laid out before it is shown.
 */
#include "ui/ingame/TPU_IGTutorial.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/SITutorialUITBL.h"
#include "tables/TBLManager.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

void TPU_IGTutorial::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Top = IGComponentAt<engine::RectTransform>(root, "Top");
    m_Left = IGComponentAt<engine::RectTransform>(root, "Left");
    m_Right = IGComponentAt<engine::RectTransform>(root, "Right");
    m_Center = IGComponentAt<engine::RectTransform>(root, "Center");
    m_Bottom = IGComponentAt<engine::RectTransform>(root, "Bottom");
    m_Arrow = IGComponentAt<engine::RectTransform>(root, "Arrow");
    m_MessageBox = IGComponentAt<engine::RectTransform>(root, "MessageBox");
    m_Message = IGComponentAt<engine::Text>(root, "MessageBox/Text");
}

void TPU_IGTutorial::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTutorial::SetParent(engine::RectTransform* parent) {
    if (Transform* root = m_RootObj.get(); root && parent) root->SetParent(parent->transform(), false);
}

void TPU_IGTutorial::Destory() {
    if (Transform* root = m_RootObj.get()) Object::DestroyImmediate(root->gameObject());
    // Clearing the root makes a second call do nothing.
    m_RootObj = nullptr;
}

// Looks the path up under the root at each call instead of using the cached rectangles, so it is
// not limited to those seven.
engine::RectTransform* TPU_IGTutorial::PANEL(const std::string& name) const {
    return IGComponentAt<engine::RectTransform>(m_RootObj.get(), name);
}

// The texts ask the player to choose a pitch type, to move the ball position and to switch to
// defence.
const char* TPU_IGTutorial::MessageOf(E_TUT_UI_DATA eID) {
    switch (eID) {
        case E_TUT_UI_DATA::eTUP_PITCHING_BALLTYPE: return "구종을 선택해 주세요.";
        case E_TUT_UI_DATA::eTUP_PITCHING_THROWPOS: return "볼 위치를 이동해 보세요.";
        case E_TUT_UI_DATA::eTUP_SWITCH_FORMATION_BUTTON: return "수비로 변경하세요.";
        default: return nullptr;
    }
}

void TPU_IGTutorial::UpdatePosition(E_TUT_UI_DATA eID) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SITutorialUITBL* table = tables ? tables->GetTable<SITutorialUITBL>(TBL::eTBL_SITUTORIAL_UI_TBL) : nullptr;
    const SITutorialUIData* row = table ? table->GetData(static_cast<uint32_t>(eID)) : nullptr;
    if (row == nullptr) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "UI테이블에 UID가 존재하지 않습니다.!! UID = " + std::to_string(static_cast<int32_t>(eID)));
        return;
    }
    const auto& v = row->m_fDataList;
    // The order must match the row's, four values to a rectangle: anchored x and y, then the two
    // size values. Left is k = 1 and reads v[4] to v[7]; the arrow is k = 6 and reads v[24] to
    // v[27], which leaves v[28] for its rotation.
    engine::RectTransform* frames[] = {m_Top.get(),    m_Left.get(),       m_Right.get(), m_Bottom.get(),
                                       m_Center.get(), m_MessageBox.get(), m_Arrow.get()};
    for (size_t k = 0; k < std::size(frames); ++k) {
        // A missing rectangle is skipped without shifting the values of those after it.
        if (frames[k] == nullptr) continue;
        frames[k]->anchoredPosition(Vector2(v[k * 4], v[k * 4 + 1]));
        frames[k]->sizeDelta(Vector2(v[k * 4 + 2], v[k * 4 + 3]));
    }
    if (engine::RectTransform* arrow = m_Arrow.get())
        arrow->transform()->localRotation(Quaternion::Euler(0.0f, 0.0f, v[28]));
    if (const char* message = MessageOf(eID))
        if (engine::Text* text = m_Message.get()) text->text(message);
}

}  // namespace ballpark
