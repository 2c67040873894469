#include "app/LeagueChangeRun.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/ScreenGroups.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "data/ShopProductManager.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/TAccountManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/lobby/TPUIGroup_Main.h"
#include "ui/social/TPUIGroup_LeagueUpDownPopup.h"

namespace ballpark::app {

namespace {

// The pending change as the local save data holds it; "none" without a readable save.
std::string StoredChange() {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    std::array<std::int32_t, DBManager::kLocalSaveSlots> slots{};
    if (!db || !db->QueryLocalSaveData(slots)) return "none";
    return std::to_string(slots[static_cast<std::size_t>(LOCAL_SAVE_DATA_TYPE::LEAGUE_LEVEL_VAR)]);
}

// The sprite names of a view's two emblems, "none" for an image without one.
std::string Emblems(Transform* root, const std::string& view) {
    std::string out;
    for (int i = 0; i < 2; ++i) {
        Transform* t = root ? root->Find(view + "/EmblemGroup/Img_Icon" + std::to_string(i)) : nullptr;
        const auto* image = t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
        const std::shared_ptr<engine::Sprite> sprite = image ? image->sprite() : nullptr;
        out += (i ? " -> " : "") + (sprite ? sprite->name() : std::string("none"));
    }
    return out;
}

bool Shown(Transform* root, const std::string& child) {
    Transform* t = root ? root->Find(child) : nullptr;
    return t && t->gameObject()->activeInHierarchy();
}

// Whether the effects channel plays that clip.
bool EffectPlays(AUDIO_CLIP eClip) {
    auto* sound = dynamic_cast<SoundManager*>(TINFO::SOUND());
    if (!sound) return false;
    const AudioSource* source = sound->m_SoundSource[static_cast<std::size_t>(SOUND_TYPE::eST_EFX)].get();
    const std::shared_ptr<AudioClip> clip = sound->GetAudioClip(static_cast<int32_t>(eClip));
    return source && clip && source->isPlaying() && source->clip() == clip;
}

// How late a timed step may be seen: a few frames.
constexpr float kFrameSlack = 0.3f;
// How long a server's answer may take to come.
constexpr auto kAnswerWait = std::chrono::seconds(10);

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(seconds));
    return text;
}

}  // namespace

bool RunLeagueChange(std::ostream& out, const std::string& side, const SideFramesUntil& until) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    TAccountManager* account = TINFO::ACCOUNT();
    const std::string who = "league: the " + side + " side";
    if (!ui || !account) {
        out << who << " has no UI manager or account\n";
        return false;
    }
    const int32_t change = account->LEAGUE_LEVEL_VAR();
    out << who << " ends with " << account->ACCOUNT_INFO().m_Ball << " balls, grade " << int{account->LEAUGE_LEVEL()}
        << ", league change " << change << " (stored " << StoredChange() << ")\n";

    // The real-time result screen's exit: the match destroyed, the main lobby opened.
    ui->PushUIEvent(UI_EVENT::eUE_RTPLAY_RESULT_2_MAIN, 0);
    const auto lobby = [] { return FindGroup<TPUIGroup_Main>(TPUI_GROUP::eTG_MAIN); };
    if (!until([&] { return lobby() && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !lobby()->IsLocked(); }, 10.0f)) {
        out << who << " did not get back to the main lobby\n";
        return false;
    }
    using L = TPUIGroup_Main::MATCH_LIST_TYPE;
    lobby()->MainLobbyList().ForceSelect(1);
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_MAINS_LOBBY));
    const auto popup = [] { return FindGroup<TPUIGroup_LeagueUpDownPopup>(TPUI_GROUP::eTG_LEGUE_UPDOWN_POPUP); };
    if (!until([&] { return lobby()->CURRENT_MATCH_LIST_TYPE() == L::E_LEAGUE && (change == 0 || popup()); }, 5.0f)) {
        out << who << ": the league list or its up-down popup did not open\n";
        return false;
    }
    if (change == 0) {
        out << who << " is back in the lobby's league list; no league change, so no up-down popup\n";
        return true;
    }
    // The popup takes input during its fade-in; the fade ends with its root at full alpha.
    const auto faded = [&] {
        Transform* r = popup() ? popup()->RECT_TR() : nullptr;
        const auto* group = r ? r->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
        return group && group->alpha() >= 1.0f;
    };
    if (!until(faded, 5.0f)) {
        out << who << ": the up-down popup did not end its fade-in\n";
        return false;
    }
    const float shownAt = engine::Time::unscaledTime();
    Transform* root = popup()->RECT_TR();
    const bool up = change > 0;
    const std::string view = up ? "LeagueUp" : "LeagueDown";
    out << who << " enters the lobby's league list: the up-down popup shows the "
        << (up ? "promotion" : "relegation") << " view" << (Shown(root, up ? "LeagueDown" : "LeagueUp") ? " (and the other)" : "")
        << ", emblems " << Emblems(root, view) << "\n";
    if (up) {
        const AUDIO_CLIP clip = AUDIO_CLIP::eff_promotion;
        if (until([&] { return EffectPlays(clip); }, 3.0f)) {
            // Frames are paced by the clock, so the sound is seen within a few frames of its time.
            const float after = engine::Time::unscaledTime() - shownAt;
            const float due = TPUIGroup_LeagueUpDownPopup::kPromotionSoundDelay;
            out << who << ": the promotion sound plays "
                << (after >= due && after < due + kFrameSlack ? "once the " + Seconds(due) + " after the fade-in have passed"
                                                              : Seconds(after) + " after the fade-in, not " + Seconds(due))
                << "; the popup waits for its close button\n";
        } else {
            out << who << ": no promotion sound within 3 s (the client has no sound cache)\n";
        }
        ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_LEAGUE_UPDOWN_POPUP_CLOSE));
    }
    if (!until([&] { return popup() == nullptr; }, up ? 2.0f : 6.0f)) {
        out << who << ": the up-down popup did not close\n";
        return false;
    }
    const float open = engine::Time::unscaledTime() - shownAt;
    const float wait = TPUIGroup_LeagueUpDownPopup::kRelegationCloseWait;
    const std::string itself = open >= wait && open < wait + kFrameSlack ? "closed itself once the " + Seconds(wait) + " after the fade-in had passed"
                                                                         : "closed itself " + Seconds(open) + " after the fade-in, not " + Seconds(wait);
    out << who << ": the popup " << (up ? std::string("closed by its button") : itself)
        << "; league change " << account->LEAGUE_LEVEL_VAR() << " (stored " << StoredChange() << ")\n";
    if (!up) return true;
    // The promotion's close asks for the league-up list behind the loading overlay, which its answer
    // closes. The answer takes real time to come over the loopback: the frames run in short slices
    // with a pause between, for at most kAnswerWait.
    const ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
    const auto loading = [ui] { return ui->LOADING_GROUP() && ui->LOADING_GROUP()->IsActive(); };
    const auto listed = [&] { return shop && shop->IS_RECV_LEAGUE_UP_ITEM() && !loading(); };
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    while (!listed() && std::chrono::steady_clock::now() < deadline) {
        if (!until(listed, kFrameSlack)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!listed()) {
        out << who << ": the league-up list did not come" << (loading() ? "; the loading overlay stays up" : "") << "\n";
        return false;
    }
    out << who << ": the league-up list came (" << shop->GetProductList(SHOP_PRODUCT_TYPE::E_LEAGUE_UP).size()
        << " offers); the loading overlay closed\n";
    return true;
}

}  // namespace ballpark::app
