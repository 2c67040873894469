#pragma once
// TPUIGroup_QRB9DirectorInGame: the director's authoring screen (group 22) over the director match
// mode: the operation panel "OPControl", the hit fields (up-down value, left-right angle, force),
// the scene id with its row loading, the strike and ball fields with their apply button, the speed
// label, the last call of the played scene, the playback time and the calculate button. Its buttons
// go on to the director mode after the screen; the screen only keeps its labels and fields true:
//
//     932  the scene row of the typed id fills the hit fields and goes to the match as its scene id
//          (an id that is not a number, 0 or unknown shows popup 1101342 and changes nothing)
//     942  the strike and ball fields (0 where they are not numbers) become the play's count
//     926 to 931  the speed label ("느린속도", "정상속도", "빠른속도", "일부스킵", "PAUSE", or the
//          last applied time scale)
//     218  the exit question (popup case 62, whose OK leaves for the developer launcher)
//
// States 167 and 177 show the operation panel, 176 hides it; in state 168, while the recorder is not
// played, the time text shows the recorder's action time "{0:F3}".
#include <any>
#include <cstdint>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class TPUIGroup_QRB9DirectorInGame : public TPUIGroup {
public:
    static constexpr const char* kTemplatePath = "UIPrefabs/UIGroupQRB9DirectorInGame";
    static constexpr uint32_t kExitQuestionStringID = 1100103;
    static constexpr uint32_t kNoSceneStringID = 1101342;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_QRB9_DIRECTOR_INGAME; }
    // Loads the template under the canvas (silently empty when it does not load), binds the fields,
    // writes "0", "0" and "200" into the hit fields and shows itself.
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void Show(TPUIG_ACTION_EVENT eAction) override;

    void OnClick(int32_t iButton) override;
    void OnClick(int32_t, int32_t) override {}
    void OnValueChange(int32_t, bool) override {}
    void OnValueChange(int32_t, int32_t) override {}
    void OnValueChange(int32_t, float) override {}
    void OnValueChange(int32_t, const std::string&) override {}
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT, uint32_t) override {}
    void OnEnterModule(int32_t eState) override;
    void OnPlayEvent(int32_t ePlayEvent, const std::any& tbeObj) override;
    void ExecuteUICommand(TPUI_COMMAND) override {}
    bool OnProcessPacket(PACKET_TYPE) override { return false; }

    // A field's text as an integer; 0 when it is not one (the fields are free text).
    static int32_t FieldInt(const engine::InputField* field);
    static uint32_t FieldUInt(const engine::InputField* field);

    Transform* OP_CONTROL() const { return m_OPControl.get(); }
    engine::InputField* LH_VALUE() const { return m_LHValue.get(); }
    engine::InputField* LR_VALUE() const { return m_LRValue.get(); }
    engine::InputField* HIT_FORCE() const { return m_HitForce.get(); }
    engine::InputField* TBL_UID() const { return m_TBLUid.get(); }
    engine::InputField* STRIKE() const { return m_Strike.get(); }
    engine::InputField* BALL() const { return m_Ball.get(); }
    engine::Text* CURRENT_TIME() const { return m_CurrentTime.get(); }
    engine::Text* APPLY_STATE() const { return m_ApplyState.get(); }
    engine::Text* DESC() const { return m_DESC.get(); }
    engine::Button* CALC_BUTTON() const { return m_CalcButton.get(); }
    engine::Toggle* AUTO_LOAD_DATA() const { return m_AutoLoadData.get(); }

private:
    void LoadSceneRow();
    void SetApplyState(const char* label);
    void SetDesc(const char* text);
    void ShowCalcButton(bool bShow);

    Ref<RectTransform> m_RootTR;
    Ref<Transform> m_OPControl;
    Ref<engine::InputField> m_LHValue;
    Ref<engine::InputField> m_LRValue;
    Ref<engine::InputField> m_HitForce;
    Ref<engine::InputField> m_TBLUid;
    Ref<engine::InputField> m_Strike;
    Ref<engine::InputField> m_Ball;
    Ref<engine::Text> m_CurrentTime;
    Ref<engine::Text> m_ApplyState;
    Ref<engine::Text> m_DESC;
    Ref<engine::Button> m_CalcButton;
    Ref<engine::Toggle> m_AutoLoadData;
};

}  // namespace ballpark
