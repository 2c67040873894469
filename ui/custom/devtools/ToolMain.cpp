/*
 * Drives an animation viewer from UI events. Toggle reports only store the throwing side, role and
 * pitching form; BuildPlayer reads them when the load button is pressed, so a changed choice has
 * no effect until the next build. BuildPlayer also renews the animator that the list and slider
 * handlers act on, and both do nothing while the animator or the filler is absent. State names
 * pass through the filler: Start fills it, and the handlers ask it for the name of a row or of the
 * selection.
 */
#include "ui/custom/devtools/ToolMain.h"

#include <exception>

#include "engine/log/Console.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Object.h"
#include "engine/text/StringUtil.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BundleType.h"
#include "foundation/DataReadManager.h"
#include "foundation/Debug.h"
#include "foundation/TINFO.h"
#include "presentation/animation/devtools/ItemAutoAttach.h"
#include "presentation/camera/devtools/ScreenShot.h"
#include "ui/framework/devtools/AniViewFiller.h"

namespace ballpark {

using B = BTC_TYPE;

void ToolMain::Awake() {
    TINFO::PMANAGER(this);
    engine::QualitySettings::SetQualityLevel(1);
}

void ToolMain::Start() {
    AniViewFiller* filler = m_Filler.get();
    if (!filler) return;
    for (const std::string& name : LoadAnimListFile()) filler->AddAnimationName(name);
    filler->RefreshItems();
}

std::vector<std::string> ToolMain::LoadAnimListFile() {
    DataReadManager* reader = TINFO::data();
    // A missing reader yields a null table as well, so both cases end in the same warning and an
    // empty list.
    const auto table = reader ? reader->LoadTable(kNameList) : nullptr;
    if (!table) {
        Debug::LogWarning(" LoadAnimListFile : AnimListFile ");
        return {};
    }
    return engine::SplitLines(table->text());
}

bool ToolMain::BuildPlayer() {
    if (GameObject* old = m_ClonePlayer.get()) engine::Object::DestroyImmediate(old);
    // All three references are cleared before the load, so a failed load leaves no model instead
    // of references to the destroyed one.
    m_ClonePlayer = nullptr;
    m_Animator = nullptr;
    m_AutoAttach = nullptr;
    DataReadManager* reader = TINFO::data();
    GameObject* model = reader ? reader->LoadObject(kModelResource, BundleType::Player) : nullptr;
    if (!model) {
        engine::Console::LogError(std::string("LoadedObject == nul ") + kModelResource);
        return false;
    }
    m_ClonePlayer = model;
    m_AutoAttach = model->GetComponent<ItemAutoAttach>();
    m_Animator = model->GetComponent<engine::Animator>();
    // The choices are set before the component's own BuildPlayer call so that they are in place
    // when it runs. A model without this component is left undressed and still counts as built.
    if (ItemAutoAttach* attach = m_AutoAttach.get()) {
        attach->m_bLeftHand = m_bLeftHand;
        attach->m_PlayerRole = m_ePlayerRole;
        attach->m_PitcherHand = m_ePitcherHand;
        attach->BuildPlayer();
        // A standard exception from the attach file is logged and goes no further: the model stays
        // and the result is still true. The build call above is outside the try, so what it throws
        // leaves this method.
        try {
            attach->BuildFromFile();
        } catch (const std::exception& e) {
            engine::Console::LogError(e.what());
        }
    }
    return true;
}

void ToolMain::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_CAPTURE:
            if (ScreenShot* shot = m_ScreenShot.get()) shot->ClickScreenShot();
            return;
        case B::eBTC_ANIVIEW_LOADFROMFILE: BuildPlayer(); return;
        default: return;
    }
}

void ToolMain::OnValueChange(int32_t iControl, bool bOn) {
    const B control = static_cast<B>(iControl);
    if (control == B::eBTC_LEFT_HAND) {
        m_bLeftHand = bOn;
        return;
    }
    // The left-hand switch above needs both its on and off reports. The toggles below each stand
    // for one choice, so an off report is dropped; otherwise the toggle being switched off could
    // overwrite the choice just made.
    if (!bOn) return;
    switch (control) {
        case B::eBTC_ANIVIEW_CREATE_BATTER: m_ePlayerRole = SIPLAYER_ROLE::eSR_BATTER; return;
        case B::eBTC_ANIVIEW_CREATE_PITCHER: m_ePlayerRole = SIPLAYER_ROLE::eSR_PITCHER; return;
        case B::eBTC_ANIVIEW_CREATE_DEFENCE: m_ePlayerRole = SIPLAYER_ROLE::eSR_FBMAN; return;
        case B::eBTC_ANIVIEW_RPOVER: m_ePitcherHand = PITCHER_HAND::ePH_RP_OVER; return;
        case B::eBTC_ANIVIEW_RPSIDE: m_ePitcherHand = PITCHER_HAND::ePH_RP_SIDE; return;
        case B::eBTC_ANIVIEW_RPUNDER: m_ePitcherHand = PITCHER_HAND::ePH_RP_UNDER; return;
        case B::eBTC_ANIVIEW_LPOVER: m_ePitcherHand = PITCHER_HAND::ePH_LP_OVER; return;
        case B::eBTC_ANIVIEW_LPSIDE: m_ePitcherHand = PITCHER_HAND::ePH_LP_SIDE; return;
        case B::eBTC_ANIVIEW_LPUNDER: m_ePitcherHand = PITCHER_HAND::ePH_LP_UNDER; return;
        default: return;
    }
}

void ToolMain::OnValueChange(int32_t iControl, int32_t iValue) {
    if (static_cast<B>(iControl) != B::eBTC_ANI_LIST) return;
    engine::Animator* animator = m_Animator.get();
    AniViewFiller* filler = m_Filler.get();
    if (!animator || !filler) return;
    // A pose held by the slider stops the playback; a chosen row plays again.
    animator->StartPlayback();
    // The slider leaves the speed at 0, so without this reset a chosen row would stay frozen.
    animator->speed(1.0f);
    animator->Play(filler->GetAnimationName(iValue), 0);
    animator->transform()->position(Vector3::zero());
}

// Holds a pose: speed 0 stops the state from advancing, fValue goes to Play as the point to start
// from, and the update by 0 seconds applies that pose at once without moving time on.
void ToolMain::OnSliderValueChange(float fValue) {
    engine::Animator* animator = m_Animator.get();
    AniViewFiller* filler = m_Filler.get();
    if (!animator || !filler) return;
    animator->speed(0.0f);
    animator->Play(engine::Animator::StringToHash(filler->GetSelectedAnimationName()), 0, fValue);
    animator->Update(0.0f);
    animator->StopPlayback();
}

}  // namespace ballpark
