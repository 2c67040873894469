/*
 * Sets the parts of a rank-change mark for one change value, and supplies the ShowPart helpers
 * that skip missing objects. Show turns the group on first and then picks between the new entry, a
 * change and no change.
 */
#include "ui/social/RankChangeMark.h"

#include <cstdlib>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

void ShowPart(GameObject* go, bool bShow) {
    if (go) go->SetActive(bShow);
}

void ShowPart(const Component* component, bool bShow) {
    if (component) component->gameObject()->SetActive(bShow);
}

void RankChangeMark::Show(std::int32_t rankVar) const {
    ShowPart(m_Compare.get(), true);
    engine::Image* arrow = m_CompareArrow.get();
    if (rankVar == kNewEntry) {
        ShowPart(m_CompareNew.get(), true);
        ShowPart(arrow, false);
        ShowPart(m_CompareValue.get(), false);
        return;
    }
    ShowPart(m_CompareNew.get(), false);
    ShowPart(arrow, true);
    const Color colour = GameUtil::GetRankVarColor(rankVar);
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    if (arrow) arrow->color(colour);
    if (rankVar != 0) {
        ShowPart(m_CompareValue.get(), true);
        if (arrow) {
            if (sprites) arrow->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "ico_arrow_up"));
            // Zero is ruled out here, so below 1 means a loss: -3 turns the arrow over and 3 sets
            // it upright again after an earlier loss.
            arrow->transform()->localEulerAngles(Vector3(0.0f, 0.0f, rankVar < 1 ? 180.0f : 0.0f));
        }
        if (engine::Text* value = m_CompareValue.get()) {
            value->color(colour);
            // Widened before the sign is dropped, because the smallest int32 has no positive int32
            // counterpart; -3 shows as 3.
            value->text(std::to_string(std::llabs(static_cast<long long>(rankVar))));
        }
        return;
    }
    ShowPart(m_CompareValue.get(), false);
    if (arrow && sprites) arrow->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, "ico_equal"));
}

void RankChangeMark::Hide() const { ShowPart(m_Compare.get(), false); }

}  // namespace ballpark
