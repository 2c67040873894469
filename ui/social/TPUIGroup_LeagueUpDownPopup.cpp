/*
 * Announces a pending league change and, after a relegation, closes itself. The sign of the
 * account's level change drives it: FillData picks the emblems by it, and the end of the fade-in
 * picks the view and the sound. From then on OnUpdate serves two timers, a stored due time for the
 * promotion sound and a waiting UI event for the relegation close. With no change, or no account,
 * no view is chosen and neither timer starts.
 */
#include "ui/social/TPUIGroup_LeagueUpDownPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {
namespace {

using E = UI_EVENT;
using shopparts::SetSprite;
using shopparts::ShowGo;

std::int32_t LevelVar() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? account->LEAGUE_LEVEL_VAR() : 0;
}

}  // namespace

void TPUIGroup_LeagueUpDownPopup::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    if (!ROOT()) return;
    SetLock(false);  // this popup takes input during its fade-in
    FillData();
}

void TPUIGroup_LeagueUpDownPopup::BindUIObjects(Transform* root) {
    m_LeagueUpGroup = ObjectAt(root, "LeagueUp");
    m_LeagueDownGroup = ObjectAt(root, "LeagueDown");
    // In both groups icon 0 takes the old grade and icon 1 the new one; FillData relies on that
    // order.
    for (std::size_t i = 0; i < 2; ++i) {
        m_LeagueUpEmblemList[i] = ComponentAt<engine::Image>(root, Format("LeagueUp/EmblemGroup/Img_Icon{0}", i));
        m_LeagueDownEmblemList[i] = ComponentAt<engine::Image>(root, Format("LeagueDown/EmblemGroup/Img_Icon{0}", i));
    }
    m_Ani_UpAndDown = root->gameObject()->GetComponent<Animator>();
}

void TPUIGroup_LeagueUpDownPopup::FillData() {
    const TAccountManager* account = TINFO::ACCOUNT();
    if (!account) return;
    const std::int32_t level = account->LEAUGE_LEVEL();
    const std::int32_t change = account->LEAGUE_LEVEL_VAR();
    if (change == 0) return;
    const auto& emblems = change > 0 ? m_LeagueUpEmblemList : m_LeagueDownEmblemList;
    // The account already holds the new level, so the old grade is worked back by one step from
    // the sign alone: at level 5 a promotion shows emblem4 then emblem5, a relegation emblem6 then
    // emblem5.
    SetSprite(emblems[0], SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", change > 0 ? level - 1 : level + 1));
    SetSprite(emblems[1], SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", level));
}

void TPUIGroup_LeagueUpDownPopup::PlayView(bool bUp) {
    if (Animator* animator = m_Ani_UpAndDown.get()) animator->Play(bUp ? "LeagueUp" : "LeagueDown");
    ShowGo(m_LeagueUpGroup, bUp);
    ShowGo(m_LeagueDownGroup, !bUp);
}

void TPUIGroup_LeagueUpDownPopup::OnUIInitializeEnd() {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->SetActiveBG(false);
    SetLock(false);
    const std::int32_t change = LevelVar();
    if (change > 0) {
        // Only the due time is stored here; OnUpdate plays the sound once the unscaled clock,
        // which ignores the time scale, reaches it.
        m_fPromotionSoundAt = engine::Time::unscaledTime() + kPromotionSoundDelay;
        PlayView(true);
    } else if (change < 0) {
        if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_demotion, kDemotionSoundFade, false);
        PlayView(false);
        // OnUpdate counts this event down to the close; a promotion pushes no such event, so it
        // never closes by itself.
        PushUIEvent(E::eUE_LEAGUE_UPDOWN_CLOSE_WAIT, 0);
    }
}

void TPUIGroup_LeagueUpDownPopup::OnUpdate() {
    if (m_fPromotionSoundAt >= 0.0f && engine::Time::unscaledTime() >= m_fPromotionSoundAt) {
        // Cleared before playing, so the sound comes once and not again on every later update.
        m_fPromotionSoundAt = -1.0f;
        if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_promotion, 0.0f, false);
    }
    if (CUI_EVENT() == E::eUE_LEAGUE_UPDOWN_CLOSE_WAIT) {
        // Runs on each update while the wait is the current event; the return below keeps the base
        // update out of it.
        PassedTime(kRelegationCloseWait, E::eUE_LEAGUE_UPDOWN_CLOSE_WAIT_END, 0);
        return;
    }
    TPUIGroup::OnUpdate();
}

void TPUIGroup_LeagueUpDownPopup::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_UI_INITIALIZE_END: OnUIInitializeEnd(); return;
        case E::eUE_LEAGUE_UPDOWN_CLOSE_WAIT_END: {
            // The close the lobby's button would make, whatever group is current now: the lobby
            // pushes 99 and scrolls its league list; without a lobby, 99 alone.
            TPUIManager* ui = TINFO::UI_MANAGER();
            if (!ui) return;
            if (TPUIGroup* lobby = ui->FindUIGroup(TPUI_GROUP::eTG_MAIN))
                lobby->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE));
            else
                ui->PushUIEvent(E::eUE_LEAGUE_UPDOWN_POPUP_CLOSE, 0);
            return;
        }
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); return;
    }
}

}  // namespace ballpark
