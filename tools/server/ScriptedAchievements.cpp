#include "tools/server/ScriptedAchievements.h"

#include <fstream>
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
constexpr std::uint8_t kStateJoined = 1;
constexpr std::uint32_t kRewardGold = 1;
constexpr std::uint32_t kRewardGem = 2;
constexpr std::uint32_t kLastStepGroup = 99;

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
    for (auto& row : ReadRows(achievements, 11)) byID[Field(row, 0, achievements)] = row;
    for (const auto& [uid, row] : byID) {
        ScriptedShop::AchievementReward reward;
        reward.m_NextID = Field(row, 5, achievements);
        const auto next = byID.find(reward.m_NextID);
        reward.m_Count = Field(next != byID.end() ? next->second : row, 8, achievements);
        if (next == byID.end()) reward.m_NextID = 0;
        const std::uint32_t type = Field(row, 9, achievements);
        const std::uint32_t value = Field(row, 10, achievements);
        reward.m_Gold = type == kRewardGold ? value : 0;
        reward.m_Gems = type == kRewardGem ? value : 0;
        m_Shop.SetAchievementReward(uid, reward);
    }
    // Held by category, each category's main achievement (group above 99) before its steps, so
    // that an expanded main row is followed by its steps.
    std::map<std::uint32_t, std::uint32_t> firstOfGroup;  // group: its lowest uid
    for (const auto& [uid, row] : byID) firstOfGroup.emplace(Field(row, 2, achievements), uid);
    std::map<std::tuple<std::uint32_t, bool, std::uint32_t>, PlayInfoBody::Count> held;
    for (const auto& [group, uid] : firstOfGroup) {
        PlayInfoBody::Count count;
        count.m_UID = uid;
        count.m_GoalCount = static_cast<std::int32_t>(Field(byID[uid], 8, achievements));
        count.m_NowCount = held.empty() ? count.m_GoalCount : 0;
        held[{Field(byID[uid], 1, achievements), group <= kLastStepGroup, uid}] = count;
    }
    for (const auto& [key, count] : held) m_Held.push_back(count);
    // Event leagues: uid, league type, cost, ...
    const std::string events = assetsDir + "/TBL/NMEventMatchTBL.txt";
    for (const auto& row : ReadRows(events, 3)) m_EventCost[Field(row, 0, events)] = Field(row, 2, events);

    channel.On(kHonourList, [this](GameServerDouble& s, const GameServerDouble::Frame&) { OnHonourList(s); });
    channel.On(kEventJoin, [this](GameServerDouble& s, const GameServerDouble::Frame& f) {
        try {
            OnEventJoin(s, f);
        } catch (const std::out_of_range&) {
        }
    });
}

std::vector<ScriptedAchievements::Honour> ScriptedAchievements::SampleHonours() {
    return {{0, 410, 48, "Slugger Kim", 12, 9}, {1, 840, 131, "Ace Miller", 3, 77}, {2, 392, 402, "Hit Tanaka", 0, 15}};
}

void ScriptedAchievements::SetHonours(const std::vector<Honour>& honours) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Honours = honours;
}

void ScriptedAchievements::OnHonourList(GameServerDouble& s) {
    PacketBody b;
    {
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
    std::uint32_t cost = 0;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto it = m_EventCost.find(leagueID);
        if (it == m_EventCost.end()) {
            s.Send(kEventJoinAnswer, PacketBody().U8(kResultNotExist).bytes);
            return;
        }
        cost = it->second;
    }
    if (!m_Shop.Spend(kGemMoney, cost)) {
        s.Send(kEventJoinAnswer, PacketBody().U8(kResultNoGems).bytes);
        return;
    }
    s.Send(kEventJoinAnswer,
           PacketBody().U8(0).U32(m_Shop.Gems()).U8(leagueType).U8(leagueID).U8(0).U8(0).U8(kStateJoined).bytes);
}

}  // namespace ballpark::server
