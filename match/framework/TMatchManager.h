#pragma once
// The current match and a stack of earlier ones, reached as TINFO::TMATCH_MANAGER().
// It holds the current match and the umpires of the running match; it keeps no earlier matches.
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/TMatch.h"

namespace ballpark {

class UmpireManager;

class TMatchManager {
public:
    TMatchManager() = default;
    virtual ~TMatchManager() = default;
    void Initialize() {}

    // The running match, or none outside a match.
    TMatch* CURR_MATCH() const { return m_CurrMatch.get(); }
    void CURR_MATCH(std::unique_ptr<TMatch> match) { m_CurrMatch = std::move(match); }

    // The umpires of the running match (not owned: the match mode makes them), or none.
    UmpireManager* UP_MANAGER() const { return m_UPManager; }
    void UP_MANAGER(UmpireManager* value) { m_UPManager = value; }

private:
    std::unique_ptr<TMatch> m_CurrMatch;
    UmpireManager* m_UPManager = nullptr;
};

}  // namespace ballpark
