/*
 * Rebuilds the result list by copying a template row for each entry, and switches between the
 * result popup and the select menu inside one group. Both are shown and hidden separately from the
 * group's root, so the group itself has to be active before either can be seen.
 */
#include "ui/ingame/TPU_PracticeResultPopup.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/GameUtil.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

void Write(Transform* row, const char* child, const std::string& value) {
    if (engine::Text* text = ComponentAt<engine::Text>(row, child)) text->text(value);
}

void Show(Transform* t, bool bActive) { ShowObject(t, bActive); }

}  // namespace

void TPU_PracticeResult_SoundEvent::PracticeResultSoundPlay() {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_practice_result, 0.0f, false);
}

void TPU_PracticeResultPopup::SetUIObject(Transform* root) {
    m_root = root ? root->gameObject() : nullptr;
    Transform* popup = root ? root->Find("ResultPopup") : nullptr;
    m_ResultPopupTr = popup;
    m_DataGroupTr = popup ? popup->Find("DataGroup") : nullptr;
    m_PracticeData = ObjectAt(popup, "PracticeData");
    m_SelectMenuPopup = ObjectAt(root, "SelectMenuPopup");
}

void TPU_PracticeResultPopup::SetActive(bool bActive) {
    if (GameObject* root = m_root.get()) ShowObject(root->transform(), bActive);
}

void TPU_PracticeResultPopup::ShowResultPopup(const std::vector<PracticeData>& entries) {
    Transform* list = m_DataGroupTr.get();
    // The template sits beside DataGroup, not in it, so emptying the list leaves it intact for the
    // copies.
    const GameObject* row = m_PracticeData.get();
    // The loop can end because DestroyImmediate takes the child out at once; with a deferred
    // destroy childCount would not fall.
    if (list != nullptr) {
        while (list->childCount() > 0) engine::Object::DestroyImmediate(list->GetChild(0)->gameObject());
        for (std::size_t i = 0; row != nullptr && i < entries.size(); ++i) {
            GameObject* copy = engine::Object::Instantiate(row, list);
            Transform* t = copy->transform();
            t->localScale({1.0f, 1.0f, 1.0f});
            t->localPosition({0.0f, 0.0f, 0.0f});
            const PracticeData& entry = entries[i];
            Write(t, "ThrowCount", entry.ThrowCount());
            Write(t, "BallType", entry.BallType());
            Write(t, "HitResult", entry.HitResult());
            Write(t, "FlyDistance", entry.FlyingDist());
            // i counts from 0, so 0, 2 and 4 are the first, third and fifth rows; odd values keep
            // the template's colour.
            if (i % 2 == 0)
                if (engine::Image* image = copy->GetComponent<engine::Image>())
                    image->color(GameUtil::HexToColor(kEvenRowColour));
            // A copy starts with the template's own active flag, so a hidden template needs this
            // step for its rows to show.
            copy->SetActive(true);
        }
    }
    // Reached for an empty set too; the popup then opens with no rows.
    Show(m_ResultPopupTr.get(), true);
}

void TPU_PracticeResultPopup::DisableResultPopup() { Show(m_ResultPopupTr.get(), false); }

void TPU_PracticeResultPopup::ShowSelectMenuPopup() {
    Show(m_ResultPopupTr.get(), false);
    if (GameObject* menu = m_SelectMenuPopup.get()) Show(menu->transform(), true);
}

void TPU_PracticeResultPopup::DisableShowSelectMenuPopup() {
    if (GameObject* menu = m_SelectMenuPopup.get()) Show(menu->transform(), false);
}

}  // namespace ballpark
