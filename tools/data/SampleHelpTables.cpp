// The help, tip, tutorial placement, in-game aid and customisation font tables of the sample data
// set, with the lobby texts of the tips and help pages.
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

void Tips(SampleTableSet& out) {
    struct Tip {
        int league;
        Texts6 title;
        std::vector<Texts6> lines;
    };
    const Tip tips[] = {
        {1, {"타격의 기본", "Batting Basics", "打撃の基本", "Bateo básico", "击球基础", "擊球基礎"},
         {{"공을 끝까지 보고 스윙하세요.", "Watch the ball all the way and swing.", "ボールを最後まで見てスイングしましょう。",
           "Mira la bola hasta el final y batea.", "看准球再挥棒。", "看準球再揮棒。"},
          {"스트라이크 존 밖의 공은 참으세요.", "Lay off pitches outside the zone.", "ゾーンの外の球は見送りましょう。",
           "No persigas lanzamientos fuera de la zona.", "不要追打好球带外的球。", "不要追打好球帶外的球。"}}},
        {1, {"투구의 기본", "Pitching Basics", "投球の基本", "Pitcheo básico", "投球基础", "投球基礎"},
         {{"구종을 섞어 타자의 타이밍을 빼앗으세요.", "Mix your pitches to upset the batter's timing.",
           "球種を混ぜて打者のタイミングを外しましょう。", "Combina lanzamientos para romper el ritmo del bateador.",
           "混合球种打乱打者节奏。", "混合球種打亂打者節奏。"},
          {"투수의 체력이 떨어지면 교체하세요.", "Change your pitcher when his stamina runs low.",
           "スタミナが減ったら投手を交代しましょう。", "Cambia al lanzador cuando se canse.", "投手体力下降时及时换人。",
           "投手體力下降時及時換人。"}}},
        {2, {"번트", "Bunting", "バント", "Toque de bola", "触击", "觸擊"},
         {{"주자가 있을 때 번트로 진루시키세요.", "With runners on, bunt to move them up.", "走者がいるときはバントで進塁させましょう。",
           "Con corredores en base, toca para adelantarlos.", "有跑者时用触击推进。", "有跑者時用觸擊推進。"}}},
        {3, {"도루", "Stealing Bases", "盗塁", "Robo de bases", "盗垒", "盜壘"},
         {{"발 빠른 주자는 변화구 타이밍에 뛰세요.", "Send fast runners on breaking balls.", "足の速い走者は変化球のときに走らせましょう。",
           "Manda a los corredores rápidos en lanzamientos rompientes.", "快腿跑者趁变化球起跑。", "快腿跑者趁變化球起跑。"}}},
        {4, {"수비 시프트", "Defensive Shifts", "守備シフト", "Cambios defensivos", "防守布阵", "防守佈陣"},
         {{"당겨치는 타자에게는 시프트를 거세요.", "Shift against pull hitters.", "引っ張る打者にはシフトを敷きましょう。",
           "Usa el cambio contra bateadores de tirón.", "对拉打型打者使用布阵。", "對拉打型打者使用佈陣。"}}},
        {5, {"리드", "Leading Off", "リード", "Despegue", "离垒", "離壘"},
         {{"리드를 크게 하면 도루가 쉬워지지만 견제에 주의하세요.", "A big lead helps a steal, but watch for pickoffs.",
           "大きくリードすると盗塁しやすいですが、牽制に注意しましょう。",
           "Un despegue largo ayuda a robar, pero cuidado con el pickoff.", "离垒大有利于盗垒，但要小心牵制。",
           "離壘大有利於盜壘，但要小心牽制。"}}},
        {5, {"견제", "Pickoffs", "牽制", "Pickoff", "牵制", "牽制"},
         {{"리드가 큰 주자에게 견제구를 던지세요.", "Throw over to runners with big leads.", "リードの大きい走者に牽制球を投げましょう。",
           "Lanza a la base cuando el corredor se despegue mucho.", "对离垒过大的跑者投牵制球。", "對離壘過大的跑者投牽制球。"}}},
        {6, {"선수 성장", "Growing Players", "選手の育成", "Mejorar jugadores", "球员培养", "球員培養"},
         {{"같은 선수 카드로 등급을 올리세요.", "Use duplicate cards to raise a player's grade.", "同じ選手カードでグレードを上げましょう。",
           "Usa cartas repetidas para subir el grado.", "用相同球员卡提升品级。", "用相同球員卡提升品級。"},
          {"장비를 강화하면 능력치가 오릅니다.", "Enhanced equipment raises stats.", "装備を強化すると能力が上がります。",
           "El equipo mejorado sube las estadísticas.", "强化装备可提升能力值。", "強化裝備可提升能力值。"}}},
        {7, {"라인업", "Line-ups", "打順", "Alineaciones", "打线", "打線"},
         {{"출루율이 높은 타자를 1번에 두세요.", "Put a high on-base hitter at the top of the order.",
           "出塁率の高い打者を1番に置きましょう。", "Pon a un bateador con buen porcentaje de embasado de primero.",
           "将上垒率高的打者排在第一棒。", "將上壘率高的打者排在第一棒。"}}},
        {8, {"리그 승급", "Promotion", "リーグ昇格", "Ascenso", "联赛晋级", "聯賽晉級"},
         {{"이기면 공을 얻고 지면 잃습니다.", "Wins earn balls; defeats cost them.", "勝てばボールを獲得し、負ければ失います。",
           "Las victorias dan bolas; las derrotas las quitan.", "胜利获得球数，失败则会扣除。", "勝利獲得球數，失敗則會扣除。"}}},
        {9, {"이벤트 리그", "Event Leagues", "イベントリーグ", "Ligas de eventos", "活动联赛", "活動聯賽"},
         {{"이벤트 리그를 클리어하면 특별한 보상을 받습니다.", "Clear an event league for special rewards.",
           "イベントリーグをクリアすると特別な報酬がもらえます。",
           "Supera una liga de evento para obtener premios especiales.", "通关活动联赛可获得特别奖励。",
           "通關活動聯賽可獲得特別獎勵。"}}},
        {10, {"레전드의 길", "Road to Legend", "レジェンドへの道", "Camino a leyenda", "传奇之路", "傳奇之路"},
         {{"최고 리그에서는 작은 실수도 승패를 가릅니다.", "In the top league, small mistakes decide games.",
           "トップリーグでは小さなミスが勝敗を分けます。", "En la liga superior, los pequeños errores deciden partidos.",
           "在顶级联赛中，小失误也会决定胜负。", "在頂級聯賽中，小失誤也會決定勝負。"}}},
    };
    SampleTable& t = out.Table("TBL/SITipTBL");
    std::uint32_t uid = 1, lineID = kTipLineStrings;
    for (const Tip& tip : tips) {
        const std::uint32_t title = kTipTitleStrings + uid - 1;
        LobbyString(out, title, tip.title);
        std::array<std::uint32_t, 6> lines{};  // 0: no line
        for (std::size_t i = 0; i < tip.lines.size(); ++i) {
            lines[i] = lineID;
            LobbyString(out, lineID++, tip.lines[i]);
        }
        t.Row(uid++, tip.league, title, lines[0], lines[1], lines[2], lines[3], lines[4], lines[5]);
    }
}

