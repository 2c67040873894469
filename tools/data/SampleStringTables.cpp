// The string tables' own rows: the system strings of the title screen and the patch download (the
// built-in "SISystemStringTBL"), the lobby strings that the shared code names by id (the quit popup
// of the exception watcher, the version answer, league, stat, grade, pitch and hand names, time
// formats, inventory sorts), the texts the UI manager, the title, the lobby, the options and the
// profile screens look up, and the pack-opening texts of SIStringTBL. Lobby strings that a table
// family's rows name are added by that family's generator.
#include <cstdint>

#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

// ---- system strings ----
constexpr std::uint32_t kVersionCheckFailed = 1101351;  // title: the connection information could not be read
// The text stored under this id has no placeholder of its own. With the format named here the text
// fills {0} and a number fills {1}, so the number 7 would show in English as "You are not
// connected to the network. No.7". A placeholder added to the text itself would sit inside a value
// that is being inserted, not inside the format.
constexpr std::uint32_t kNotConnected = 1101408;        // formatted "{0} No.{1}" by the network client
// The unit is part of the text, so the value must already be in megabytes: 35 reads "35 MB of
// additional data will be downloaded". A byte count passed in by mistake would be shown as
// megabytes.
constexpr std::uint32_t kPatchQuestion = 100000;        // {0}: megabytes to download
// The idle prompt of the title. It gives way to kConnecting (100014) once start is pressed, so the
// two texts should be kept as a pair when either is reworded.
constexpr std::uint32_t kTouchToStart = 100015;
// A small number in the system table. Lobby strings use small numbers too (1 to 11 are league
// names in SharedLobbyStrings), but they go in through LobbyString, so a free number must be
// looked for within one kind of string and not across both.
constexpr std::uint32_t kTitleCaption = 16;        // title: the caption over the title art
// Covers a different failure from kVersionCheckFailed: there the connection information could not
// be read, here the connect call itself was turned down. The text takes no value, so no error code
// can be shown through it.
constexpr std::uint32_t kNoServer = 100012;        // title: the connect call was refused
// Shown in place of the touch prompt while the connection is being made, which is why its text
// describes something going on and does not ask the player to do anything.
constexpr std::uint32_t kConnecting = 100014;      // title: the prompt once start is pressed
// Comes straight after the last patch progress text, 20015. The progress run therefore cannot grow
// by a fifteenth row, which would be given this id as well.
constexpr std::uint32_t kPatchFailed = 20016;
// The value lands in brackets at the end of the sentence in all six languages. An answer byte of 3
// reads "A network error occurred. (3)".
constexpr std::uint32_t kNetworkError = 20022;          // {0}: the server's answer byte
// The value stands inside the sentence as a name ("The {0} sign-in failed."), not in brackets like
// an error code. A bare number would still be inserted but would read oddly, so pass a word that
// can be shown to the player.
constexpr std::uint32_t kPublisherLoginFailed = 1101357;  // {0}: the login type the publisher refused
// Patch progress texts, by the kind of file being downloaded (20002 to 20015).
constexpr std::uint32_t kPatchInfoFirst = 20002;

// ---- lobby strings named by the shared code ----
constexpr std::uint32_t kQuitMessage = 1101379;      // the exception watcher's quit popup
// The 1 is the value of the server's answer and not an offset to add to the id. The next number,
// 1100129, already belongs to the first inventory sort name.
constexpr std::uint32_t kVersionMismatch = 1100128;  // the main server's version answer 1

// Adds the title's and the patch download's texts through SystemString. Each call passes an id and
// six texts, in the order Korean, English, Japanese, Spanish, Simplified Chinese, Traditional
// Chinese. Only the position ties a text to its language, so swapping two texts compiles and shows
// the wrong language. ScreenStrings adds further system strings, so check there too before taking
// a new id.
void SystemStrings(SampleTableSet& out) {
    // The doubled backslash puts two characters in the text, a backslash and the letter n, and not
    // a line-break character. The other two-line texts here are written the same way. A single
    // backslash would store a real line break and make this row differ from the rest.
    SystemString(out, kVersionCheckFailed,
                 {"서버 정보를 확인할 수 없습니다.\\n잠시 후 다시 시도해 주세요.",
                  "Could not check the server information.\\nPlease try again later.",
                  "サーバー情報を確認できません。\\nしばらくしてから再度お試しください。",
                  "No se pudo comprobar la información del servidor.\\nInténtalo de nuevo más tarde.",
                  "无法确认服务器信息。\\n请稍后再试。", "無法確認伺服器資訊。\\n請稍後再試。"});
    // These are complete sentences because the number is added around them by the format noted at
    // kNotConnected. Keep all six free of braces.
    SystemString(out, kNotConnected,
                 {"네트워크에 연결되어 있지 않습니다.", "You are not connected to the network.",
                  "ネットワークに接続されていません。", "No hay conexión de red.", "网络未连接。", "網路未連線。"});
    // The text ends in a question, so it needs a popup that lets the player accept or decline. {0}
    // sits at a different place in each language's sentence. A translation that drops it still
    // compiles, but the player would no longer see the download size.
    SystemString(out, kPatchQuestion,
                 {"추가 데이터 {0}MB를 내려받습니다.\\nWi-Fi 연결을 권장합니다. 계속할까요?",
                  "{0} MB of additional data will be downloaded.\\nA Wi-Fi connection is recommended. Continue?",
                  "追加データ{0}MBをダウンロードします。\\nWi-Fi接続を推奨します。続けますか？",
                  "Se descargarán {0} MB de datos adicionales.\\nSe recomienda una conexión Wi-Fi. ¿Continuar?",
                  "将下载{0}MB的追加数据。\\n建议使用Wi-Fi连接。是否继续？",
                  "將下載{0}MB的追加資料。\\n建議使用Wi-Fi連線。是否繼續？"});
    // The game's name is written out here and again in the friend invitation, lobby string 9000001
    // in ScreenStrings. A change of name in any language has to be made in both places, since
    // neither row refers to the other.
    SystemString(out, kTitleCaption, {"볼파크 나인", "Ballpark Nine", "ボールパーク・ナイン", "Ballpark Nine", "球场九人", "球場九人"});
    // Unlike the network error text this one has no {0}. A value passed along with it would have
    // nowhere to appear.
    SystemString(out, kNoServer,
                 {"서버에 연결할 수 없습니다.", "Could not connect to the server.", "サーバーに接続できません。",
                  "No se pudo conectar con el servidor.", "无法连接服务器。", "無法連線伺服器。"});
    // The three dots are plain full stops in all six languages, part of the text and not an
    // animation. Code that adds moving dots of its own would double them.
    SystemString(out, kConnecting,
                 {"서버에 연결하는 중...", "Connecting to the server...", "サーバーに接続中...", "Conectando con el servidor...",
                  "正在连接服务器...", "正在連線伺服器..."});
    // The Korean, Japanese and two Chinese texts open with {0}, the English one has it after "The"
    // and the Spanish one has it at the end. The sentence must therefore be formatted as a whole,
    // not built by joining a name to a fixed ending.
    SystemString(out, kPublisherLoginFailed,
                 {"{0} 로그인에 실패했습니다.", "The {0} sign-in failed.", "{0}のログインに失敗しました。",
                  "No se pudo iniciar sesión con {0}.", "{0} 登录失败。", "{0} 登入失敗。"});
    // The calls in this function are grouped by use and not by id, so 100015 comes after 1101357.
    // Each call names its own id, and moving one does not renumber another. The patch progress
    // rows below are the exception.
    SystemString(out, kTouchToStart,
                 {"화면을 터치하세요", "Touch the screen to start", "画面をタッチしてください", "Toca la pantalla para empezar",
                  "请触摸屏幕", "請觸碰螢幕"});
    // One row of patch progress text, as pointers to string literals, which live for the whole run
    // of the program. A row with fewer than six literals still compiles: the members left over
    // become null pointers and not empty texts. Check that all six are there when adding or
    // editing a row.
    struct Info {
        const char* kr;
        const char* en;
        const char* jp;
        const char* esp;
        // Simplified characters, as in 正在下载球场数据. It must stay ahead of cn2, because the rows fill
        // the members by position.
        const char* cn1;
        // Traditional characters, as in 正在下載球場資料. The wording can differ from cn1 as well as the
        // script, 資料 against 数据 for example, so this text cannot be made by converting characters
        // one by one.
        const char* cn2;
    };
    // In id order from 20002: the file kinds of the patch list.
    const Info infos[] = {
        {"경기장 데이터를 받는 중", "Downloading stadium data", "スタジアムデータを受信中", "Descargando datos del estadio",
         "正在下载球场数据", "正在下載球場資料"},
        {"기타 3D 데이터를 받는 중", "Downloading other 3D data", "その他の3Dデータを受信中", "Descargando otros datos 3D",
         "正在下载其他3D数据", "正在下載其他3D資料"},
        {"프리팹을 받는 중", "Downloading prefabs", "プレハブを受信中", "Descargando prefabricados", "正在下载预制体",
         "正在下載預製物件"},
        {"선수 데이터를 받는 중", "Downloading player data", "選手データを受信中", "Descargando datos de jugadores",
         "正在下载球员数据", "正在下載球員資料"},
        {"경기장 데이터를 받는 중", "Downloading stadium data", "スタジアムデータを受信中", "Descargando datos del estadio",
         "正在下载球场数据", "正在下載球場資料"},
        {"경기장 데이터를 받는 중", "Downloading stadium data", "スタジアムデータを受信中", "Descargando datos del estadio",
         "正在下载球场数据", "正在下載球場資料"},
        {"사운드를 받는 중", "Downloading sounds", "サウンドを受信中", "Descargando sonidos", "正在下载音效", "正在下載音效"},
        {"선수 3D 데이터를 받는 중", "Downloading player 3D data", "選手3Dデータを受信中", "Descargando datos 3D de jugadores",
         "正在下载球员3D数据", "正在下載球員3D資料"},
        {"뽑기 데이터를 받는 중", "Downloading pack data", "ガチャデータを受信中", "Descargando datos de sobres",
         "正在下载卡包数据", "正在下載卡包資料"},
        {"테이블을 받는 중", "Downloading tables", "テーブルを受信中", "Descargando tablas", "正在下载数据表", "正在下載資料表"},
        {"아이템 데이터를 받는 중", "Downloading item data", "アイテムデータを受信中", "Descargando datos de objetos",
         "正在下载道具数据", "正在下載道具資料"},
        {"필드 공용 데이터를 받는 중", "Downloading common field data", "フィールド共通データを受信中",
         "Descargando datos comunes del campo", "正在下载场地通用数据", "正在下載場地通用資料"},
        {"텍스처를 받는 중", "Downloading textures", "テクスチャを受信中", "Descargando texturas", "正在下载贴图", "正在下載貼圖"},
        {"화면 데이터를 받는 중", "Downloading screen data", "画面データを受信中", "Descargando datos de pantalla",
         "正在下载界面数据", "正在下載介面資料"},
    };
    // The progress rows carry no id of their own. This counter supplies it, so a row's place in
    // the array is its id.
    std::uint32_t id = kPatchInfoFirst;
    // The first row takes 20002 and each later row the next number, so the seventh (sounds) gets
    // 20008 and the fourteenth (screen data) 20015. The stadium text stands at 20002, 20006 and
    // 20007 because three file kinds share the wording. Removing a repeat as a duplicate would
    // shift all the rows after it to the wrong file kind.
    for (const Info& i : infos) SystemString(out, id++, {i.kr, i.en, i.jp, i.esp, i.cn1, i.cn2});
    // The second sentence tells the player that the game will close. The code that shows it has to
    // do that once the popup is confirmed, or the text is untrue.
    SystemString(out, kPatchFailed,
                 {"데이터를 받지 못했습니다.\\n게임을 종료합니다.", "The data could not be downloaded.\\nThe game will close.",
                  "データを受信できませんでした。\\nゲームを終了します。",
                  "No se pudieron descargar los datos.\\nEl juego se cerrará.", "数据下载失败。\\n游戏将关闭。",
                  "資料下載失敗。\\n遊戲將關閉。"});
    // Here {0} comes last and in brackets, so a bare number reads well. Many of the lobby failure
    // messages further down have the same shape and end in ({0}).
    SystemString(out, kNetworkError,
                 {"네트워크 오류가 발생했습니다. ({0})", "A network error occurred. ({0})", "ネットワークエラーが発生しました。({0})",
                  "Se produjo un error de red. ({0})", "发生网络错误。({0})", "發生網路錯誤。({0})"});
}

