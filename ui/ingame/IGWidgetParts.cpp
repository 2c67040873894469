/*
 * Puts match data into the in-game widgets: sprites, visibility, a side's flag, photo and name, a
 * runner's slot and a scored run. The functions keep no state of their own. IGRunnerSlotOf looks
 * up the current match itself, while IGShowScoring works on the play state it is given. Null
 * widgets and missing managers lead to a skipped step or an empty result.
 */
#include "ui/ingame/IGWidgetParts.h"

#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "match/framework/ScoreBoardOutlet.h"
#include "match/team/TBDTeam.h"
#include "match/physics/TBEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "tables/NMCountryTBL.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/TPU_IGAddScore.h"
#include "ui/ingame/TPU_IGRunnerBoard.h"

namespace ballpark {

void IGSetSprite(engine::Image* image, SPRITE_PACK pack, const std::string& name) {
    if (image == nullptr) return;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    image->sprite(sprites && !name.empty() ? sprites->GetSprite(pack, name) : nullptr);
}

void IGSetActive(Transform* root, bool bActive) {
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    root->gameObject()->SetActive(bActive);
}

void IGFadeActive(Transform* root, UGUITweenCanvasGroupAlphaActive* fader, bool bActive, float duration) {
    if (root == nullptr || fader == nullptr || root->gameObject()->activeSelf() == bActive) return;
    // The new duration stays on the fader, so a later call that passes 0 plays with it too.
    if (duration > 0.0f) fader->duration = duration;
    fader->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
    fader->PlayFromBeginning(bActive);
}

const char* IGShiftSpriteName(uint32_t formation) {
    switch (formation) {
        case 100001: return "shift_default";
        case 100002: return "shift_forward";
        case 100003: return "shift_back";
        case 100004: return "shift_left";
        case 100005: return "shift_right";
        default: return nullptr;
    }
}

void IGShowSide(const MATCH_TEAM_INFO* team, engine::Image* flag, engine::RawImage* photo, engine::Text* name) {
    if (team == nullptr) return;
    IGSetSprite(flag, SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(team->m_CountryCode));
    const GamePotManager* gamePot = TINFO::GamePot();
    const PROFILE_DATA* profile =
        gamePot && !team->m_FacebookID.empty() ? gamePot->GetProfileData(team->m_FacebookID) : nullptr;
    if (photo) {
        // Set on each call, not only when a profile exists, because the same widget may have shown
        // a photo for another side before.
        photo->gameObject()->SetActive(profile != nullptr);
        if (profile) photo->texture(profile->m_Pic);
    }
    if (name) name->text(engine::Text::EscapeMarkup(profile ? profile->m_Name : team->m_TeamName));
}

int32_t IGRunnerSlotOf(const std::any& tbeObj) {
    const TBAEPlayer* player = nullptr;
    // any_cast matches the stored type exactly, so an event holding a TBEObject pointer needs its
    // own test and a dynamic_cast to the player. The pointer form yields null for another type
    // instead of throwing.
    if (const auto* p = std::any_cast<TBAEPlayer*>(&tbeObj)) player = *p;
    else if (const auto* o = std::any_cast<TBEObject*>(&tbeObj)) player = dynamic_cast<TBAEPlayer*>(*o);
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    // The null test on the player must come before the loop; otherwise a missing player could
    // equal a slot that holds no runner.
    if (player == nullptr || attack == nullptr) return -1;
    for (int32_t slot = 0; slot < TPU_IGRunnerBoard::kPins; ++slot)
        if (attack->GetRunner(static_cast<RUNNER_TYPE>(slot)) == player) return slot;
    return -1;
}

void IGShowScoring(const TBAEPlayInfo& play, TPU_IGAddScore& banner) {
    const TBAETeam* attack = play.ATTACK_TEAM();
    if (attack == nullptr) return;
    const int32_t side = static_cast<int32_t>(play.CURR_ATTACK_TEAM_TYPE());
    const int32_t inning = play.CURR_INNING();
    const TBDTeam* data = attack->TEAM_DATA();
    // Two half-innings share one entry of the inning scores: innings 4 and 5 both give index 2.
    // With no team data or no entry yet for that index, the runs are 0.
    const auto index = static_cast<size_t>(inning / 2);
    const int32_t runs = data && index < data->GetInningScore().size() ? data->GetInningScore()[index] : 0;
    if (ScoreBoardOutlet* board = TINFO::SCORE_BOARD_OUTLET())
        board->UpdateScore(inning, play.CURR_ATTACK_TEAM_TYPE(), attack->TOTAL_SCORE(), runs);
    banner.SetActive(true);
    banner.SetInning(inning);
    const TBAETeam* away = play.AWAY_TEAM();
    const TBAETeam* home = play.HOME_TEAM();
    // Side 0 is the away team and side 1 the home team; both totals are written, but only the
    // attacking side is flagged as having scored.
    banner.SetScore(0, away ? away->TOTAL_SCORE() : 0, side == 0);
    banner.SetScore(1, home ? home->TOTAL_SCORE() : 0, side == 1);
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_scoring, 0.0f, false);
}

}  // namespace ballpark
