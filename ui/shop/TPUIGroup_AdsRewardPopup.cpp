/*
 * Runs the popup that trades watched adverts for a ladder of rewards; the ladder's uid, view count
 * and cool-down are kept in AdsManager and the view is redrawn from there. A tap starts an advert
 * and raises m_bWaitAds, and the advert reports back through RewardAdsReward or RewardAdsClose,
 * which lower it. Gold and gems are claimed by a request whose answer stores the new state, plays
 * an effect and refills the view after a delay. A package is handed to the pack opening screen,
 * and the view refills when that screen closes. A timer of about one second drives the cool-down
 * text and reports its end.
 */
#include "ui/shop/TPUIGroup_AdsRewardPopup.h"

#include "data/ItemManager.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/AdsManager.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/QrbAdsManager.h"
#include "net/TAccountManager.h"
#include "presentation/sound/SoundManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMAdsTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"
#include "ui/lobby/MainLobbyAnswers.h"
#include "ui/shop/OpenPackAnswer.h"
#include "ui/shop/PackFaces.h"

namespace ballpark {

namespace {

using shopparts::SetText;
using shopparts::ShowGo;
using shopparts::ShowPart;

using B = BTC_TYPE;
using E = UI_EVENT;
using P = PACKET_TYPE;
using R = REWARD_TYPE;

TPUIManager* UI() { return TINFO::UI_MANAGER(); }


// FillData passes the result on as it is, so an item without a row, or a missing data manager,
// gives the image no texture instead of leaving the previous one.
std::shared_ptr<engine::Texture> ShopIcon(std::uint32_t itemID) {
    const SI_ITEM* row = SIItemTBL::GetItem(itemID);
    DataReadManager* data = TINFO::data();
    return row && data ? data->LoadTexture(Format("UIPrefabs/Texture/ShopItemIcon/{0}", row->m_IconFileName)) : nullptr;
}

// OnPause and OnResume are called on SoundManager, while TINFO::SOUND() hands out the outlet. The
// cast gives null for another kind of outlet or for none, so callers test the result.
SoundManager* Sounds() { return dynamic_cast<SoundManager*>(TINFO::SOUND()); }

void Popup(const std::string& text, POPUP_CASE eCase) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, eCase);
}

}  // namespace

void TPUIGroup_AdsRewardPopup::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    TPUIGroup::Initialize(canvasRoot, path, siblingIndex);
    // Without a root there is nothing to fill, and the timer stays off, so OnUpdate does no
    // cool-down work.
    if (!ROOT()) return;
    FillData();
    m_StartTimer.ACTIVE(true);
}

void TPUIGroup_AdsRewardPopup::BindUIObjects(Transform* root) {
    m_Title = ComponentAt<engine::Text>(root, "InBox/Text_Title");
    m_CurrentRewardGroup = root->Find("InBox/CurrentRewardGroup");
    m_CoolTimeGroup = root->Find("InBox/CoolTimeGroup");
    // The parts below are looked up under this group and under m_CoolTimeGroup, so both groups
    // must be bound first.
    Transform* current = m_CurrentRewardGroup.get();
    m_CurrentRewardInfo.m_RewardGold = ObjectAt(current, "Reward_Gold");
    m_CurrentRewardInfo.m_RewardGem = ObjectAt(current, "Reward_Gem");
    m_CurrentRewardInfo.m_RewardPackage = ComponentAt<engine::RawImage>(current, "Reward_Icon");
    m_CurrentRewardInfo.m_RewardCount = ComponentAt<engine::Text>(current, "Count/Text");
    m_Text_RemainTime = ComponentAt<engine::Text>(m_CoolTimeGroup.get(), "Text_RemainTime");
    Transform* list = root->Find("InBox/RewardListGroup");
    for (std::size_t i = 0; i < m_RewardList.size(); ++i) {
        // Rungs are numbered from 0 in the template: i = 0 gives "Reward0/" and the last, i = 6,
        // gives "Reward6/".
        const std::string rung = Format("Reward{0}/", i);
        m_RewardList[i].m_RewardType = ComponentAt<engine::Image>(list, rung + "Reward_Type");
        m_RewardList[i].m_RewardPackage = ComponentAt<engine::RawImage>(list, rung + "Reward_Icon");
        m_RewardList[i].m_RewardCount = ComponentAt<engine::Text>(list, rung + "Text");
        m_RewardList[i].m_IsRecv = ObjectAt(list, rung + "Image_Recv");
    }
    m_DisAdsBtn = root->Find("InBox/DisAdsBtn");
    m_GetEffect = ObjectAt(root, "InBox/FX_On");
    // Hidden until ANS_ADS_REWARD_REWARD shows it for granted gold or gems.
    ShowGo(m_GetEffect, false);
}

