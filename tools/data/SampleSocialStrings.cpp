// The lobby strings of the friend screen's messages, banners and battle requests, of the bottom
// menu's captions, and of the social popups (the rank list, the achievements and honours, the
// league info and the league system pages): their titles, row texts and error messages.
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

// Friend messages, invitations, banners and battle requests.
const NamedText kFriendTexts[] = {
    {149, {"수락", "Accept", "承諾", "Aceptar", "接受", "接受"}},
    {150, {"거절", "Decline", "拒否", "Rechazar", "拒绝", "拒絕"}},
    {154, {"{0}님이 친구 대전을 신청했습니다.", "{0} challenges you to a friend battle.", "{0}さんからフレンド対戦の申し込みです。",
           "{0} te reta a un partido amistoso.", "{0} 向你发起好友对战。", "{0} 向你發起好友對戰。"}},
    {156, {"{0}님이 친구 요청을 보냈습니다.", "{0} sent you a friend request.", "{0}さんからフレンド申請が届きました。",
           "{0} te envió una solicitud de amistad.", "{0} 向你发送了好友请求。", "{0} 向你傳送了好友請求。"}},
    {160, {"{0}님이 친구 목록에서 삭제되었습니다.", "{0} is no longer your friend.", "{0}さんがフレンドから外れました。",
           "{0} ya no es tu amigo.", "{0} 已不再是你的好友。", "{0} 已不再是你的好友。"}},
    {161, {"{0}님의 대전 신청", "Battle request from {0}", "{0}さんからの対戦申し込み", "Reto de {0}", "{0} 的对战请求",
           "{0} 的對戰請求"}},
    {162, {"{0}님과 친구가 되었습니다.", "{0} is now your friend.", "{0}さんとフレンドになりました。", "{0} ahora es tu amigo.",
           "你和 {0} 成为了好友。", "你和 {0} 成為了好友。"}},
    {166, {"상대가 대전 신청을 취소했습니다.", "The battle request was cancelled.", "対戦の申し込みが取り消されました。",
           "El reto se ha cancelado.", "对战请求已取消。", "對戰請求已取消。"}},
    {168, {"{0}님의 친구 요청", "Friend request from {0}", "{0}さんからのフレンド申請", "Solicitud de {0}", "{0} 的好友请求",
           "{0} 的好友請求"}},
    {169, {"우정 포인트 {0}", "{0} friend points", "フレンドポイント {0}", "{0} puntos de amistad", "友情点数 {0}", "友情點數 {0}"}},
    {170, {"{0}일 {1}시간 남음", "{0}d {1}h left", "残り{0}日{1}時間", "Quedan {0} d {1} h", "剩余 {0} 天 {1} 小时",
           "剩餘 {0} 天 {1} 小時"}},
    {173, {"{0}일 {1}시간", "{0}d {1}h", "{0}日{1}時間", "{0} d {1} h", "{0} 天 {1} 小时", "{0} 天 {1} 小時"}},
    {174, {"친구는 {0}명까지 추가할 수 있습니다.", "You can have up to {0} friends.", "フレンドは{0}人まで登録できます。",
           "Puedes tener hasta {0} amigos.", "最多可添加 {0} 位好友。", "最多可新增 {0} 位好友。"}},
    {175, {"메시지는 하루에 {0}개까지 보낼 수 있습니다.", "You can send {0} messages a day.", "メッセージは1日{0}件まで送れます。",
           "Puedes enviar {0} mensajes al día.", "每天最多可发送 {0} 条消息。", "每天最多可傳送 {0} 則訊息。"}},
    {176, {"상대의 친구 목록이 가득 찼습니다.", "Their friend list is full.", "相手のフレンドリストがいっぱいです。",
           "Su lista de amigos está llena.", "对方的好友列表已满。", "對方的好友列表已滿。"}},
    {558310, {"메시지는 1~24자로 입력하세요.", "A message takes 1 to 24 characters.", "メッセージは1～24文字で入力してください。",
              "Un mensaje tiene de 1 a 24 caracteres.", "消息须为 1 到 24 个字符。", "訊息須為 1 到 24 個字元。"}},
    {558313, {"친구 요청에 실패했습니다. ({0})", "The friend request failed. ({0})", "フレンド申請に失敗しました。({0})",
              "La solicitud falló. ({0})", "好友请求失败。({0})", "好友請求失敗。({0})"}},
    {1100191, {"확인", "OK", "OK", "Aceptar", "确定", "確定"}},
    {1101389, {"메시지를 불러오지 못했습니다. ({0})", "The messages could not be loaded. ({0})", "メッセージを読み込めませんでした。({0})",
               "No se pudieron cargar los mensajes. ({0})", "无法载入消息。({0})", "無法載入訊息。({0})"}},
    {1101401, {"{0}님을 찾을 수 없습니다.", "{0} could not be found.", "{0}さんが見つかりません。", "No se encontró a {0}.",
               "找不到 {0}。", "找不到 {0}。"}},
    {1101402, {"{0}님은 경기 중입니다.", "{0} is playing a match.", "{0}さんは試合中です。", "{0} está jugando un partido.",
               "{0} 正在比赛中。", "{0} 正在比賽中。"}},
    {1101403, {"대전을 시작할 수 없습니다.", "The battle cannot start.", "対戦を開始できません。", "El partido no puede empezar.",
               "无法开始对战。", "無法開始對戰。"}},
    {1101404, {"{0}님과의 대전에 실패했습니다. ({1})", "The battle with {0} failed. ({1})", "{0}さんとの対戦に失敗しました。({1})",
               "El partido con {0} falló. ({1})", "与 {0} 的对战失败。({1})", "與 {0} 的對戰失敗。({1})"}},
};

