#pragma once
// The binding and showing steps the in-game widgets share: a component found by its child path
// under a root, a sprite set by name from a sprite pack, and the root shown at once or through its
// canvas-group fade, each only when the root's state differs from the flag.
//
//     m_Title = IGComponentAt<engine::Text>(root, "Board/BG/Title_text");
//     IGSetSprite(m_Helmet.get(), SPRITE_PACK::eSP_Q9_INGAME_A, "pin_play3");
//     IGFadeActive(m_RootObj.get(), m_GroupAlphaActive.get(), true);
#include <any>
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

class MATCH_TEAM_INFO;
class TBAEPlayInfo;
class TPU_IGAddScore;
class UGUITweenCanvasGroupAlphaActive;

// The component of the object at the path below the root; none when either is missing.
template <class T>
T* IGComponentAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// The image shows the named sprite of the pack; none when the pack lacks it or no sprite manager
// exists. An empty name clears the sprite.
void IGSetSprite(engine::Image* image, SPRITE_PACK pack, const std::string& name);

// Shows or hides the root at once, only when that changes it.
void IGSetActive(Transform* root, bool bActive);

// When that changes the root: fades in (status active, which shows it, played forward from the
// start) or out (status inactive, played backward from the end; the fader hides it at the end).
// A duration above 0 replaces the fader's own first.
void IGFadeActive(Transform* root, UGUITweenCanvasGroupAlphaActive* fader, bool bActive, float duration = 0.0f);

// The sprite of a defence shift (formation ids 100001 to 100005: "shift_default", "shift_forward",
// "shift_back", "shift_left", "shift_right"); none for any other id.
const char* IGShiftSpriteName(uint32_t formation);

// A side of a match record: its country's flag, and its social profile's photo and name when the
// profile cache holds one for the side's id; otherwise the photo is hidden and the name is the
// team's. Names are other players' own words, so they show as typed, never read as markup.
void IGShowSide(const MATCH_TEAM_INFO* team, engine::Image* flag, engine::RawImage* photo, engine::Text* name);

// The runner slot (0 the batter, 1 to 3 the bases) that a play event's player holds in the current
// match's attacking team; -1 for an event without a field player or a player not among its runners.
int32_t IGRunnerSlotOf(const std::any& tbeObj);

// A run scored, as the in-game screens show it: the stadium score board gets the half-inning, the
// attacking side, its total and its runs in this inning; the add-score banner shows with the
// inning and both totals, the attacking side's marked as scored now; the scoring sound plays.
void IGShowScoring(const TBAEPlayInfo& play, TPU_IGAddScore& banner);

}  // namespace ballpark
