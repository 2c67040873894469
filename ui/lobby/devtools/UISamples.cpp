#include "ui/lobby/devtools/UISamples.h"

#include <vector>

#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {

void SampleTeamCreate::Start() {
    std::vector<TeamScrollCell> cells;
    for (int i = 0; i < kCells; ++i) cells.push_back({static_cast<uint8_t>(i), "Cell " + std::to_string(i)});
    if (TeamScrollView* view = scrollView.get()) view->UpdateData(std::move(cells));
}

void PointerSample::Start() {
    auto shared = std::make_shared<SampleClass>();
    shared->member1 = 3;
    shared->member2 = 4;
    Member1 = shared;
    Member2 = shared;
}

void UIAnimationSample::Awake() {
    R27_GLOBAL::TPLAY_MANAGER(this);
    TINFO::PMANAGER(this);
}

void UIAnimationSample::OnClick(int32_t iButton) {
    engine::Animator* animator = m_Main.get();
    if (!animator) return;
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_APICKOFF_1B)) animator->Play("BallType_In");
    else if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_ACTION_APICKOFF_2B)) animator->Play("BallType_Out");
}

void ObjectDist::OnEnable() {
    GameObject* a = m_Target1.get();
    GameObject* b = m_Target2.get();
    if (a && b)
        engine::Console::LogError(" 디스턴스 = " +
                                  engine::Format("{0}", Vector3::Distance(a->transform()->position(), b->transform()->position())));
}

}  // namespace ballpark