// The bottom menu's captions.
const NamedText kBottomMenuTexts[] = {
    {1100036, {"팀 정보", "Team", "チーム", "Equipo", "球队", "球隊"}},
    {1100037, {"상점", "Shop", "ショップ", "Tienda", "商店", "商店"}},
    {1100013, {"홈", "Home", "ホーム", "Inicio", "主页", "首頁"}},
    {1100211, {"소셜", "Social", "ソーシャル", "Social", "社交", "社交"}},
    {1101359, {"클랜", "Clan", "クラン", "Clan", "俱乐部", "俱樂部"}},
};

// The rank list, the achievements and honours, the league info and the league system pages.
const NamedText kSocialPopupTexts[] = {
    {1101416, {"순위를 불러오지 못했습니다. ({0})", "The rankings could not be loaded. ({0})", "ランキングを読み込めませんでした。({0})",
               "No se pudo cargar la clasificación. ({0})", "无法载入排名。({0})", "無法載入排名。({0})"}},
    {1101006, {"지난 시즌 {0}", "Last season: {0}", "前シーズン {0}", "Temporada anterior: {0}", "上赛季 {0}", "上賽季 {0}"}},
    {1101371, {"보상을 받지 못했습니다. ({0})", "The reward could not be collected. ({0})", "報酬を受け取れませんでした。({0})",
               "No se pudo recoger la recompensa. ({0})", "无法领取奖励。({0})", "無法領取獎勵。({0})"}},
    {1101372, {"{0} 오류 ({1})", "{0} failed ({1})", "{0} エラー ({1})", "{0} falló ({1})", "{0} 错误 ({1})", "{0} 錯誤 ({1})"}},
    {20021, {"1위 기록 {0}", "Top record {0}", "1位の記録 {0}", "Mejor marca {0}", "第一名纪录 {0}", "第一名紀錄 {0}"}},
    {20022, {"내 기록 {0}", "My record {0}", "自分の記録 {0}", "Mi marca {0}", "我的纪录 {0}", "我的紀錄 {0}"}},
    {20043, {"내 순위 {0}위", "My rank {0}", "自分の順位 {0}位", "Mi puesto {0}", "我的排名 {0}", "我的排名 {0}"}},
    {20023, {"순위 없음", "Not ranked", "ランク外", "Sin clasificar", "未上榜", "未上榜"}},
    {1101353, {"리그 정보", "League Info", "リーグ情報", "Información de liga", "联赛信息", "聯賽資訊"}},
    {7000003, {"경기에서 이겨 공을 모으면 다음 리그로 올라갑니다. 이 리그의 보상:",
               "Win matches to collect balls and move up a league. This league's rewards:",
               "試合に勝ってボールを集めると次のリーグに昇格します。このリーグの報酬:",
               "Gana partidos para reunir pelotas y subir de liga. Premios de esta liga:",
               "赢得比赛收集棒球即可升入下一联赛。本联赛奖励:", "贏得比賽收集棒球即可升入下一聯賽。本聯賽獎勵:"}},
    {177, {"새로운 기능", "New in this league", "新しい機能", "Novedades de esta liga", "新功能", "新功能"}},
    {1100050, {"수비 시프트", "Shifted defence", "守備シフト", "Defensa desplazada", "防守布阵", "防守布陣"}},
    {1100057, {"기본 수비", "Standard defence", "基本守備", "Defensa estándar", "基本防守", "基本防守"}},
    {7000004, {"리그 경기", "League play", "リーグ戦", "Partidos de liga", "联赛比赛", "聯賽比賽"}},
    {7000005, {"도루", "Stealing bases", "盗塁", "Robo de bases", "盗垒", "盜壘"}},
    {7000006, {"이제 주자가 도루할 수 있습니다.", "Your runners can now steal a base.", "ランナーが盗塁できるようになります。",
               "Tus corredores ya pueden robar bases.", "跑垒员现在可以盗垒了。", "跑壘員現在可以盜壘了。"}},
    {7000007, {"견제", "Pick-offs", "牽制", "Pickoffs", "牵制", "牽制"}},
    {7000008, {"이제 투수가 주자를 견제할 수 있습니다.", "Your pitcher can now throw to a base to catch a runner.",
               "投手がランナーを牽制できるようになります。", "Tu lanzador ya puede tirar a una base para sorprender al corredor.",
               "投手现在可以牵制跑垒员了。", "投手現在可以牽制跑壘員了。"}},
    {7000009, {"리드", "Leads", "リード", "Ventajas", "离垒", "離壘"}},
    {7000010, {"이제 주자가 베이스에서 리드할 수 있습니다.", "Your runners can now take a lead off their base.",
               "ランナーがリードを取れるようになります。", "Tus corredores ya pueden separarse de la base.",
               "跑垒员现在可以离垒了。", "跑壘員現在可以離壘了。"}},
    {7000011, {"번트", "Bunts", "バント", "Toques", "触击", "觸擊"}},
    {7000012, {"이제 타자가 번트를 댈 수 있습니다.", "Your batters can now bunt.", "打者がバントできるようになります。",
               "Tus bateadores ya pueden tocar la bola.", "打者现在可以触击了。", "打者現在可以觸擊了。"}},
    {7000013, {"수비 시프트", "Defence shift", "守備シフト", "Desplazamiento defensivo", "防守布阵", "防守布陣"}},
    {7000014, {"이제 투구 전에 수비 위치를 바꿀 수 있습니다.", "You can now shift your fielders before a pitch.",
               "投球の前に守備位置を変えられるようになります。", "Ya puedes mover a tus defensores antes de un lanzamiento.",
               "现在可以在投球前调整防守站位。", "現在可以在投球前調整防守站位。"}},
};

}  // namespace