void TPUIGroup_AdsRewardPopup::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    // A plain hide only pushes the hide event, and hide-and-destroy goes to the base class. Other
    // actions are dropped here.
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION) {
        PushUIEvent(E::eUE_UI_HIDE_ACTION, 0);
        return;
    }
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) TPUIGroup::Hide(eAction, uiParam);
}

// ---- buttons and the advert ----

void TPUIGroup_AdsRewardPopup::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_AD_REWARD_POPUP_REWARD: {
            const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
            // A missing AdsManager is answered like an advert asked for too early: the message is
            // shown and nothing starts.
            if (!ads || !ads->IsViewNextAds()) {
                Popup(NMStringTBL::GetString(kTooSoonText), POPUP_CASE::ePC_SHOW_MESSAGE);
                return;
            }
            QrbAdsManager* adverts = TINFO::ads();
            // Tested before the sound is paused and the loading group shown, so this early return
            // leaves neither of them to undo.
            if (!adverts) {
                Console::LogWarning("The rewarded-advert popup has no advert adapter; no advert is shown");
                return;
            }
            if (SoundManager* sounds = Sounds()) sounds->OnPause();
            if (TPUIManager* ui = UI()) ui->ShowLoadingGroup(true);
            // Raised before the advert starts, because RewardAdsReward and RewardAdsClose ignore
            // callbacks while it is false; a callback that comes during the call is then still
            // accepted.
            m_bWaitAds = true;
            adverts->Show_RewardVideo(B::eBTC_AD_REWARD_POPUP_REWARD);
            return;
        }
        case B::eBTC_AD_REWARD_POPUP_CLOSE:
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_ADS_REWARD_POPUP_CLOSE, 0);
            return;
        default: TPUIGroup::OnClick(iButton); return;
    }
}

void TPUIGroup_AdsRewardPopup::RewardAdsReward() {
    if (!m_bWaitAds) {
        Console::LogWarning("An advert reward arrived that the rewarded-advert popup did not ask for; it is ignored");
        return;
    }
    // Lowered before anything else, so a second callback for the same advert is ignored and one
    // advert leads to one claim at most.
    m_bWaitAds = false;
    SetLock(false);
    if (SoundManager* sounds = Sounds()) sounds->OnResume();
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    const NM_ADS_REWARD_DATA* row = ads ? NMAdsTBL::FindDate(ads->ADS_REWARD_UID()) : nullptr;
    if (!row) return;
    // The count of rewards already received is also the index of the next one: after 3 views
    // m_RewardType[3], the fourth rung, is claimed. After 7 views the index equals the size of a
    // seven-rung row and nothing is claimed.
    const std::uint8_t v = ads->ADS_REWARD_VIEW_COUNT();
    if (v >= row->m_RewardType.size()) {
        Console::LogWarning(Format("The advert ladder has no reward after {0} views; nothing is claimed", v));
        return;
    }
    switch (row->m_RewardType[v]) {
        case R::E_GOLD:
        case R::E_GEM:
            // The lock holds until OnProcessPacket sees the answer. When the request could not be
            // sent no answer will come, so the lock is lifted again at once.
            SetLock(true);
            ShowGo(m_GetEffect, false);
            if (!REQ_ADS_REWARD_REWARD(ads->ADS_REWARD_UID(), v)) SetLock(false);
            return;
        // No claim is sent from here. The opening screen reads this pending info when it has
        // initialized, takes m_IDValue as the ladder uid and sends R_ADS_REWARD_REWARD itself, so
        // the info is stored before the event is pushed.
        case R::E_PACKAGE: {
            OPEN_PACKAGE_INFO info;
            info.m_bRecvData = true;
            info.m_GetType = OPEN_PACKAGE_REQ_TYPE::E_ADS_REWARD;
            info.m_IDValue = ads->ADS_REWARD_UID();
            if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->AddOpenPackage(info);
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_OPENED_PACKAGE_OPEN, 0);
            return;
        }
        default: return;
    }
}

