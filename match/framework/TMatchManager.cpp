#include "match/framework/TMatchManager.h"

#include <utility>

#include "engine/time/Time.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/physics/LookIKOutlet.h"
#include "match/timeline/TBE_Recorder.h"

namespace ballpark {

TMatchManager::~TMatchManager() {
    LinkCurrentMatch(nullptr);
    // The stacked matches first, as the manager empties its stack when it goes.
    m_MatchList.clear();
    m_currMatch.reset();
}

TMatch* TMatchManager::AddMatch(const MATCH_PARAM& matchParam) {
    auto match = std::make_unique<TMatch>();
    match->Initialize(matchParam);
    PushCurrMatch(std::move(match));
    return CURR_MATCH();
}

TMatch* TMatchManager::AddMatch(std::unique_ptr<MATCH_INFO> matchInfo) {
    auto match = std::make_unique<TMatch>();
    match->Initialize(std::move(matchInfo));
    PushCurrMatch(std::move(match));
    return CURR_MATCH();
}

void TMatchManager::LinkCurrentMatch(TMatch* match) const {
    if (TBE_Recorder* recorder = TINFO::TBE_RECORDER()) recorder->MATCH_LINK(match ? match->TIMELINE_LINK() : nullptr);
}

void TMatchManager::PushCurrMatch(std::unique_ptr<TMatch> match) {
    if (m_currMatch) m_MatchList.push_back(std::move(m_currMatch));
    m_currMatch = std::move(match);
    LinkCurrentMatch(m_currMatch.get());
    // The new match's steps start from its own first frame, so a seed plays the same steps against
    // the same frames however many frames the road to it took.
    engine::Time::RestartFixedSteps();
}

void TMatchManager::PopCurrMatch() {
    if (m_MatchList.empty()) return;
    LinkCurrentMatch(m_MatchList.back().get());
    m_currMatch = std::move(m_MatchList.back());
    m_MatchList.pop_back();
}

void TMatchManager::DestoryCurrMatch() {
    LinkCurrentMatch(nullptr);
    if (m_currMatch) {
        m_currMatch->Destroy();
        m_currMatch.reset();
    }
    PopCurrMatch();
    // The look slots hold the IKs of that match's figures.
    if (LookIKOutlet* look = R27_GLOBAL::LOOK_IK()) look->Clear();
    if (MatchCheckManager* watchdog = TINFO::match_check()) watchdog->BattleState(false);
}

}  // namespace ballpark
