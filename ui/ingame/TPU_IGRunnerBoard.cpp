/*
 * Places four helmet pins on a small diamond by scaling field positions to the board picture.
 * SetUIObject must run first, because it binds the pins and derives the scale that both placements
 * divide by. Between plays, UpdateActionRunners and ResetPosition put pins on their bases; during
 * a play, RunnerUpdate passes each runner with a body to UpdateRunnerPosition, which moves his pin
 * to where he stands. Visibility and helmet pictures are separate from position, so moving a pin
 * neither shows it nor changes its helmet.
 */
#include "ui/ingame/TPU_IGRunnerBoard.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/SIOBJPositionTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

constexpr const char* kHelmetNormal = "pin_play2";
constexpr const char* kHelmetAdvance = "pin_play1";
constexpr const char* kHelmetOut = "pin_play3";

const SIOBJPositionTBL* Positions() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<SIOBJPositionTBL>(TBL::eTBL_SIOBJPOSITION_TBL) : nullptr;
}

// Without the position table every base falls on the origin.
Vector3 Position(OBJECT_POSITION at) {
    const SIOBJPositionTBL* positions = Positions();
    return positions ? positions->GetData(at) : Vector3::zero();
}

const TBAETeam* CurrentAttack() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    return play ? play->ATTACK_TEAM() : nullptr;
}

}  // namespace

void TPU_IGRunnerBoard::SetUIObject(Transform* root) {
    m_Root = root;
    // Drops the references of an earlier binding before the new ones are looked up.
    m_RunnerList = {};
    m_Board = IGComponentAt<engine::RectTransform>(root, "spr_Board");
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    for (int slot = 0; slot < kPins; ++slot) {
        const std::string pin = engine::Format("spr_Board/Runner{0}", slot);
        BRUNNER& runner = m_RunnerList[static_cast<size_t>(slot)];
        runner.m_Runner = IGComponentAt<engine::RectTransform>(root, pin);
        runner.m_Helmet = IGComponentAt<engine::Image>(root, pin + "/pinPlayer");
        runner.m_Stat = IGComponentAt<engine::Text>(root, pin + "/stat");
        // Must follow the lookup of m_Runner, which this call uses to reach the pin's object.
        SetActive_Runner(slot, false);
    }
    // First base lies half the diamond's width from the centre line, so its x is doubled; second
    // base is the far corner, so its z is the full depth. Both must come from the same table as
    // the bases in ResetPosition, or the pins would miss the drawn corners.
    m_BoardRealWidth = 2.0f * Position(OBJECT_POSITION::eOP_BASE_1B).x;
    m_BoardRealHeight = Position(OBJECT_POSITION::eOP_BASE_2B).z;
    if (const engine::RectTransform* board = m_Board.get()) {
        m_BoardScreenWidth = 0.8f * board->rect().width;
        m_BoardScreenHeight = 0.8f * board->rect().height;
    }
    m_BoardScreenDeltaX = 10.0f;
    m_BoardScreenDeltaY = 30.0f;
}

void TPU_IGRunnerBoard::SetActive(bool bActive) { IGSetActive(m_Root.get(), bActive); }

void TPU_IGRunnerBoard::DelayActive(bool bActive) {
    IGFadeActive(m_Root.get(), m_GroupAlphaActive.get(), bActive);
}

void TPU_IGRunnerBoard::SetHelmet(int32_t slot, const char* sprite) {
    // The check comes before the cast to size_t, where a slot of -1 would turn into a huge index
    // that the array's operator[] does not check.
    if (!IsSlot(slot)) return;
    IGSetSprite(m_RunnerList[static_cast<size_t>(slot)].m_Helmet.get(), SPRITE_PACK::eSP_Q9_INGAME_A, sprite);
}

void TPU_IGRunnerBoard::SetAllRunner2Normal() {
    for (int slot = 0; slot < kPins; ++slot) SetHelmet(slot, kHelmetNormal);
}

void TPU_IGRunnerBoard::SetRunnerOut(int32_t slot) { SetHelmet(slot, kHelmetOut); }
void TPU_IGRunnerBoard::SetRunnerNormal(int32_t slot) { SetHelmet(slot, kHelmetNormal); }
void TPU_IGRunnerBoard::SetRunnerAdvance(int32_t slot) { SetHelmet(slot, kHelmetAdvance); }

void TPU_IGRunnerBoard::SetActive_Runner(int32_t slot, bool bActive) {
    if (!IsSlot(slot)) return;
    if (engine::RectTransform* pin = m_RunnerList[static_cast<size_t>(slot)].m_Runner.get())
        pin->gameObject()->SetActive(bActive);
}

void TPU_IGRunnerBoard::SetInfo(int32_t slot, const PlayerCard* card) {
    if (!IsSlot(slot)) return;
    // The pin is shown even when the card is null; its text then keeps the speed of whoever was
    // there before.
    SetActive_Runner(slot, true);
    engine::Text* stat = m_RunnerList[static_cast<size_t>(slot)].m_Stat.get();
    if (stat && card) stat->text(std::to_string(card->GetStat(NMPLAYER_STAT::E_SPEED)));
}