// Ends the wait without a claim. When the reward callback came first the flag is already down and
// this does nothing, so the sound is not resumed twice.
void TPUIGroup_AdsRewardPopup::RewardAdsClose() {
    if (!m_bWaitAds) return;
    m_bWaitAds = false;
    SetLock(false);
    if (SoundManager* sounds = Sounds()) sounds->OnResume();
}

// ---- requests and answers ----

bool TPUIGroup_AdsRewardPopup::REQ_ADS_REWARD_LIST() {
    // The request has no body fields. True means that the packet was sent; the ladder itself
    // arrives later in ANS_ADS_REWARD_LIST.
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_ADS_REWARD_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

// The body is two bytes, the ladder uid and then the rewards received before this claim, in the
// same order as the pack opening screen writes them.
bool TPUIGroup_AdsRewardPopup::REQ_ADS_REWARD_REWARD(std::uint8_t uid, std::uint8_t viewCount) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(P::R_ADS_REWARD_REWARD, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(uid);
    w->Write(viewCount);
    return w->PacketEnd();
}

// False leaves the packet to others. Both ladder answers return true, even when refused or
// malformed, because they have been consumed.
bool TPUIGroup_AdsRewardPopup::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType != P::A_ADS_REWARD_LIST && ePacketType != P::A_ADS_REWARD_REWARD) return false;
    // Unlocked before the body is read, so a refused or malformed answer also leaves the popup
    // usable.
    SetLock(false);
    // Both handlers read the whole answer into a local before they store anything, which is why a
    // read error leaves AdsManager unchanged.
    try {
        if (ePacketType == P::A_ADS_REWARD_LIST)
            ANS_ADS_REWARD_LIST();
        else
            ANS_ADS_REWARD_REWARD();
    } catch (const PacketReadError& error) {
        Console::LogError(Enum<PACKET_TYPE>::ToString(ePacketType) + " is malformed (" + error.what() +
                          "); the advert ladder is left as it was");
        // There is no server result to show for an unreadable body, so -1 fills the place of the
        // code.
        Popup(Format(NMStringTBL::GetString(kRewardErrorText), -1), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
    }
    return true;
}

