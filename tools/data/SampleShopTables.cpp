// The shop, package, advert and daily shop tables of the sample data set, with the lobby texts of
// their products. Products give the items and packages of SampleLobbyIds.h; daily rows name the
// daily draw rules, package products the package contents; every daily slot's kinds and grades
// have products to offer from league level 1, so a daily draw always ends.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/data/SampleLobbyIds.h"
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

using namespace lobby;

// Catalogue kinds as the rows store them (SHOP_PRODUCT_TYPE plus one) and the currencies.
constexpr int kEventRow = 1, kLeagueUpRow = 2, kDailyRow = 3, kPackageRow = 4, kGemRow = 5, kGoldRow = 6;
constexpr int kSellGold = 1, kSellGem = 2, kSellCash = 3;
constexpr int kMarketNone = 0, kMarketGoogle = 1;
constexpr int kUnlimited = 255;  // purchase limit of the products bought again and again

// Daily offer kinds (SHOP_DAILY_PRODUCT_TYPE) and the daily draw rule rows.
constexpr int kDailyKinds = 6;
constexpr int kDailyPlayer = 0, kDailyPackage = 1, kDailyUniform = 2, kDailyBat = 3, kDailyGlove = 4, kDailyEmblem = 5;
constexpr int kDailySlots = 6;  // NMShopDailyGetTBL ids 1 to 6, one per daily catalogue row
constexpr std::uint32_t kCountRowFew = 1, kCountRowMany = 2;

const Texts6 kPackNames[kPackageGrades] = {
    {"브론즈 팩", "Bronze Pack", "ブロンズパック", "Sobre de bronce", "青铜卡包", "青銅卡包"},
    {"실버 팩", "Silver Pack", "シルバーパック", "Sobre de plata", "白银卡包", "白銀卡包"},
    {"골드 팩", "Gold Pack", "ゴールドパック", "Sobre de oro", "黄金卡包", "黃金卡包"},
};

std::string N(long long value) { return std::to_string(value); }

Texts6 Concat(const Texts6& a, const Texts6& b) {
    return {a.kr + b.kr, a.en + b.en, a.jp + b.jp, a.esp + b.esp, a.cn1 + b.cn1, a.cn2 + b.cn2};
}

// The catalogue with the texts of its rows.
class Catalogue {
public:
    explicit Catalogue(SampleTableSet& out) : m_out(out), m_table(out.Table("TBL/NMShopTBL")) {}

    struct Product {
        std::uint32_t uid;
        int type;
        std::uint32_t item;
        std::uint32_t count;
        int money;
        std::uint32_t price;  // gold or gems; won for real money
        float usd = 0;
        std::uint32_t yen = 0;
        int league = 0;
        int limit = kUnlimited;
        std::string label;    // the designers' note in the unread columns
        std::uint32_t icon = 0;
        std::string storeID;  // real money only
        int discount = 0;
        int visible = 1;
    };

    // A product's name and description as lobby strings; returns their ids.
    std::pair<std::uint32_t, std::uint32_t> Strings(const Texts6& name, const Texts6& desc) {
        const std::uint32_t nameID = kShopNameStrings + m_strings;
        const std::uint32_t descID = kShopDescStrings + m_strings;
        ++m_strings;
        LobbyString(m_out, nameID, name);
        LobbyString(m_out, descID, desc);
        return {nameID, descID};
    }

    // Adds the row with its name and description; returns the two string ids.
    std::pair<std::uint32_t, std::uint32_t> Add(const Product& p, const Texts6& name, const Texts6& desc) {
        const auto [nameID, descID] = Strings(name, desc);
        const int market = p.money == kSellCash ? kMarketGoogle : kMarketNone;
        m_table.Row(p.uid, p.type, p.item, p.count, p.money, p.price, p.usd, p.yen, p.visible, p.league, p.limit,
                    p.label, "", "", nameID, descID, p.icon, market, p.storeID, p.discount);
        return {nameID, descID};
    }

private:
    SampleTableSet& m_out;
    SampleTable& m_table;
    std::uint32_t m_strings = 0;
};

