/*
 * Mirrors the director mode on a panel of labels and text fields, and feeds a few typed values
 * back to the match. Initialize finds each control by its path in the template and keeps a
 * reference; the later methods test that reference before use, so a control that was not found is
 * skipped. Clicks change labels, load a scene row or set the count, while states and play events
 * decide which controls show and what the last call reads. The playback clock is polled on each
 * frame, because no event carries it.
 */
#include "ui/ingame/TPUIGroup_QRB9DirectorInGame.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/RectTransform.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/TimeScaleManager.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/timeline/TBE_Recorder.h"
#include "tables/NMStringTBL.h"
#include "tables/SIDirectorDefineTBL.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using S = TMATCHPLAYER_STATE;
using P = PLAY_EVENT;

// Gives null for a scale without a label. SetApplyState ignores null, so the label then keeps its
// previous text.
const char* LabelOfScale(E_TIME_SCALE eScale) {
    switch (eScale) {
        case E_TIME_SCALE::eTS_NORMAL: return "정상속도";
        case E_TIME_SCALE::eTS_STOP: return "멈춤";
        case E_TIME_SCALE::eTS_SLOW: return "느린속도";
        case E_TIME_SCALE::eTS_FAST: return "빠른속도";
        default: return nullptr;
    }
}

}  // namespace

void TPUIGroup_QRB9DirectorInGame::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadUIPrefab(path);
    // Returning here leaves every reference empty, and Show, Hide and Destroy then find no root to
    // act on.
    if (go == nullptr) return;
    Transform* root = go->transform();
    root->SetParent(canvasRoot, false);
    root->SetSiblingIndex(siblingIndex);
    m_Root = root;
    m_RootTR = go->GetComponent<RectTransform>();
    m_CanvasGroup = go->GetComponent<CanvasGroup>();
    m_OPControl = root->Find("OPControl");
    m_LHValue = ComponentAt<engine::InputField>(root, "HitData/Image/LHValue");
    m_LRValue = ComponentAt<engine::InputField>(root, "HitData/Image/LRValue");
    m_HitForce = ComponentAt<engine::InputField>(root, "HitData/Image/HitForce");
    m_TBLUid = ComponentAt<engine::InputField>(root, "TBL/Image/TBLUID");
    m_Strike = ComponentAt<engine::InputField>(root, "TBL/Image/Strike");
    m_Ball = ComponentAt<engine::InputField>(root, "TBL/Image/Ball");
    m_CurrentTime = ComponentAt<engine::Text>(root, "SpeedControl/Background/TimeText");
    m_ApplyState = ComponentAt<engine::Text>(root, "SpeedControl/Background/ApplyText");
    m_DESC = ComponentAt<engine::Text>(root, "SpeedControl/Background/Desc");
    m_CalcButton = ComponentAt<engine::Button>(root, "FlowControl/CalcButton");
    m_AutoLoadData = ComponentAt<engine::Toggle>(root, "TBL/Image/LoadData");
    // Starting values for the hit fields, written before the screen is shown. The scene id, strike
    // and ball fields get none here; if they are left empty, FieldInt and FieldUInt read them as
    // 0.
    if (engine::InputField* field = m_LHValue.get()) field->text("0");
    if (engine::InputField* field = m_LRValue.get()) field->text("0");
    if (engine::InputField* field = m_HitForce.get()) field->text("200");
    Show(TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
}

void TPUIGroup_QRB9DirectorInGame::Destroy() {
    // The object is destroyed while the reference still leads to it; the references are cleared
    // afterwards, so a second Destroy or a late Hide does nothing.
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    m_Root = nullptr;
    m_RootTR = nullptr;
    m_CanvasGroup = nullptr;
}

void TPUIGroup_QRB9DirectorInGame::Hide(TPUIG_ACTION_EVENT, uint32_t) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
}

void TPUIGroup_QRB9DirectorInGame::Show(TPUIG_ACTION_EVENT) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->RemoveBackgroundImage();
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(true);
}

