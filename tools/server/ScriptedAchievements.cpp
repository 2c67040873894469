/*
 * Serves the achievement, event league and honour list requests of the scripted game channel. The
 * constructor loads the achievement and event tables, gives the shop each achievement's reward,
 * and registers a reward gate and two channel handlers. Per-account state lives in the ledger's
 * Progress: Claim marks rewards as taken, OnEventJoin records joined leagues, and HeldAchievements
 * combines the claims with the loaded chains to show each achievement's current step. The mutex is
 * taken around the honour list and the event costs and released before an answer is sent.
 */
#include "tools/server/ScriptedAchievements.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <tuple>

#include "tools/server/TeamCardRules.h"

namespace ballpark::server {
namespace {

constexpr std::uint16_t kHonourList = 4125;
constexpr std::uint16_t kHonourListAnswer = 4126;
constexpr std::uint16_t kEventJoin = 4084;
constexpr std::uint16_t kEventJoinAnswer = 4085;
constexpr std::uint8_t kGemMoney = 2;
constexpr std::uint16_t kEventReward = 4086;
constexpr std::uint16_t kAchievementReward = 4123;
constexpr std::uint8_t kChallengeType = 1;
// A challenge record's state: joining writes 1, and Claim accepts a record only in state 2 and
// moves it to 3, so the same reward is not given twice.
constexpr std::uint8_t kStateJoined = 1;
constexpr std::uint8_t kStateRewardWaits = 2;
constexpr std::uint8_t kStateFinished = 3;
constexpr std::uint32_t kRewardGold = 1;
constexpr std::uint32_t kRewardGem = 2;
constexpr std::uint32_t kRewardPackage = 3;
// Groups up to this number are steps; those above it are a category's main achievement and sort
// first.
constexpr std::uint32_t kLastStepGroup = 99;

// Reads a whole table, dropping a trailing carriage return so that files with Windows line ends
// parse alike, and skipping empty lines. `fields` is a minimum: longer rows pass, and a shorter
// one throws, so callers may index below it without a check.
std::vector<std::vector<std::string>> ReadRows(const std::string& path, std::size_t fields) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("ScriptedAchievements: cannot read " + path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> row = TableFields(line);
        if (row.size() < fields) throw std::runtime_error("ScriptedAchievements: a row of " + path + " is short");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::uint32_t Field(const std::vector<std::string>& row, std::size_t i, const std::string& path) {
    try {
        return static_cast<std::uint32_t>(std::stoul(row[i]));
    } catch (const std::logic_error&) {
        throw std::runtime_error("ScriptedAchievements: " + path + ": '" + row[i] + "' is not a number");
    }
}

}  // namespace

ScriptedAchievements::ScriptedAchievements(GameServerDouble& channel, ScriptedShop& shop, const std::string& assetsDir)
    : m_Shop(shop), m_Honours(SampleHonours()) {
    // Achievements: uid, category, group, condition, level, next, title, desc, count, reward type,
    // reward value.
    const std::string achievements = assetsDir + "/TBL/NMAchievementTBL.txt";
    std::map<std::uint32_t, std::vector<std::string>> byID;
    // Keyed by uid, so a repeated uid keeps its last row and the loops below run in ascending uid
    // order.
    for (auto& row : ReadRows(achievements, 11)) byID[Field(row, 0, achievements)] = row;
    for (const auto& [uid, row] : byID) {
        ScriptedShop::AchievementReward reward;
        reward.m_NextID = Field(row, 5, achievements);
        const auto next = byID.find(reward.m_NextID);
        // The reward carries the goal of the step that follows, since that step replaces the
        // claimed one. If uid 1 has goal 10 and leads to uid 2 with goal 20, claiming 1 carries
        // count 20; at the end of a chain the row's own goal is used.
        reward.m_Count = Field(next != byID.end() ? next->second : row, 8, achievements);
        // A next uid without a row ends the chain, so it is passed on as 0.
        if (next == byID.end()) reward.m_NextID = 0;
        const std::uint32_t type = Field(row, 9, achievements);
        const std::uint32_t value = Field(row, 10, achievements);
        // At most one of the three amounts is set; an unknown reward type leaves them all 0.
        reward.m_Gold = type == kRewardGold ? value : 0;
        reward.m_Gems = type == kRewardGem ? value : 0;
        reward.m_Package = type == kRewardPackage ? value : 0;
        m_Shop.SetAchievementReward(uid, reward);
        // Unlike the reward above, the chain stores the row's own goal, which HeldAchievements
        // reads once it has stepped onto that uid.
        m_Chain[uid] = {reward.m_NextID, static_cast<std::int32_t>(Field(row, 8, achievements))};
    }
    // Held by category, each category's main achievement (group above 99) before its steps, so
    // that an expanded main row is followed by its steps.
    std::map<std::uint32_t, std::uint32_t> firstOfGroup;  // group: its lowest uid
    // emplace keeps the first entry and byID runs upwards, so each group starts from its lowest
    // uid.
    for (const auto& [uid, row] : byID) firstOfGroup.emplace(Field(row, 2, achievements), uid);
    // The key sorts by category, then false before true, then uid. In category 1, uid 50 of group
    // 101 gets (1, false, 50) and so precedes uid 7 of group 3 with (1, true, 7).
    std::map<std::tuple<std::uint32_t, bool, std::uint32_t>, PlayInfoBody::Count> held;
    for (const auto& [group, uid] : firstOfGroup) {
        PlayInfoBody::Count count;
        count.m_UID = uid;
        count.m_GoalCount = static_cast<std::int32_t>(Field(byID[uid], 8, achievements));
        // The first group handled, the one with the lowest group number, starts with its goal
        // reached; the others start at 0. It need not be first in the sorted list.
        count.m_NowCount = held.empty() ? count.m_GoalCount : 0;
        held[{Field(byID[uid], 1, achievements), group <= kLastStepGroup, uid}] = count;
    }
    for (const auto& [key, count] : held) m_Held.push_back(count);
    // Event leagues: uid, league type, cost, ...
    const std::string events = assetsDir + "/TBL/NMEventMatchTBL.txt";
    for (const auto& row : ReadRows(events, 3)) m_EventCost[Field(row, 0, events)] = Field(row, 2, events);

    // The gate and the handlers below capture this object, so it must outlive any call the shop or
    // the channel makes to them.
    m_Shop.GateRewards([this](std::uint16_t request, const std::vector<std::uint8_t>& body, AccountLedger& ledger) {
        return Claim(request, body, ledger.m_Progress);
    });
    channel.On(kHonourList, [this](GameServerDouble& s, const GameServerDouble::Frame&) { OnHonourList(s); });
    channel.On(kEventJoin, [this](GameServerDouble& s, const GameServerDouble::Frame& f) {
        // A std::out_of_range thrown while the join is handled ends the request without an answer
        // instead of leaving the handler.
        try {
            OnEventJoin(s, f);
        } catch (const std::out_of_range&) {
        }
    });
}

std::vector<ScriptedAchievements::Honour> ScriptedAchievements::SampleHonours() {
    return {{0, 410, 48, "Slugger Kim", 12, 9}, {1, 840, 131, "Ace Miller", 3, 77}, {2, 392, 402, "Hit Tanaka", 0, 15}};
}

// Gives both kinds of claimable event reward: league 2 is a current challenge waiting at level 10,
// and league 3 is a past reward at level 7. Claim erases the second kind but only changes the
// state of the first.
ScriptedAchievements::Progress ScriptedAchievements::SampleProgress() {
    Progress p;
    p.m_Challenges.push_back({kChallengeType, 2, 10, 0, kStateRewardWaits});
    p.m_PastRewards.push_back({kChallengeType, 3, 7});
    return p;
}

// ReadProgress must take these fields back in the same order and widths. Claimed uids have a
// 16-bit count, while the other two lists have one byte each and so must stay within 255 entries.
void ScriptedAchievements::WriteProgress(PacketBody& b, const Progress& p) {
    b.U16(static_cast<std::uint16_t>(p.m_Claimed.size()));
    for (std::uint32_t uid : p.m_Claimed) b.U32(uid);
    b.U8(static_cast<std::uint8_t>(p.m_Challenges.size()));
    for (const auto& c : p.m_Challenges) b.U8(c.m_Type).U8(c.m_ID).U8(c.m_ClearLevel).U8(c.m_LoseCount).U8(c.m_State);
    b.U8(static_cast<std::uint8_t>(p.m_PastRewards.size()));
    for (const auto& r : p.m_PastRewards) b.U8(r.m_Type).U8(r.m_ID).U8(r.m_ClearLevel);
}

ScriptedAchievements::Progress ScriptedAchievements::ReadProgress(BodyReader& r) {
    Progress p;
    // Each list is sized from its count first and then filled in place, so the count has to be
    // read before the entries.
    p.m_Claimed.resize(r.U16());
    for (std::uint32_t& uid : p.m_Claimed) uid = r.U32();
    p.m_Challenges.resize(r.U8());
    for (auto& c : p.m_Challenges) {
        c.m_Type = r.U8();
        c.m_ID = r.U8();
        c.m_ClearLevel = r.U8();
        c.m_LoseCount = r.U8();
        c.m_State = r.U8();
    }
    p.m_PastRewards.resize(r.U8());
    for (auto& reward : p.m_PastRewards) {
        reward.m_Type = r.U8();
        reward.m_ID = r.U8();
        reward.m_ClearLevel = r.U8();
    }
    return p;
}

// Moves each starting achievement along its chain past the claimed steps. With a chain 1, 2, 3 and
// claims on 1 and 2, the entry becomes uid 3 with its goal and a count of 0. With all three
// claimed it stays on 3, shown as full and received. m_Held itself is left alone, as the work is
// done on a copy.
std::vector<PlayInfoBody::Count> ScriptedAchievements::HeldAchievements(const Progress& progress) const {
    const std::set<std::uint32_t> claimed(progress.m_Claimed.begin(), progress.m_Claimed.end());
    std::vector<PlayInfoBody::Count> held = m_Held;
    for (PlayInfoBody::Count& count : held) {
        // Bounded by the chain's length, so a table whose chain loops cannot hang the answer.
        for (std::size_t step = 0; step <= m_Chain.size() && claimed.count(count.m_UID) != 0; ++step) {
            const auto link = m_Chain.find(count.m_UID);
            // Both an unknown uid and a next uid without a row come out as the end of the chain.
            const auto next = link == m_Chain.end() ? m_Chain.end() : m_Chain.find(link->second.first);
            if (next == m_Chain.end()) {
                count.m_NowCount = count.m_GoalCount;
                count.m_Recv = 1;
                break;
            }
            count.m_UID = next->first;
            count.m_GoalCount = next->second.second;
            count.m_NowCount = 0;
        }
    }
    return held;
}

// Returns 0 when the claim is accepted and a result code otherwise. The method is const, but it
// records the claim in the caller's `p`, so a repeated request finds it already taken.
std::uint8_t ScriptedAchievements::Claim(std::uint16_t request, const std::vector<std::uint8_t>& body, Progress& p) const {
    BodyReader r(body);
    if (request == kAchievementReward) {
        const std::uint32_t uid = r.U32();
        if (std::find(p.m_Claimed.begin(), p.m_Claimed.end(), uid) != p.m_Claimed.end()) return kResultReceived;
        p.m_Claimed.push_back(uid);
        return 0;
    }
    if (request != kEventReward) return kResultNotExist;
    // Read only to move on to the league id; the searches below match by id alone.
    r.U8();  // the league type
    const std::uint8_t leagueID = r.U8();
    const auto past = std::find_if(p.m_PastRewards.begin(), p.m_PastRewards.end(),
                                   [&](const PlayInfoBody::Reward& w) { return w.m_ID == leagueID; });
    // Past rewards go first and are erased when claimed. If the same league also has a waiting
    // challenge, a second request reaches that one.
    if (past != p.m_PastRewards.end()) {
        p.m_PastRewards.erase(past);
        return 0;
    }
    std::uint8_t result = kResultNotExist;
    // Every waiting record with this id is finished by the one claim, so none is left to claim
    // again.
    for (PlayInfoBody::Challenge& c : p.m_Challenges)
        if (c.m_ID == leagueID && c.m_State == kStateRewardWaits) {
            c.m_State = kStateFinished;
            result = 0;
        }
    return result;
}

void ScriptedAchievements::SetHonours(const std::vector<Honour>& honours) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Honours = honours;
}

void ScriptedAchievements::OnHonourList(GameServerDouble& s) {
    PacketBody b;
    {
        // The inner block ends the lock once the list is copied into the body, so SetHonours
        // cannot change it halfway and the send does not hold the mutex.
        std::lock_guard<std::mutex> lock(m_Mutex);
        b.U8(0).U8(static_cast<std::uint8_t>(m_Honours.size()));
        for (const Honour& h : m_Honours)
            b.U8(h.m_Kind).U16(h.m_TopRankerCountry).U32(h.m_TopRankerRecord).Str(h.m_TopRankerName).U32(h.m_MyRank).U32(h.m_MyRecord);
    }
    s.Send(kHonourListAnswer, b.bytes);
}

void ScriptedAchievements::OnEventJoin(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t leagueType = r.U8();
    const std::uint8_t leagueID = r.U8();
    std::optional<std::uint32_t> cost;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The cost is copied out, so neither the table nor the lock is needed once the shop is
        // called.
        if (const auto it = m_EventCost.find(leagueID); it != m_EventCost.end()) cost = it->second;
    }
    // Answers leave with no lock held: once a client has its answer, nothing here waits on it.
    if (!cost) {
        s.Send(kEventJoinAnswer, PacketBody().U8(kResultNotExist).bytes);
        return;
    }
    // A fresh record: clear level 0, no losses, state joined.
    const PlayInfoBody::Challenge joined{leagueType, leagueID, 0, 0, kStateJoined};
    PacketBody b;
    const bool kept = m_Shop.Keep([&](AccountLedger& l) {
        // Payment comes before any change to the records, so a refused one leaves the challenges
        // as they were.
        if (!ScriptedShop::Pay(l, kGemMoney, *cost)) {
            b.U8(kResultNoGems);
            return false;
        }
        std::vector<PlayInfoBody::Challenge>& records = l.m_Progress.m_Challenges;
        // Records are matched by league id, so joining again overwrites the old one, with its
        // level, losses and state, instead of adding a second.
        const auto held = std::find_if(records.begin(), records.end(),
                                       [&](const PlayInfoBody::Challenge& c) { return c.m_ID == leagueID; });
        if (held != records.end())
            *held = joined;
        else
            records.push_back(joined);
        // Built after the payment, so the gems sent are what remains. The last five bytes repeat
        // the joined record in field order.
        b.U8(0).U32(l.m_Gems).U8(leagueType).U8(leagueID).U8(0).U8(0).U8(kStateJoined);
        return true;
    });
    if (kept) s.Send(kEventJoinAnswer, b.bytes);
}

}  // namespace ballpark::server
