#pragma once
// TMatch: one match: its settings and results and its play state.
// It holds the match info and the play state; it has no state machine or mode.
#include <memory>

#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

class TMatch {
public:
    // Both team entries made; the play state reads this match's info.
    TMatch() {
        m_MatchInfo.Initialize();
        m_PlayInfo->SetMatchInfo(&m_MatchInfo);
    }
    virtual ~TMatch() = default;

    MATCH_INFO* MINFO() { return &m_MatchInfo; }
    const MATCH_INFO* MINFO() const { return &m_MatchInfo; }
    // The play state of the match, never none.
    TBAEPlayInfo* TPLAY_INFO() const { return m_PlayInfo.get(); }

private:
    MATCH_INFO m_MatchInfo;
    std::unique_ptr<TBAEPlayInfo> m_PlayInfo = std::make_unique<TBAEPlayInfo>();
};

}  // namespace ballpark
