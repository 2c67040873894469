/*
 * Gives the card cells setters that check for null themselves, so a Fill can pass on the result of
 * CellChild or CellObject unchecked, and answers whether the challenge league has run out.
 */
#include "ui/lobby/LobbyScrollView.h"

#include "data/LeagueManager.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

void SetCardText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

void SetCardColor(engine::Graphic* graphic, std::string_view hex) {
    if (graphic) graphic->color(GameUtil::HexToColor(hex));
}

void SetCardColor(engine::Graphic* graphic, const Color& color) {
    if (graphic) graphic->color(color);
}

void SetCardSprite(engine::Image* image, SPRITE_PACK ePack, const std::string& name) {
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Without a sprite manager the image keeps the sprite it had.
    if (image && sprites) image->sprite(sprites->GetSprite(ePack, name));
}

void SetCardShown(GameObject* object, bool bShow) {
    if (object) object->SetActive(bShow);
}

bool ChallengeLeagueRunOut() {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    // No league manager counts as not run out.
    return league && league->CheckEventLeagueState(EVENT_LEAGUE_TYPE::E_CHALLENGE);
}

}  // namespace ballpark
