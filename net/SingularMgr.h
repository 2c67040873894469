#pragma once
// The analytics adapter, created and cleared on first read of TINFO::singular(). It names the user's
// progress to the analytics SDK as events, most of them once per user, and mirrors each in the game
// server's statistics for the user (N_STATISTICS_INSERT), from which the once-only flags and the win,
// loss and play counters are restored at the first login of a run.
//
// A once-only flag is set only once its statistic has gone out: while the connection is down the
// event is neither sent nor marked, so it is sent at its next occasion instead of being lost. The SDK
// is the local stand-in unless another is set; its key and secret are settings (SdkSettings).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Engine.h"
#include "match/modes/MatchAnalyticsOutlet.h"
#include "net/AnalyticsSdk.h"

namespace ballpark {

class NM_SHOP_ITEM;

// A store product and the revenue-tracking key of its purchases, as a plain pair that no operation
// uses.
class AdjustBillingData {
public:
    std::string productId;
    std::string adjustKey;
};

class SingularMgr : public MatchAnalyticsOutlet {
public:
    enum class enumCustomEventType : uint8_t {
        None = 0, create_name = 1, tutorial_complete = 2, FB_linked = 3, UNDEF_1 = 4, UNDEF_10 = 5,
        league_2 = 6, league_3 = 7, UNDEF_11 = 8, UNDEF_12 = 9, UNDEF_13 = 10, UNDEF_14 = 11, UNDEF_15 = 12,
        UNDEF_16 = 13, UNDEF_17 = 14, First_match = 15, play_3 = 16, play_10 = 17, play_20 = 18, lose_3 = 19,
        lose_5 = 20, lose_10 = 21, lose_15 = 22, UNDEF_2 = 23, UNDEF_3 = 24, UNDEF_4 = 25, Max_win_3 = 26,
        Max_win_5 = 27, Max_win_10 = 28, Max_win_15 = 29, Max_win_20 = 30, Purchase_popup = 31, First_PU = 32,
        GamePotLoginSucc = 33, Purchase_per = 34, WIN_CNT = 35, PLAY_CNT = 36, LOSE_CNT = 37, UNDEF_7 = 38,
        UNDEF_8 = 39, max = 40
    };
    static constexpr int32_t kCounterLimit = 255;

    SingularMgr();
    ~SingularMgr() override = default;

    // All flags false.
    void Clear() { m_bEventList.fill(false); }
    // False when the flag of that type is set; otherwise sets it and returns true.
    bool IsPossobleEvent(enumCustomEventType eType);
    // First call of the run: asks the server for the statistics, then OnLogin.
    void LoadDB();
    // First call of the run: the SDK's user id := the publisher member id; tracking opt-in.
    void OnLogin();
    // One statistic the server keeps: the flag of that type := (value != 0); the three counters take
    // their value. A type outside the table is ignored with a warning.
    void SetValueType(uint8_t nType, uint8_t nValue);

    void Event_GamePotLoginSucc();
    void Event_CreateName();
    void Event_tutorial_complete();
    void Event_FB_linked();
    void Event_league(int32_t level);
    void Event_First_match();
    // 1 counts a win, anything else a loss; every call counts a play afterwards.
    void MatchGameEnd(uint8_t won) override;
    void Event_Max_win();
    void Event_Max_lose();
    void Event_play();
    void Event_Purchase_popup();
    void Event_Purchase(const NM_SHOP_ITEM& row);
    void Event_First_PU();

    bool IsEventSet(enumCustomEventType eType) const { return m_bEventList[static_cast<uint8_t>(eType)]; }
    AnalyticsSdk* SDK() const { return m_SDK.get(); }
    // Starts the SDK with the key and secret settings.
    void SetSDK(std::unique_ptr<AnalyticsSdk> sdk);

    std::array<bool, 40> m_bEventList{};
    bool m_bLogin = false;
    int32_t m_nWinCnt = 0;
    int32_t m_nLoseCnt = 0;
    int32_t m_nPlayCnt = 0;
    bool m_bFirstLoad = true;

private:
    struct Milestone {
        int32_t count;
        enumCustomEventType type;
    };
    template <std::size_t N>
    void CountStep(int32_t& counter, enumCustomEventType running, const std::array<Milestone, N>& milestones,
                   const char* eventPrefix);
    static bool SendStatistic(enumCustomEventType eType, int32_t value);
    // Once-only with a statistic: sends (type, value) unless the flag is set, and sets the flag when it
    // went out; true then.
    bool MarkSent(enumCustomEventType eType, int32_t value);

    std::unique_ptr<AnalyticsSdk> m_SDK;
};

}  // namespace ballpark
