#pragma once
// The registry a match over the shipped sample data needs, without the client's start-up: the
// tables from assets/, the ball manager, the match manager, the timeline recorder and the recording
// services above the match; and its release, every match destroyed first.
//
//     void SetUp() override { SetUpSampleDataMatchRegistry(services); ... }
//     void TearDown() override { TearDownSampleDataMatchRegistry(); }
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/BehaviourExt.h"
#include "foundation/DataReadManager.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/BBBallManager.h"
#include "match/timeline/TBE_Recorder.h"
#include "support/match/RecordingMatchServices.h"

namespace ballpark::test {

inline void SetUpSampleDataMatchRegistry(RecordingMatchServices& services) {
    engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
    engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
    ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
    R27_GLOBAL::PS_BALLMAMANAGER(std::make_unique<BBBallManager>());
    R27_GLOBAL::PS_BALLMAMANAGER()->Initilaize();
    TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
    TINFO::TBE_RECORDER(std::make_unique<TBE_Recorder>());
    services.Install();
}

// The request of a local match of that match-player type between the two sample teams (away
// 2000001, home 2000002, both played from their data).
inline MATCH_PARAM SampleTeamsMatchRequest(TPMATCHPLAYER_TYPE eMatchPlayerType) {
    MATCH_PARAM request;
    request.eGameMode = GAME_MODE::eGM_QRB9_AIPLAY;
    request.eMatchType = MATCH_TYPE::eMT_AIPLAY;
    request.eMatchPlayerType = eMatchPlayerType;
    request.aGameIndex = 9001;
    request.aTeamUID = 2000001;
    request.aTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    request.hGameIndex = 9002;
    request.hTeamUID = 2000002;
    request.hTeamControlType = static_cast<uint8_t>(CONTROL_TYPE::eCT_DATA);
    return request;
}

// The current match between the two sample teams on the host, built to the point where its play
// state holds both line-ups.
inline TMatch* AddSampleTeamsMatch(BehaviourExt* host, TPMATCHPLAYER_TYPE eMatchPlayerType) {
    TMatch* match = TINFO::TMATCH_MANAGER()->AddMatch(SampleTeamsMatchRequest(eMatchPlayerType));
    match->PrepareModule(host);
    match->BuildPlayer();
    return match;
}

inline void TearDownSampleDataMatchRegistry() {
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
        while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
    TINFO::PMANAGER(nullptr);
    TINFO::Release();
    R27_GLOBAL::Release();
    engine::Scene::Reset();
    engine::Resources::Reset();
}

}  // namespace ballpark::test
