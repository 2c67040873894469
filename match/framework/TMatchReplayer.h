#pragma once
// TMatchReplayer: the plate-appearance replays of an action-mode match. Before each pitch it keeps a
// copy of the play situation; while the pitch and its play run, every finished action status of the
// players and umpires goes into its status recorder; when the turn ends, the copy (as a replay
// snapshot, TBAEPlayInfoSave) and the ordered status list are stored as one row of the replay table
// of the signed-in user's local database. At the end of a match the mode asks for one stored plate
// appearance of a team, chosen by its turn result; the replayer rebuilds the situation from the
// snapshot, registers its players and its own umpires with the replay player and replays the
// statuses against the replay clock, frame by frame. The replay tool loads a replay from a file.
//
// The owning mode calls, in this order: Initialize once; per pitch CopyPlayInfo and ClearBeforeTurn
// at the turn preparation and ReplaySetting at the pitch start; SaveReplayData at a turn result of
// change of inning, game end, next batter or run scored; at the game end Clear, BuildReplayFromDB,
// then UpdateReplayEngine once per frame; Destroy with the mode. While the play runs the mode
// answers the match's RECORDER with this recorder.
//
// Stored rows and files are outside data: a snapshot or status list that does not read whole and in
// range loads nothing (LOAD_ERROR says why), and a stored status list with no status is no replay.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/Engine.h"
#include "foundation/REPLAY_FIND_DATA.h"

namespace ballpark {

class TBAEPlayInfo;
class TBAEReplayControl;
class TBAPlayer;
class TBARecoder;
class TBAStatus;
class TBAEPlayInfoSave;
class UmpireCrew;

class TMatchReplayer {
public:
    static constexpr int kFindCount = 10;
    // The replay tool's file and the text form of its status list, in the app's data folder.
    static constexpr const char* kReplayFile = "/ReplayData_load.bin";
    static constexpr const char* kReplayText = "/ReplayData.txt";

    // The two blobs of a replay file: int32 and three bytes (ignored), int32 S, S snapshot bytes,
    // int32 L, L status-list bytes.
    struct ReplayFile {
        std::vector<uint8_t> playInfo;
        std::vector<uint8_t> statuses;
    };

    TMatchReplayer();
    ~TMatchReplayer();
    TMatchReplayer(const TMatchReplayer&) = delete;
    TMatchReplayer& operator=(const TMatchReplayer&) = delete;

    // Creates the play-state copy if missing and sets it up in action mode; the replay player and the
    // replay control start afresh; with bBuildUmpire the replayer makes its own umpires.
    void Initialize(bool bBuildUmpire);
    // Drops the recorder, the replay control, the umpires and the play-state copy; the replay player
    // is destroyed but kept.
    void Destroy();
    // The copy's teams, the replay bodies and the umpires' link go, the recorder is cleared; the
    // replay clock and active flag stay, so a cleared replayer shows nothing until the next load.
    void Clear();
    // The recorder cleared and the replay bodies returned, for a new pitch.
    void ClearBeforeTurn();
    // The copy becomes a copy of the given play state (its own teams destroyed first).
    void CopyPlayInfo(const TBAEPlayInfo& tPlayInfo);
    // Arms recording for one pitch: the match clock from 0, the recorder and bodies cleared, the
    // copy's players registered, every live body's starting place queued as a status, the clock on
    // by 0.001 s.
    void ReplaySetting(TBAEPlayInfo& tPlayInfo, UmpireCrew* tUmpires);
    // Stores the turn as a row: the copy's batting team's key, the results, the snapshot of the copy
    // and the ordered status list. Nothing without a database.
    void SaveReplayData(int32_t siResult, int32_t turnResult);
    // Chooses one stored plate appearance of the team and loads it; false when none is stored or the
    // chosen one does not load (LOAD_ERROR), and then nothing is loaded.
    bool BuildReplayFromDB(uint32_t teamKey);
    // Loads a replay from its two blobs: both are checked whole before anything changes. False, with
    // nothing loaded, for a blob that does not read or a status list with no status.
    bool PrepareReplayFromResources(std::span<const uint8_t> playInfo, std::span<const uint8_t> statuses);
    // Loads the replay tool's file (and writes its status list as text beside it); false, with the
    // reason in LOAD_ERROR, for a missing, cut or damaged file.
    bool LoadReplayFromFile();
    // One frame of replay: the clock on by the frame step, every due status shown and returned to
    // the pool (PLAYED once the list runs out), the replay-driven balls and the bodies stepped.
    void UpdateReplayEngine();

    // The choice among a team's stored plate appearances: the first with a run scored, else the
    // first run-scoring third out, else the game end, else the next batter, else the first entry's id
    // (-1 with none).
    static int32_t ChooseReplayID(std::span<const REPLAY_FIND_DATA> list);
    // Splits the bytes of a replay file into its two blobs, checking every length against the
    // bytes there are; false with the reason when they do not fit.
    static bool ReadReplayFile(std::span<const uint8_t> bytes, ReplayFile& file, std::string& why);
    // The bytes of a replay file holding the two blobs (the leading int32 and three bytes zero), as
    // ReadReplayFile reads them.
    static std::vector<uint8_t> WriteReplayFile(std::span<const uint8_t> playInfo, std::span<const uint8_t> statuses);

    TBARecoder* RECORDER() const { return m_TBARecorder.get(); }
    TBAPlayer* PLAYER() const { return m_TBAPlayer.get(); }
    TBAEPlayInfo* TPLAY_INFO() const { return m_PlayInfo.get(); }
    UmpireCrew* UP_MANAGER() const { return m_UmpireManager.get(); }
    TBAEReplayControl* REPLAY_CONTROL() const { return m_ReplayControl.get(); }
    const std::array<REPLAY_FIND_DATA, kFindCount>& FIND_LIST() const { return m_ReplayFindData; }
    // Why the last load failed (empty after a load that worked).
    const std::string& LOAD_ERROR() const { return m_LoadError; }

private:
    void ClearFindList();
    void BuildUmpires();
    void DestroyUmpires();
    bool Fail(std::string why);

    std::unique_ptr<TBAEPlayInfo> m_PlayInfo;
    std::unique_ptr<UmpireCrew> m_UmpireManager;  // made by the registry's umpire maker
    std::unique_ptr<TBARecoder> m_TBARecorder;
    std::unique_ptr<TBAPlayer> m_TBAPlayer;
    std::unique_ptr<TBAEReplayControl> m_ReplayControl;
    std::array<REPLAY_FIND_DATA, kFindCount> m_ReplayFindData{};
    std::string m_LoadError;
};

}  // namespace ballpark