void TPUIGroup_AdsRewardPopup::ANS_ADS_REWARD_LIST() {
    const AdsRewardListAnswer a = AdsRewardListAnswer::Read(*NetworkClient::READER());
    if (a.m_Result != 0) {
        std::string text;
        // When the arguments cannot be formatted into the table's text, that text is shown as it
        // stands.
        if (!TryFormat(text, NMStringTBL::GetString(kListErrorText), std::string("A_ADS_REWARD_LIST"), a.m_Result))
            text = NMStringTBL::GetString(kListErrorText);
        Popup(text, POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    // Stored before FillData, which takes the ladder from AdsManager and not from the answer.
    if (AdsManager* ads = R27_GLOBAL::ADS_MANAGER()) ads->SetRewardState(a.m_RewardUID, a.m_ViewCount, a.m_CoolTimeSec);
    FillData();
}

void TPUIGroup_AdsRewardPopup::ANS_ADS_REWARD_REWARD() {
    const OpenPackAnswer a = OpenPackAnswer::Read(*NetworkClient::READER(), P::A_ADS_REWARD_REWARD, false);
    if (a.m_Result != 0) {
        std::string text;
        if (!TryFormat(text, NMStringTBL::GetString(kRewardErrorText), a.m_Result)) text = NMStringTBL::GetString(kRewardErrorText);
        Popup(text, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    TPUIManager* ui = UI();
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        // The answer carries new totals, not amounts to add, so they replace the old ones. The top
        // bar is refreshed afterwards to show them.
        account->ACCOUNT_INFO().m_Point = a.m_Point;
        account->ACCOUNT_INFO().m_Cash = a.m_Cash;
    }
    if (ui) ui->RefreshTopbarData();
    AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    if (!ads) return;
    ads->SetRewardState(a.m_NextAdsRewardUID, a.m_AdsViewCount, a.m_AdsCoolTimeSec);
    const NM_ADS_REWARD_DATA* row = NMAdsTBL::FindDate(a.m_NextAdsRewardUID);
    if (!row) return;
    // The reward just granted is the one before the new view count; a count of 0 names none.
    const bool bGranted = a.m_AdsViewCount >= 1 && a.m_AdsViewCount <= row->m_RewardType.size();
    // A new count of 3 names index 2, the third rung; a count of 7 names index 6, the last one.
    const R eGranted = bGranted ? row->m_RewardType[a.m_AdsViewCount - 1u] : R::E_NONE;
    // Only gold and gems have an effect to wait for. Anything else goes straight to the event that
    // refills the view.
    if (eGranted != R::E_GOLD && eGranted != R::E_GEM) {
        PushUIEvent(E::eUE_ADS_REWARD_POPUP_END_REWARD, 0);
        return;
    }
    const bool bGem = eGranted == R::E_GEM;
    ShowGo(m_GetEffect, true);
    if (SoundOutlet* sound = TINFO::SOUND())
        sound->Play(SOUND_TYPE::eST_EFX, bGem ? AUDIO_CLIP::eff_reward_jewel : AUDIO_CLIP::eff_reward_coin, 0.0f, false);
    if (ui) ui->PushUIEvent(bGem ? E::eUE_TOPBAR_GET_GEM : E::eUE_TOPBAR_GET_GOLD, 0);
    // While this is the current event, OnUpdate waits kRefillDelay (2 seconds) and then pushes the
    // end event, so the rung is marked as received only after the effect has had its time.
    PushUIEvent(E::eUE_ADS_REWARD_POPUP_START_REWARD, 0);
}

// ---- events, the tick and the fill ----

void TPUIGroup_AdsRewardPopup::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    switch (eEvent) {
        case E::eUE_ADS_REWARD_POPUP_COOLTIME_END:
            if (AdsManager* ads = R27_GLOBAL::ADS_MANAGER()) {
                // The uid is read after Initialize, so the test below sees the state Initialize
                // leaves. A new ladder is requested only when that uid is 0.
                if (ads->CheckCoolTimeEnd()) ads->Initialize();
                if (ads->ADS_REWARD_UID() == 0) REQ_ADS_REWARD_LIST();
            }
            return;
        case E::eUE_ADS_REWARD_POPUP_END_REWARD:
        // Both ways of claiming end here: gold and gems after the effect delay, packages when the
        // opening screen closes. The new state is already in AdsManager by then.
        case E::eUE_OPENED_PACKAGE_CLOSE_TO_ADS_REWARD: FillData(); return;
        default: TPUIGroup::OnUIEvent(eEvent, uiParam); return;
    }
}

void TPUIGroup_AdsRewardPopup::OnUpdate() {
    // During the effect the delay replaces the base update; the cool-down timer below runs in
    // either case.
    if (CUI_EVENT() == E::eUE_ADS_REWARD_POPUP_START_REWARD)
        PassedTime(kRefillDelay, E::eUE_ADS_REWARD_POPUP_END_REWARD, 0);
    else
        TPUIGroup::OnUpdate();
    if (!m_StartTimer.ACTIVE()) return;
    // Unscaled time keeps the countdown going at real speed when the game's time scale changes.
    m_StartTimer.TIME(m_StartTimer.TIME() + engine::Time::unscaledDeltaTime());
    if (m_StartTimer.TIME() <= 1.0f) return;
    if (const AdsManager* ads = R27_GLOBAL::ADS_MANAGER(); ads && ads->IsCoolTime()) {
        // While time is left only the text changes. At zero the end event is pushed once
        // CheckCoolTimeEnd agrees; until then the question is asked again on later rounds.
        if (ads->GetAdsRewardCoolTime() > 0.0f)
            UpdateRemainTime();
        else if (ads->CheckCoolTimeEnd())
            PushUIEvent(E::eUE_ADS_REWARD_POPUP_COOLTIME_END, 0);
    }
    m_StartTimer.ResetTimer();
}

void TPUIGroup_AdsRewardPopup::UpdateRemainTime() {
    if (!IsShow()) return;
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    const std::uint32_t seconds = ads ? ads->GetAdsRewardCoolTimeSec() : 0u;
    // At 0 seconds, or without an AdsManager, the last text stays.
    if (seconds != 0) SetText(m_Text_RemainTime, GameUtilText::ConvertTimeSecCompact(seconds));
}

// Redraws the whole view from AdsManager and changes no state, so it can be called again at any
// time; it does nothing while the popup is hidden.
void TPUIGroup_AdsRewardPopup::FillData() {
    if (!IsShow()) return;
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    if (!ads) return;
    const bool bCoolTime = ads->ADS_REWARD_COOLTIME_SEC() != 0;
    ShowGo(m_CurrentRewardGroup, !bCoolTime);
    ShowGo(m_CoolTimeGroup, bCoolTime);
    ShowGo(m_DisAdsBtn, bCoolTime);
    if (bCoolTime)
        SetText(m_Text_RemainTime, GameUtilText::ConvertTimeSecCompact(ads->GetAdsRewardCoolTimeSec()));
    const NM_ADS_REWARD_DATA* row = NMAdsTBL::FindDate(ads->ADS_REWARD_UID());
    // Without a row the groups above have already been switched, but the rungs keep their previous
    // look.
    if (!row) return;
    const std::uint8_t v = ads->ADS_REWARD_VIEW_COUNT();
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Bounded by the widgets and by the table row, so a row of another length is drawn as far as
    // both reach. Type and value are read at the same index.
    for (std::size_t i = 0; i < m_RewardList.size() && i < row->m_RewardType.size(); ++i) {
        UI_REWARD_INFO& rung = m_RewardList[i];
        const R eType = row->m_RewardType[i];
        const std::uint32_t value = row->m_RewardValue[i];
        ShowPart(rung.m_RewardType, eType != R::E_PACKAGE);
        ShowPart(rung.m_RewardPackage, eType == R::E_PACKAGE);
        // With v = 3, rungs 0 to 2 are marked as received and rung 3 also fills the current reward
        // view. With v = 7 all seven are marked and no rung matches the current view.
        ShowGo(rung.m_IsRecv, i < v);
        // The value of a package is an item id, not an amount, so its count is a fixed "X1"; 1500
        // gold gives "X1,500".
        const std::string count = eType == R::E_PACKAGE ? std::string("X1") : Format("X{0:n0}", value);
        if (i == v) {
            ShowGo(m_CurrentRewardInfo.m_RewardGold, eType == R::E_GOLD);
            ShowGo(m_CurrentRewardInfo.m_RewardGem, eType == R::E_GEM);
            ShowPart(m_CurrentRewardInfo.m_RewardPackage, eType == R::E_PACKAGE);
            SetText(m_CurrentRewardInfo.m_RewardCount, count);
        }
        switch (eType) {
            case R::E_PACKAGE: {
                const auto icon = ShopIcon(value);
                if (engine::RawImage* image = rung.m_RewardPackage.get()) image->texture(icon);
                if (i == v)
                    if (engine::RawImage* image = m_CurrentRewardInfo.m_RewardPackage.get()) image->texture(icon);
                SetText(rung.m_RewardCount, count);
                break;
            }
            case R::E_GOLD:
            case R::E_GEM:
                // Without a sprite manager the image keeps the sprite it has.
                if (engine::Image* image = rung.m_RewardType.get(); image && sprites)
                    image->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, eType == R::E_GOLD ? "ico_gold" : "ico_gem"));
                SetText(rung.m_RewardCount, count);
                break;
            default: break;
        }
    }
}

}  // namespace ballpark
