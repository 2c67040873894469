#pragma once
// A match rebuilt from a saved match description: its match info, both sides' data and a play state.
#include <memory>

#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"

namespace ballpark {

class TBAEPlayInfo;
class TBDGameInfo;

class SaveDataInfo {
public:
    SaveDataInfo();
    ~SaveDataInfo();

    MATCH_INFO* MINFO() const { return m_MatchInfo.get(); }
    TBDGameInfo* GINFO() const { return m_GameInfo.get(); }
    TBAEPlayInfo* PLAY_INFO() const { return m_PlayInfo.get(); }

    // A new match info, initialised and then a copy of matchInfo.
    void Initilaize(const MATCH_INFO& matchInfo);
    // Rebuilds both sides' data and a play state in engine-calculation mode from the match info;
    // throws std::logic_error before Initilaize.
    void BuildSaveData();
    void Destory() {}

private:
    std::unique_ptr<MATCH_INFO> m_MatchInfo;
    std::unique_ptr<TBDGameInfo> m_GameInfo;
    std::unique_ptr<TBAEPlayInfo> m_PlayInfo;
};

}  // namespace ballpark
