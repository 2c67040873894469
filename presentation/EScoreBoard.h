#pragma once
// EScoreBoard (TINFO::ESCORE(), made after patching): the scene-level holder of the stadium's
// electronic scoreboard (the match's ScoreBoardOutlet). Initialize instantiates the canvas template
// (PREFAB_NAME) under the stadium's scoreboard anchor and binds the board widget to it; Destory
// destroys the canvas. Every call on a holder without a board (none built yet, the template
// missing, or destroyed) changes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "cards/PlayerRecordManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/Engine.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/team/CHANGED_PLAYER_TYPE.h"
#include "presentation/stadium/TPU_EScoreBoard.h"

namespace ballpark {

class PlayerCard;

class EScoreBoard : public ScoreBoardOutlet {
public:
    EScoreBoard() = default;
    ~EScoreBoard() override;

    const std::string& PREFAB_NAME() const { return m_PrefabName; }
    void PREFAB_NAME(const std::string& value) { m_PrefabName = value; }
    // The board widget; none without a canvas.
    TPU_EScoreBoard* BOARD() const { return m_Canvas.get() ? m_ScoreBoard.get() : nullptr; }
    engine::Canvas* CANVAS() const { return m_Canvas.get(); }

    // The canvas made from the template under the parent (the scene root for none), named after the
    // template's last path part, at the parent's origin; false, with no board, when the template
    // cannot be loaded. A board built before is destroyed first.
    bool Initialize(GameObject* parent);
    void FillData(RECORD_TYPE eRType, const TBAEPlayInfo& tplay_info);
    // 0 adds a hit, 1 a base on balls, for the attacking team; other values do nothing.
    void UpdateElectricScoreBoard(const TBAEPlayInfo& tplay_info, int32_t nType) override;
    void UpdateScore(int32_t inning, TEAM_TYPE eType, int32_t score, int32_t inningScore) override;
    // E_PITCHER shows the pitcher; the other types show the card in the batter display.
    void SetPlayerInfo(CHANGE_PLAYER_TYPE type, const TBAEPlayInfo& tplay_info, const PlayerCard* card);
    void PlayHRAni() override;
    void Destory() override;

    // The match's board: the canvas under the loaded stadium's scoreboard anchor (the scene root
    // without a stadium), then filled with the live record.
    void FillScoreBoard(const TBAEPlayInfo& play) override;
    void SetPlayerInfo(const TBAEPlayInfo& play, const TBAEPlayer* player, bool bPitcher) override;

private:
    std::string m_PrefabName;
    Ref<engine::Canvas> m_Canvas;
    std::unique_ptr<TPU_EScoreBoard> m_ScoreBoard;
};

}  // namespace ballpark
