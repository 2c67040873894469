#pragma once
// The umpires on the sample data: the shipped animation, motion IK and field position tables, the
// client's own umpire templates, a shared status pool, the match clock at 10 s, a play manager that
// keeps the play events it is given and a match whose status recorder keeps what it is handed.
//
//     class UmpireTest : public test::UmpireFixture {};
//     TEST_F(UmpireTest, ...) { Umpire umpire(&context); umpire.BuildPlayer(UMPIRE_TYPE::eUPT_1B); ... }
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/MatchContext.h"
#include "match/players/DefenseMath.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAECache.h"
#include "match/status/ITBAStatusRecorder.h"
#include "match/team/TBAEPlayInfo.h"
#include "presentation/animation/Umpire.h"
#include "presentation/animation/UmpireTemplate.h"
#include "support/match/MatchObjectCache.h"
#include "support/match/RecordingHost.h"
#include "support/tables/ShippedTablesTest.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIMotionIKTBL.h"
#include "tables/SIOBJPositionTBL.h"

namespace ballpark::test {

// A match that answers only its status recorder, which keeps every status it is handed.
class RecordingStatusMatch : public MatchLink, public ITBAStatusRecorder {
public:
    TMATCHPLAYER_STATE MatchState() const override { return TMATCHPLAYER_STATE::eTPS_NONE; }
    SD_MATCH_RESULT_INFO* MatchResult() const override { return nullptr; }
    ITBAStatusRecorder* StatusRecorder() const override { return const_cast<RecordingStatusMatch*>(this); }
    AIBATTER_RESULT AIBatterResult() const override { return static_cast<AIBATTER_RESULT>(0); }
    int32_t TimeLine() const override { return 0; }
    IUmpireManager* Umpires() const override { return nullptr; }
    void PushStatus(std::unique_ptr<TBAStatus> tStatus) override { recorded.push_back(std::move(tStatus)); }

    // The kinds recorded, in order.
    std::vector<TBA_STATUS> Kinds() const {
        std::vector<TBA_STATUS> kinds;
        for (const auto& status : recorded) kinds.push_back(status->m_eStatus);
        return kinds;
    }

    std::vector<std::unique_ptr<TBAStatus>> recorded;
};

class UmpireFixture : public ShippedTablesTest {
protected:
    void SetUp() override {
        engine::Scene::Reset();
        R27_GLOBAL::TBAE_CACHE(MakeTBAECache());
        engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>();
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        const auto& animations = Table<SIAnimationNameTBL>(TBL::eTBL_SIANIMATION_NAME_TBL);
        MOTION_CONVERT::UseAnimationTable(&animations);
        PlayerTables::UseMotionIKTable(&Table<SIMotionIKTBL>(TBL::eTBL_MOTIONIK_TBL));
        DefenseMath::UseTables(nullptr, &Table<SIOBJPositionTBL>(TBL::eTBL_SIOBJPOSITION_TBL));
        UmpireTemplate::AddBuiltIn(animations);
        context.match = &match;
        context.playInfo = &play;
        R27_GLOBAL::SetFixedTime(10.0f);
    }
    void TearDown() override {
        TINFO::PMANAGER(nullptr);
        R27_GLOBAL::SetFixedTime(0.0f);
        MOTION_CONVERT::UseAnimationTable(nullptr);
        PlayerTables::UseMotionIKTable(nullptr);
        DefenseMath::UseTables(nullptr, nullptr);
        engine::Resources::Remove(Umpire::kMainTemplate);
        engine::Resources::Remove(Umpire::kBaseTemplate);
        engine::Scene::Reset();
        R27_GLOBAL::TBAE_CACHE(nullptr);
    }

    // The play events raised so far, as "OnPlayEvent <id>".
    const std::vector<std::string>& Raised() const { return host->calls; }
    static std::string Event(PLAY_EVENT e) { return "OnPlayEvent " + std::to_string(static_cast<int32_t>(e)); }
    // The animator state an umpire shows, or fades to.
    static bool Shows(const Umpire& umpire, const char* state) {
        const Animator* animator = umpire.ANIMATOR();
        if (!animator) return false;
        if (animator->IsInTransition(0)) return animator->GetNextAnimatorStateInfo(0).IsName(state);
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    static int PooledStatuses() { return R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_STATUS); }

    RecordingHost* host = nullptr;
    RecordingStatusMatch match;
    TBAEPlayInfo play;
    MatchContext context;
};

}  // namespace ballpark::test
