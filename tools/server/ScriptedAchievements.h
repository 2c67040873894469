#pragma once
// The achievements popup's and the event league's answers of a scripted game channel, from the
// shipped tables under the assets folder and the channel's shop wallet (ScriptedShop):
//
//   R_HONOR_RANK_LIST 4125        (no body): 4126 result 0 with the honour list (SetHonours; by
//                                 default three honours: home runs, wins and hits, the user ranked
//                                 in the first two only).
//   R_EVENT_CHALLENGE_JOIN 4084   uint8 league type, uint8 league id: the league's entry cost in gems
//                                 (NMEventMatchTBL) is paid from the wallet: 4085 result 0, uint32
//                                 gem total and the joined record (league type, league id, clear
//                                 level 0, loss count 0, state 1); 7 when the wallet cannot pay; 4
//                                 for a league the table lacks. The payment and the record are kept
//                                 together on the account's ledger.
// What each account keeps of them (Progress, on the ledger of the shop: AccountLedger, in the
// account store): the achievements whose reward it collected, its event league records and its
// past events' rewards not yet claimed. A new account's (SampleProgress) has a finished run of ten
// wins in event league 2, its reward waiting, and the reward of seven wins in league 3 of a past
// event; the shop's own ledger starts with none.
// The shop's event reward (R_EVENT_CHALLENGE_REWARD 4086) is granted for a waiting past-event
// reward of that league, which it removes, else for a run of that league whose reward waits (state
// 2), which becomes finished (state 3); anything else is refused with 4. An achievement's reward is
// granted once: the uid is kept and a second claim is refused with kResultReceived. Each claim is
// taken on the ledger the reward is paid to, in the same change.
// The sample account holds the first achievement of every group of the table, by category with
// the category's main achievement (group above 99) first, counted from zero, except that the first
// group's first step is complete with its reward waiting (HeldAchievements, for the sign-in
// notice); a collected one is held as its next achievement, counted from zero, or, the last of
// its chain, as received.
// Collecting an achievement's reward (R_ACHIEVEMENT_REWARD, answered by the shop) gives the gold or
// gems of its NMAchievementTBL row and names the row's next achievement with that one's goal count
// (without one, the collected row's own goal count).
// A request that cannot be read gets no answer. A table that cannot be read is a std::runtime_error
// naming the file.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/server/GameServerDouble.h"
#include "tools/server/PlayInfoBody.h"
#include "tools/server/ScriptedShop.h"

namespace ballpark::server {

class ScriptedAchievements {
public:
    struct Honour {
        std::uint8_t m_Kind = 0;  // 0-based: E_HONOR_TYPE minus one
        std::uint16_t m_TopRankerCountry = 0;
        std::uint32_t m_TopRankerRecord = 0;
        std::string m_TopRankerName;
        std::uint32_t m_MyRank = 0;
        std::uint32_t m_MyRecord = 0;
    };

    // What an account keeps between sign-ins.
    using Progress = AccountLedger::Progress;

    static constexpr std::uint8_t kResultNotExist = 4;
    static constexpr std::uint8_t kResultReceived = 5;
    static constexpr std::uint8_t kResultNoGems = 7;

    ScriptedAchievements(GameServerDouble& channel, ScriptedShop& shop, const std::string& assetsDir);

    static Progress SampleProgress();
    // A progress as the account store carries it, appended to an account's fields, and back
    // (std::out_of_range for a cut one).
    static void WriteProgress(PacketBody& b, const Progress& progress);
    static Progress ReadProgress(BodyReader& r);
    // The achievements an account of that progress holds.
    std::vector<PlayInfoBody::Count> HeldAchievements(const Progress& progress) const;

    void SetHonours(const std::vector<Honour>& honours);
    // The default honour list.
    static std::vector<Honour> SampleHonours();
    // The achievements a signed-in account holds, in the order above.
    const std::vector<PlayInfoBody::Count>& HeldAchievements() const { return m_Held; }

private:
    void OnHonourList(GameServerDouble& s);
    void OnEventJoin(GameServerDouble& s, const GameServerDouble::Frame& f);
    // The shop's gate: the reward's claim made on the progress, or the refusal.
    std::uint8_t Claim(std::uint16_t request, const std::vector<std::uint8_t>& body, Progress& progress) const;

    ScriptedShop& m_Shop;
    mutable std::mutex m_Mutex;
    std::vector<Honour> m_Honours;
    std::map<std::uint32_t, std::uint32_t> m_EventCost;  // gems by event league id
    std::vector<PlayInfoBody::Count> m_Held;
    // Each achievement's next one (0: the last of its chain) and goal count.
    std::map<std::uint32_t, std::pair<std::uint32_t, std::int32_t>> m_Chain;
};

}  // namespace ballpark::server