void Help(SampleTableSet& out) {
    struct Page {
        std::uint32_t uid;  // the screen whose help button shows it
        Texts6 title;
        Texts6 desc;
    };
    const Page pages[] = {
        {1, {"상점", "Shop", "ショップ", "Tienda", "商店", "商店"},
         {"젬과 골드로 팩과 아이템을 살 수 있습니다.", "Buy packs and items with gems and gold.",
          "ジェムとゴールドでパックやアイテムを購入できます。", "Compra sobres y objetos con gemas y oro.",
          "可用宝石和金币购买卡包和道具。", "可用寶石和金幣購買卡包和道具。"}},
        {2, {"오늘의 상품", "Daily Offers", "本日の商品", "Ofertas del día", "今日商品", "今日商品"},
         {"매일 새로운 상품이 준비됩니다. 한 번씩만 살 수 있습니다.", "New offers every day; each can be bought once.",
          "毎日新しい商品が用意されます。各商品は1回だけ購入できます。", "Nuevas ofertas cada día; cada una se compra una vez.",
          "每天都有新商品，每件限购一次。", "每天都有新商品，每件限購一次。"}},
        {3, {"보상 팩", "Reward Packs", "報酬パック", "Sobres de premio", "奖励卡包", "獎勵卡包"},
         {"승리하면 팩을 얻습니다. 시간이 지나면 열 수 있고, 젬으로 바로 열 수도 있습니다.",
          "Wins earn packs. They open after a while, or at once for gems.",
          "勝利するとパックを獲得します。時間が経つと開けられ、ジェムですぐに開けることもできます。",
          "Las victorias dan sobres. Se abren con el tiempo o al instante con gemas.",
          "胜利可获得卡包，等待后即可打开，也可用宝石立即打开。", "勝利可獲得卡包，等待後即可打開，也可用寶石立即打開。"}},
        {4, {"리그", "Leagues", "リーグ", "Ligas", "联赛", "聯賽"},
         {"경기에서 이겨 공을 모으면 상위 리그로 올라갑니다.", "Collect balls by winning to move up the leagues.",
          "試合に勝ってボールを集めると上位リーグに昇格します。", "Gana bolas con victorias para subir de liga.",
          "赢得比赛收集球数即可晋级。", "贏得比賽收集球數即可晉級。"}},
        {5, {"이벤트 리그", "Event Leagues", "イベントリーグ", "Ligas de eventos", "活动联赛", "活動聯賽"},
         {"참가비를 내고 도전하세요. 목표 승수를 달성하면 보상을 받습니다.",
          "Pay the entry fee and take the challenge: reach the target wins for rewards.",
          "参加費を払って挑戦しましょう。目標勝利数を達成すると報酬がもらえます。",
          "Paga la inscripción y acepta el reto: alcanza las victorias objetivo.", "支付报名费参加挑战，达成目标胜场即可获得奖励。",
          "支付報名費參加挑戰，達成目標勝場即可獲得獎勵。"}},
        {6, {"미션", "Missions", "ミッション", "Misiones", "任务", "任務"},
         {"매일 주어지는 미션을 완료하고 보상을 받으세요.", "Complete the daily missions for rewards.",
          "毎日のミッションを達成して報酬を受け取りましょう。", "Completa las misiones diarias para obtener premios.",
          "完成每日任务领取奖励。", "完成每日任務領取獎勵。"}},
        {7, {"업적", "Achievements", "実績", "Logros", "成就", "成就"},
         {"기록을 달성할 때마다 보상과 칭호를 얻습니다.", "Reach milestones to earn rewards and titles.",
          "記録を達成するたびに報酬と称号を獲得します。", "Alcanza hitos para ganar premios y títulos.",
          "达成纪录即可获得奖励和称号。", "達成紀錄即可獲得獎勵和稱號。"}},
        {8, {"출석 체크", "Attendance", "出席チェック", "Asistencia", "签到", "簽到"},
         {"매일 접속하면 출석 보상을 받습니다.", "Log in every day for attendance rewards.",
          "毎日ログインすると出席報酬がもらえます。", "Conéctate cada día para recibir premios de asistencia.",
          "每天登录即可领取签到奖励。", "每天登入即可領取簽到獎勵。"}},
    };
    SampleTable& t = out.Table("TBL/SIHelpTBL");
    for (const Page& p : pages) {
        const std::uint32_t title = kHelpTitleStrings + p.uid - 1, desc = kHelpDescStrings + p.uid - 1;
        t.Row(p.uid, title, desc);
        LobbyString(out, title, p.title);
        LobbyString(out, desc, p.desc);
    }
}

