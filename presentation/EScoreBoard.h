#pragma once
// EScoreBoard (TINFO::ESCORE(), made after patching): the scene-level holder of the stadium's
// electronic scoreboard (the match's ScoreBoardOutlet). Its board widget is built under the stadium's
// scoreboard anchor when a match sets up its stadium; no stadium is built yet, so there is no board:
// filling it, its players and every update go nowhere.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"
#include "match/framework/ScoreBoardOutlet.h"

namespace ballpark {

class EScoreBoard : public ScoreBoardOutlet {
public:
    EScoreBoard() = default;
    ~EScoreBoard() override = default;

    const std::string& PREFAB_NAME() const { return m_PrefabName; }
    void PREFAB_NAME(const std::string& value) { m_PrefabName = value; }

    // The board and its players: nothing without a board.
    void FillScoreBoard(const TBAEPlayInfo& /*play*/) override {}
    void SetPlayerInfo(const TBAEPlayer* /*player*/, bool /*bPitcher*/) override {}
    // Destroys the board's canvas; there is none without a stadium.
    void Destory() override {}
    // Adds a hit (0) or a base on balls (1) for the attacking team on the board; nothing without a
    // board.
    void UpdateElectricScoreBoard(const TBAEPlayInfo& /*play*/, int32_t /*nType*/) override {}

private:
    std::string m_PrefabName;
};

}  // namespace ballpark
