// TBAEActionScene: the pitcher-appearance set-ups.
#include "match/framework/TBAEActionScene.h"

#include "foundation/TINFO.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/UmpireCrew.h"
#include "match/physics/TBParameter.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

namespace {

using PMT = PLAYER_MOTION_TYPE;

// Cuts straight to a camera, with no blend time. Without a camera outlet the scene is still set
// up, just not cut to.
void CutTo(E_CAMERA_TYPE eType) {
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET()) cameras->ActiveCamera(eType, CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
}

}  // namespace

// The type and both teams are checked before anything changes, so a refused call leaves the play
// state as it was. A missing pitcher or catcher only loses his own motion; the cut and the rest of
// the scene still happen.
void TBAEActionScene::SetSceneType(TBAEPlayInfo& tplay_info, TACTION_SCENE_TYPE eType) {
    if (eType != TACTION_SCENE_TYPE::eTAST_PITCHER_APP1 && eType != TACTION_SCENE_TYPE::eTAST_PITCHER_APP2) return;
    TBAETeam* defense = tplay_info.DEFENSE_TEAM();
    TBAETeam* attack = tplay_info.ATTACK_TEAM();
    if (!defense || !attack) return;
    defense->DefenderForceClearStatus();
    defense->ResetDefensePosition(attack);
    TBAEPlayer* pitcher = defense->CURR_PITCHER();

    if (eType == TACTION_SCENE_TYPE::eTAST_PITCHER_APP1) {
        if (pitcher) pitcher->PlayAnimationForce(PMT::ePMT_P_APPEARANCE_01, 0.0f);
        CutTo(E_CAMERA_TYPE::eCT_PAPP);
        return;
    }

    CutTo(E_CAMERA_TYPE::eCT_PIT_PRACTICE);
    if (pitcher) {
        pitcher->CalcPitcherThrowPos(false);
        // The practice throw is computed for the same motion, ePMT_P_THROW_2, that the wait below
        // is given; change both together.
        if (TBParameter* param = TBAEPlayInfo::MATCH_PARAM(&tplay_info)) param->CalcPracticeThrow(tplay_info, PMT::ePMT_P_THROW_2);
        pitcher->PlayAnimationForce(PMT::ePMT_P_WAIT_2, 0.0f);
        pitcher->PitcherPracticeThrowWait(kPracticeWait, PMT::ePMT_P_THROW_2);
    }
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    // The umpires come from the match manager, not from the play state passed in.
    if (UmpireCrew* umpires = matches ? matches->UP_MANAGER() : nullptr) umpires->MainUmpirePractice();
    if (TBAEPlayer* catcher = defense->CURR_CATHER()) catcher->PlayAnimationForce(PMT::ePMT_C_CATCH_READY_5, 0.0f);
}

}  // namespace ballpark