void Tutorial(SampleTableSet& out) {
    // The widget's frames for each tutorial step, on the 1280 x 720 reference canvas (anchored
    // positions from its centre): four dimming frames around the highlighted hole, the hole itself,
    // the message box and the arrow pointing at the hole.
    struct Step {
        std::uint32_t uid;
        float x, y, w, h;     // the hole
        float msgX, msgY;     // the message box
        float arrowRotation;  // 0 points down onto the hole from above, 180 up from below
    };
    const Step steps[] = {
        {101, 0, -120, 300, 300, 0, 200, 0},       // the strike zone
        {102, -470, -230, 260, 200, 120, 100, 0},  // the batting stick
        {103, 480, -250, 200, 160, -150, 100, 0},  // the swing button
        {104, 0, -120, 300, 300, 0, 200, 0},       // aim the pitch
        {105, 480, -100, 220, 380, -200, 150, 0},  // the pitch choice
        {106, -500, 250, 220, 120, 0, 0, 180},     // the score board
        {107, 520, 260, 180, 100, 0, 0, 180},      // the pause button
        {108, 0, 0, 1280, 720, 0, -250, 0},        // the whole field
        // The in-game spotlights of the AI and practice screens (E_TUT_UI_DATA).
        {1000, 480, -100, 220, 380, -200, 150, 0},   // the pitch choice
        {1001, 0, -120, 300, 300, 0, 200, 0},        // the pitch position
        {1002, -540, -250, 160, 100, 0, 0, 0},       // the switch to the fielding controls
        {1003, -540, -120, 160, 100, 0, 100, 0},     // the forward formation
        {1004, -380, -250, 160, 100, 0, 0, 0},       // the switch to the pick-offs
        {1005, 300, -60, 140, 100, 0, 100, 0},       // the pick-off to first
        {1006, 0, -120, 300, 300, 0, 200, 0},        // the pitch position button
        {1007, -400, -200, 300, 300, 200, 150, 0},   // the pitch button
        {1008, 500, -250, 140, 140, -100, 100, 0},   // the batting ready button
        {1009, 400, -200, 400, 400, -200, 200, 0},   // the swing stick
        {1010, -500, -250, 120, 80, 0, 0, 0},        // the bunt ready button
        {1011, 400, -200, 300, 300, -200, 150, 0},   // the bunt stick
        {1012, 380, 40, 140, 100, 0, 200, 0},        // the steal from first
        {1013, 240, 40, 140, 100, 0, 200, 0},        // the runner's lead
    };
    SampleTable& t = out.Table("TBL/SITutorialUITBL");
    const float halfW = 640, halfH = 360;
    for (const Step& s : steps) {
        const float top = s.y + s.h / 2, bottom = s.y - s.h / 2, left = s.x - s.w / 2, right = s.x + s.w / 2;
        const float arrowY = s.arrowRotation == 0 ? top + 60 : bottom - 60;
        const std::array<float, 29> v = {
            0, (top + halfH) / 2, 2 * halfW, halfH - top,                      // top frame
            (left - halfW) / 2, s.y, left + halfW, s.h,                        // left frame
            (right + halfW) / 2, s.y, halfW - right, s.h,                      // right frame
            0, (bottom - halfH) / 2, 2 * halfW, bottom + halfH,                // bottom frame
            s.x, s.y, s.w, s.h,                                                // the hole
            s.msgX, s.msgY, 520, 140,                                          // message box
            s.x, arrowY, 64, 64,                                               // arrow
            s.arrowRotation,
        };
        std::vector<std::string> row = {N(s.uid)};
        for (float value : v) row.push_back(SampleTable::Field(value));
        t.RowOf(row);
    }
}

