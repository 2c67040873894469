// The league, event, achievement and honour tables of the sample data set, with the lobby texts of
// the achievements and honours. Events are joined from league levels that the grade table has, and
// reward packages of SampleLobbyIds.h; achievement chains link to their next step.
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

std::string N(long long value) { return std::to_string(value); }

void Grades(SampleTableSet& out) {
    // League levels by balls won: ball range, balls a win gains and a defeat loses, the bet, win
    // money, bonus balls, the stadium and the ball's scale (a larger ball for beginners).
    struct Grade {
        std::uint32_t min, max;
        int win, defeat;
        std::uint32_t bet, money;
        int bonus;
        float ballSize;
    };
    const Grade grades[kLeagueLevels] = {
        {0, 99, 10, 0, 100, 200, 5, 1.15f},        {100, 249, 10, 3, 200, 300, 4, 1.1f},
        {250, 449, 10, 5, 300, 450, 4, 1.05f},     {450, 699, 10, 6, 500, 600, 3, 1.0f},
        {700, 999, 10, 7, 800, 800, 3, 1.0f},      {1000, 1349, 10, 8, 1200, 1000, 2, 1.0f},
        {1350, 1749, 10, 9, 1600, 1300, 2, 1.0f},  {1750, 2199, 10, 10, 2000, 1600, 1, 1.0f},
        {2200, 2699, 10, 10, 2500, 2000, 1, 1.0f}, {2700, 99999, 10, 10, 3000, 2500, 0, 1.0f},
    };
    SampleTable& t = out.Table("TBL/NMLeagueGradeTBL");
    int level = 1;
    for (const Grade& g : grades) {
        t.Row(level++, 1, g.min, g.max, g.win, g.defeat, g.bet, g.money, g.bonus, kStadium, g.ballSize);
    }

    // What each grade pays out at the season's end, one amount per reward slot (0 hides the slot):
    // bronze, silver and gold packs, then tens of gems and thousands of gold.
    SampleTable& info = out.Table("TBL/NMLeagueInfoTBL");
    const std::array<std::array<int, 5>, kLeagueLevels> payouts = {{{1, 0, 0, 0, 1}, {2, 0, 0, 0, 2}, {1, 1, 0, 1, 2},
                                                                    {0, 2, 0, 1, 3}, {0, 1, 1, 2, 3}, {0, 0, 2, 2, 4},
                                                                    {0, 0, 2, 3, 5}, {0, 0, 3, 3, 6}, {0, 0, 3, 4, 8},
                                                                    {0, 0, 4, 5, 10}}};
    for (int l = 1; l <= kLeagueLevels; ++l) {
        const auto& p = payouts[static_cast<std::size_t>(l - 1)];
        info.Row(l, p[0], p[1], p[2], p[3], p[4]);
    }
}

void Events(SampleTableSet& out) {
    // Event leagues: kind, gems to enter, the wins that clear it, the league levels that may join,
    // medals, then ten reward item slots.
    struct Event {
        std::uint32_t uid;
        int kind;
        std::uint32_t cost;
        int clear, joinMin, joinMax, medals;
        std::vector<std::uint32_t> rewards;
    };
    // A run's reward grows with its wins: the bronze pack up to `silver` wins, the silver one up to
    // `gold`, the gold one after.
    const auto ladder = [](int silver, int gold) {
        std::vector<std::uint32_t> packs;
        for (int wins = 1; wins <= 10; ++wins) packs.push_back(PackageItem(wins <= silver ? 1 : wins <= gold ? 2 : 3));
        return packs;
    };
    // The first event is free, so a sample account joins it whatever its shopping left it.
    const Event events[] = {
        {1, 1, 0, 5, 1, 3, 1, ladder(3, 7)},     {2, 1, 1000, 5, 2, 5, 1, ladder(2, 6)},
        {3, 1, 2000, 7, 4, 7, 2, ladder(1, 5)},  {4, 1, 3000, 7, 6, 10, 2, ladder(1, 4)},
        {5, 2, 0, 3, 1, 10, 1, ladder(5, 9)},    {6, 2, 5000, 10, 8, 10, 3, ladder(0, 3)},
    };
    SampleTable& t = out.Table("TBL/NMEventMatchTBL");
    for (const Event& e : events) {
        std::vector<std::string> row = {N(e.uid), N(e.kind), N(e.cost), N(e.clear), N(e.joinMin), N(e.joinMax), N(e.medals)};
        for (std::size_t k = 0; k < 10; ++k) row.push_back(N(k < e.rewards.size() ? e.rewards[k] : 0));
        t.RowOf(row);
    }
}

