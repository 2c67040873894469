/*
 * Reports player milestones to the analytics SDK, using a flag per event type to keep one-time
 * events from repeating. For those shared with the server, MarkSent notifies the server first, and
 * the SDK event follows only if that succeeded. SetValueType puts the server's stored values back
 * into the same flags and into the win, loss and play counters, so counting goes on from there.
 */
#include "net/SingularMgr.h"

#include <string>

#include "engine/log/Console.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/SdkSettings.h"
#include "tables/NMShopTBL.h"

namespace ballpark {
namespace {

using Type = SingularMgr::enumCustomEventType;

}  // namespace

// Installs the local SDK at once, so m_SDK can be used without a null check in the event methods.
SingularMgr::SingularMgr() { SetSDK(std::make_unique<LocalAnalyticsSdk>()); }

// The SDK must not be null, since it is started here. One installed after OnLogin has run gets no
// user id or opt-in, because m_bLogin lets those through once.
void SingularMgr::SetSDK(std::unique_ptr<AnalyticsSdk> sdk) {
    m_SDK = std::move(sdk);
    m_SDK->Start(SdkSettings::Value(SdkSettings::kAnalyticsKey), SdkSettings::Value(SdkSettings::kAnalyticsSecret));
}

// Claims the flag locally without telling the server, unlike MarkSent.
bool SingularMgr::IsPossobleEvent(enumCustomEventType eType) {
    bool& flag = m_bEventList[static_cast<uint8_t>(eType)];
    if (flag) return false;
    flag = true;
    return true;
}

// The value travels as one byte. Without a network client the answer is false, which keeps
// MarkSent from setting its flag.
bool SingularMgr::SendStatistic(enumCustomEventType eType, int32_t value) {
    NetworkClient* client = TINFO::NET_CLIENT();
    return client && client->NOTIFY_STATISTICS_INSERT(static_cast<uint8_t>(eType), static_cast<uint8_t>(value));
}

// The flag is set only after the notification succeeded, so a failed one leaves the event open for
// a later call.
bool SingularMgr::MarkSent(enumCustomEventType eType, int32_t value) {
    bool& flag = m_bEventList[static_cast<uint8_t>(eType)];
    if (flag || !SendStatistic(eType, value)) return false;
    flag = true;
    return true;
}

void SingularMgr::LoadDB() {
    if (!m_bFirstLoad) return;
    m_bFirstLoad = false;
    if (NetworkClient* client = TINFO::NET_CLIENT()) client->REQ_STATISTICS_SELECT();
    OnLogin();
}

// Without a GamePot manager the SDK gets an empty user id, and the login still counts as done.
void SingularMgr::OnLogin() {
    if (m_bLogin) return;
    m_bLogin = true;
    GamePotManager* gamePot = TINFO::GamePot();
    m_SDK->SetCustomUserId(gamePot ? gamePot->MemberID() : std::string());
    m_SDK->TrackingOptIn();
}

void SingularMgr::SetValueType(uint8_t nType, uint8_t nValue) {
    if (nType >= m_bEventList.size()) {
        Console::LogWarning("The server's statistics name an unknown type " + std::to_string(nType));
        return;
    }
    // For the three counters one value serves as both flag and count: WIN_CNT with 7 sets its flag
    // and makes m_nWinCnt 7. A zero clears the flag.
    m_bEventList[nType] = nValue != 0;
    switch (static_cast<Type>(nType)) {
        case Type::WIN_CNT: m_nWinCnt = nValue; break;
        case Type::LOSE_CNT: m_nLoseCnt = nValue; break;
        case Type::PLAY_CNT: m_nPlayCnt = nValue; break;
        default: break;
    }
}

void SingularMgr::Event_GamePotLoginSucc() {
    if (IsPossobleEvent(Type::GamePotLoginSucc)) m_SDK->Event("qx_nru_complete");
}

void SingularMgr::Event_CreateName() {
    if (MarkSent(Type::create_name, 1)) m_SDK->Event("qx_create_name");
}

void SingularMgr::Event_tutorial_complete() {
    if (MarkSent(Type::tutorial_complete, 1)) m_SDK->Event("qx_tutorial_complete");
}

void SingularMgr::Event_FB_linked() {
    if (MarkSent(Type::FB_linked, 1)) m_SDK->Event("qx_FB_linked");
}

// Levels 2 and 3 are reported once each; another level, such as 4, sends qx_league_4 at each call.
void SingularMgr::Event_league(int32_t level) {
    if (level == 3 && !MarkSent(Type::league_3, 1)) return;
    if (level == 2 && !MarkSent(Type::league_2, 1)) return;
    const std::string text = std::to_string(level);
    m_SDK->Event("qx_league_" + text, {{"level", text}});
}

void SingularMgr::Event_First_match() {
    if (MarkSent(Type::First_match, 1)) m_SDK->Event("qx_first_match");
}

// Any value other than 1 counts as a loss, and the play counter steps either way.
void SingularMgr::MatchGameEnd(uint8_t won) {
    if (won == 1)
        Event_Max_win();
    else
        Event_Max_lose();
    Event_play();
}

template <std::size_t N>
void SingularMgr::CountStep(int32_t& counter, enumCustomEventType running, const std::array<Milestone, N>& milestones,
                            const char* eventPrefix) {
    // At the limit the counter stays put and neither the server nor the SDK hears of further
    // games.
    if (counter >= kCounterLimit) return;
    ++counter;
    SendStatistic(running, counter);
    for (const Milestone& milestone : milestones) {
        // Milestones match by equality: a fifth win sends the running count 5, then Max_win_5 and
        // "qx_win_5". A win counter restored as 7 next matches at 10, with 3 and 5 not made up.
        if (milestone.count != counter) continue;
        if (MarkSent(milestone.type, counter)) m_SDK->Event(eventPrefix + std::to_string(counter));
    }
}

void SingularMgr::Event_Max_win() {
    static constexpr std::array<Milestone, 5> kWins{{{3, Type::Max_win_3},
                                                     {5, Type::Max_win_5},
                                                     {10, Type::Max_win_10},
                                                     {15, Type::Max_win_15},
                                                     {20, Type::Max_win_20}}};
    CountStep(m_nWinCnt, Type::WIN_CNT, kWins, "qx_win_");
}

void SingularMgr::Event_Max_lose() {
    static constexpr std::array<Milestone, 4> kLosses{
        {{3, Type::lose_3}, {5, Type::lose_5}, {10, Type::lose_10}, {15, Type::lose_15}}};
    CountStep(m_nLoseCnt, Type::LOSE_CNT, kLosses, "qx_lose_");
}

void SingularMgr::Event_play() {
    static constexpr std::array<Milestone, 3> kPlays{{{5, Type::play_3}, {10, Type::play_10}, {20, Type::play_20}}};
    CountStep(m_nPlayCnt, Type::PLAY_CNT, kPlays, "qx_play_");
}

void SingularMgr::Event_Purchase_popup() {
    if (MarkSent(Type::Purchase_popup, 1)) m_SDK->Event("qx_purchase_complete");
}

// Revenue is reported for each purchase, while the purchase event that follows goes out once per
// flag.
void SingularMgr::Event_Purchase(const NM_SHOP_ITEM& row) {
    m_SDK->CustomRevenue(row.m_ProductID, "USD", row.m_Price2);
    Event_Purchase_popup();
}

void SingularMgr::Event_First_PU() {
    if (MarkSent(Type::First_PU, 1)) m_SDK->Event("First_PU");
}

}  // namespace ballpark
