// The friend screen's lobby strings: the per-friend menu's battle and delete captions, the list's
// headers and score line, the title and the header buttons, the message tab's titles of a received
// and a sent message (the team, then the text), and the add-by-ID popup with the notices and popups
// of its answer.
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

BALLPARK_SAMPLE_TABLES(FriendStrings) {
    const NamedText named[] = {
        {147, {"대전", "Battle", "対戦", "Partido", "对战", "對戰"}},
        {148, {"삭제", "Delete", "削除", "Eliminar", "删除", "刪除"}},
        {152, {"오프라인", "Offline", "オフライン", "Desconectados", "离线", "離線"}},
        {153, {"온라인 {0}명", "{0} online", "オンライン {0}人", "{0} conectados", "在线 {0} 人", "在線 {0} 人"}},
        {155, {"친구", "Friends", "フレンド", "Amigos", "好友", "好友"}},
        {158, {"{0}승 {1}무 {2}패", "{0}W {1}D {2}L", "{0}勝 {1}分 {2}敗", "{0}G {1}E {2}P", "{0}胜 {1}平 {2}负",
               "{0}勝 {1}和 {2}敗"}},
        {159, {"친구 초대", "Invite", "招待", "Invitar", "邀请", "邀請"}},
        {171, {"{0}: {1}", "{0}: {1}", "{0}: {1}", "{0}: {1}", "{0}: {1}", "{0}: {1}"}},
        {172, {"{0}에게: {1}", "To {0}: {1}", "{0}へ: {1}", "Para {0}: {1}", "致 {0}: {1}", "致 {0}: {1}"}},
        {558304, {"ID로 추가", "Add by ID", "IDで追加", "Añadir por ID", "按 ID 添加", "按 ID 新增"}},
        {558305, {"친구의 ID를 입력하세요.", "Enter your friend's ID.", "フレンドのIDを入力してください。",
                  "Escribe el ID de tu amigo.", "请输入好友的 ID。", "請輸入好友的 ID。"}},
        {558306, {"{0}님에게 친구 요청을 보냈습니다.", "Friend request sent to {0}.", "{0}さんにフレンド申請を送りました。",
                  "Solicitud de amistad enviada a {0}.", "已向 {0} 发送好友请求。", "已向 {0} 傳送好友請求。"}},
        {558307, {"{0}님에게 이미 친구 요청을 보냈습니다.", "You already asked {0}.", "{0}さんにはすでに申請済みです。",
                  "Ya se lo pediste a {0}.", "已向 {0} 发送过请求。", "已向 {0} 傳送過請求。"}},
        {558308, {"{0}: 친구로 추가할 수 없습니다.", "{0} cannot be added as a friend.", "{0}: フレンドに追加できません。",
                  "{0} no se puede añadir como amigo.", "无法将 {0} 添加为好友。", "無法將 {0} 新增為好友。"}},
        {558309, {"{0}님이 요청을 받을 수 없습니다.", "{0} cannot take requests now.", "{0}さんは今、申請を受けられません。",
                  "{0} no puede recibir solicitudes ahora.", "{0} 暂时无法接收请求。", "{0} 暫時無法接收請求。"}},
        {558315, {"ID는 4자에서 24자입니다.", "An ID has 4 to 24 letters.", "IDは4文字から24文字です。",
                  "Un ID tiene de 4 a 24 letras.", "ID 为 4 到 24 个字符。", "ID 為 4 到 24 個字元。"}},
    };
    for (const NamedText& n : named) LobbyString(out, n.id, n.t);
}

}  // namespace ballpark::sampledata