// Achievement categories, conditions and reward kinds as the rows store them.
constexpr int kBatter = 1, kHomeRun = 2, kDefense = 3, kTeam = 4, kRank = 5, kEtc = 6;
constexpr int kHits = 1, kBuntSuccess = 5, kSteal = 7, kWinBy5 = 8, kHR = 9, kWinningHR = 13, kStrikeOuts = 16,
              kBuyPackage = 24, kFriendlyMatch = 25, kSeeAds = 26;
// A category's clear counter: the steps of the category collected (94 batting to 99 other).
constexpr int kClearCountBatter = 94;
// A category's main achievement has a group above 99 (100 plus the category).
constexpr std::uint16_t kMainGroupBase = 100;
constexpr int kRewardGold = 1, kRewardGem = 2, kRewardPackage = 3;

void Achievements(SampleTableSet& out) {
    struct Step {
        std::uint32_t count;
        int rewardType;
        std::uint32_t rewardValue;
    };
    struct Chain {
        int category;
        int condition;
        Texts6 title;  // the step's number is added
        Texts6 desc;   // {0} stands for the count
        std::vector<Step> steps;
    };
    const Chain chains[] = {
        {kBatter, kHits, {"안타 제조기", "Hit Machine", "ヒットメーカー", "Máquina de imparables", "安打机器", "安打機器"},
         {"안타 {0}개 치기", "Get {0} hits", "ヒットを{0}本打つ", "Consigue {0} imparables", "打出{0}支安打", "打出{0}支安打"},
         {{10, kRewardGold, 1000}, {50, kRewardGold, 3000}, {200, kRewardGem, 30}}},
        {kBatter, kBuntSuccess, {"작전의 달인", "Small Ball Master", "小技の達人", "Maestro del toque", "战术大师", "戰術大師"},
         {"번트 {0}번 성공하기", "Lay down {0} successful bunts", "バントを{0}回成功させる", "Logra {0} toques exitosos",
          "成功触击{0}次", "成功觸擊{0}次"},
         {{5, kRewardPackage, PackageItem(1)}, {30, kRewardGem, 10}}},
        {kHomeRun, kHR, {"홈런 타자", "Slugger", "スラッガー", "Toletero", "全垒打王", "全壘打王"},
         {"홈런 {0}개 치기", "Hit {0} home runs", "ホームランを{0}本打つ", "Batea {0} jonrones", "打出{0}支全垒打",
          "打出{0}支全壘打"},
         {{1, kRewardGold, 500}, {10, kRewardGem, 10}, {50, kRewardPackage, PackageItem(3)}}},
        {kHomeRun, kWinningHR, {"해결사", "Clutch Hitter", "勝負強い打者", "Bateador oportuno", "关键先生", "關鍵先生"},
         {"결승 홈런 {0}개 치기", "Hit {0} game-winning home runs", "決勝ホームランを{0}本打つ", "Batea {0} jonrones decisivos",
          "打出{0}支致胜全垒打", "打出{0}支致勝全壘打"},
         {{1, kRewardGem, 10}, {10, kRewardPackage, PackageItem(2)}}},
        {kDefense, kStrikeOuts, {"탈삼진 머신", "Strikeout Artist", "奪三振マシン", "Artista del ponche", "三振机器", "三振機器"},
         {"삼진 {0}개 잡기", "Record {0} strikeouts", "三振を{0}個奪う", "Logra {0} ponches", "投出{0}次三振", "投出{0}次三振"},
         {{10, kRewardGold, 1000}, {50, kRewardGold, 3000}, {200, kRewardGem, 30}}},
        {kDefense, kSteal, {"대도", "Base Thief", "盗塁王", "Ladrón de bases", "盗垒王", "盜壘王"},
         {"도루 {0}번 성공하기", "Steal {0} bases", "盗塁を{0}回成功させる", "Roba {0} bases", "成功盗垒{0}次", "成功盜壘{0}次"},
         {{5, kRewardGold, 1000}, {30, kRewardGem, 20}}},
        {kTeam, kFriendlyMatch, {"친선 대사", "Goodwill Ambassador", "親善大使", "Embajador de buena voluntad", "友谊大使", "友誼大使"},
         {"친선 경기 {0}번 하기", "Play {0} friendly matches", "親善試合を{0}回プレイする", "Juega {0} amistosos",
          "进行{0}场友谊赛", "進行{0}場友誼賽"},
         {{1, kRewardGold, 500}, {10, kRewardGem, 10}}},
        {kRank, kWinBy5, {"압승", "Blowout", "圧勝", "Paliza", "大胜", "大勝"},
         {"5점 차 이상으로 {0}번 이기기", "Win {0} times by 5 runs or more", "5点差以上で{0}回勝つ",
          "Gana {0} veces por 5 carreras o más", "以5分以上差距获胜{0}次", "以5分以上差距獲勝{0}次"},
         {{1, kRewardGold, 1000}, {10, kRewardPackage, PackageItem(2)}}},
        {kEtc, kSeeAds, {"광고 시청", "Sponsor Friend", "広告視聴", "Amigo de los patrocinadores", "观看广告", "觀看廣告"},
         {"광고 {0}번 보기", "Watch {0} adverts", "広告を{0}回見る", "Mira {0} anuncios", "观看{0}次广告", "觀看{0}次廣告"},
         {{5, kRewardGold, 500}, {20, kRewardGem, 10}}},
        {kEtc, kBuyPackage, {"수집가", "Collector", "コレクター", "Coleccionista", "收藏家", "收藏家"},
         {"팩 {0}개 구매하기", "Buy {0} packs", "パックを{0}個購入する", "Compra {0} sobres", "购买{0}个卡包", "購買{0}個卡包"},
         {{1, kRewardGem, 10}}},
    };
    // Each category's main achievement counts the category's steps collected.
    const Chain mains[] = {
        {kBatter, 0, {"타격의 달인", "Batting Master", "打撃の達人", "Maestro del bateo", "打击大师", "打擊大師"},
         {"타격 업적 {0}개 달성", "Collect {0} batting achievements", "打撃の実績を{0}個達成", "Consigue {0} logros de bateo",
          "达成{0}个打击成就", "達成{0}個打擊成就"},
         {{1, kRewardGold, 2000}, {3, kRewardGem, 20}}},
        {kHomeRun, 0, {"홈런의 달인", "Home Run Master", "本塁打の達人", "Maestro del jonrón", "全垒打大师", "全壘打大師"},
         {"홈런 업적 {0}개 달성", "Collect {0} home run achievements", "本塁打の実績を{0}個達成",
          "Consigue {0} logros de jonrón", "达成{0}个全垒打成就", "達成{0}個全壘打成就"},
         {{1, kRewardGold, 2000}, {3, kRewardGem, 20}}},
        {kDefense, 0, {"수비의 달인", "Defence Master", "守備の達人", "Maestro de la defensa", "防守大师", "防守大師"},
         {"수비 업적 {0}개 달성", "Collect {0} defence achievements", "守備の実績を{0}個達成",
          "Consigue {0} logros de defensa", "达成{0}个防守成就", "達成{0}個防守成就"},
         {{1, kRewardGold, 2000}, {3, kRewardGem, 20}}},
        {kTeam, 0, {"팀의 달인", "Team Master", "チームの達人", "Maestro del equipo", "球队大师", "球隊大師"},
         {"팀 업적 {0}개 달성", "Collect {0} team achievements", "チームの実績を{0}個達成", "Consigue {0} logros de equipo",
          "达成{0}个球队成就", "達成{0}個球隊成就"},
         {{1, kRewardGold, 2000}, {2, kRewardGem, 20}}},
        {kRank, 0, {"승리의 달인", "Victory Master", "勝利の達人", "Maestro de la victoria", "胜利大师", "勝利大師"},
         {"승리 업적 {0}개 달성", "Collect {0} victory achievements", "勝利の実績を{0}個達成",
          "Consigue {0} logros de victoria", "达成{0}个胜利成就", "達成{0}個勝利成就"},
         {{1, kRewardGold, 2000}, {2, kRewardGem, 20}}},
        {kEtc, 0, {"만능 선수", "All-Rounder", "万能選手", "Todoterreno", "全能选手", "全能選手"},
         {"기타 업적 {0}개 달성", "Collect {0} other achievements", "その他の実績を{0}個達成", "Consigue {0} otros logros",
          "达成{0}个其他成就", "達成{0}個其他成就"},
         {{1, kRewardGold, 2000}, {3, kRewardGem, 20}}},
    };
    SampleTable& t = out.Table("TBL/NMAchievementTBL");
    std::uint32_t strings = 0;
    // Steps take groups 1 up, ids 100 x group + level; a main achievement takes group 100 plus its
    // category and counts with the category's clear counter.
    auto add = [&](const Chain& c, std::uint16_t group, int condition) {
        const std::uint32_t first = 100u * group + 1;
        for (std::size_t s = 0; s < c.steps.size(); ++s) {
            const Step& step = c.steps[s];
            const std::uint32_t uid = first + static_cast<std::uint32_t>(s);
            const std::uint32_t next = s + 1 < c.steps.size() ? uid + 1 : 0;
            const std::uint32_t title = kAchievementTitleStrings + strings, desc = kAchievementDescStrings + strings;
            ++strings;
            t.Row(uid, c.category, group, condition, s + 1, next, title, desc, step.count, step.rewardType, step.rewardValue);
            const std::string roman[] = {" I", " II", " III", " IV"};
            LobbyString(out, title,
                        {c.title.kr + roman[s], c.title.en + roman[s], c.title.jp + roman[s], c.title.esp + roman[s],
                         c.title.cn1 + roman[s], c.title.cn2 + roman[s]});
            auto fill = [&](const std::string& text) {
                std::string result = text;
                const std::size_t at = result.find("{0}");
                if (at != std::string::npos) result.replace(at, 3, N(step.count));
                return result;
            };
            LobbyString(out, desc,
                        {fill(c.desc.kr), fill(c.desc.en), fill(c.desc.jp), fill(c.desc.esp), fill(c.desc.cn1), fill(c.desc.cn2)});
        }
    };
    std::uint16_t group = 1;
    for (const Chain& c : chains) add(c, group++, c.condition);
    for (const Chain& c : mains)
        add(c, static_cast<std::uint16_t>(kMainGroupBase + c.category), kClearCountBatter + c.category - kBatter);
}

