#pragma once
// The current match and a stack of earlier ones, reached as TINFO::TMATCH_MANAGER().
// (Least form: the match framework work fills this class in place.)
#include <memory>

#include "foundation/Engine.h"
#include "match/framework/TMatch.h"

namespace ballpark {

class TMatchManager {
public:
    TMatchManager() = default;
    virtual ~TMatchManager() = default;
    void Initialize() {}

    // The running match, or none outside a match.
    TMatch* CURR_MATCH() const { return m_CurrMatch.get(); }
    void CURR_MATCH(std::unique_ptr<TMatch> match) { m_CurrMatch = std::move(match); }

private:
    std::unique_ptr<TMatch> m_CurrMatch;
};

}  // namespace ballpark
