/*
 * Gives the sample scripts their behaviour through engine callbacks: Awake and Start prepare what
 * a sample needs, and the click, value and per-frame handlers act on it. Scene objects are reached
 * through references that are tested before use, so a scene with a part left out makes the handler
 * do nothing. The click handlers compare the incoming number with BTC_TYPE values and ignore the
 * rest.
 */
#include "ui/lobby/devtools/UISamples.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Console.h"
#include "foundation/DBManager.h"
#include "engine/text/Format.h"
#include "engine/ui/Toggle.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/InfiniteScrollExt.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {

void SampleTeamCreate::Start() {
    std::vector<TeamScrollCell> cells;
    // The index is narrowed to uint8_t, so kCells has to stay at 256 or below for the cell numbers
    // to remain distinct.
    for (int i = 0; i < kCells; ++i) cells.push_back({static_cast<uint8_t>(i), "Cell " + std::to_string(i)});
    if (TeamScrollView* view = scrollView.get()) view->UpdateData(std::move(cells));
}

void PointerSample::Start() {
    auto shared = std::make_shared<SampleClass>();
    shared->member1 = 3;
    shared->member2 = 4;
    // Both members share ownership of the one object, so a change made through Member1 is seen
    // through Member2.
    Member1 = shared;
    Member2 = shared;
}

void SampleEvent::Awake() {
    SampleBehaviour::Awake();
    // The lookup happens only here, so a holder that does not exist yet is not told about this
    // sample later.
    if (GameObject* holder = GameObject::Find(SAMPLE::kObjectName))
        if (SAMPLE* sample = holder->GetComponent<SAMPLE>()) sample->MAIN(this);
}

void SampleEvent::Start() { pToggle = GameObject::Find(kToggleName); }

void SampleEvent::OnValueChange(int32_t iType, int32_t /*iValue*/) {
    if (iType != 2) return;
    if (GameObject* toggle = pToggle.get())
        if (auto* control = toggle->GetComponent<engine::Toggle>()) control->interactable(false);
}

void UIAnimationSample::Awake() {
    SampleBehaviour::Awake();
    TINFO::PMANAGER(this);
}

void UIAnimationSample::OnClick(int32_t iButton) {
    engine::Animator* animator = m_Main.get();
    if (!animator) return;
    // A button other than the two pick-off ones leaves the running animation alone.
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_APICKOFF_1B)) animator->Play("BallType_In");
    else if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_APICKOFF_2B)) animator->Play("BallType_Out");
}

void UIFadingSampleScene::Awake() {
    R27_GLOBAL::Initilaize();
    SampleBehaviour::Awake();
}

void UIFadingSampleScene::OnClick(int32_t iButton) {
    engine::CanvasGroup* group = m_CanvasGroup.get();
    if (group && iButton == static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_LINEUP_BATTER)) group->alpha(0.5f);
}

void SampleAccount::Awake() {
    R27_GLOBAL::Initilaize();
    SampleBehaviour::Awake();
}

void SampleAccount::OnClick(int32_t iButton) {
    if (iButton != static_cast<int32_t>(BTC_TYPE::eBTC_STEST_CREATE_ACCOUNT)) return;
    if (DBManager* db = R27_GLOBAL::DB_MANAGER()) db->OpenAccountDB();
}

void ScrollViewSampling::Update() {
    InfiniteHorizontalScroll* view = m_ScrollView.get();
    if (!view) return;
    // The keys are tested separately, so when both go down in one frame both calls are made, F2's
    // last.
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) view->CenterToItem(0.0f);
    if (engine::Input::GetKeyDown(engine::KeyCode::F2)) view->CenterToItem(1.0f);
}

void ShareTest::Start() { m_Share = std::make_shared<NativeShare>(); }

void ShareTest::Update() {
    if (!m_Share || !engine::Input::GetMouseButton(0)) return;
    engine::Console::Log("mouse");
    m_Share->SetText(kShareText).Share();
}

void ObjectDist::OnEnable() {
    GameObject* a = m_Target1.get();
    GameObject* b = m_Target2.get();
    if (a && b)
        engine::Console::LogError(" 디스턴스 = " +
                                  engine::Format("{0}", Vector3::Distance(a->transform()->position(), b->transform()->position())));
}

}  // namespace ballpark