void Honors(SampleTableSet& out) {
    const Texts6 titles[] = {
        {"홈런왕", "Home Run King", "本塁打王", "Rey del jonrón", "全垒打王", "全壘打王"},
        {"다승왕", "Wins Leader", "最多勝", "Líder en victorias", "最多胜", "最多勝"},
        {"최다 안타왕", "Hits Leader", "最多安打", "Líder en imparables", "最多安打", "最多安打"},
        {"탈삼진왕", "Strikeout King", "最多奪三振", "Rey del ponche", "三振王", "三振王"},
        {"도루왕", "Stolen Base King", "盗塁王", "Rey de bases robadas", "盗垒王", "盜壘王"},
        {"견제의 달인", "Pickoff Master", "牽制の達人", "Maestro del pickoff", "牵制大师", "牽制大師"},
        {"득점왕", "Runs Leader", "最多得点", "Líder en carreras", "得分王", "得分王"},
        {"철벽 마운드", "Iron Mound", "鉄壁のマウンド", "Montículo de hierro", "铁壁投手", "鐵壁投手"},
        {"철인", "Iron Man", "鉄人", "Hombre de hierro", "铁人", "鐵人"},
        {"역전의 명수", "Comeback Kid", "逆転の名手", "Rey de la remontada", "逆转高手", "逆轉高手"},
    };
    SampleTable& t = out.Table("TBL/NMHonorTBL");
    int type = 1;  // E_HONOR_TYPE 1 (home runs) to 10 (comeback wins)
    for (const Texts6& title : titles) {
        const std::uint32_t id = kHonorTitleStrings + static_cast<std::uint32_t>(type - 1);
        t.Row(type, type, id, type);
        LobbyString(out, id, title);
        ++type;
    }
}

}  // namespace

BALLPARK_SAMPLE_TABLES(LeagueTables) {
    Grades(out);
    Events(out);
    Achievements(out);
    Honors(out);
}

}  // namespace ballpark::sampledata
