#include "ui/ingame/IGWidgetParts.h"

#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/TBEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "tables/NMCountryTBL.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"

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
        photo->gameObject()->SetActive(profile != nullptr);
        if (profile) photo->texture(profile->m_Pic);
    }
    if (name) name->text(engine::Text::EscapeMarkup(profile ? profile->m_Name : team->m_TeamName));
}

int32_t IGRunnerSlotOf(const std::any& tbeObj) {
    const TBAEPlayer* player = nullptr;
    if (const auto* p = std::any_cast<TBAEPlayer*>(&tbeObj))
        player = *p;
    else if (const auto* o = std::any_cast<TBEObject*>(&tbeObj))
        player = dynamic_cast<TBAEPlayer*>(*o);
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    if (player == nullptr || attack == nullptr) return -1;
    for (int32_t slot = 0; slot <= static_cast<int32_t>(RUNNER_TYPE::eRT_3ST_BASE); ++slot)
        if (attack->GetRunner(static_cast<RUNNER_TYPE>(slot)) == player) return slot;
    return -1;
}

}  // namespace ballpark