// The package grade a league level's products give: bronze for levels 1-3, silver for 4-6, gold above.
int LeaguePackageGrade(int league) { return league <= 3 ? 1 : league <= 6 ? 2 : 3; }
// The grade above, within the package grades.
int GradeAbove(int grade) { return grade < kPackageGrades ? grade + 1 : kPackageGrades; }

// The string ids of the products the second catalogue also sells.
struct SharedTexts {
    std::pair<std::uint32_t, std::uint32_t> gem60, gem330, gold10000, gold55000, bronze, silver, starter, weekend;
};

SharedTexts MainCatalogue(Catalogue& shop) {
    SharedTexts shared;

    // Gems for real money: amount, won, dollars, yen, bonus percent.
    struct Gem {
        std::uint32_t amount, won;
        float usd;
        std::uint32_t yen;
        int bonus;
    };
    const Gem gems[] = {{60, 1200, 0.99f, 120, 0},     {330, 5900, 4.99f, 610, 0},      {700, 12000, 9.99f, 1220, 5},
                        {1500, 25000, 19.99f, 2440, 10}, {4000, 59000, 49.99f, 6100, 15}, {8500, 119000, 99.99f, 12200, 20}};
    std::uint32_t uid = 1001;
    for (const Gem& g : gems) {
        const std::string n = N(g.amount);
        const auto texts = shop.Add({uid, kGemRow, kGemItem, g.amount, kSellCash, g.won, g.usd, g.yen, 0, kUnlimited, "GEM_" + n, 100 + uid % 100,
                  "ballpark_gem_" + n, g.bonus},
                 {"젬 " + n + "개", n + " Gems", "ジェム" + n + "個", n + " gemas", n + "宝石", n + "寶石"},
                 {"젬 " + n + "개를 충전합니다.", "Adds " + n + " gems.", "ジェム" + n + "個をチャージします。",
                  "Añade " + n + " gemas.", "充值" + n + "宝石。", "儲值" + n + "寶石。"});
        if (g.amount == 60) shared.gem60 = texts;
        if (g.amount == 330) shared.gem330 = texts;
        ++uid;
    }
    // A retired gem product: hidden, so neither form keeps it.
    shop.Add({1099, kGemRow, kGemItem, 100, kSellCash, 2000, 1.99f, 240, 0, kUnlimited, "GEM_100_OLD", 199,
              "ballpark_gem_100", 0, 0},
             {"젬 100개 (판매 종료)", "100 Gems (retired)", "ジェム100個(販売終了)", "100 gemas (retirado)", "100宝石(已下架)",
              "100寶石(已下架)"},
             {"더 이상 판매하지 않습니다.", "No longer on sale.", "販売を終了しました。", "Ya no está a la venta.", "已停止销售。",
              "已停止銷售。"});

    // Gold for gems: amount, gems, bonus percent.
    struct Gold {
        std::uint32_t amount, gems;
        int bonus;
    };
    const Gold golds[] = {{10000, 50, 0}, {55000, 250, 10}, {120000, 500, 20}, {300000, 1200, 25}};
    uid = 2001;
    for (const Gold& g : golds) {
        const std::string n = N(g.amount);
        const auto texts = shop.Add({uid, kGoldRow, kGoldItem, g.amount, kSellGem, g.gems, 0, 0, 0, kUnlimited, "GOLD_" + n, 200 + uid % 100, "",
                  g.bonus},
                 {"골드 " + n, n + " Gold", "ゴールド" + n, n + " de oro", n + "金币", n + "金幣"},
                 {"골드 " + n + "을 받습니다.", "Gives " + n + " gold.", "ゴールド" + n + "を獲得します。",
                  "Otorga " + n + " de oro.", "获得" + n + "金币。", "獲得" + n + "金幣。"});
        if (g.amount == 10000) shared.gold10000 = texts;
        if (g.amount == 55000) shared.gold55000 = texts;
        ++uid;
    }

    // The daily shop's slots: each row names its draw rules (NMShopDailyGetTBL id).
    for (int slot = 1; slot <= kDailySlots; ++slot) {
        const std::string n = N(slot);
        shop.Add({static_cast<std::uint32_t>(3000 + slot), kDailyRow, static_cast<std::uint32_t>(slot), 1, 0, 0, 0, 0, 0, 1,
                  "DAILY_SLOT_" + n, 300, "", 0},
                 {"오늘의 상품 " + n, "Daily Offer " + n, "本日の商品" + n, "Oferta del día " + n, "今日商品" + n,
                  "今日商品" + n},
                 {"매일 새로 바뀌는 상품입니다.", "A new offer every day.", "毎日入れ替わる商品です。", "Una oferta nueva cada día.",
                  "每天更新的商品。", "每天更新的商品。"});
    }

    // Packages of each league level: one for gems, one for real money a grade higher (five for gems
    // follow the event offers).
    const std::uint32_t packGems[kPackageGrades] = {80, 200, 450};
    const std::uint32_t packWon[kPackageGrades] = {3300, 5900, 12000};
    const float packUsd[kPackageGrades] = {2.99f, 4.99f, 9.99f};
    const std::uint32_t packYen[kPackageGrades] = {360, 610, 1220};
    for (int league = 1; league <= kLeagueLevels; ++league) {
        const int g = LeaguePackageGrade(league);
        const int premium = GradeAbove(g);
        const std::string l = N(league);
        const auto texts = shop.Add({static_cast<std::uint32_t>(4000 + 10 * league + 1), kPackageRow, PackageItem(g), 1, kSellGem,
                  packGems[g - 1], 0, 0, league, 10, "PACK_L" + l + "_GEM", 400 + static_cast<std::uint32_t>(g), "", 0},
                 kPackNames[g - 1],
                 {"선수 카드와 골드가 들어 있습니다.", "Holds player cards and gold.", "選手カードとゴールドが入っています。",
                  "Contiene cartas de jugador y oro.", "内含球员卡和金币。", "內含球員卡和金幣。"});
        if (league == 1) shared.bronze = texts;
        if (league == 3) shared.silver = texts;
        shop.Add({static_cast<std::uint32_t>(4000 + 10 * league + 2), kPackageRow, PackageItem(premium), 1, kSellCash,
                  packWon[premium - 1], packUsd[premium - 1], packYen[premium - 1], league, 3, "PACK_L" + l + "_CASH",
                  400 + static_cast<std::uint32_t>(premium), "ballpark_pack_l" + l, 0},
                 Concat({"프리미엄 ", "Premium ", "プレミアム", "Premium: ", "高级", "高級"}, kPackNames[premium - 1]),
                 {"리그 전용 프리미엄 팩입니다.", "A premium pack of your league.", "リーグ専用のプレミアムパックです。",
                  "Un sobre premium de tu liga.", "联赛专属高级卡包。", "聯賽專屬高級卡包。"});
    }

    // League-up offers: once, on reaching a league level, at half price.
    for (int league = 2; league <= kLeagueLevels; ++league) {
        const int g = GradeAbove(LeaguePackageGrade(league));
        const std::string l = N(league);
        shop.Add({static_cast<std::uint32_t>(5000 + league), kLeagueUpRow, PackageItem(g), 2, kSellCash, packWon[g - 1],
                  packUsd[g - 1], packYen[g - 1], league, 1, "LEAGUE_UP_" + l, 500 + static_cast<std::uint32_t>(g),
                  "ballpark_leagueup_" + l, 50},
                 {"승급 축하 팩", "Promotion Pack", "昇格記念パック", "Sobre de ascenso", "晋级纪念卡包", "晉級紀念卡包"},
                 {"새 리그 승급을 축하합니다! 한 번만 살 수 있습니다.", "Congratulations on your promotion! One purchase only.",
                  "昇格おめでとうございます！1回限りの購入です。", "¡Felicidades por tu ascenso! Solo una compra.",
                  "恭喜晋级！限购一次。", "恭喜晉級！限購一次。"});
    }

    // Event offers, for every league level.
    shared.starter = shop.Add({6001, kEventRow, PackageItem(3), 1, kSellCash, 3300, 2.99f, 360, 0, 1, "EVENT_STARTER", 601,
              "ballpark_event_starter", 70},
             {"스타터 팩", "Starter Pack", "スターターパック", "Sobre inicial", "新手卡包", "新手卡包"},
             {"새 감독님을 위한 특별 구성!", "A special deal for new managers!", "新監督のための特別セット！",
              "¡Una oferta especial para nuevos mánagers!", "为新教练准备的特别礼包！", "為新教練準備的特別禮包！"});
    shared.weekend = shop.Add({6002, kEventRow, PackageItem(3), 2, kSellGem, 600, 0, 0, 0, 2, "EVENT_WEEKEND", 602, "", 30},
             {"주말 특별 팩", "Weekend Special Pack", "週末スペシャルパック", "Sobre especial de fin de semana", "周末特别卡包",
              "週末特別卡包"},
             {"주말에만 판매합니다.", "On sale at weekends only.", "週末限定で販売します。", "A la venta solo los fines de semana.",
              "仅限周末销售。", "僅限週末銷售。"});

    // Five of each league's gem packs at once, a fifth off: the package section's third slot. (Added
    // last, so the texts of the rows above keep their ids.)
    for (int league = 1; league <= kLeagueLevels; ++league) {
        const int g = LeaguePackageGrade(league);
        const std::string l = N(league);
        shop.Add({static_cast<std::uint32_t>(4000 + 10 * league + 3), kPackageRow, PackageItem(g), 5, kSellGem,
                  packGems[g - 1] * 4, 0, 0, league, 10, "PACK_L" + l + "_GEM5", 400 + static_cast<std::uint32_t>(g), "", 20},
                 Concat(kPackNames[g - 1], {" 5개", " x5", " x5", " x5", " x5", " x5"}),
                 {"팩 5개를 20% 할인된 가격에 드립니다.", "Five packs for the price of four.", "パック5個を20%引きでお届けします。",
                  "Cinco sobres al precio de cuatro.", "五个卡包，八折优惠。", "五個卡包，八折優惠。"});
    }
    return shared;
}

