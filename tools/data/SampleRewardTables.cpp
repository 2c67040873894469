// The reward, mission, attendance and team level tables of the sample data set, with the lobby
// texts of the missions. Missions, mission totals and star steps name rewards of SIRewardTBL; the
// rewards give the items of SampleLobbyIds.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/data/SampleLobbyIds.h"
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

using namespace lobby;

// Taking long long lets both the int and the std::uint32_t cells of the rows below widen without
// loss, so an id above the int range still prints as a positive number.
std::string N(long long value) { return std::to_string(value); }

// Fills the reward rows that the other tables point at: each row pairs a reward id with one item
// and an amount. The loops run over the id arrays, so each amounts array needs at least as many
// entries as its id array; a new id without its amount would read past the end.
void Rewards(SampleTableSet& out) {
    SampleTable& t = out.Table("TBL/SIRewardTBL");
    for (std::size_t i = 0; i < kGoldRewards.size(); ++i) t.Row(kGoldRewards[i], kGoldItem, kGoldRewardAmounts[i]);
    for (std::size_t i = 0; i < kGemRewards.size(); ++i) t.Row(kGemRewards[i], kGemItem, kGemRewardAmounts[i]);
    // Packages carry no amount array, each gives one piece. The item number starts at 1 while the
    // index starts at 0, so kPackageRewards[0] gives PackageItem(1).
    for (std::size_t i = 0; i < kPackageRewards.size(); ++i) t.Row(kPackageRewards[i], PackageItem(static_cast<int>(i) + 1), 1);
}

// Mission types (what the mission counts).
constexpr int kMissionWin = 1, kMissionHit = 2, kMissionHomeRun = 3, kMissionStrikeOut = 4, kMissionPlay = 5,
              kMissionSteal = 6;

