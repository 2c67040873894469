#pragma once
// TPU_IGTutorial: the spotlight overlay of the AI and practice screens, its own template
// "UIPrefabs/TPU_Tutorial". Four dark panels ("Top", "Left", "Right", "Bottom") frame the rectangle
// "Center" that the overlay points at; an arrow and a message box explain it. Each spotlight is a
// row of the tutorial UI table (SITutorialUITBL): 29 values placing the seven rectangles and
// turning the arrow.
//
//     TPU_IGTutorial spot;
//     spot.SetUIObject(Instantiate("UIPrefabs/TPU_Tutorial"));
//     spot.SetParent(screenRoot);
//     spot.UpdatePosition(E_TUT_UI_DATA::eTUP_PITCHING_BALLTYPE);   // "구종을 선택해 주세요."
#include <cstdint>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

#define ENUM_TYPE E_TUT_UI_DATA
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/E_TUT_UI_DATA.def"
#include "engine/enum/EnumDefine.inc"

class TPU_IGTutorial : public TPUIObject {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/TPU_Tutorial";

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TUTORIAL; }

    // Attaches the overlay under the parent without keeping its world placement.
    void SetParent(engine::RectTransform* parent);
    // Destroys the overlay at once.
    void Destory();
    // Lays the overlay out from the table's row of the id; an id without a row is logged and changes
    // nothing. Ids 1000 to 1002 also set the message; any other keeps it.
    void UpdatePosition(E_TUT_UI_DATA eID);
    // The message of a spotlight id, or none when the id keeps the message it has.
    static const char* MessageOf(E_TUT_UI_DATA eID);

    Transform* ROOT() const { return m_RootObj.get(); }
    engine::RectTransform* PANEL(const std::string& name) const;
    engine::Text* MESSAGE() const { return m_Message.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::RectTransform> m_Top;
    Ref<engine::RectTransform> m_Left;
    Ref<engine::RectTransform> m_Right;
    Ref<engine::RectTransform> m_Center;
    Ref<engine::RectTransform> m_Bottom;
    Ref<engine::RectTransform> m_Arrow;
    Ref<engine::RectTransform> m_MessageBox;
    Ref<engine::Text> m_Message;
};

}  // namespace ballpark