int32_t TPUIGroup_QRB9DirectorInGame::FieldInt(const engine::InputField* field) {
    // A missing field, an empty text and a text that is not a number all give 0: "2" gives 2,
    // "abc" gives 0. A caller cannot tell a typed 0 from a failed parse.
    int32_t value = 0;
    return field && engine::TryParseInt32(field->text(), value) ? value : 0;
}

uint32_t TPUIGroup_QRB9DirectorInGame::FieldUInt(const engine::InputField* field) {
    // Same rule as FieldInt; LoadSceneRow relies on it by treating 0 as "no id".
    uint32_t value = 0;
    return field && engine::TryParseUInt32(field->text(), value) ? value : 0;
}

void TPUIGroup_QRB9DirectorInGame::SetApplyState(const char* label) {
    // Both the text control and the label may be null here, the label when it comes from
    // LabelOfScale.
    if (engine::Text* text = m_ApplyState.get(); text && label) text->text(label);
}

void TPUIGroup_QRB9DirectorInGame::SetDesc(const char* description) {
    // Unlike SetApplyState this does not test its argument, so callers must pass a real string;
    // the calls in OnPlayEvent all pass literals.
    if (engine::Text* text = m_DESC.get()) text->text(description);
}

void TPUIGroup_QRB9DirectorInGame::ShowCalcButton(bool bShow) {
    if (engine::Button* button = m_CalcButton.get()) ShowObject(button->gameObject()->transform(), bShow);
}

void TPUIGroup_QRB9DirectorInGame::LoadSceneRow() {
    const uint32_t id = FieldUInt(m_TBLUid.get());
    // Id 0 skips the table lookup and shares the path of an unknown id: the popup, then a return
    // before any field or the match is touched.
    const SIDirectorInfo* row = id == 0 ? nullptr : SIDirectorDefineTBL::GetInfo(id);
    if (row == nullptr) {
        if (TPUIManager* ui = TINFO::UI_MANAGER())
            ui->ShowPopup(NMStringTBL::GetString(kNoSceneStringID), POPUP_CASE::ePC_SHOW_MESSAGE);
        return;
    }
    // The row overwrites whatever was typed in the three hit fields.
    if (engine::InputField* field = m_LHValue.get()) field->text(engine::Format("{0}", row->m_fLHValue));
    if (engine::InputField* field = m_LRValue.get()) field->text(engine::Format("{0}", row->m_fLRValue));
    if (engine::InputField* field = m_HitForce.get()) field->text(engine::Format("{0}", row->m_fHitForce));
    // The match is told only after a row was found, so it never receives an id from here that the
    // table does not know. Without a current match the fields are still filled.
    if (TMatch* match = IGCurrentMatch())
        match->SendParameter(IPARAM_TYPE::eIPT_DIRECTOR_LOADTBL_UID, static_cast<int32_t>(id));
}

void TPUIGroup_QRB9DirectorInGame::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_COMMON_GAME_EXIT:
            // Only asks the question; leaving is up to the popup's OK, so closing it otherwise
            // changes nothing here.
            if (TPUIManager* ui = TINFO::UI_MANAGER())
                ui->ShowPopup(NMStringTBL::GetString(kExitQuestionStringID), POPUP_CASE::ePC_QRB9_DIRECTOR_FROCE_EXIT);
            return;
        case B::eBTC_QRB9_DIRECTOR_SLOW_SPEED: SetApplyState("느린속도"); return;
        case B::eBTC_QRB9_DIRECTOR_NORMAL_SPEED: SetApplyState("정상속도"); return;
        case B::eBTC_QRB9_DIRECTOR_FAST_SPEED: SetApplyState("빠른속도"); return;
        case B::eBTC_QRB9_DIRECTOR_SKIP: SetApplyState("일부스킵"); return;
        case B::eBTC_QRB9_DIRECTOR_PAUSE: SetApplyState("PAUSE"); return;
        case B::eBTC_QRB9_DIRECTOR_CONTINUE:
            // Continuing resumes the speed that applied earlier, so the label is read from the
            // time scale manager and not fixed as in the cases above.
            if (const TimeScaleManager* scale = TINFO::TIME_SCALE()) SetApplyState(LabelOfScale(scale->LAST_TIME_SCALE()));
            return;
        case B::eBTC_QRB9_DIRECTOR_LOADUID: LoadSceneRow(); return;
        case B::eBTC_QRB9_DIRECTOR_APPLY_BALLCOUNT:
            // Strikes go first, balls second: fields "2" and "" set a count of two strikes and no
            // balls.
            if (TBAEPlayInfo* play = CurrentPlayInfo()) play->SetBallCount(FieldInt(m_Strike.get()), FieldInt(m_Ball.get()));
            return;
        default: return;
    }
}

