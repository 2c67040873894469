#pragma once
// TMatchPlayerPlaceholder: the common answer of the mode classes whose play is not built yet. Such a
// mode has no play state, umpires, recorder or replay player (all none) and gives the neutral answers
// of every mode (TMatchPlayerDefaults). Its Initialize answers false, as it has nothing to set up the
// match with: the match does not start (the watcher reports it and no state is entered).
#include "foundation/Engine.h"
#include "match/framework/TMatchPlayerDefaults.h"

namespace ballpark {

class TMatchPlayerPlaceholder : public TMatchPlayerDefaults {
public:
    TBAEPlayInfo* TPLAY_INFO() const override { return nullptr; }
    UmpireCrew* UP_MANAGER() const override { return nullptr; }
    TBARecoder* RECORDER() const override { return nullptr; }
    TBAPlayer* PLAYER() const override { return nullptr; }

    bool Initialize(TMatch* match, MATCH_INFO* /*matchInfo*/, TBDGameInfo* /*gameInfo*/) override {
        m_Match = match;
        return false;
    }
    void Destroy() override { m_Match = nullptr; }
};

}  // namespace ballpark