// Writes one table row and two lobby texts for each mission, then the rewards for the day's total.
// Ids come from the position in the list, so a new mission belongs at the end: one put in the
// middle would renumber those after it.
void Missions(SampleTableSet& out) {
    struct Mission {
        int level;
        int type;
        // The target is also spelled out in desc in all six languages, so a changed count needs
        // its texts changed too.
        int count;
        std::uint32_t reward;
        Texts6 name;
        Texts6 desc;
    };
    const Mission missions[] = {
        {1, kMissionPlay, 1, kGoldRewards[0],
         {"경기 참가", "Play Ball", "試合に参加", "A jugar", "参加比赛", "參加比賽"},
         {"경기를 1번 하세요.", "Play 1 match.", "試合を1回プレイしましょう。", "Juega 1 partido.", "进行1场比赛。", "進行1場比賽。"}},
        {1, kMissionHit, 5, kGoldRewards[0],
         {"안타 생산", "Base Hits", "ヒットを打て", "Imparables", "安打制造", "安打製造"},
         {"안타를 5개 치세요.", "Get 5 hits.", "ヒットを5本打ちましょう。", "Consigue 5 imparables.", "打出5支安打。",
          "打出5支安打。"}},
        {1, kMissionStrikeOut, 5, kGemRewards[0],
         {"삼진 잡기", "Strike Them Out", "三振を奪え", "Ponches", "三振出局", "三振出局"},
         {"삼진을 5개 잡으세요.", "Record 5 strikeouts.", "三振を5個奪いましょう。", "Logra 5 ponches.", "投出5次三振。",
          "投出5次三振。"}},
        {1, kMissionSteal, 1, kGoldRewards[0],
         {"도루 성공", "Stolen Base", "盗塁成功", "Base robada", "盗垒成功", "盜壘成功"},
         {"도루를 1번 성공하세요.", "Steal 1 base.", "盗塁を1回成功させましょう。", "Roba 1 base.", "成功盗垒1次。",
          "成功盜壘1次。"}},
        {2, kMissionWin, 1, kGoldRewards[1],
         {"첫 승리", "First Win", "初勝利", "Primera victoria", "首场胜利", "首場勝利"},
         {"경기에서 1번 이기세요.", "Win 1 match.", "試合に1回勝ちましょう。", "Gana 1 partido.", "赢得1场比赛。",
          "贏得1場比賽。"}},
        {2, kMissionHomeRun, 1, kGemRewards[1],
         {"홈런 한 방", "Going Yard", "ホームラン", "Jonrón", "全垒打", "全壘打"},
         {"홈런을 1개 치세요.", "Hit 1 home run.", "ホームランを1本打ちましょう。", "Batea 1 jonrón.", "打出1支全垒打。",
          "打出1支全壘打。"}},
        {2, kMissionHit, 12, kGoldRewards[1],
         {"맹타", "Hitting Streak", "猛打", "Racha de bateo", "猛烈打击", "猛烈打擊"},
         {"안타를 12개 치세요.", "Get 12 hits.", "ヒットを12本打ちましょう。", "Consigue 12 imparables.", "打出12支安打。",
          "打出12支安打。"}},
        {2, kMissionPlay, 3, kGoldRewards[1],
         {"꾸준한 출전", "Regular Starter", "皆勤出場", "Titular fijo", "稳定出赛", "穩定出賽"},
         {"경기를 3번 하세요.", "Play 3 matches.", "試合を3回プレイしましょう。", "Juega 3 partidos.", "进行3场比赛。",
          "進行3場比賽。"}},
        {3, kMissionWin, 3, kPackageRewards[0],
         {"연승 행진", "Winning Run", "連勝街道", "Racha ganadora", "连胜之路", "連勝之路"},
         {"경기에서 3번 이기세요.", "Win 3 matches.", "試合に3回勝ちましょう。", "Gana 3 partidos.", "赢得3场比赛。",
          "贏得3場比賽。"}},
        {3, kMissionHomeRun, 3, kGemRewards[2],
         {"홈런 더비", "Home Run Derby", "ホームランダービー", "Derby de jonrones", "全垒打大赛", "全壘打大賽"},
         {"홈런을 3개 치세요.", "Hit 3 home runs.", "ホームランを3本打ちましょう。", "Batea 3 jonrones.", "打出3支全垒打。",
          "打出3支全壘打。"}},
        {3, kMissionStrikeOut, 15, kGoldRewards[2],
         {"닥터 K", "Doctor K", "ドクターK", "Doctor K", "三振博士", "三振博士"},
         {"삼진을 15개 잡으세요.", "Record 15 strikeouts.", "三振を15個奪いましょう。", "Logra 15 ponches.", "投出15次三振。",
          "投出15次三振。"}},
        {3, kMissionSteal, 3, kGoldRewards[2],
         {"발야구", "Speed Demon", "機動力野球", "Demonio veloz", "飞毛腿", "飛毛腿"},
         {"도루를 3번 성공하세요.", "Steal 3 bases.", "盗塁を3回成功させましょう。", "Roba 3 bases.", "成功盗垒3次。",
          "成功盜壘3次。"}},
    };
    // t is used again after LobbyString has written to the same set, so the loop relies on this
    // reference staying valid while out grows.
    SampleTable& t = out.Table("TBL/SIMissionTBL");
    std::uint32_t n = 0;
    for (const Mission& m : missions) {
        // Both texts use the same offset as the row id. The third mission has n = 2 and gets row
        // 103 with the texts kMissionNameStrings + 2 and kMissionDescStrings + 2. The two id
        // ranges must lie at least as far apart as there are missions, or names and descriptions
        // would collide.
        const std::uint32_t name = kMissionNameStrings + n, desc = kMissionDescStrings + n;
        t.Row(101 + n, name, desc, m.level, m.type, m.count, m.reward);
        LobbyString(out, name, m.name);
        LobbyString(out, desc, m.desc);
        ++n;
    }

    // The day's missions add up to a total level: rewards by the highest total a row serves.
    SampleTable& total = out.Table("TBL/SIMissionRewardTBL");
    // A total of 5 is above this row's 3 and so belongs to the next row, whose limit is 6. The
    // text cell repeats the limit and should change with it.
    total.Row(1, 3, kGoldRewards[1], "total 3", kGemRewards[0]);
    total.Row(2, 6, kGoldRewards[2], "total 6", kGemRewards[1]);
    total.Row(3, 9, kGoldRewards[3], "total 9", kPackageRewards[1]);
    total.Row(4, 12, kGoldRewards[4], "total 12", kPackageRewards[2]);
}

