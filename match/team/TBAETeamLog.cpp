// TBAETeam: the development log lines of the line-ups.
#include <string>

#include "engine/text/Format.h"
#include "foundation/LOG_MANAGER.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"
#include "tables/NMPlayerBaseTBL.h"

namespace ballpark {

namespace {

// A missing player and a player without a card both give 0, so an unfilled slot still prints its
// row instead of stopping the dump.
uint32_t CardID(const TBAEPlayer* p) { return p && p->PLAYER_CARD() ? p->PLAYER_CARD()->TBL_CARD_ID() : 0; }

// Follows player, card and base row, and stops at the first null. Any gap in that chain gives an
// empty name, so callers need no checks of their own.
std::string BaseName(const TBAEPlayer* p) {
    const PlayerCard* card = p ? p->PLAYER_CARD() : nullptr;
    const NM_PLAYER_CARD_BASE* base = card ? card->BASE_INFO() : nullptr;
    return base ? base->m_Name : std::string();
}

}  // namespace

void TBAETeam::LogBatterLineUp() const {
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "배터 라인업!!=============================================================");
    for (int i = 0; i < kLineupCount; ++i) {
        const TBAEPlayer* batter = GetBatterLineup(i);
        LOG_MANAGER::Log(Format("순번 {0}, ID = {1},이름 = {2} ", i, CardID(batter), BaseName(batter)));
    }
}

void TBAETeam::LogDefenceLineUp() const {
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "수비 라인업!!=============================================================");
    for (int i = 0; i < kFielderCount; ++i) {
        // The loop index doubles as the role value, so the rows come out in role order from 0 to
        // kFielderCount - 1.
        const TBAEPlayer* fielder = GetDefenceLineup(static_cast<DEFENSE_ROLE>(i));
        LOG_MANAGER::Log(Format("포지션 = {0}, ID = {1}, 이름 = {2} ", Enum<DEFENSE_ROLE>::ToString(static_cast<DEFENSE_ROLE>(i)),
                                CardID(fielder), BaseName(fielder)));
    }
}

void TBAETeam::LogDefenceLineUpObjectPosition() const {
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW,
                            "수비 라인업 위치!!=============================================================");
    for (int i = 0; i < kFielderCount; ++i) {
        TBAEPlayer* fielder = GetDefenceLineup(static_cast<DEFENSE_ROLE>(i));
        // An empty slot prints the zero vector, the same numbers as a fielder standing at the
        // origin. The ID column tells them apart when the fielder has a card, because an empty
        // slot shows ID 0.
        const Vector3 p = fielder ? fielder->GetPosition() : Vector3::zero();
        LOG_MANAGER::Log(Format("포지션 = {0}, ID = {1}, 이름 = {2}, 위치 = {3},{4},{5} ",
                                Enum<DEFENSE_ROLE>::ToString(static_cast<DEFENSE_ROLE>(i)), CardID(fielder),
                                BaseName(fielder), p.x, p.y, p.z));
    }
}

}  // namespace ballpark