void PackageTables(SampleTableSet& out) {
    // Contents by package item: gold, total cards, cards by grade slot (entry 0 unused, 1 to 4 shown).
    struct Content {
        std::uint32_t gold;
        std::array<int, 5> cards;
    };
    const Content contents[kPackageGrades] = {{1000, {0, 3, 0, 0, 0}}, {3000, {0, 2, 3, 0, 0}}, {8000, {0, 0, 3, 3, 1}}};
    SampleTable& info = out.Table("TBL/NMDPPackageInfoTBL");
    SampleTable& items = out.Table("TBL/SIPackageTBL");
    for (int g = 1; g <= kPackageGrades; ++g) {
        const Content& c = contents[g - 1];
        int total = 0;
        for (int n : c.cards) total += n;
        info.Row(PackageItem(g), c.gold, total, c.cards[0], c.cards[1], c.cards[2], c.cards[3], c.cards[4]);
        // The same package as item and count pairs: gold, gems from silver up, then empty entries.
        std::vector<std::string> row = {SampleTable::Field(PackageItem(g)), SampleTable::Field(kGoldItem), SampleTable::Field(c.gold)};
        if (g >= 2) {
            row.push_back(SampleTable::Field(kGemItem));
            row.push_back(SampleTable::Field(10 * (g - 1)));
        }
        while (row.size() < 21) row.push_back("0");
        items.RowOf(row);
    }
    // The lobby's fixed boxes: the free box a little gold and a card, the advert box more gold and
    // two cards, the win-ball box (five wins) gold and cards up to a rare one.
    const Content boxes[kBoxPackages] = {{300, {0, 1, 0, 0, 0}}, {500, {0, 2, 0, 0, 0}}, {2000, {0, 2, 1, 1, 0}}};
    for (std::size_t b = 0; b < kBoxPackageItems.size(); ++b) {
        const Content& c = boxes[b];
        int total = 0;
        for (int n : c.cards) total += n;
        info.Row(kBoxPackageItems[b], c.gold, total, c.cards[0], c.cards[1], c.cards[2], c.cards[3], c.cards[4]);
        std::vector<std::string> row = {SampleTable::Field(kBoxPackageItems[b]), SampleTable::Field(kGoldItem), SampleTable::Field(c.gold)};
        while (row.size() < 21) row.push_back("0");
        items.RowOf(row);
    }

    // Opening rules: reward slots by the package's grade (waiting seconds, gems to open at once),
    // the free slot, the advert slot and the win-ball slot at level 1.
    constexpr int kReward = 1, kFree = 2, kAds = 3, kWinBall = 4;
    constexpr int kNoCondition = 0, kTime = 1, kCount = 2;
    SampleTable& open = out.Table("TBL/NMPackageOpenTBL");
    const std::uint32_t waits[kPackageGrades] = {10800, 28800, 43200};
    const std::uint32_t openGems[kPackageGrades] = {12, 32, 48};
    std::uint32_t uid = 1;
    for (int g = 1; g <= kPackageGrades; ++g) open.Row(uid++, kReward, g, kTime, waits[g - 1], openGems[g - 1]);
    open.Row(uid++, kFree, 1, kTime, 14400, 10);
    open.Row(uid++, kAds, 1, kNoCondition, 0, 0);
    open.Row(uid++, kWinBall, 1, kCount, 10, 0);

    // Rewarded adverts: the rewards of views 1 to 7 of each set, then the cool-down.
    constexpr int kRewardGold = 1, kRewardGem = 2, kRewardPackage = 3;
    SampleTable& ads = out.Table("TBL/NMAdsTBL");
    ads.Row(1, "Daily adverts", kRewardGold, 300, kRewardGem, 5, kRewardGold, 500, kRewardPackage, PackageItem(1), kRewardGold,
            1000, kRewardGem, 10, kRewardPackage, PackageItem(2), 600);
    ads.Row(2, "Event adverts", kRewardGem, 10, kRewardGold, 1000, kRewardPackage, PackageItem(2), kRewardGem, 20, kRewardGold,
            2000, kRewardGem, 30, kRewardPackage, PackageItem(3), 900);
}

