#pragma once
// TPU_IGRunnerBoard: the small top-down diamond of the match screen with four helmet pins, the
// batter and the runners on first to third (indexed by RUNNER_TYPE). Each pin carries the player's
// speed stat; its helmet shows whether the runner stands ("pin_play2"), advances ("pin_play1") or
// is out ("pin_play3"). While a hit plays out the pins follow the players every frame.
//
//     board.SetUIObject(groupRoot->Find("RunnerInfoBoardGroup"));   // "spr_Board/Runner0" .. 3
//     board.SetInfo(0, batterCard); board.ResetPosition(0); board.UpdateActionRunners(attack);
//     board.RunnerUpdate();                                          // every frame
//
// Field positions map to the board by the base positions of the object-position table, read once
// when binding: the board shows 2 × the x of first base across and the z of second base up, drawn
// on 0.8 of the board picture's rect. A pin put on its base (ResetPosition) sits 10 units left of
// and 66 units below a live pin of a player standing on the same base: the reset adds nothing in x
// and takes 36 in y, the live placement adds 10 in x and 30 in y. Slots outside 0 to 3 (the slot of
// a player not on the runner list is −1) are ignored.
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "match/players/RUNNER_STATE.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PlayerCard;
class TBAEPlayer;
class TBAETeam;
class UGUITweenCanvasGroupAlphaActive;

struct BRUNNER {
    Ref<engine::RectTransform> m_Runner;
    Ref<engine::Image> m_Helmet;
    Ref<engine::Text> m_Stat;
    Vector3 m_PrevPos;
};

class TPU_IGRunnerBoard : public TPUIObject {
public:
    static constexpr int kPins = 4;

    // Binds the board and its pins, hides the pins and fixes the board's scale.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Fades in or out with the template's fader, only when that changes the root.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_RUNNERBOARD; }

    void SetAllRunner2Normal();
    void SetRunnerOut(int32_t slot);
    void SetRunnerNormal(int32_t slot);
    void SetRunnerAdvance(int32_t slot);
    void SetActive_Runner(int32_t slot, bool bActive);
    // Shows the pin and writes the card's speed stat.
    void SetInfo(int32_t slot, const PlayerCard* card);
    // Puts the pin on its base (slot 0 home plate), mirrors the batter's and third base's helmets
    // and turns every helmet to normal.
    void ResetPosition(int32_t slot);
    // Slots 1 to 3: shown on their base with the runner's speed when the team has a runner there,
    // hidden otherwise. The batter's pin is left as it is.
    void UpdateActionRunners(const TBAETeam* attack);
    // The per-frame step: while the board shows, every slot's runner that has a body on the field
    // moves its pin. A runner without a body is skipped.
    void RunnerUpdate();
    // Moves the pin of the player's role (batter or runner on first to third) to his foot-step
    // position; other roles, and a runner who has reached home, leave the pins as they are. The
    // force flag changes nothing.
    void UpdateRunnerPosition(TBAEPlayer* player, bool bForce = false);
    // The helmet's facing for a running state: 180 for the states towards or on home, first base
    // and the batter's, 0 otherwise.
    static float GetHelmetDir(RUNNER_STATE state);

    const BRUNNER& RUNNER(int32_t slot) const { return m_RunnerList.at(static_cast<size_t>(slot)); }

private:
    static bool IsSlot(int32_t slot) { return slot >= 0 && slot < kPins; }
    void SetHelmet(int32_t slot, const char* sprite);

    Ref<Transform> m_Root;
    std::array<BRUNNER, kPins> m_RunnerList{};
    Ref<engine::RectTransform> m_Board;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    float m_BoardRealWidth = 0.0f;
    float m_BoardRealHeight = 0.0f;
    float m_BoardScreenWidth = 0.0f;
    float m_BoardScreenHeight = 0.0f;
    float m_BoardScreenDeltaX = 10.0f;
    float m_BoardScreenDeltaY = 30.0f;
};

}  // namespace ballpark