// Feeds the three tables above, row by row, to LobbyString together with the destination `out`,
// which is not declared here and so has to come from the BALLPARK_SAMPLE_TABLES macro. A row is an
// id and six texts in a fixed order: Korean, English, Japanese, Spanish, Simplified Chinese,
// Traditional Chinese. The order is the only thing that ties a text to its language, so swapping
// two entries still compiles and shows the wrong language. No id occurs twice, within a table or
// across the three; keep it so when adding a row, since nothing here checks for duplicates.
BALLPARK_SAMPLE_TABLES(SocialStrings) {
    // Each text of a row carries the same placeholders, though their place in the sentence may
    // differ, so one set of arguments fits all six languages. Row 170 takes days as {0} and hours
    // as {1}: 2 and 5 read "2d 5h left" in English. Where a message names a player and an error,
    // the player is {0} and the error {1}, as in row 1101404; with no player, the error is {0}, as
    // in 1101389. Rows 174 and 175 take their limit as an argument, but 558310 spells out 1 to 24,
    // so a new message length means editing six texts.
    for (const NamedText& n : kFriendTexts) LobbyString(out, n.id, n.t);
    // These rows are plain captions without placeholders, and they stand in neither ascending nor
    // descending order of id: 1100013 follows 1100037. The number of an id does not tell which
    // table holds it either, because 1100036 is here, 1100050 is in the social popups and 1100191
    // is among the friend texts. Search all three tables before taking a new id.
    for (const NamedText& n : kBottomMenuTexts) LobbyString(out, n.id, n.t);
    // From 7000005 to 7000014 the rows go in pairs, an odd id for the title and the next even id
    // for its sentence: 7000011 is "Bunts" and 7000012 "Your batters can now bunt." Keep both
    // halves together when adding a feature. 7000003 ends in a colon in all six languages, so it
    // reads as the lead-in to a list of rewards. Rows 1100050 and 7000013 have identical Korean,
    // Japanese and Chinese texts but differ in English and Spanish, so they cannot be merged into
    // one without changing what those two languages show.
    for (const NamedText& n : kSocialPopupTexts) LobbyString(out, n.id, n.t);
}

}  // namespace ballpark::sampledata