void SecondCatalogue(SampleTableSet& out, Catalogue& shop, const SharedTexts& shared) {
    // The category catalogue: id, category, sub-category, item, count, name and description strings,
    // buy kind, original price, price, discount kind and rate, display, icon, event kind, parts group,
    // store, store product id, buy limit.
    const auto uniform = shop.Strings({"홈 유니폼", "Home Uniform", "ホームユニフォーム", "Uniforme local", "主场球衣", "主場球衣"},
                                      {"팀 전체가 입는 유니폼입니다.", "A uniform for the whole team.", "チーム全員が着るユニフォームです。",
                                       "Un uniforme para todo el equipo.", "全队穿着的球衣。", "全隊穿著的球衣。"});
    const auto bat = shop.Strings({"단풍나무 배트", "Maple Bat", "メイプルバット", "Bate de arce", "枫木球棒", "楓木球棒"},
                                  {"타격에 힘을 더합니다.", "Adds power to your swing.", "打撃に力を与えます。",
                                   "Da más potencia a tu swing.", "为挥棒增添力量。", "為揮棒增添力量。"});
    const auto emblem = shop.Strings({"팀 엠블럼", "Team Emblem", "チームエンブレム", "Emblema del equipo", "球队队徽", "球隊隊徽"},
                                     {"팀을 상징하는 엠블럼입니다.", "The badge of your team.", "チームを象徴するエンブレムです。",
                                      "El escudo de tu equipo.", "代表球队的队徽。", "代表球隊的隊徽。"});
    SampleTable& t = out.Table("TBL/SIShopTBL");
    auto row = [&](std::uint32_t uid, int category, int sub, std::uint32_t item, std::uint32_t count,
                   std::pair<std::uint32_t, std::uint32_t> texts, int buy, std::uint32_t original, std::uint32_t price,
                   int dcType, int dcRate, int display, std::uint32_t icon, int event, int market, const std::string& store,
                   int limit) {
        t.Row(uid, category, sub, item, count, texts.first, texts.second, buy, original, price, dcType, dcRate, display, icon,
              event, 0, market, store, limit);
    };
    row(1, 11, 1, PackageItem(3), 1, shared.starter, 3, 3300, 3300, 0, 0, 1, 601, 1, kMarketGoogle, "ballpark_event_starter", 1);
    row(2, 12, 1, PackageItem(3), 2, shared.weekend, 2, 860, 600, 1, 30, 1, 602, 2, kMarketNone, "", 2);
    row(3, 52, 1, kGoldItem, 10000, shared.gold10000, 2, 50, 50, 0, 0, 1, 201, 0, kMarketNone, "", 0);
    row(4, 52, 2, kGoldItem, 55000, shared.gold55000, 2, 250, 250, 0, 0, 1, 202, 0, kMarketNone, "", 0);
    row(5, 53, 1, kGemItem, 60, shared.gem60, 3, 1200, 1200, 0, 0, 1, 101, 0, kMarketGoogle, "ballpark_gem_60", 0);
    row(6, 53, 2, kGemItem, 330, shared.gem330, 3, 5900, 5900, 0, 0, 1, 102, 0, kMarketGoogle, "ballpark_gem_330", 0);
    row(7, 61, 1, PackageItem(1), 1, shared.bronze, 2, 80, 80, 0, 0, 1, 401, 0, kMarketNone, "", 10);
    row(8, 61, 2, PackageItem(2), 1, shared.silver, 2, 150, 150, 0, 0, 1, 402, 0, kMarketNone, "", 10);
    row(9, 32, 1, UniformItem(1), 1, uniform, 1, 20000, 18000, 1, 10, 1, 701, 0, kMarketNone, "", 1);
    row(10, 31, 1, BatItem(1), 1, bat, 1, 15000, 15000, 0, 0, 1, 702, 0, kMarketNone, "", 1);
    row(11, 42, 1, EmblemItem(1), 1, emblem, 1, 30000, 30000, 0, 0, 1, 703, 0, kMarketNone, "", 1);
    row(12, 61, 3, PackageItem(1), 1, shared.bronze, 2, 5000, 5000, 0, 0, 0, 405, 0, kMarketNone, "", 0);  // hidden
}