void TPU_IGRunnerBoard::ResetPosition(int32_t slot) {
    if (!IsSlot(slot)) return;
    static constexpr OBJECT_POSITION kBases[kPins] = {OBJECT_POSITION::eOP_HOME_BASE, OBJECT_POSITION::eOP_BASE_1B,
                                                      OBJECT_POSITION::eOP_BASE_2B, OBJECT_POSITION::eOP_BASE_3B};
    BRUNNER& runner = m_RunnerList[static_cast<size_t>(slot)];
    const Vector3 base = Position(kBases[slot]);
    // On a 200 by 200 picture the screen sizes are 160 by 160. First base then gets x = 160 / 2 =
    // 80, and second base gets y = 160 - 80 - 36 = 44. Subtracting half the height moves the
    // origin from home plate to the middle of the board.
    if (engine::RectTransform* pin = runner.m_Runner.get())
        pin->transform()->localPosition({base.x * m_BoardScreenWidth / m_BoardRealWidth,
                                         base.z * m_BoardScreenHeight / m_BoardRealHeight - 0.5f * m_BoardScreenHeight - 36.0f,
                                         0.0f});
    runner.m_PrevPos = base;
    // Only the helmet image is mirrored, not the whole pin, so the speed text beside it stays
    // readable. The other slots are set back to plain scale explicitly.
    if (engine::Image* helmet = runner.m_Helmet.get())
        helmet->transform()->localScale(slot == 0 || slot == 3 ? Vector3(-1.0f, 1.0f, 1.0f) : Vector3(1.0f, 1.0f, 1.0f));
    // Resets the helmets of all four slots, not just this one, so an out or advance helmet has to
    // be set after the last ResetPosition call.
    SetAllRunner2Normal();
}

void TPU_IGRunnerBoard::UpdateActionRunners(const TBAETeam* attack) {
    if (attack == nullptr) return;
    // Starts at 1 to skip the batter's slot, though his helmet still turns to normal as soon as
    // one base is occupied, through ResetPosition.
    for (int slot = 1; slot < kPins; ++slot) {
        const PlayerCard* card = attack->GetRunnerInfo(static_cast<RUNNER_TYPE>(slot));
        if (card == nullptr) {
            SetActive_Runner(slot, false);
            continue;
        }
        SetActive_Runner(slot, true);
        ResetPosition(slot);
        SetInfo(slot, card);
    }
}

void TPU_IGRunnerBoard::RunnerUpdate() {
    Transform* root = m_Root.get();
    if (root == nullptr || !root->gameObject()->activeSelf()) return;
    const TBAETeam* attack = CurrentAttack();
    if (attack == nullptr) return;
    // Unlike UpdateActionRunners this starts at 0, so the batter's pin moves too once he is among
    // the runners.
    for (int slot = 0; slot < kPins; ++slot) {
        TBAEPlayer* runner = attack->ATTACK_RUNNER()->GetExistRunner(static_cast<RUNNER_TYPE>(slot));
        if (runner != nullptr && runner->POBJECT() != nullptr) UpdateRunnerPosition(runner);
    }
}

void TPU_IGRunnerBoard::UpdateRunnerPosition(TBAEPlayer* player, bool /*bForce*/) {
    if (player == nullptr) return;
    // The batter's role gives slot 0 and the role two places after it gives slot 2. This relies on
    // the runner roles following the batter's in base order.
    const int32_t slot = static_cast<int32_t>(player->PLAYER_ROLE()) - static_cast<int32_t>(SIPLAYER_ROLE::eSR_BATTER);
    // A runner who has scored keeps his pin at its last position; it is not hidden here.
    if (!IsSlot(slot) || player->RUN_STATE() == RUNNER_STATE::eRRE_HOME) return;
    BRUNNER& runner = m_RunnerList[static_cast<size_t>(slot)];
    const Vector3 at = player->GetFootStepPosition();
    // With the same 160 by 160 board, a player standing on second base gets y = 30 + 160 - 80 =
    // 110.
    if (engine::RectTransform* pin = runner.m_Runner.get())
        pin->transform()->localPosition({m_BoardScreenWidth * at.x / m_BoardRealWidth + m_BoardScreenDeltaX,
                                         m_BoardScreenDeltaY + at.z * m_BoardScreenHeight / m_BoardRealHeight -
                                             0.5f * m_BoardScreenHeight,
                                         0.0f});
    // Kept in field coordinates, as in ResetPosition, not in board units.
    runner.m_PrevPos = at;
}

float TPU_IGRunnerBoard::GetHelmetDir(RUNNER_STATE state) {
    // The moving states listed here run towards the first-base side of the diamond: home to first,
    // second back to first, third back to second, and third to home.
    switch (state) {
        case RUNNER_STATE::eRRE_BATTER:
        case RUNNER_STATE::eRRE_TO_1B:
        case RUNNER_STATE::eRRE_BACK_TO_1B:
        case RUNNER_STATE::eRRE_1B:
        case RUNNER_STATE::eRRE_BACK_TO_2B:
        case RUNNER_STATE::eRRE_TO_HOME:
        case RUNNER_STATE::eRRE_HOME:
        case RUNNER_STATE::eRRE_OUT_T_1B:
        case RUNNER_STATE::eRRE_OUT_B_2B:
            return 180.0f;
        default:
            return 0.0f;
    }
}

}  // namespace ballpark