void TPUIGroup_QRB9DirectorInGame::OnEnterModule(int32_t eState) {
    switch (static_cast<S>(eState)) {
        case S::eTPS_QRB9_DIRECTOR1_PREPARE:
        // Preparation and reset both bring the operation panel back, so a panel hidden by the
        // calculation state returns on the next of the two.
        case S::eTPS_QRB9_DIRECTOR_RESET: ShowObject(m_OPControl.get(), true); return;
        case S::eTPS_QRB9_DIRECTOR_CALC: ShowObject(m_OPControl.get(), false); return;
        default: return;
    }
}

void TPUIGroup_QRB9DirectorInGame::OnPlayEvent(int32_t ePlayEvent, const std::any& /*tbeObj*/) {
    switch (static_cast<P>(ePlayEvent)) {
        case P::ePE_TBO_BASE_SAFE: SetDesc("BASE SAFE"); return;
        case P::ePE_TBO_BASE_OUT: SetDesc("BASE OUT"); return;
        case P::ePE_TBO_STRIKE: SetDesc("STRIKE"); return;
        case P::ePE_TBO_BALL: SetDesc("BALL"); return;
        case P::ePE_TBO_STRIKE_OUT: SetDesc("STRIKE OUT"); return;
        case P::ePE_TBO_BASE_ON_BALLS: SetDesc("4 BALLS"); return;
        case P::ePE_TBO_HIT_BY_PITCH: SetDesc("DEAD BALL"); return;
        case P::ePE_TBO_FOULBALL: SetDesc("FOUL BALL"); return;
        case P::ePE_DIRECTOR_CHECK_DATA_LOADING: {
            // A missing toggle counts as off, which leaves the calculate button available for a
            // manual start.
            const engine::Toggle* autoLoad = m_AutoLoadData.get();
            if (autoLoad && autoLoad->isOn()) {
                // The mode loads the scene of its own current id; the typed id is not read here.
                if (TMatch* match = IGCurrentMatch()) match->OnClick(static_cast<int32_t>(B::eBTC_QRB9_DIRECTOR_LOADUID));
                // Hidden whether or not there was a match to send the click to. The click above
                // goes straight to the match and does not pass through this screen's OnClick, so
                // LoadSceneRow does not run and the hit fields keep their text.
                ShowCalcButton(false);
            } else {
                ShowCalcButton(true);
            }
            return;
        }
        // Undoes the hiding done by an automatic load or a load from file.
        case P::ePE_DIRECTOR_RESET: ShowCalcButton(true); return;
        case P::ePE_DIRECTOR_LOAD_FROM_FILE: ShowCalcButton(false); return;
        default: return;
    }
}

void TPUIGroup_QRB9DirectorInGame::OnUpdate() {
    const TMatch* match = IGCurrentMatch();
    const TBE_Recorder* recorder = TINFO::TBE_RECORDER();
    engine::Text* time = m_CurrentTime.get();
    if (match == nullptr || recorder == nullptr || time == nullptr) return;
    // Outside the play state, or once the recorder counts as played, the text is left alone, so
    // the last time written stays readable.
    if (match->MD_STATE() != S::eTPS_QRB9_DIRECTOR1_PLAY || recorder->IS_PLAYED()) return;
    const std::string text = engine::Format("{0:F3}", recorder->ActionTime());
    // Three decimals, so 1.23456 shows as "1.235". The text is set only when it differs, which
    // spares the control a rewrite on frames where the rounded time has not moved.
    if (time->text() != text) time->text(text);
}

}  // namespace ballpark