// Adds lobby strings in two ways. League and pitch names are consecutive runs, numbered by a
// counter, so that a name can be found by adding a grade or pitch number to a base. The others
// carry their ids in the row. When inserting a name, first see which way its block works: in a
// counted run every later name moves up by one.
void SharedLobbyStrings(SampleTableSet& out) {
    // This text also announces that the game will close, like kPatchFailed, but it is a lobby
    // string and kPatchFailed a system string. The two are looked up separately, and rewording one
    // leaves the other as it was.
    LobbyString(out, kQuitMessage,
                {"오류가 발생했습니다.\\n게임을 종료합니다.", "An error occurred.\\nThe game will close.",
                 "エラーが発生しました。\\nゲームを終了します。", "Se produjo un error.\\nEl juego se cerrará.",
                 "发生错误。\\n游戏将关闭。", "發生錯誤。\\n遊戲將關閉。"});
    // The text asks the player to update and offers no way to go on, so it suits a popup with a
    // single button. It shows no version number, as there is no placeholder for one.
    LobbyString(out, kVersionMismatch,
                {"새 버전이 있습니다.\\n업데이트 후 이용해 주세요.", "A new version is available.\\nPlease update the game.",
                 "新しいバージョンがあります。\\nアップデートしてください。",
                 "Hay una nueva versión disponible.\\nActualiza el juego.", "有新版本可用。\\n请更新游戏。",
                 "有新版本可用。\\n請更新遊戲。"});

    // League grade names: grade g (0 to 9) is lobby string g + 1.
    const Texts6 leagues[] = {
        {"루키 리그", "Rookie League", "ルーキーリーグ", "Liga Novato", "新秀联赛", "新秀聯賽"},
        {"브론즈 리그", "Bronze League", "ブロンズリーグ", "Liga Bronce", "青铜联赛", "青銅聯賽"},
        {"실버 리그", "Silver League", "シルバーリーグ", "Liga Plata", "白银联赛", "白銀聯賽"},
        {"골드 리그", "Gold League", "ゴールドリーグ", "Liga Oro", "黄金联赛", "黃金聯賽"},
        {"플래티넘 리그", "Platinum League", "プラチナリーグ", "Liga Platino", "铂金联赛", "鉑金聯賽"},
        {"다이아몬드 리그", "Diamond League", "ダイヤモンドリーグ", "Liga Diamante", "钻石联赛", "鑽石聯賽"},
        {"마스터 리그", "Master League", "マスターリーグ", "Liga Maestro", "大师联赛", "大師聯賽"},
        {"그랜드마스터 리그", "Grand Master League", "グランドマスターリーグ", "Liga Gran Maestro", "宗师联赛", "宗師聯賽"},
        {"챔피언 리그", "Champion League", "チャンピオンリーグ", "Liga Campeón", "冠军联赛", "冠軍聯賽"},
        {"레전드 리그", "Legend League", "レジェンドリーグ", "Liga Leyenda", "传奇联赛", "傳奇聯賽"},
    };
    // Starts at 1 because grade 0 is string 1. The counter is declared outside the loop on
    // purpose: the challenge league after the loop and the pitch names further down use it again.
    std::uint32_t id = 1;
    // Ten rows take ids 1 to 10: grade 0 (Rookie) is 1, grade 3 (Gold) is 4 and grade 9 (Legend)
    // is 10. The loop leaves the counter at 11, and the challenge league takes that value. An
    // eleventh grade added to the array would push the challenge league to 12, so whatever looks
    // it up by number would have to change too.
    for (const Texts6& t : leagues) LobbyString(out, id++, t);
    // The event league's challenge, named on the game-start card: the string after the grade leagues.
    LobbyString(out, id, {"챌린지 리그", "Challenge League", "チャレンジリーグ", "Liga Desafío", "挑战联赛", "挑戰聯賽"});

    // Pitch names: 110797 the four-seam fastball, then 110797 + pitch for pitches 1 to 7.
    const Texts6 pitches[] = {
        {"포심 패스트볼", "Four-seam Fastball", "フォーシーム", "Recta de cuatro costuras", "四缝线快速球", "四縫線快速球"},
        {"커터", "Cutter", "カットボール", "Cortada", "卡特球", "卡特球"},
        {"슬라이더", "Slider", "スライダー", "Slider", "滑球", "滑球"},
        {"커브", "Curveball", "カーブ", "Curva", "曲球", "曲球"},
        {"포크볼", "Forkball", "フォーク", "Bola de tenedor", "指叉球", "指叉球"},
        {"싱커", "Sinker", "シンカー", "Sinker", "伸卡球", "伸卡球"},
        {"투심 패스트볼", "Two-seam Fastball", "ツーシーム", "Recta de dos costuras", "二缝线快速球", "二縫線快速球"},
        {"체인지업", "Changeup", "チェンジアップ", "Cambio", "变速球", "變速球"},
    };
    // The counter still stands at 11 here, the challenge league's id. Without this new start the
    // pitch names would be written to 11 to 18, the first of them under that same id.
    id = 110797;
    // Eight rows take 110797 to 110804: the slider, pitch 2, is 110799 and the changeup, pitch 7,
    // is 110804. MatchAndTeamStrings holds the same eight names again under 207 to 214, in the
    // same order, so a renamed or added pitch has to be changed in both lists.
    for (const Texts6& t : pitches) LobbyString(out, id++, t);

    // Each row starts with its own id, so rows can be grouped by use and need not be in number
    // order. Some ids still form runs. Arm slots go right then left for each style: from 1100157,
    // the third style pair's left hand is 1100157 + 4 + 1 = 1100162. Card grades 1 to 5 are
    // 1100193 + grade, so grade 5 is 1100198. Grade 0 must not be added that way, because 1100193
    // is the tutorial league's name.
    const NamedText named[] = {
        // Player stats.
        {1100049, {"수비", "Defense", "守備", "Defensa", "守备", "守備"}},
        // The record popup's column titles: batters, then pitchers.
        {1100047, {"타율", "AVG", "打率", "AVG", "打击率", "打擊率"}},
        {1100083, {"타수", "AB", "打数", "VB", "打数", "打數"}},
        {1100054, {"안타", "H", "安打", "H", "安打", "安打"}},
        {1100084, {"타점", "RBI", "打点", "CI", "打点", "打點"}},
        {1100085, {"2루타", "2B", "二塁打", "2B", "二垒打", "二壘安打"}},
        {1100086, {"3루타", "3B", "三塁打", "3B", "三垒打", "三壘安打"}},
        {1100056, {"득점", "R", "得点", "C", "得分", "得分"}},
        {1100087, {"볼넷", "BB", "四球", "BB", "四坏球", "四壞球"}},
        {1100046, {"평균자책", "ERA", "防御率", "EFE", "防御率", "防禦率"}},
        {1100088, {"이닝", "IP", "投球回", "EL", "局数", "局數"}},
        {1100089, {"승", "W", "勝", "G", "胜", "勝"}},
        {1100090, {"패", "L", "敗", "P", "负", "敗"}},
        {1100091, {"탈삼진", "SO", "奪三振", "K", "三振", "三振"}},
        {1100092, {"피안타", "H", "被安打", "H", "被安打", "被安打"}},
        {1100093, {"피홈런", "HR", "被本塁打", "HR", "被本垒打", "被全壘打"}},
        {1100094, {"볼넷", "BB", "与四球", "BB", "四坏球", "四壞球"}},
        {1100095, {"실점", "R", "失点", "C", "失分", "失分"}},
        {1100114, {"컨택", "Contact", "ミート", "Contacto", "击球", "擊球"}},
        {1100115, {"파워", "Power", "パワー", "Poder", "力量", "力量"}},
        {1100116, {"주루", "Speed", "走力", "Velocidad", "跑垒", "跑壘"}},
        {1100117, {"송구", "Throw", "肩力", "Brazo", "传球", "傳球"}},
        {1100118, {"제구", "Control", "コントロール", "Control", "控球", "控球"}},
        {1100119, {"멘탈", "Mental", "メンタル", "Mentalidad", "心态", "心態"}},
        {1100120, {"구속", "Velocity", "球速", "Velocidad de lanzamiento", "球速", "球速"}},
        // Card grades (1100194 for grade 1 and any other value).
        {1100194, {"일반", "Common", "ノーマル", "Común", "普通", "普通"}},
        {1100195, {"고급", "Uncommon", "アンコモン", "Poco común", "优秀", "優秀"}},
        {1100196, {"희귀", "Rare", "レア", "Raro", "稀有", "稀有"}},
        {1100197, {"영웅", "Epic", "エピック", "Épico", "史诗", "史詩"}},
        {1100198, {"전설", "Legendary", "レジェンド", "Legendario", "传说", "傳說"}},
        // Throwing and batting hands.
        {1100151, {"우투우타", "Throws R, Bats R", "右投右打", "Lanza D, batea D", "右投右打", "右投右打"}},
        {1100152, {"우투좌타", "Throws R, Bats L", "右投左打", "Lanza D, batea Z", "右投左打", "右投左打"}},
        {1100153, {"좌투우타", "Throws L, Bats R", "左投右打", "Lanza Z, batea D", "左投右打", "左投右打"}},
        {1100154, {"좌투좌타", "Throws L, Bats L", "左投左打", "Lanza Z, batea Z", "左投左打", "左投左打"}},
        {1100155, {"우투양타", "Throws R, Switch", "右投両打", "Lanza D, ambidiestro", "右投左右开弓", "右投左右開弓"}},
        {1100156, {"좌투양타", "Throws L, Switch", "左投両打", "Lanza Z, ambidiestro", "左投左右开弓", "左投左右開弓"}},
        // Pitching arm slots.
        {1100157, {"우완 사이드암", "Right Sidearm", "右サイドスロー", "Diestro de costado", "右投侧投", "右投側投"}},
        {1100158, {"좌완 사이드암", "Left Sidearm", "左サイドスロー", "Zurdo de costado", "左投侧投", "左投側投"}},
        {1100159, {"우완 언더핸드", "Right Submarine", "右アンダースロー", "Diestro submarino", "右投低手", "右投低手"}},
        {1100160, {"좌완 언더핸드", "Left Submarine", "左アンダースロー", "Zurdo submarino", "左投低手", "左投低手"}},
        {1100161, {"우완 오버핸드", "Right Overhand", "右オーバースロー", "Diestro por encima", "右投上手", "右投上手"}},
        {1100162, {"좌완 오버핸드", "Left Overhand", "左オーバースロー", "Zurdo por encima", "左投上手", "左投上手"}},
        // Inventory sorts.
        {1100129, {"등급 높은순", "Grade: high to low", "グレードが高い順", "Grado: de mayor a menor", "品级从高到低", "品級從高到低"}},
        {1100130, {"등급 낮은순", "Grade: low to high", "グレードが低い順", "Grado: de menor a mayor", "品级从低到高", "品級從低到高"}},
        {1100131, {"레벨 높은순", "Level: high to low", "レベルが高い順", "Nivel: de mayor a menor", "等级从高到低", "等級從高到低"}},
        {1100132, {"레벨 낮은순", "Level: low to high", "レベルが低い順", "Nivel: de menor a mayor", "等级从低到高", "等級從低到高"}},
        // Remaining times.
        {1100133, {"{0}일 {1}시간", "{0}d {1}h", "{0}日 {1}時間", "{0} d {1} h", "{0}天{1}小时", "{0}天{1}小時"}},
        {1100134, {"{0}시간 {1}분", "{0}h {1}m", "{0}時間 {1}分", "{0} h {1} min", "{0}小时{1}分", "{0}小時{1}分"}},
        {1100135, {"{0}분 {1}초", "{0}m {1}s", "{0}分 {1}秒", "{0} min {1} s", "{0}分{1}秒", "{0}分{1}秒"}},
        {1100136, {"{0}일{1}시", "{0}d{1}h", "{0}日{1}時", "{0}d{1}h", "{0}天{1}时", "{0}天{1}時"}},
        {1100137, {"{0}시{1}분", "{0}h{1}m", "{0}時{1}分", "{0}h{1}m", "{0}时{1}分", "{0}時{1}分"}},
        {1100138, {"{0}분{1}초", "{0}m{1}s", "{0}分{1}秒", "{0}m{1}s", "{0}分{1}秒", "{0}分{1}秒"}},
        {1100139, {"{0}초", "{0}s", "{0}秒", "{0}s", "{0}秒", "{0}秒"}},
    };
    // Batters and pitchers have separate rows even where the English is equal. "H" is both 1100054
    // and 1100092, but the Korean and Japanese texts tell hits made from hits allowed, so the rows
    // must not be merged. The remaining times come in two sets three ids apart: 1100133 gives "2d
    // 5h" with a space and 1100136 "2d5h" without one. Formats with two placeholders take the
    // larger unit first.
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

// Adds to both kinds of string: first a few system strings for the common popup and the
// reconnection messages, then a long list of lobby strings. Take care over which helper a row goes
// through. The number 20020 is used in both, as the "away too long" message in the system strings
// and as "The event is on now." in the lobby strings.
void ScreenStrings(SampleTableSet& out) {
    // The OK and cancel labels of the common popup.
    SystemString(out, 100016, {"확인", "OK", "OK", "Aceptar", "确定", "確定"});
    // Forms a pair with 100016. The practice result popup has an OK label of its own, lobby string
    // 1101607, with the same six texts, so rewording the common button does not change that one.
    SystemString(out, 100017, {"취소", "Cancel", "キャンセル", "Cancelar", "取消", "取消"});
    // The network client's wait-connection overlay ({0}: the overlay code) and its return to the title
    // after too long a pause.
    SystemString(out, 20018, {"서버에 다시 연결하는 중... ({0})", "Reconnecting to the server... ({0})", "サーバーに再接続中...({0})",
                              "Reconectando con el servidor... ({0})", "正在重新连接服务器...({0})", "正在重新連線伺服器...({0})"});
    // The reconnection-failed popup: the attempts to get a lost connection back are spent.
    SystemString(out, 20021, {"서버에 다시 연결하지 못했습니다.\\n타이틀로 돌아갑니다.",
                              "Could not reconnect to the server.\\nReturning to the title.",
                              "サーバーに再接続できませんでした。\\nタイトルに戻ります。",
                              "No se pudo reconectar con el servidor.\\nVolviendo al título.",
                              "无法重新连接服务器。\\n将返回标题画面。", "無法重新連線伺服器。\\n將返回標題畫面。"});
    // Differs from 20021 above in its cause: there the attempts to reconnect ran out, here the
    // pause lasted too long. Both tell the player that the title comes next, and neither takes a
    // value. The overlay text 20018 does, showing its code in brackets.
    SystemString(out, 20020, {"오랫동안 연결되지 않아 타이틀로 돌아갑니다.", "You were away too long. Returning to the title.",
                              "長時間接続がなかったため、タイトルに戻ります。", "Estuviste ausente demasiado tiempo. Volviendo al título.",
                              "离开时间过长，将返回标题画面。", "離開時間過長，將返回標題畫面。"});

    // The lobby strings the UI manager, the top bar, the popup, the lobby, the options and the profile look up.
    const NamedText named[] = {
        // The UI manager: the loading overlay of the team pictures, the not-game-server notice.
        {1100096, {"팀 이미지를 만드는 중...", "Creating team images...", "チーム画像を作成中...", "Creando imágenes del equipo...",
                   "正在生成球队图片...", "正在產生球隊圖片..."}},
        {1100097, {"팀 정보 이미지를 만드는 중...", "Creating team info images...", "チーム情報画像を作成中...",
                   "Creando imágenes de la información del equipo...", "正在生成球队信息图片...", "正在產生球隊資訊圖片..."}},
        {1101370, {"게임 서버와의 연결이 끊어졌습니다.\\n다시 로그인합니다.", "The connection to the game server was lost.\\nSigning in again.",
                   "ゲームサーバーとの接続が切れました。\\n再ログインします。",
                   "Se perdió la conexión con el servidor de juego.\\nIniciando sesión de nuevo.", "与游戏服务器的连接已断开。\\n将重新登录。",
                   "與遊戲伺服器的連線已中斷。\\n將重新登入。"}},
        // The top bar's rank and the popup's team-info label.
        {20017, {"{0}위", "Rank {0}", "{0}位", "Puesto {0}", "第{0}名", "第{0}名"}},
        {1100190, {"팀 정보로", "Go to Team Info", "チーム情報へ", "Ir a Info. del equipo", "前往球队信息", "前往球隊資訊"}},
        // The main lobby's lists and popups.
        {1100212, {"연습 경기", "Practice", "練習試合", "Práctica", "练习赛", "練習賽"}},
        {1100210, {"리그 경기", "League Match", "リーグ戦", "Partido de liga", "联赛", "聯賽"}},
        {1100038, {"이벤트 경기", "Event Match", "イベント試合", "Partido de evento", "活动赛", "活動賽"}},
        // The pack screen's names of the gold and the gems a pack gives.
        {1100039, {"골드", "Gold", "ゴールド", "Oro", "金币", "金幣"}},
        {1100040, {"젬", "Gems", "ジェム", "Gemas", "宝石", "寶石"}},
        {1100101, {"게임을 종료할까요?", "Quit the game?", "ゲームを終了しますか？", "¿Salir del juego?", "要退出游戏吗？", "要退出遊戲嗎？"}},
        {1100102, {"포지션에 맞지 않는 타자가 있습니다.\\n팀 정보에서 라인업을 확인해 주세요.",
                   "A batter is out of position.\\nPlease check the line-up in Team Info.",
                   "ポジションに合わない打者がいます。\\nチーム情報でラインナップを確認してください。",
                   "Hay un bateador fuera de posición.\\nRevisa la alineación en Info. del equipo.", "有击球员不在合适的位置。\\n请在球队信息中确认阵容。",
                   "有打者不在合適的位置。\\n請在球隊資訊中確認陣容。"}},
        {1100103, {"게임을 종료할까요?", "Exit the game?", "ゲームを終了しますか？", "¿Cerrar el juego?", "要关闭游戏吗？", "要關閉遊戲嗎？"}},
        {1100104, {"젬이 부족합니다.\\n상점으로 이동할까요?", "Not enough gems.\\nGo to the shop?", "ジェムが足りません。\\nショップへ移動しますか？",
                   "No tienes suficientes gemas.\\n¿Ir a la tienda?", "宝石不足。\\n要前往商店吗？", "寶石不足。\\n要前往商店嗎？"}},
        {1100192, {"팀 정보에서 선수를 확인해 보세요.", "Take a look at your players in Team Info.", "チーム情報で選手を確認しましょう。",
                   "Echa un vistazo a tus jugadores en Info. del equipo.", "在球队信息中查看你的球员吧。", "在球隊資訊中查看你的球員吧。"}},
        {220, {"팩 슬롯이 가득 찼습니다.", "The package slots are full.", "パックスロットがいっぱいです。", "Las ranuras de paquetes están llenas.",
               "卡包栏位已满。", "卡包欄位已滿。"}},
        {1101430, {"현재 투수는 등판할 수 없습니다.\\n라인업을 확인해 주세요.", "The current pitcher cannot pitch.\\nPlease check the line-up.",
                   "現在の投手は登板できません。\\nラインナップを確認してください。",
                   "El lanzador actual no puede lanzar.\\nRevisa la alineación.", "当前投手无法登板。\\n请确认阵容。", "目前投手無法登板。\\n請確認陣容。"}},
        {1101390, {"팩을 열 수 없습니다. ({0})", "The package could not be unlocked. ({0})", "パックを開けられません。({0})",
                   "No se pudo abrir el paquete. ({0})", "无法打开卡包。({0})", "無法打開卡包。({0})"}},
        {1101391, {"튜토리얼을 완료하지 못했습니다. ({0})", "The tutorial could not be completed. ({0})", "チュートリアルを完了できませんでした。({0})",
                   "No se pudo completar el tutorial. ({0})", "无法完成教程。({0})", "無法完成教學。({0})"}},
        {1101392, {"이벤트에 참가하지 못했습니다. ({0})", "Could not join the event. ({0})", "イベントに参加できませんでした。({0})",
                   "No se pudo participar en el evento. ({0})", "无法参加活动。({0})", "無法參加活動。({0})"}},
        {1101393, {"리뷰 보상을 받지 못했습니다. ({0})", "The review reward could not be received. ({0})", "レビュー報酬を受け取れませんでした。({0})",
                   "No se pudo recibir la recompensa por la reseña. ({0})", "无法领取评价奖励。({0})", "無法領取評價獎勵。({0})"}},
        {1101394, {"광고 보상 목록을 받지 못했습니다. ({0})", "The advert reward list could not be received. ({0})",
                   "広告報酬リストを受信できませんでした。({0})", "No se pudo recibir la lista de recompensas de anuncios. ({0})",
                   "无法获取广告奖励列表。({0})", "無法取得廣告獎勵列表。({0})"}},
        // The team screen's labels and its answers' messages.
        {1100010, {"다음 선발", "Next starter", "次の先発", "Próximo abridor", "下一场先发", "下一場先發"}},
        {1100106, {"포지션에 맞지 않는 선수가 있습니다. 라인업을 확인해 주세요.", "A player is out of position. Check the line-up.",
                   "守備位置に合わない選手がいます。ラインナップを確認してください。", "Hay un jugador fuera de su posición. Revisa la alineación.",
                   "有球员不在合适的位置。请检查阵容。", "有球員不在合適的位置。請檢查陣容。"}},
        {1100121, {"골드가 부족합니다.", "Not enough gold.", "ゴールドが足りません。", "No tienes suficiente oro.", "金币不足。", "金幣不足。"}},
        {1100122, {"선수 카드가 없습니다.", "The player card does not exist.", "選手カードがありません。", "La carta del jugador no existe.",
                   "球员卡不存在。", "球員卡不存在。"}},
        {1100123, {"포지션이 맞지 않습니다.", "The positions do not match.", "守備位置が合いません。", "Las posiciones no coinciden.",
                   "位置不匹配。", "位置不匹配。"}},
        {1100124, {"잘못된 값입니다.", "The value is not valid.", "無効な値です。", "El valor no es válido.", "数值无效。", "數值無效。"}},
        {1100125, {"잘못된 종류입니다.", "The kind is not valid.", "無効な種類です。", "El tipo no es válido.", "类型无效。", "類型無效。"}},
        {1100167, {"{0}경기 휴식", "Rests {0} games", "{0}試合休養", "Descansa {0} partidos", "休息{0}场", "休息{0}場"}},
        {1100176, {"수비", "Defense", "守備", "Defensa", "守备", "守備"}},
        {1101339, {"포지션 불일치: 능력치 -{0}%", "Out of position: stats -{0}%", "守備位置不一致: 能力 -{0}%",
                   "Fuera de posición: estadísticas -{0}%", "位置不符：能力 -{0}%", "位置不符：能力 -{0}%"}},
        {1101345, {"자동 변경을 하지 못했습니다.", "The automatic change could not be made.", "自動変更できませんでした。",
                   "No se pudo hacer el cambio automático.", "无法自动更换。", "無法自動更換。"}},
        {1101346, {"지금보다 나은 라인업이 없습니다.", "There is no better line-up to change to.", "今より良いラインナップはありません。",
                   "No hay una alineación mejor.", "没有更好的阵容。", "沒有更好的陣容。"}},
        {1101395, {"장비를 바꾸지 못했습니다. ({0})", "The equipment could not be changed. ({0})", "装備を変更できませんでした。({0})",
                   "No se pudo cambiar el equipo. ({0})", "无法更换装备。({0})", "無法更換裝備。({0})"}},
        {1101397, {"레벨 업을 하지 못했습니다. ({0})", "The level-up failed. ({0})", "レベルアップできませんでした。({0})",
                   "No se pudo subir de nivel. ({0})", "无法升级。({0})", "無法升級。({0})"}},
        {1101398, {"선수를 바꾸지 못했습니다. ({0})", "The players could not be swapped. ({0})", "選手を交代できませんでした。({0})",
                   "No se pudo cambiar a los jugadores. ({0})", "无法更换球员。({0})", "無法更換球員。({0})"}},
        {1101423, {"대기 시간을 줄이지 못했습니다", "The waiting time could not be shortened", "待ち時間を短縮できませんでした",
                   "No se pudo acortar el tiempo de espera", "无法缩短等待时间", "無法縮短等待時間"}},
        // The match-up lists and the practice list.
        {1100063, {"하위 리그", "Lower League", "下位リーグ", "Liga inferior", "下级联赛", "下級聯賽"}},
        {1100166, {"공 {0}개 이상 필요", "Needs {0} balls or more", "ボール{0}個以上必要", "Necesitas {0} bolas o más", "需要{0}个以上的球",
                   "需要{0}個以上的球"}},
        {219, {"트로피 획득 완료", "Trophy won", "トロフィー獲得済み", "Trofeo conseguido", "已获得奖杯", "已獲得獎盃"}},
        {20020, {"이벤트가 진행 중입니다.", "The event is on now.", "イベント開催中です。", "El evento está en curso.", "活动进行中。", "活動進行中。"}},
        {1101340, {"이벤트가 곧 시작됩니다.", "The event starts soon.", "イベントはまもなく始まります。", "El evento empieza pronto.", "活动即将开始。",
                   "活動即將開始。"}},
        {1101301, {"시작까지", "Starts in", "開始まで", "Empieza en", "距开始", "距開始"}},
        {1101302, {"종료까지", "Ends in", "終了まで", "Termina en", "距结束", "距結束"}},
        // The event start popup's titles and descriptions: a league's entry, then a run's result.
        {8307, {"이벤트 리그", "Event League", "イベントリーグ", "Liga del evento", "活动联赛", "活動聯賽"}},
        {1101312, {"더 많이 이길수록 더 큰 보상!", "The more you win, the bigger the prize!", "勝つほど報酬が大きくなります！",
                   "¡Cuanto más ganes, mayor el premio!", "赢得越多，奖励越大！", "贏得越多，獎勵越大！"}},
        {1101314, {"이벤트 결과", "Event Result", "イベント結果", "Resultado del evento", "活动结果", "活動結果"}},
        {1101315, {"보상을 받거나 다시 도전하세요.", "Collect your prize or try again.", "報酬を受け取るか再挑戦してください。",
                   "Recoge tu premio o inténtalo de nuevo.", "领取奖励或再次挑战。", "領取獎勵或再次挑戰。"}},
        {8000067, {"연습 모드", "Practice Modes", "練習モード", "Modos de práctica", "练习模式", "練習模式"}},
        // The shop's sections, slots and answers' messages, and the package bar's box states.
        {1100044, {"이벤트 상품", "Event Offers", "イベント商品", "Ofertas del evento", "活动商品", "活動商品"}},
        {1101338, {"리그 승급 상품", "League-Up Offer", "リーグ昇格商品", "Oferta de ascenso", "联赛晋级商品", "聯賽晉級商品"}},
        {1100140, {"구매 완료", "Bought", "購入済み", "Comprado", "已购买", "已購買"}},
        {1101337, {"구매 완료", "Bought", "購入済み", "Comprado", "已购买", "已購買"}},
        {1100141, {"무료", "Free", "無料", "Gratis", "免费", "免費"}},
        {1100149, {"골드가 부족합니다.", "Not enough gold.", "ゴールドが足りません。", "No tienes suficiente oro.", "金币不足。", "金幣不足。"}},
        {8308, {"구매에 실패했습니다.", "The purchase failed.", "購入に失敗しました。", "La compra ha fallado.", "购买失败。", "購買失敗。"}},
        {8309, {"구매를 취소했습니다.", "The purchase was cancelled.", "購入をキャンセルしました。", "Compra cancelada.", "已取消购买。", "已取消購買。"}},
        {1101411, {"젬 {0:n0}개를 받았습니다.", "You received {0:n0} gems.", "ジェムを{0:n0}個受け取りました。", "Has recibido {0:n0} gemas.",
                   "获得了{0:n0}颗宝石。", "獲得了{0:n0}顆寶石。"}},
        {1101431, {"이미 처리된 구매입니다.", "This purchase was already handled.", "この購入は処理済みです。", "Esta compra ya se procesó.",
                   "该购买已处理。", "該購買已處理。"}},
        {1101363, {"구매를 확인할 수 없습니다.", "The purchase could not be verified.", "購入を確認できません。", "No se pudo verificar la compra.",
                   "无法确认该购买。", "無法確認該購買。"}},
        {1101415, {"구매 오류 ({0})", "Purchase error ({0})", "購入エラー ({0})", "Error de compra ({0})", "购买错误 ({0})", "購買錯誤 ({0})"}},
        {55004, {"골드 {0:n0}을 받았습니다.", "You received {0:n0} gold.", "ゴールドを{0:n0}受け取りました。", "Has recibido {0:n0} de oro.",
                 "获得了{0:n0}金币。", "獲得了{0:n0}金幣。"}},
        {420, {"젬이 부족합니다.", "Not enough gems.", "ジェムが足りません。", "No tienes suficientes gemas.", "宝石不足。", "寶石不足。"}},
        {1101414, {"교환 오류 ({0})", "Exchange error ({0})", "交換エラー ({0})", "Error de cambio ({0})", "兑换错误 ({0})", "兌換錯誤 ({0})"}},
        {1100163, {"열기", "Open", "開ける", "Abrir", "打开", "打開"}},
        {1100164, {"잠금 해제", "Unlock", "解除", "Desbloquear", "解锁", "解鎖"}},
        {1100165, {"대기", "Waiting", "待機", "En espera", "等待", "等待"}},
        // The tutorial overlay's pack step.
        {129, {"팩을 열어 새 선수를 만나 보세요!", "Open the pack to meet your new player!", "パックを開けて新しい選手に会いましょう！",
               "¡Abre el paquete para conocer a tu nuevo jugador!", "打开卡包，认识你的新球员吧！", "打開卡包，認識你的新球員吧！"}},
        // The tutorial overlay's step panels: step n shows 130 + n.
        {130, {"첫 투구 경기를 시작해 볼까요? 시작 버튼을 눌러 주세요.", "Ready for your first pitching match? Press Start.", "初めての投球試合を始めましょう！スタートを押してください。",
               "¿Listo para tu primer partido como lanzador? Pulsa Empezar.", "准备好第一场投球比赛了吗？请按开始。", "準備好第一場投球比賽了嗎？請按開始。"}},
        {131, {"경기 보상으로 팩을 받았어요! 팩을 눌러 열어 보세요.", "You won a pack in the match! Press it to open it.", "試合の報酬でパックを獲得！パックを押して開けましょう。",
               "¡Ganaste un paquete en el partido! Púlsalo para abrirlo.", "比赛奖励了一个卡包！点击卡包打开它。", "比賽獎勵了一個卡包！點擊卡包打開它。"}},
        {132, {"새 선수를 만나러 팀 정보로 가 볼까요?", "Let's go to Team Info to meet your new player.", "チーム情報で新しい選手に会いましょう。",
               "Vamos a Info. del equipo a conocer a tu nuevo jugador.", "前往球队信息认识你的新球员吧。", "前往球隊資訊認識你的新球員吧。"}},
        {133, {"팀 정보에서는 라인업과 선수들을 관리할 수 있어요.", "In Team Info you manage your line-up and your players.", "チーム情報ではラインナップと選手を管理できます。",
               "En Info. del equipo gestionas tu alineación y tus jugadores.", "在球队信息中可以管理阵容和球员。", "在球隊資訊中可以管理陣容和球員。"}},
        {134, {"카드마다 선수의 포지션과 능력치가 표시돼요.", "Each card shows a player's position and rating.", "カードには選手のポジションと能力が表示されます。",
               "Cada carta muestra la posición y la valoración del jugador.", "每张卡片都会显示球员的位置和能力值。", "每張卡片都會顯示球員的位置和能力值。"}},
        {135, {"좋은 선수를 라인업에 넣을수록 이기기 쉬워져요.", "The better your line-up, the more matches you win.", "良い選手をラインナップに入れるほど勝ちやすくなります。",
               "Cuanto mejor sea tu alineación, más partidos ganarás.", "阵容里的球员越强，越容易获胜。", "陣容裡的球員越強，越容易獲勝。"}},
        {136, {"보관함에서 새로 받은 선수를 눌러 주세요.", "Press the new player in your inventory.", "保管庫の新しい選手を押してください。",
               "Pulsa el nuevo jugador de tu inventario.", "请点击仓库中的新球员。", "請點擊倉庫中的新球員。"}},
        {137, {"메뉴에서 교체를 눌러 주세요.", "Press Swap in the menu.", "メニューの交代を押してください。",
               "Pulsa Cambiar en el menú.", "请点击菜单中的替换。", "請點擊選單中的替換。"}},
        {138, {"라인업에서 내보낼 선수를 골라 주세요.", "Choose the player to take out of the line-up.", "ラインナップから外す選手を選んでください。",
               "Elige el jugador que sale de la alineación.", "请选择要移出阵容的球员。", "請選擇要移出陣容的球員。"}},
        {139, {"선수를 교체하고 있어요.", "Swapping the players...", "選手を交代しています。",
               "Cambiando los jugadores...", "正在替换球员……", "正在替換球員……"}},
        {140, {"잘했어요! 새 선수가 라인업에 들어갔어요.", "Well done! Your new player is in the line-up.", "よくできました！新しい選手がラインナップに入りました。",
               "¡Bien hecho! Tu nuevo jugador está en la alineación.", "做得好！新球员加入了阵容。", "做得好！新球員加入了陣容。"}},
        {141, {"이번에는 에이스를 강화해 볼까요? 에이스 카드를 눌러 주세요.", "Now let's make your ace stronger. Press your ace's card.", "次はエースを強化しましょう。エースのカードを押してください。",
               "Ahora haz más fuerte a tu as. Pulsa la carta de tu as.", "现在来强化你的王牌吧。请点击王牌的卡片。", "現在來強化你的王牌吧。請點擊王牌的卡片。"}},
        {142, {"정보를 눌러 에이스의 상세 정보를 확인해 주세요.", "Press Info to see your ace's details.", "情報を押してエースの詳細を確認してください。",
               "Pulsa Info para ver los detalles de tu as.", "点击信息查看王牌的详细资料。", "點擊資訊查看王牌的詳細資料。"}},
        {143, {"강화를 눌러 에이스의 레벨을 올려 주세요.", "Press Upgrade to raise your ace's level.", "強化を押してエースのレベルを上げてください。",
               "Pulsa Mejorar para subir el nivel de tu as.", "点击强化提升王牌的等级。", "點擊強化提升王牌的等級。"}},
        {144, {"에이스가 더 강해졌어요!", "Your ace is stronger now!", "エースが強くなりました！",
               "¡Tu as es más fuerte ahora!", "王牌变得更强了！", "王牌變得更強了！"}},
        {145, {"로비로 돌아가 볼까요?", "Let's go back to the lobby.", "ロビーに戻りましょう。",
               "Volvamos al vestíbulo.", "我们回到大厅吧。", "我們回到大廳吧。"}},
        {146, {"튜토리얼 완료! 보상을 받아 주세요.", "Tutorial complete! Collect your reward.", "チュートリアル完了！報酬を受け取ってください。",
               "¡Tutorial completado! Recoge tu recompensa.", "教程完成！请领取奖励。", "教學完成！請領取獎勵。"}},
        // The options: nationality and account link.
        {1101418, {"국적을 바꾸지 못했습니다. ({0})", "The nationality could not be changed. ({0})", "国籍を変更できませんでした。({0})",
                   "No se pudo cambiar la nacionalidad. ({0})", "无法更改国籍。({0})", "無法變更國籍。({0})"}},
        {1101361, {"계정이 연동되었습니다.", "Your account is now linked.", "アカウントが連携されました。", "Tu cuenta está vinculada.",
                   "账号已绑定。", "帳號已綁定。"}},
        {1101362, {"연동된 계정으로 다시 로그인합니다.", "Signing in again with the linked account.", "連携したアカウントで再ログインします。",
                   "Iniciando sesión de nuevo con la cuenta vinculada.", "将使用已绑定的账号重新登录。", "將使用已綁定的帳號重新登入。"}},
        {1101417, {"계정을 연동하지 못했습니다. ({0})", "The account could not be linked. ({0})", "アカウントを連携できませんでした。({0})",
                   "No se pudo vincular la cuenta. ({0})", "无法绑定账号。({0})", "無法綁定帳號。({0})"}},
        // The profile's name change.
        {1101425, {"사용할 수 없는 팀 이름입니다.", "That team name cannot be used.", "そのチーム名は使用できません。",
                   "Ese nombre de equipo no se puede usar.", "该球队名称无法使用。", "該球隊名稱無法使用。"}},
        {558316, {"요청이 실패했습니다. ({0}: {1})", "The request failed. ({0}: {1})", "リクエストに失敗しました。({0}: {1})",
                  "La solicitud falló. ({0}: {1})", "请求失败。({0}: {1})", "請求失敗。({0}: {1})"}},
        // The customizing screen's checks and failures (1101406 is the create-team screen's too).
        {1101406, {"이름은 두 글자 이상 입력해 주세요.", "Enter a name of at least two letters.", "名前は2文字以上で入力してください。",
                   "Escribe un nombre de al menos dos letras.", "请输入至少两个字的名字。", "請輸入至少兩個字的名字。"}},
        {1101407, {"등번호를 입력해 주세요.", "Enter a back number.", "背番号を入力してください。", "Escribe un número de dorsal.",
                   "请输入背号。", "請輸入背號。"}},
        {558314, {"외형을 바꾸지 못했습니다. ({0})", "The look could not be changed. ({0})", "外見を変更できませんでした。({0})",
                  "No se pudo cambiar el aspecto. ({0})", "无法更改外观。({0})", "無法變更外觀。({0})"}},
        {1101376, {"이름을 바꾸지 못했습니다. ({0})", "The name could not be changed. ({0})", "名前を変更できませんでした。({0})",
                   "No se pudo cambiar el nombre. ({0})", "无法更改名字。({0})", "無法變更名字。({0})"}},
        {1101377, {"장비를 장착하지 못했습니다. ({0})", "The item could not be equipped. ({0})", "装備できませんでした。({0})",
                   "No se pudo equipar el objeto. ({0})", "无法装备该物品。({0})", "無法裝備該物品。({0})"}},
        // The friend invitation the share sheet carries.
        {9000001, {"나와 함께 야구해요! 볼파크 나인에서 기다릴게요.", "Play baseball with me! See you in Ballpark Nine.",
                   "一緒に野球しよう！ボールパーク・ナインで待ってるよ。", "¡Juega al béisbol conmigo! Te espero en Ballpark Nine.",
                   "和我一起打棒球吧！在球场九人等你。", "和我一起打棒球吧！在球場九人等你。"}},
    };
    // The tutorial panels are a run without gaps: step 0 is 130, step 7 is 137 and step 16 is 146,
    // while 129 belongs to the pack step. Their order is the order of the tutorial, so a new step
    // in the middle means moving the texts after it to new ids. The texts for received gems
    // (1101411) and gold (55004) use {0:n0} in all six languages, not {0}, and a new translation
    // must keep that form.
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

// The matching lobby's wait messages, the battle server's refusals and the tips under the wait.
void MatchingLobbyStrings(SampleTableSet& out) {
    // The first rows follow the wait: searching, match found, opponent gone and searching again.
    // The refusals come next, with maintenance (1100107) kept apart from a plain failure to
    // connect (1100108) so that the player knows whether an immediate retry is worthwhile. Of
    // these messages only 558318 takes a value. The tips fill the rest of the array.
    const NamedText named[] = {
        {1100175, {"상대 팀을 찾고 있습니다...", "Looking for an opponent...", "対戦相手を探しています...", "Buscando un rival...",
                   "正在寻找对手...", "正在尋找對手..."}},
        {1100174, {"플레이볼! 경기를 준비합니다.", "Play ball! Getting the match ready.", "プレイボール！試合の準備中です。",
                   "¡A jugar! Preparando el partido.", "比赛开始！正在准备比赛。", "比賽開始！正在準備比賽。"}},
        {1100172, {"상대 팀이 나갔습니다. 다른 상대를 찾습니다.", "The opponent left. Looking for another one.",
                   "対戦相手が退出しました。別の相手を探します。", "El rival se fue. Buscando otro.", "对手已离开。正在寻找其他对手。",
                   "對手已離開。正在尋找其他對手。"}},
        {1100107, {"대전 서버가 점검 중입니다. 잠시 후 다시 시도해 주세요.", "The match server is down for maintenance. Please try again later.",
                   "対戦サーバーはメンテナンス中です。しばらくしてからお試しください。",
                   "El servidor de partidos está en mantenimiento. Inténtalo más tarde.", "对战服务器正在维护。请稍后再试。",
                   "對戰伺服器正在維護。請稍後再試。"}},
        {1100108, {"대전 서버에 연결하지 못했습니다.", "Could not connect to the match server.", "対戦サーバーに接続できませんでした。",
                   "No se pudo conectar con el servidor de partidos.", "无法连接对战服务器。", "無法連線對戰伺服器。"}},
        {1101343, {"상대의 연결을 기다리는 중입니다...", "Waiting for the opponent to reconnect...", "相手の再接続を待っています...",
                   "Esperando a que el rival se reconecte...", "正在等待对手重新连接...", "正在等待對手重新連線..."}},
        {1101352, {"경기를 시작하지 못했습니다.", "The match could not start.", "試合を開始できませんでした。", "No se pudo empezar el partido.",
                   "无法开始比赛。", "無法開始比賽。"}},
        {558318, {"경기 준비에 실패했습니다. ({0})", "The match could not get ready. ({0})", "試合の準備に失敗しました。({0})",
                  "No se pudo preparar el partido. ({0})", "比赛准备失败。({0})", "比賽準備失敗。({0})"}},
        // The tips, 2101000 to 2101023; the last is the one a new player always reads.
        {2101000, {"강한 타구는 공을 끝까지 보는 데서 나옵니다.", "Hard hits come from watching the ball all the way.",
                   "強い打球はボールを最後まで見ることから。", "Los golpes fuertes nacen de mirar la bola hasta el final.",
                   "紧盯来球才能打出强劲的球。", "緊盯來球才能打出強勁的球。"}},
        {2101001, {"투수의 체력이 떨어지면 구속도 떨어집니다.", "A tired pitcher throws slower.", "疲れた投手は球速が落ちます。",
                   "Un lanzador cansado lanza más lento.", "投手疲劳时球速会下降。", "投手疲勞時球速會下降。"}},
        {2101002, {"같은 구종을 계속 던지면 타자가 익숙해집니다.", "Throw the same pitch too often and batters get used to it.",
                   "同じ球種ばかりだと打者に慣れられます。", "Si repites el mismo lanzamiento, el bateador se acostumbra.",
                   "总投同一种球，打者就会适应。", "總投同一種球，打者就會適應。"}},
        {2101003, {"볼카운트가 유리할 때 유인구를 던져 보세요.", "Ahead in the count? Try a pitch off the plate.",
                   "カウントが有利なら誘い球を投げてみましょう。", "¿Vas por delante en la cuenta? Prueba un lanzamiento fuera.",
                   "球数领先时，试试投诱导球。", "球數領先時，試試投誘導球。"}},
        {2101004, {"팀 정보에서 라인업을 바꿀 수 있습니다.", "You can change the line-up in Team Info.", "チーム情報でラインナップを変更できます。",
                   "Puedes cambiar la alineación en Info. del equipo.", "可以在球队信息中更改阵容。", "可以在球隊資訊中更改陣容。"}},
        {2101005, {"선수의 레벨을 올리면 능력치가 오릅니다.", "Levelling a player up raises his stats.", "選手のレベルを上げると能力が上がります。",
                   "Subir de nivel a un jugador mejora sus estadísticas.", "提升球员等级可以提高能力值。", "提升球員等級可以提高能力值。"}},
        {2101006, {"발 빠른 주자는 도루를 노려 보세요.", "A fast runner can try to steal.", "足の速い走者は盗塁を狙いましょう。",
                   "Un corredor rápido puede intentar robar.", "跑得快的跑者可以尝试盗垒。", "跑得快的跑者可以嘗試盜壘。"}},
        {2101007, {"리그에서 이기면 트로피를 얻습니다.", "League wins earn trophies.", "リーグで勝つとトロフィーを獲得します。",
                   "Las victorias de liga dan trofeos.", "联赛获胜可以获得奖杯。", "聯賽獲勝可以獲得獎盃。"}},
        {2101008, {"우편함의 보상은 기간 안에 받아 주세요.", "Collect your mailbox rewards before they expire.",
                   "メールボックスの報酬は期限内に受け取りましょう。", "Recoge las recompensas del buzón antes de que caduquen.",
                   "请在期限内领取邮箱奖励。", "請在期限內領取郵箱獎勵。"}},
        {2101009, {"이벤트 리그에서 특별한 보상을 받을 수 있습니다.", "Event leagues give special rewards.",
                   "イベントリーグでは特別な報酬がもらえます。", "Las ligas de evento dan recompensas especiales.", "活动联赛可以获得特别奖励。",
                   "活動聯賽可以獲得特別獎勵。"}},
        {2101010, {"업적을 달성하면 골드를 받습니다.", "Achievements pay gold.", "実績を達成するとゴールドがもらえます。",
                   "Los logros dan oro.", "达成成就可以获得金币。", "達成成就可以獲得金幣。"}},
        {2101011, {"친구와 친선 경기를 즐겨 보세요.", "Play a friendly match with a friend.", "フレンドと親善試合を楽しみましょう。",
                   "Juega un amistoso con un amigo.", "和好友来一场友谊赛吧。", "和好友來一場友誼賽吧。"}},
        {2101012, {"번트로 주자를 한 베이스 보낼 수 있습니다.", "A bunt can move a runner up one base.", "バントで走者を一つ進められます。",
                   "Un toque puede adelantar una base al corredor.", "触击可以让跑者推进一个垒。", "觸擊可以讓跑者推進一個壘。"}},
        {2101013, {"스트라이크 존 구석을 노리면 치기 어렵습니다.", "Pitches on the corners are hard to hit.", "コースの隅を突くと打たれにくくなります。",
                   "Los lanzamientos en las esquinas son difíciles de batear.", "投向好球带角落的球难以击中。", "投向好球帶角落的球難以擊中。"}},
        {2101014, {"팩을 열어 새 선수를 얻으세요.", "Open packs to get new players.", "パックを開けて新しい選手を手に入れましょう。",
                   "Abre sobres para conseguir jugadores nuevos.", "打开卡包获得新球员。", "打開卡包獲得新球員。"}},
        {2101015, {"에이스 투수는 중요한 경기에 아껴 두세요.", "Save your ace for the big games.", "エースは大事な試合に取っておきましょう。",
                   "Guarda a tu as para los partidos importantes.", "把王牌投手留给重要的比赛。", "把王牌投手留給重要的比賽。"}},
        {2101016, {"파워가 높은 타자는 홈런을 잘 칩니다.", "Batters with high power hit more home runs.", "パワーの高い打者はホームランをよく打ちます。",
                   "Los bateadores con mucho poder batean más jonrones.", "力量高的打者更容易打出全垒打。", "力量高的打者更容易打出全壘打。"}},
        {2101017, {"컨택이 높은 타자는 삼진이 적습니다.", "Batters with high contact strike out less.", "ミートの高い打者は三振が少なくなります。",
                   "Los bateadores con mucho contacto se ponchan menos.", "击球高的打者较少被三振。", "擊球高的打者較少被三振。"}},
        {2101018, {"연습 모드에서 타격을 익혀 보세요.", "Practise your batting in practice mode.", "練習モードでバッティングを磨きましょう。",
                   "Practica el bateo en el modo práctica.", "在练习模式中练习击球。", "在練習模式中練習擊球。"}},
        {2101019, {"포지션에 맞는 선수를 기용하면 수비가 좋아집니다.", "Players at their own positions field better.",
                   "適正ポジションの選手は守備が上手です。", "Los jugadores en su posición defienden mejor.", "让球员守自己的位置，防守会更好。",
                   "讓球員守自己的位置，防守會更好。"}},
        {2101020, {"광고를 보고 보상을 받을 수 있습니다.", "Watch an advert to earn a reward.", "広告を見て報酬を受け取れます。",
                   "Mira un anuncio para ganar una recompensa.", "观看广告可以获得奖励。", "觀看廣告可以獲得獎勵。"}},
        {2101021, {"매일 접속하면 출석 보상을 받습니다.", "Sign in every day for attendance rewards.", "毎日ログインすると出席報酬がもらえます。",
                   "Entra cada día para ganar premios de asistencia.", "每天登录可以获得签到奖励。", "每天登入可以獲得簽到獎勵。"}},
        {2101022, {"상점의 일일 상품은 매일 바뀝니다.", "The shop's daily deals change every day.", "ショップの日替わり商品は毎日変わります。",
                   "Las ofertas diarias de la tienda cambian cada día.", "商店的每日商品每天更新。", "商店的每日商品每天更新。"}},
        {2101023, {"공이 오면 타이밍에 맞춰 스윙하세요!", "Swing in time with the ball as it comes!", "ボールが来たらタイミングよくスイング！",
                   "¡Batea a tiempo cuando llegue la bola!", "球来时把握时机挥棒！", "球來時把握時機揮棒！"}},
    };
    // The 24 tips run from 2101000 to 2101023 without a gap, so a tip can be chosen by adding 0 to
    // 23 to the first id. The swing tip for new players is the last of them. A tip added as
    // 2101024 would come after it, so the code that picks tips needs a look before the list grows.
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

// The practice screen's pitch-settings panel, its banner and its result popup (their template texts
// name these ids).
void PracticeStrings(SampleTableSet& out) {
    // Eleven rows take 1101600 to 1101610, and 1101611 already belongs to the event popup, so a
    // new practice text needs an id from elsewhere. Because templates name these ids, an id can be
    // changed only together with the template that uses it. A wrong id there is not caught when
    // this code is compiled.
    const NamedText named[] = {
        {1101600, {"구종", "Pitches", "球種", "Lanzamientos", "球种", "球種"}},
        {1101601, {"구속", "Pitch Speed", "球速", "Velocidad", "球速", "球速"}},
        {1101602, {"파워", "Power", "パワー", "Poder", "力量", "力量"}},
        {1101603, {"컨택", "Contact", "ミート", "Contacto", "击球", "擊球"}},
        {1101604, {"랜덤", "Random", "ランダム", "Al azar", "随机", "隨機"}},
        {1101605, {"연습 완료", "PRACTICE COMPLETE", "練習完了", "PRÁCTICA TERMINADA", "练习完成", "練習完成"}},
        {1101606, {"연습 결과", "Practice Results", "練習結果", "Resultados de la práctica", "练习结果", "練習結果"}},
        {1101607, {"확인", "OK", "OK", "Aceptar", "确定", "確定"}},
        {1101608, {"계속하기", "Continue", "続ける", "Continuar", "继续", "繼續"}},
        {1101609, {"설정 변경", "Settings", "設定変更", "Ajustes", "更改设置", "變更設定"}},
        {1101610, {"나가기", "Exit", "終了", "Salir", "退出", "退出"}},
    };
    // Some labels repeat words from the player stats under other ids: Power is 1101602 here and
    // 1100115 there, Contact 1101603 and 1100114. The speed label is worded differently on purpose
    // or not at all in common: "Pitch Speed" here, "Velocity" in 1100120. Editing one set leaves
    // the other unchanged.
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

// The event start popup: where a joined or finished run stands, and its buttons' labels (the template
// names the labels' ids).
void EventPopupStrings(SampleTableSet& out) {
    // Continues the numbers straight after the practice texts. 1101611 and 1101612 are full
    // sentences on where a run stands, still going or over. 1101613 to 1101615 are the short
    // button labels Join, Reward and Restart. A label has far less room than a sentence, so keep
    // its translations to a word or two.
    const NamedText named[] = {
        {1101611, {"이벤트 리그에 참가 중입니다. 경기를 계속해 더 큰 보상에 도전하세요!",
                   "You are in this event league. Keep playing for a bigger prize!",
                   "イベントリーグに参加中です。試合を続けてより大きな報酬を目指しましょう！",
                   "Estás en esta liga del evento. ¡Sigue jugando por un premio mayor!", "你正在参加活动联赛。继续比赛，争取更大的奖励！",
                   "你正在參加活動聯賽。繼續比賽，爭取更大的獎勵！"}},
        {1101612, {"이번 도전은 끝났습니다. 다음 이벤트에서 만나요!", "This run is over. See you at the next event!",
                   "今回の挑戦は終わりました。次のイベントでお会いしましょう！", "Esta ronda terminó. ¡Nos vemos en el próximo evento!",
                   "本次挑战已结束。下次活动再见！", "本次挑戰已結束。下次活動再見！"}},
        {1101613, {"참가", "Join", "参加", "Unirse", "参加", "參加"}},
        {1101614, {"보상 받기", "Reward", "報酬を受け取る", "Recompensa", "领取奖励", "領取獎勵"}},
        {1101615, {"다시 도전", "Restart", "再挑戦", "Reintentar", "再次挑战", "再次挑戰"}},
    };
    // Each row goes in under the id written in it, so leaving one out makes no other row move, but
    // the template that names the missing id would have no text to show from here.
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

// The texts the in-game banners, the team screen's popups, the adverts' popup and the director name
// by id.
void MatchAndTeamStrings(SampleTableSet& out) {
    // The English and Spanish texts of 1100147 start with a space on purpose. A count can be put
    // directly in front, giving "2 out", while Korean gives "2아웃" with no gap. Trimming the text
    // would produce "2out". The rows at 201 and up are looked up by adding a number to a base, so
    // their ids must follow the order of the stats and the pitch slots.
    const NamedText named[] = {
        {1100142, {"초", "Top", "表", "Alta", "上半", "上半"}},
        {1100143, {"말", "Bottom", "裏", "Baja", "下半", "下半"}},
        {1100147, {"아웃", " out", "アウト", " out", "出局", "出局"}},
        {1100015, {"타석", "At bat", "打席", "Al bate", "打击中", "打擊中"}},
        {1100144, {"출루", "On base", "出塁", "En base", "上垒", "上壘"}},
        {1100193, {"튜토리얼 리그", "Tutorial League", "チュートリアルリーグ", "Liga tutorial", "教学联赛", "教學聯賽"}},
        // The computer teams of the local matches (ComputerTeamName): the batting practice's home
        // team and the practice team that visits the user.
        {1100217, {"더블볼", "Double Ball", "ダブルボール", "Doble Bola", "双球队", "雙球隊"}},
        {1100218, {"연습팀", "Practice Team", "練習チーム", "Equipo de práctica", "练习队", "練習隊"}},
        {558321, {"팀을 만들지 못했습니다. ({0})", "The team could not be created. ({0})", "チームを作成できませんでした。({0})",
                  "No se pudo crear el equipo. ({0})", "无法创建球队。({0})", "無法建立球隊。({0})"}},
        {1101342, {"재생할 장면이 없습니다.", "There is no scene to play.", "再生するシーンがありません。", "No hay ninguna escena que reproducir.",
                   "没有可播放的场景。", "沒有可播放的場景。"}},
        {1101373, {"광고 목록을 받지 못했습니다. ({0} {1})", "Could not get the advert list. ({0} {1})", "広告リストを取得できませんでした。({0} {1})",
                   "No se pudo obtener la lista de anuncios. ({0} {1})", "无法获取广告列表。({0} {1})", "無法取得廣告列表。({0} {1})"}},
        {1101374, {"광고 보상을 받지 못했습니다. ({0})", "Could not collect the advert reward. ({0})", "広告報酬を受け取れませんでした。({0})",
                   "No se pudo recoger la recompensa del anuncio. ({0})", "无法领取广告奖励。({0})", "無法領取廣告獎勵。({0})"}},
        {1101412, {"바꿀 수 있는 선수가 없습니다.", "No player can take this place.", "交代できる選手がいません。",
                   "Ningún jugador puede ocupar este puesto.", "没有可以替换的球员。", "沒有可以替換的球員。"}},
        {1101413, {"같은 선수입니다.", "That is the same player.", "同じ選手です。", "Es el mismo jugador.", "是同一名球员。", "是同一名球員。"}},
        {1100098, {"선수를 바꿀까요?", "Swap these players?", "選手を交代しますか？", "¿Cambiar a estos jugadores?", "要替换球员吗？",
                   "要替換球員嗎？"}},
        {1101375, {"선수를 바꾸지 못했습니다. ({0})", "The players could not be swapped. ({0})", "選手を交代できませんでした。({0})",
                   "No se pudo cambiar a los jugadores. ({0})", "无法替换球员。({0})", "無法替換球員。({0})"}},
        {1100105, {"골드가 부족합니다. 상점으로 갈까요?", "Not enough gold. Go to the shop?", "ゴールドが足りません。ショップへ行きますか？",
                   "No tienes suficiente oro. ¿Ir a la tienda?", "金币不足。要前往商店吗？", "金幣不足。要前往商店嗎？"}},
        {1101358, {"포지션 외 수비", "Out of position", "守備位置外", "Fuera de posición", "非本职守位", "非本職守位"}},
        // The player detail's stat and pitch descriptions (201 + stat, 207 + pitch slot).
        {201, {"컨택: 공을 맞히는 능력입니다.", "Contact: how well he puts the bat on the ball.", "ミート：ボールを捉える力です。",
               "Contacto: lo bien que conecta con la bola.", "击球：击中球的能力。", "擊球：擊中球的能力。"}},
        {202, {"파워: 타구를 멀리 보내는 힘입니다.", "Power: how far he drives the ball.", "パワー：打球を遠くへ飛ばす力です。",
               "Poder: lo lejos que manda la bola.", "力量：把球打远的能力。", "力量：把球打遠的能力。"}},
        {203, {"주루: 베이스를 달리는 빠르기입니다.", "Speed: how fast he runs the bases.", "走力：塁間を走る速さです。",
               "Velocidad: lo rápido que corre las bases.", "跑垒：跑垒的速度。", "跑壘：跑壘的速度。"}},
        {204, {"수비: 타구를 잡아내는 능력입니다.", "Defense: how well he fields the ball.", "守備：打球を捕る力です。",
               "Defensa: lo bien que fildea la bola.", "防守：接球的能力。", "防守：接球的能力。"}},
        {205, {"송구: 공을 던지는 힘과 정확도입니다.", "Throw: the strength and aim of his arm.", "肩力：送球の強さと正確さです。",
               "Brazo: la fuerza y la puntería de su brazo.", "传球：传球的力量与准度。", "傳球：傳球的力量與準度。"}},
        {206, {"멘탈: 승부처에서의 침착함입니다.", "Mental: his calm when the game is on the line.", "メンタル：勝負所での落ち着きです。",
               "Mentalidad: su calma en los momentos decisivos.", "心态：关键时刻的冷静。", "心態：關鍵時刻的冷靜。"}},
        {207, {"포심 패스트볼", "Four-seam Fastball", "フォーシーム", "Recta de cuatro costuras", "四缝线快速球", "四縫線快速球"}},
        {208, {"커터", "Cutter", "カットボール", "Cortada", "卡特球", "卡特球"}},
        {209, {"슬라이더", "Slider", "スライダー", "Slider", "滑球", "滑球"}},
        {210, {"커브", "Curveball", "カーブ", "Curva", "曲球", "曲球"}},
        {211, {"포크볼", "Forkball", "フォーク", "Bola de tenedor", "指叉球", "指叉球"}},
        {212, {"싱커", "Sinker", "シンカー", "Sinker", "伸卡球", "伸卡球"}},
        {213, {"투심 패스트볼", "Two-seam Fastball", "ツーシーム", "Recta de dos costuras", "二缝线快速球", "二縫線快速球"}},
        {214, {"체인지업", "Changeup", "チェンジアップ", "Cambio", "变速球", "變速球"}},
    };
    // Stats 0 to 5 take 201 to 206, so Defense, stat 3, is 204. Pitch slots 0 to 7 take 207 to
    // 214, so the curveball, slot 3, is 210. The two runs touch: a seventh stat at 201 + 6 would
    // land on 207, the four-seam fastball. Beyond 214 there is room only up to 218, since
    // ScreenStrings uses 219 and 220.
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

// Adds the pack-opening texts through PackString, a third kind of string beside system and lobby.
// Its ids 1 to 5 are also lobby ids, where they name the first five leagues, so a lookup in the
// wrong table finds "Rookie League" in place of "Achievement Reward". Each row needs all six
// positions, even for a language without a text, or the Chinese texts would move into another
// language's place.
void PackStrings(SampleTableSet& out) {
    // The pack-opening screen's texts of achievement and advert rewards.
    PackString(out, 1, {"업적 보상", "Achievement Reward", "実績報酬", "", "成就奖励", "成就獎勵"});
    // Ids 1 and 2 are titles that say where a reward came from. A further source needs a title of
    // its own under a new id, as 3 to 5 are taken.
    PackString(out, 2, {"광고 보상", "Advert Reward", "広告報酬", "", "广告奖励", "廣告獎勵"});
    // Names neither the source nor the item, so the same line fits an achievement reward and an
    // advert reward.
    PackString(out, 3, {"보상을 받았습니다!", "Reward received!", "報酬を受け取りました！", "", "已领取奖励！", "已領取獎勵！"});
    // An instruction to the player, for the time before the pack is opened. The line above, id 3,
    // speaks of a reward already received, so the order of the ids is not the order in which the
    // texts make sense on screen.
    PackString(out, 4, {"팩을 터치해서 여세요", "Touch the pack to open it", "パックをタッチして開封", "", "触摸卡包以打开",
                        "觸碰卡包以開啟"});
    // Makes sense only while another reward is waiting, so it should not be shown after the last
    // one.
    PackString(out, 5, {"다음 보상", "Next reward", "次の報酬", "", "下一个奖励", "下一個獎勵"});
}

}  // namespace

// The entry point of these tables. The macro supplies out, which the body uses without declaring
// it, and every helper adds its rows to that one set. The helpers are in the unnamed namespace and
// cannot be called by name from another source file, so a new helper must be called here or its
// rows never reach the tables. No helper reads what another has added, so none depends on an
// earlier one having run.
BALLPARK_SAMPLE_TABLES(StringTables) {
    // Adds system strings only. The popup labels and reconnection messages, also system strings,
    // come with ScreenStrings.
    SystemStrings(out);
    // Takes the low lobby ids 1 to 11 and the pitch names from 110797. The texts of single screens
    // are left to the calls below.
    SharedLobbyStrings(out);
    // The one helper that writes both system and lobby strings, so a search for a system id has to
    // cover it as well as SystemStrings.
    ScreenStrings(out);
    // Holds the run of tips from 2101000, which lies well apart from the ids of the other lobby
    // strings here.
    MatchingLobbyStrings(out);
    // This and the next call share one unbroken block of ids, 1101600 to 1101615, split after
    // 1101610. Look at both before adding to either.
    PracticeStrings(out);
    EventPopupStrings(out);
    // Repeats the pitch names of SharedLobbyStrings under the ids 207 to 214, for the player
    // detail.
    MatchAndTeamStrings(out);
    // Writes through PackString alone, so its low ids do not compete with the league names added
    // above.
    PackStrings(out);
}

}  // namespace ballpark::sampledata
