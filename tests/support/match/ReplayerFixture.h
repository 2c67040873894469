#pragma once
// A running match in action mode over the fixture line-up with a user's local database open (its
// replay table ready), the recording match services, and a plate-appearance replayer of its own: a test
// records statuses and stores pitches as a mode would, then loads and replays them.
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "match/framework/TMatchReplayer.h"
#include "match/players/TBAStatus.h"
#include "match/team/TURN_RESULT.h"
#include "match/timeline/TBARecoder.h"
#include "support/TestTempDir.h"
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingMatchServices.h"

namespace ballpark::test {

class ReplayerFixture : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        Application::persistentDataPath(data.str());
        auto db = std::make_unique<DBManager>();
        db->Initialize();
        db->OpenDataBase(1);
        R27_GLOBAL::DB_MANAGER(std::move(db));
        services.Install();
        NewPlay(false);
        Play().ATTACK_TEAM()->CreateBatter(Play().DEFENSE_TEAM());
        replayer.Initialize(false);
    }
    void TearDown() override {
        replayer.Destroy();
        services.Uninstall();
        R27_GLOBAL::DB_MANAGER(nullptr);
        Application::Reset();
        FieldPlayFixture::TearDown();
    }
    // A finished status of a player, as an action brain hands it to the recorder.
    void Record(TBA_STATUS kind, float start, uint64_t key) {
        std::unique_ptr<TBAStatus> status = PopStatusFromCache();
        status->m_eStatus = kind;
        status->m_fStartTime = start;
        status->m_fTargetTime = start + 0.5f;
        status->m_PlayerKey = key;
        status->eDType = TBE_DATA_TYPE::eTDT_NONE;
        replayer.RECORDER()->PushStatus(std::move(status));
    }
    // One pitch recorded and stored: the copy before it, three statuses, the row.
    void StorePitch(TURN_RESULT turn, bool withStatuses = true) {
        replayer.CopyPlayInfo(Play());
        replayer.ClearBeforeTurn();
        replayer.ReplaySetting(Play(), nullptr);
        if (withStatuses) {
            const uint64_t batter = Play().ATTACK_TEAM()->CURR_BATTER()->PLAYER_KEY();
            Record(TBA_STATUS::eTBA_BATTER_WAIT, 0.50f, batter);
            Record(TBA_STATUS::eTBA_CAT_STAND, 0.25f, Play().DEFENSE_TEAM()->CURR_CATHER()->PLAYER_KEY());
            Record(TBA_STATUS::eTBA_BUNT_START, 0.50f, batter);
        }
        replayer.SaveReplayData(static_cast<int32_t>(SI_RESULT::eSI_NONE), static_cast<int32_t>(turn));
    }
    uint32_t BattingKey() { return Play().ATTACK_TEAM()->GAME_INDEX(); }
    // The replay tool's file made of the blobs of a stored row, written to the data folder with its
    // last bytes cut off on request; its bytes.
    std::vector<uint8_t> WriteReplayFile(int32_t rowID, std::size_t cut = 0) {
        int32_t si = 0, turn = 0;
        std::vector<uint8_t> snapshot, statuses;
        EXPECT_TRUE(R27_GLOBAL::DB_MANAGER()->QueryReplayData(rowID, si, turn, snapshot, statuses));
        BinaryWriter bw;
        bw.WriteInt32(0);
        bw.WriteBytes(std::vector<uint8_t>{'Z', 'R', 'X'});
        bw.WriteInt32(static_cast<int32_t>(snapshot.size()));
        bw.WriteBytes(snapshot);
        bw.WriteInt32(static_cast<int32_t>(statuses.size()));
        bw.WriteBytes(statuses);
        std::vector<uint8_t> file = bw.ToArray();
        file.resize(file.size() - cut);
        File::WriteAllBytes(data.str() + TMatchReplayer::kReplayFile, file);
        return file;
    }

    TestTempDir data{"replayer"};
    RecordingMatchServices services;
    TMatchReplayer replayer;
};

}  // namespace ballpark::test
