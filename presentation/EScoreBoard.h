#pragma once
// EScoreBoard (TINFO::ESCORE(), made after patching): the scene-level holder of the stadium's
// electronic scoreboard. Its board widget is built under the stadium's scoreboard anchor when a match
// sets up its stadium; no stadium is built yet, so there is no board and every update goes nowhere.
#include <cstdint>
#include <string>

#include "foundation/Engine.h"

namespace ballpark {

class TBAEPlayInfo;

class EScoreBoard {
public:
    EScoreBoard() = default;
    virtual ~EScoreBoard() = default;

    const std::string& PREFAB_NAME() const { return m_PrefabName; }
    void PREFAB_NAME(const std::string& value) { m_PrefabName = value; }

    // Destroys the board's canvas; there is none without a stadium.
    virtual void Destory() {}
    // Adds a hit (0) or a base on balls (1) for the attacking team on the board; nothing without a
    // board.
    virtual void UpdateElectricScoreBoard(const TBAEPlayInfo& /*play*/, int32_t /*nType*/) {}

private:
    std::string m_PrefabName;
};

}  // namespace ballpark
