#pragma once
// TMatchManager (TINFO::TMATCH_MANAGER(), made after patching): the current match and a stack of
// earlier ones. It owns its matches; a match leaves it only through DestoryCurrMatch, and a match
// pushed down by a newer one comes back, with its own queue, state and timer, when the newer one is
// destroyed. The current match is the one the timeline recorder service (TINFO::TBE_RECORDER) is
// linked to: each change of the current match relinks it, and no match leaves while linked.
#include <memory>
#include <vector>

#include "foundation/Engine.h"
#include "match/framework/TMatch.h"

namespace ballpark {

class MATCH_PARAM;
class UmpireCrew;

class TMatchManager {
public:
    TMatchManager() = default;
    virtual ~TMatchManager();
    TMatchManager(const TMatchManager&) = delete;
    TMatchManager& operator=(const TMatchManager&) = delete;

    void Initialize() {}

    // A new match initialised from the request (or with the ready settings), made current.
    TMatch* AddMatch(const MATCH_PARAM& matchParam);
    TMatch* AddMatch(std::unique_ptr<MATCH_INFO> matchInfo);
    // The current match (if any) goes on the stack; the given one becomes current.
    void PushCurrMatch(std::unique_ptr<TMatch> match);
    // The stack's top becomes current, replacing the current match (which is then destroyed with the
    // slot, not Destroy-ed); nothing when the stack is empty.
    void PopCurrMatch();
    // Destroys the current match (Destroy), brings back the stacked one (if any) and clears the
    // watchdog's battle flag.
    void DestoryCurrMatch();

    TMatch* CURR_MATCH() const { return m_currMatch.get(); }
    // The current match's umpires; none without a current match or its mode object.
    UmpireCrew* UP_MANAGER() const { return m_currMatch ? m_currMatch->UP_MANAGER() : nullptr; }
    // A current match whose mode object has a play state and a status replay player.
    bool IsCurrMatchValid() const { return m_currMatch && m_currMatch->IsPlayerVaild(); }
    // A current match with its settings.
    bool IsCurrMartchValid_For_GameEnd_Clear() const { return m_currMatch && m_currMatch->MINFO(); }
    // The number of matches waiting under the current one.
    size_t STACKED_COUNT() const { return m_MatchList.size(); }

private:
    // Links the timeline recorder (when there is one) to the current match, or to none.
    void LinkCurrentMatch(TMatch* match) const;

    std::vector<std::unique_ptr<TMatch>> m_MatchList;
    std::unique_ptr<TMatch> m_currMatch;
};

}  // namespace ballpark
