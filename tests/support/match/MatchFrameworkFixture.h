#pragma once
// A fresh process for the match framework's tests (RegistryFixture: empty registries, a temp data
// folder, the clock reset, console lines captured) with a match manager, recording services for the
// services above the match and, on request, the whole table registry loaded from memory with some
// tables of the test's own:
//
//     LoadTables({{"TBL/SIModuleTimeTBL", {TBLTestRow({"eTPS_QRB9_SIMPLAY_START", "0.05"})}}});
//     TMatch& match = AddMatch(TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);   // a RecordingMatchPlayer mode
//
// The main loop runs at the fixed step (R27_GLOBAL::UPDATE_TIME() is the fixed-frame length, 0.02 s
// without a time-scale manager), so every state-machine step advances the timers by that much.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/DataReadManager.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "support/RegistryFixture.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/RecordingMatchPlayer.h"
#include "support/tables/TBLMemorySource.h"
#include "support/tables/TBLRegistryFixture.h"

namespace ballpark::test {

class MatchFrameworkFixture : public RegistryFixture {
public:
    void SetUp() override {
        RegistryFixture::SetUp();
        services.Install();
        TINFO::MATCHPLAYER_FACTORY(&factory);
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
    }
    void TearDown() override {
        use.reset();
        RegistryFixture::TearDown();
    }

    // The registry's tables, every one loaded from memory, with the given text tables instead.
    void LoadTables(const std::map<std::string, std::vector<std::string>>& texts = {}) {
        AddRegistryTextFiles(files);
        for (const auto& [name, rows] : texts) files.Text(name, rows);
        use = std::make_unique<ScopedTBLSource>(files);
        engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    }

    static MATCH_PARAM Request(TPMATCHPLAYER_TYPE eType, GAME_MODE eMode = GAME_MODE::eGM_QRB9_AIPLAY) {
        MATCH_PARAM p;
        p.eGameMode = eMode;
        p.eMatchPlayerType = eType;
        return p;
    }
    // A current match of that type, bound to the recording host and built (its mode queued).
    TMatch& AddMatch(TPMATCHPLAYER_TYPE eType = TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY,
                     GAME_MODE eMode = GAME_MODE::eGM_QRB9_AIPLAY) {
        TMatch* match = Matches().AddMatch(Request(eType, eMode));
        match->PrepareModule(host);
        match->BuildPlayer();
        return *match;
    }
    static TMatchManager& Matches() { return *TINFO::TMATCH_MANAGER(); }
    // The match watchdog, a component the resource facade refers to (the facade made here).
    static MatchCheckManager* Watchdog() {
        auto* data = engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        data->m_MatchCheckManager = engine::GameObject::Create("MatchCheck")->AddComponent<MatchCheckManager>();
        return TINFO::match_check();
    }
    RecordingMatchPlayer& Mode() { return *factory.made; }

    RecordingMatchServices services;
    RecordingMatchPlayerFactory factory;
    RecordingHost* host = nullptr;
    TBLMemorySource files{false};
    std::unique_ptr<ScopedTBLSource> use;
};

}  // namespace ballpark::test