void InGameAids(SampleTableSet& out) {
    // Line per aid (aim guard, strike zone, pitch track, bunt, defence shift, steal, lead, pickoff),
    // flag per league grade 0 to 10: the display aids are there from the start, the plays open as
    // the user climbs the leagues.
    const int opensAt[8] = {0, 0, 0, 1, 3, 2, 4, 5};
    SampleTable& t = out.Table("TBL/SIInGameUITBL");
    for (int aid = 0; aid < 8; ++aid) {
        std::vector<std::string> row;
        for (int grade = 0; grade <= 10; ++grade) row.push_back(grade >= opensAt[aid] ? "1" : "0");
        t.RowOf(row);
    }
}

void Fonts(SampleTableSet& out) {
    // Fonts by print target: label, font, target, size range, letter spacing, vertical offset.
    struct Target {
        int target;
        const char* name;
        int sizeMin, sizeMax;
        std::vector<int> fonts;
    };
    const Target targets[] = {
        {1, "BODY", 48, 96, {0, 1, 2, 3, 4, 5}},     {2, "CAP", 24, 48, {0, 2, 4, 6}},
        {3, "BIG_LOGO", 64, 128, {0, 1, 2, 3, 4, 5, 6, 7}}, {4, "SMALL_LOGO", 20, 40, {0, 1, 2, 3}},
        {5, "BACKNAME", 28, 56, {0, 1, 3, 5, 7}},
    };
    SampleTable& t = out.Table("TBL/SICustomizingFontTBL");
    for (const Target& target : targets) {
        for (int font : target.fonts) {
            const int space = font % 3;          // condensed faces print tighter
            const int yPos = font % 2 ? -2 : 2;  // and sit lower on the line
            t.Row(std::string(target.name) + "_FONT" + N(font + 1), font, target.target, target.sizeMin, target.sizeMax, space,
                  yPos);
        }
    }
}

}  // namespace

BALLPARK_SAMPLE_TABLES(HelpTables) {
    Tips(out);
    Help(out);
    Tutorial(out);
    InGameAids(out);
    Fonts(out);
}

}  // namespace ballpark::sampledata
