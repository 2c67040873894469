// What batting practice reads beside its opponent team (SampleTeamTables.cpp): the lobby texts of
// the practice score board's results and of the umpire's calls over a pitch, of the practice screen's exit question and of its count-up
// failure ({0}: the server's result code), and the durations of the practice states that the general
// state rule (SampleRuleTables.cpp) gives none: the catch, the end of a followed hit and its
// completion.
#include "tools/data/SampleStrings.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

BALLPARK_SAMPLE_TABLES(PracticeTables) {
    LobbyString(out, 215, {"파울", "Foul", "ファウル", "Foul", "界外球", "界外球"});
    LobbyString(out, 216, {"안타", "Hit", "ヒット", "Hit", "安打", "安打"});
    LobbyString(out, 217, {"스트라이크", "Strike", "ストライク", "Strike", "好球", "好球"});
    LobbyString(out, 218, {"볼", "Ball", "ボール", "Bola", "坏球", "壞球"});
    LobbyString(out, 221, {"아웃", "Out", "アウト", "Out", "出局", "出局"});
    LobbyString(out, 1100055, {"홈런", "Home Run", "ホームラン", "Jonrón", "本垒打", "全壘打"});
    LobbyString(out, 1100216, {"연습을 끝낼까요?", "End the practice?", "練習を終了しますか？", "¿Terminar la práctica?",
                               "要结束练习吗？", "要結束練習嗎？"});
    LobbyString(out, 1101436, {"연습 횟수를 기록하지 못했습니다. ({0})", "The practice could not be counted. ({0})",
                               "練習回数を記録できませんでした。({0})", "No se pudo contar la práctica. ({0})",
                               "无法记录练习次数。({0})", "無法記錄練習次數。({0})"});

    SampleTable& times = out.Table("TBL/SIModuleTimeTBL");
    times.Row("eTPS_QRB9_PRACTICE_THROW_END", 0.8f);
    times.Row("eTPS_QRB9_PRACTICE_HIT_END", 1.0f);
    times.Row("eTPS_QRB9_PRACTICE_HIT_COMPLETE", 0.5f);
}

}  // namespace ballpark::sampledata