void GroupStars(SampleTableSet& out) {
    // Star rewards of the group steps: five thresholds with their rewards; step 3 chains two rows.
    struct Step {
        // Unique per row, unlike step: rows 3 and 4 share step 3, and the thresholds of row 4 go
        // on from 25 to 30.
        std::uint32_t uid;
        int step;
        std::array<int, 5> need;
        // Paired with need by index: in row 1 the third threshold, 9 stars, earns kGemRewards[0].
        std::array<std::uint32_t, 5> reward;
    };
    const Step steps[] = {
        {1, 1, {3, 6, 9, 12, 15}, {kGoldRewards[0], kGoldRewards[1], kGemRewards[0], kGoldRewards[2], kPackageRewards[0]}},
        {2, 2, {5, 10, 15, 20, 25}, {kGoldRewards[1], kGemRewards[1], kGoldRewards[2], kGemRewards[2], kPackageRewards[1]}},
        {3, 3, {5, 10, 15, 20, 25}, {kGoldRewards[2], kGemRewards[1], kGoldRewards[3], kGemRewards[2], kPackageRewards[2]}},
        {4, 3, {30, 35, 40, 45, 50}, {kGoldRewards[3], kGemRewards[3], kGoldRewards[4], kGemRewards[4], kPackageRewards[2]}},
    };
    SampleTable& t = out.Table("TBL/SIGroupStarRewardTBL");
    for (const Step& s : steps) {
        // The cells are gathered as strings because the loop below builds the row piece by piece.
        // A finished row has 17 cells: 3 here, 5 pairs and 4 notes.
        std::vector<std::string> row = {N(s.uid), "1", N(s.step)};
        for (int k = 0; k < 5; ++k) {
            row.push_back(N(s.need[static_cast<std::size_t>(k)]));
            row.push_back(N(s.reward[static_cast<std::size_t>(k)]));
            // The note takes up a cell between two pairs, so leaving it out would shift the later
            // thresholds and rewards. The last pair ends the row and has none.
            if (k < 4) row.push_back("star " + N(k + 1));  // the designers' note, not read
        }
        t.RowOf(row);
    }
}

void Attendance(SampleTableSet& out) {
    // Attendance levels (the level is the line number): the highest block of five days served,
    // then five days of (base reward, count, additional reward, count).
    struct Level {
        // Limits must rise from line to line for the lookup by highest block to work: block 4 is
        // past limit 3 and falls to the line with limit 5.
        int limit;
        std::array<std::uint32_t, 5> item;
        // Amount for the item of the same day: on the first line, day 3 gives 5 of kGemItem.
        std::array<int, 5> count;
    };
    const Level levels[] = {
        {0, {kGoldItem, kGoldItem, kGemItem, kGoldItem, PackageItem(1)}, {500, 1000, 5, 2000, 1}},
        {1, {kGoldItem, kGemItem, kGoldItem, kGemItem, PackageItem(2)}, {1000, 10, 2000, 10, 1}},
        {3, {kGoldItem, kGemItem, kGoldItem, kGemItem, PackageItem(3)}, {2000, 15, 3000, 20, 1}},
        {5, {kGoldItem, kGemItem, kGoldItem, kGemItem, PackageItem(3)}, {3000, 20, 5000, 30, 1}},
        {9, {kGoldItem, kGemItem, kGoldItem, kGemItem, PackageItem(3)}, {5000, 30, 8000, 50, 2}},
    };
    SampleTable& t = out.Table("TBL/SIPlayCheckTBL");
    int line = 1;
    for (const Level& l : levels) {
        // The line number appears only in the label and follows the array order, so inserting a
        // level renumbers those below it.
        std::vector<std::string> row = {"level " + N(line++), N(l.limit)};
        for (std::size_t d = 0; d < 5; ++d) {
            row.push_back(N(l.item[d]));
            row.push_back(N(l.count[d]));
            // The additional reward is the same on each day of each level, one kAttendanceItem,
            // and is therefore not part of Level. With it a day takes four cells and a row 22.
            row.push_back(N(kAttendanceItem));
            row.push_back("1");
        }
        t.RowOf(row);
    }
}

void TeamLevels(SampleTableSet& out) {
    // Team level -> experience needed for the next level.
    SampleTable& t = out.Table("TBL/TeamLevelUp");
    for (int level = 1; level <= 30; ++level) {
        // The need grows by 100 more with each level: 100 at level 1, 300 at level 2, 600 at level
        // 3 and 46500 at level 30.
        t.Row(level, static_cast<std::uint32_t>(50 * level * (level + 1)));
    }
}

}  // namespace

// The builders share only out, and each fills tables of its own. Missions and star steps take
// reward ids from the shared constants instead of looking up rows, so none of them needs Rewards
// to have run first.
BALLPARK_SAMPLE_TABLES(RewardTables) {
    Rewards(out);
    Missions(out);
    GroupStars(out);
    Attendance(out);
    TeamLevels(out);
}

}  // namespace ballpark::sampledata