void DailyShopTables(SampleTableSet& out) {
    // Draw rules of the daily slots: per kind (type byte, weight, random grade row), the card count
    // row and the currency (1 gold, 2 gems, 3 either at random).
    struct Slot {
        std::array<int, kDailyKinds> rates;
        std::uint32_t countRow;
        int money;
    };
    const Slot slots[kDailySlots] = {
        {{70, 10, 5, 5, 5, 5}, kCountRowFew, 1},    {{50, 20, 10, 10, 5, 5}, kCountRowFew, 3},
        {{30, 30, 10, 10, 10, 10}, kCountRowFew, 2}, {{0, 20, 20, 20, 20, 20}, kCountRowMany, 1},
        {{0, 40, 15, 15, 15, 15}, kCountRowMany, 3}, {{0, 100, 0, 0, 0, 0}, kCountRowMany, 2},
    };
    SampleTable& get = out.Table("TBL/NMShopDailyGetTBL");
    for (int s = 0; s < kDailySlots; ++s) {
        std::vector<std::string> row = {N(s + 1)};
        for (int k = 0; k < kDailyKinds; ++k) {
            const std::uint32_t gradeRow = k == kDailyPlayer    ? kRandomGradeDailyPlayer
                                           : k == kDailyPackage ? kRandomGradeDailyPackage
                                                                : kRandomGradeDailyEquip;
            row.push_back(N(k + 1));
            row.push_back(N(slots[s].rates[static_cast<std::size_t>(k)]));
            row.push_back(N(gradeRow));
        }
        row.push_back(N(slots[s].countRow));
        row.push_back(N(slots[s].money));
        get.RowOf(row);
    }

    // Player card counts by grade 1 to 5: [min, max), the max never drawn.
    SampleTable& count = out.Table("TBL/NMShopCountGetTBL");
    count.Row(kCountRowFew, 3, 6, 2, 5, 1, 4, 1, 3, 1, 2);
    count.Row(kCountRowMany, 5, 11, 3, 7, 2, 5, 1, 3, 1, 2);

    // Products of the other kinds at the grades the slots draw (the grade of the product's item):
    // the three packages, gloves and bats of grades 1 to 3, and the uniforms and emblems (grade 1) of
    // six world teams; half of the equipment only from higher league levels.
    SampleTable& products = out.Table("TBL/NMDailyProductTBL");
    std::uint32_t uid = 1;
    for (int g = 1; g <= kDailyProductMaxGrade; ++g) products.Row(uid++, kDailyPackage + 1, PackageItem(g), g, 100, 1);
    for (int g = 1; g <= kDailyProductMaxGrade; ++g) {
        products.Row(uid++, kDailyGlove + 1, GloveItem(g), g, 100, 1);
        products.Row(uid++, kDailyBat + 1, BatItem(g), g, 100, 1);
    }
    for (int team = 1; team <= 6; ++team) {
        const int league = team % 2 ? 1 : team;
        products.Row(uid++, kDailyUniform + 1, UniformItem(team), 1, team % 2 ? 100 : 50, league);
        products.Row(uid++, kDailyEmblem + 1, EmblemItem(team), 1, team % 2 ? 100 : 50, league);
    }

    // Prices per kind and currency at grades 1 to 10 (field 0 is the designers' label).
    SampleTable& price = out.Table("TBL/NMShopDailyPriceTBL");
    const char* labels[kDailyKinds] = {"PLAYER", "PACKAGE", "UNIFORM", "BAT", "GLOVE", "EMBLEM"};
    const std::uint32_t goldBase[kDailyKinds] = {2000, 3000, 5000, 4000, 4000, 6000};
    const std::uint32_t gemBase[kDailyKinds] = {10, 15, 25, 20, 20, 30};
    for (int k = 0; k < kDailyKinds; ++k) {
        for (int money : {kSellGold, kSellGem}) {
            std::vector<std::string> row = {std::string(labels[k]) + (money == kSellGold ? "_GOLD" : "_GEM"), N(k + 1), N(money)};
            const std::uint32_t base = money == kSellGold ? goldBase[k] : gemBase[k];
            std::uint32_t value = base;
            for (int g = 1; g <= 10; ++g) {
                row.push_back(N(value));
                value = value * 5 / 2;  // each grade two and a half times the one below
            }
            price.RowOf(row);
        }
    }
}

}  // namespace

BALLPARK_SAMPLE_TABLES(ShopTables) {
    Catalogue shop(out);
    const SharedTexts shared = MainCatalogue(shop);
    PackageTables(out);
    SecondCatalogue(out, shop, shared);
    DailyShopTables(out);
}

}  // namespace ballpark::sampledata
