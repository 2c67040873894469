#include "ui/ingame/IGWidgetParts.h"

#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "tables/NMCountryTBL.h"
#include "ui/framework/UGUITweener.h"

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

}  // namespace ballpark
