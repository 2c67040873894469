// The team copied into a second play state (the director's calculation copy of a match), and the
// timeline messages of the whole fielding side.
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

// Both line-ups must be copied before the runners, because the runners are looked up in the new
// batting line-up.
void TBAETeam::Copy(const TBAETeam& src, bool bUseTBEEngine) {
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    // An empty source slot gives null, so the copy has the same gaps as the source.
    auto copyOf = [&](TBAEPlayer* source) -> std::unique_ptr<TBAEPlayer> {
        if (!source) return nullptr;
        std::unique_ptr<TBAEPlayer> entity =
            pool ? pool->PopTBAECacheAs<TBAEPlayer>(TBAE_CACHE_TYPE::eCT_TBAEPLAYER) : std::make_unique<TBAEPlayer>();
        if (!entity) throw std::runtime_error("TBAETeam::Copy: the object pool gave no match player");
        entity->Copy(this, source, bUseTBEEngine);
        entity->PLAY_CONTEXT(m_PlayContext);
        return entity;
    };

    m_TeamData = src.m_TeamData;
    for (int i = 0; i < kLineupCount; ++i)
        m_BatterLineupList[static_cast<std::size_t>(i)] = copyOf(src.m_BatterLineupList[static_cast<std::size_t>(i)].get());
    for (int i = 0; i < kLineupCount; ++i)
        m_DefenderLineupList[static_cast<std::size_t>(i)] =
            copyOf(src.m_DefenderLineupList[static_cast<std::size_t>(i)].get());

    // The runners are found again in this team's batting line-up by card id; one who is not there
    // is left out.
    m_RunnerManager.ClearRunnerList();
    for (int type = 0; type < TBAERunnerManager::kSlotCount; ++type) {
        const TBAEPlayer* runner = src.m_RunnerManager.GetRunner(static_cast<RUNNER_TYPE>(type));
        const PlayerCard* card = runner ? runner->PLAYER_CARD() : nullptr;
        if (!card) continue;
        // The source's runner pointer belongs to the other team and cannot be kept. The card id
        // leads to this team's own entity, which goes into the same runner slot.
        if (TBAEPlayer* mine = FindBatterLineUp(card->TBL_CARD_ID()))
            m_RunnerManager.AddRunner(static_cast<RUNNER_TYPE>(type), mine, bUseTBEEngine);
    }

    m_CurrentBattingOrder = src.m_CurrentBattingOrder;
    m_eBattingOrderStatus = src.m_eBattingOrderStatus;
    m_bAttackTeam = src.m_bAttackTeam;
    m_DefFormationID = src.m_DefFormationID;
    m_TotalScore = src.m_TotalScore;
    m_eDRResult = src.m_eDRResult;
    m_ChangedPlayerType = src.m_ChangedPlayerType;
    m_bUseTBEEngine = bUseTBEEngine;
    // Only the ball position is taken from the calculation result; its tPlayer points to an entity
    // of the source team.
    m_CalcResult.v3BallPos = src.m_CalcResult.v3BallPos;
    // The ids are added behind those already here, so one may occur twice. GetBenchCards only asks
    // whether an id is present.
    m_ChangedSubPlayerList.insert(m_ChangedSubPlayerList.end(), src.m_ChangedSubPlayerList.begin(),
                                  src.m_ChangedSubPlayerList.end());
}

// Batting entities get no message here, and the line number is handed on unchanged to each
// fielder.
void TBAETeam::BuildMessage(int32_t tLine) {
    for (const auto& fielder : m_DefenderLineupList)
        if (fielder) fielder->BuildMessage(tLine);
}

}  // namespace ballpark
