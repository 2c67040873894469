#pragma once
// NetworkAI: the AI holder of one side of a substitute match, bound to the match's play state and
// that side's team. It holds the side's current AI state and a queue of pending states: each update
// first takes every queued state (the last one wins), then ends a current state whose target time
// the match clock's fixed time has reached.
#include <deque>

#include "foundation/Engine.h"
#include "match/realtime/AIState.h"
#include "tables/TMATCHPLAYER_STATE.h"

namespace ballpark {

class TBAEPlayInfo;
class TBAETeam;

class NetworkAI {
public:
    // The state back to eAS_NONE, no pending states.
    void Initialize() {
        m_AIState.Initialize();
        m_AIStatusList.clear();
    }
    void SetData(TBAEPlayInfo* playInfo, TBAETeam* team) {
        m_PlayInfo = playInfo;
        m_AITeam = team;
    }
    void OnEnter(TMATCHPLAYER_STATE /*state*/) {}
    // `fixedTime` is the match clock's fixed time.
    void UpdateAI(TMATCHPLAYER_STATE /*state*/, float fixedTime) {
        while (!m_AIStatusList.empty()) {
            m_AIState = m_AIStatusList.front();
            m_AIStatusList.pop_front();
        }
        if (m_AIState.m_eSTATE != AI_STATE::eAS_NONE && fixedTime >= m_AIState.m_fTargetTime) m_AIState.Initialize();
    }
    void SetAIState(const AIState& state) { m_AIState = state; }
    void PushAIState(const AIState& state) { m_AIStatusList.push_back(state); }
    const AIState& AI_STATE_INFO() const { return m_AIState; }
    TBAEPlayInfo* PLAY_INFO() const { return m_PlayInfo; }
    TBAETeam* AI_TEAM() const { return m_AITeam; }

private:
    TBAEPlayInfo* m_PlayInfo = nullptr;
    TBAETeam* m_AITeam = nullptr;
    AIState m_AIState;
    std::deque<AIState> m_AIStatusList;
};

}  // namespace ballpark
