/*
 * Records the action statuses of a pitch together with a snapshot of the situation before it,
 * stores both, and later plays them back. Recording goes from CopyPlayInfo through ReplaySetting
 * to SaveReplayData. Loading from the database or from a file ends in PrepareReplayFromResources,
 * which checks the data, rebuilds the teams and fills the recorder. UpdateReplayEngine then drains
 * that recorder against the replay clock and hands each status to the replay player. Recording and
 * playback share one recorder and one play-state copy, so loading a replay discards what was
 * recorded before.
 */
#include "match/framework/TMatchReplayer.h"

#include <exception>
#include <utility>

#include "cards/PlayerCard.h"
#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "foundation/DBManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/framework/UmpireCrew.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/BBHitBallObject.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/players/TBAEPlayer.h"
#include "match/players/TBAStatus.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBAEReplayControl.h"
#include "match/team/TBDGameInfo.h"
#include "match/team/TURN_RESULT.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBAPlayer.h"
#include "match/timeline/TBARecoder.h"
#include "tables/GameCameraOutlet.h"

namespace ballpark {

namespace {

// Reads a whole status list from its bytes into a list of its own; throws as the list reader does.
TBAStatusList ReadStatusList(std::span<const uint8_t> bytes) {
    MemoryStream stream(bytes.data(), bytes.size());
    TBAStatusList list;
    try {
        TBAMessageSave().LoadTBAMessageBin(list, stream);
    } catch (...) {
        // Statuses read before the failure go back to the pool, since the caller never gets to see
        // this list.
        for (auto& status : list) PushStatusToCache(std::move(status));
        throw;
    }
    return list;
}

}  // namespace

TMatchReplayer::TMatchReplayer()
    : m_TBARecorder(std::make_unique<TBARecoder>()),
      m_TBAPlayer(std::make_unique<TBAPlayer>()),
      m_ReplayControl(std::make_unique<TBAEReplayControl>()) {
    // The member's own initializer leaves every id at 0, which would count as a stored row;
    // clearing sets them to -1.
    ClearFindList();
}

TMatchReplayer::~TMatchReplayer() {
    DestroyUmpires();
    if (m_PlayInfo) m_PlayInfo->Destroy();
}

void TMatchReplayer::Initialize(bool bBuildUmpire) {
    // Destroy drops the play state, recorder and replay control, so each is made again here if
    // missing. The replay player is never dropped and needs no check.
    if (!m_PlayInfo) m_PlayInfo = std::make_unique<TBAEPlayInfo>();
    m_PlayInfo->Initialize(false);
    if (!m_TBARecorder) m_TBARecorder = std::make_unique<TBARecoder>();
    if (!m_ReplayControl) m_ReplayControl = std::make_unique<TBAEReplayControl>();
    m_TBAPlayer->Initialize();
    if (bBuildUmpire) BuildUmpires();
}

void TMatchReplayer::Destroy() {
    if (m_TBARecorder) m_TBARecorder->Destroy();
    m_TBARecorder.reset();
    if (m_ReplayControl) m_ReplayControl->Destroy();
    m_ReplayControl.reset();
    DestroyUmpires();
    if (m_PlayInfo) m_PlayInfo->Destroy();
    m_PlayInfo.reset();
    m_TBAPlayer->Destroy();
}

void TMatchReplayer::Clear() {
    // The play-state object itself stays, without its teams, so pointers handed out by TPLAY_INFO
    // remain valid after a Clear, unlike after Destroy.
    if (m_PlayInfo) m_PlayInfo->Destroy();
    m_TBAPlayer->Destroy();
    DestroyUmpires();
    if (m_TBARecorder) m_TBARecorder->ClearData();
}

void TMatchReplayer::ClearBeforeTurn() {
    if (m_TBARecorder) m_TBARecorder->ClearData();
    m_TBAPlayer->ClearPlayer();
}

void TMatchReplayer::CopyPlayInfo(const TBAEPlayInfo& tPlayInfo) {
    // A first copy without an earlier Initialize sets up the replayer here, without umpires.
    if (!m_PlayInfo) Initialize(false);
    m_PlayInfo->Destroy();
    m_PlayInfo->CopyFromPlayInfo(tPlayInfo);
}

void TMatchReplayer::ReplaySetting(TBAEPlayInfo& tPlayInfo, UmpireCrew* tUmpires) {
    R27_GLOBAL::ResetFixedTime();
    // This has to come before the starting places are queued below, or they would be wiped with
    // the old statuses.
    ClearBeforeTurn();
    if (m_PlayInfo) {
        // The replay player gets the teams of the copy, while the starting places below are taken
        // from the live teams passed in.
        m_TBAPlayer->RegistDefenceTeam(m_PlayInfo->DEFENSE_TEAM());
        m_TBAPlayer->RegistAttackTeam(m_PlayInfo->ATTACK_TEAM());
    }
    if (TBAETeam* defense = tPlayInfo.DEFENSE_TEAM())
        for (int role = 0; role < TBAETeam::kFielderCount; ++role)
            if (TBAEPlayer* fielder = defense->GetDefenceLineup(static_cast<DEFENSE_ROLE>(role)))
                fielder->DefencePrepare4Replay();
    if (TBAETeam* attack = tPlayInfo.ATTACK_TEAM()) attack->RunnerPrepare4Replay();
    if (tUmpires) tUmpires->DefencePrepare4Replay();
    // The clock moves on only after the starting places are queued at time 0, so what the pitch
    // records comes later than they do.
    R27_GLOBAL::FixedTimeAdjustUpdate();
}

void TMatchReplayer::SaveReplayData(int32_t siResult, int32_t turnResult) {
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    // The team key comes from the copy taken before the pitch, so it names the side that was
    // batting then, even if the turn has since changed the inning.
    if (!db || !m_PlayInfo || !m_PlayInfo->ATTACK_TEAM() || !m_TBARecorder) return;
    try {
        TBAEPlayInfoSave save;
        save.BuildSaveData(*m_PlayInfo);
        MemoryStream playInfo;
        save.BuildBinary(playInfo);
        // The recorder has to be prepared before its list is written. Both streams are complete
        // before the insert, so an error while building either one stores no row.
        m_TBARecorder->PrepareRecorder();
        MemoryStream statuses;
        m_TBARecorder->SaveMsg(statuses);
        db->InsertReplayData(m_PlayInfo->ATTACK_TEAM()->GAME_INDEX(), siResult, turnResult, playInfo.buffer(),
                             statuses.buffer());
    } catch (const std::exception& e) {
        // The match goes on without this plate appearance's replay.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("TMatchReplayer::SaveReplayData: the plate appearance "
                                                               "is not stored: ") + e.what());
    }
}

int32_t TMatchReplayer::ChooseReplayID(std::span<const REPLAY_FIND_DATA> list) {
    // The outer loop runs over the results, so rank beats position in the list: with id 4 as next
    // batter followed by id 7 as run scored, 7 is chosen. Among entries of equal rank the first
    // wins, and cleared entries with id -1 are skipped.
    for (TURN_RESULT wanted : {TURN_RESULT::eTR_GET_POINT, TURN_RESULT::eTR_GET_POINT_CHANGE_INNING,
                               TURN_RESULT::eTR_GAME_END, TURN_RESULT::eTR_NEXT_BATTER})
        for (const REPLAY_FIND_DATA& entry : list)
            if (entry.ID >= 0 && entry.TurnResult == static_cast<int32_t>(wanted)) return entry.ID;
    // With no match the first id is returned whatever its result, which is -1 for a cleared list.
    // The empty test is needed because front() on an empty span is undefined.
    return list.empty() ? -1 : list.front().ID;
}

bool TMatchReplayer::BuildReplayFromDB(uint32_t teamKey) {
    ClearFindList();
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!db) return Fail("there is no local database");
    std::vector<uint8_t> playInfo, statuses;
    int32_t si = -1, turn = 0;
    try {
        db->QueryAllReplayData(teamKey, m_ReplayFindData);
        // With nothing stored for the team the id is -1; the query's false answer then ends the
        // load.
        const int32_t id = ChooseReplayID(m_ReplayFindData);
        if (!db->QueryReplayData(id, si, turn, playInfo, statuses))
            return Fail("no plate appearance of team " + std::to_string(teamKey) + " is stored");
    } catch (const std::exception& e) {
        return Fail(std::string("the replay table cannot be read: ") + e.what());
    }
    return PrepareReplayFromResources(playInfo, statuses);
}

bool TMatchReplayer::PrepareReplayFromResources(std::span<const uint8_t> playInfo, std::span<const uint8_t> statuses) {
    // Both blobs are read whole first: a bad one changes nothing.
    if (playInfo.size() != static_cast<std::size_t>(TBAEPlayInfoSave::kByteSize))
        return Fail("the replay's snapshot is " + std::to_string(playInfo.size()) + " bytes; " +
                    std::to_string(TBAEPlayInfoSave::kByteSize) + " expected");
    TBAEPlayInfoSave save;
    TBAStatusList list;
    try {
        MemoryStream snapshot(playInfo.data(), playInfo.size());
        save.LoadBinary(snapshot);
        list = ReadStatusList(statuses);
    } catch (const std::exception& e) {
        return Fail(std::string("the replay does not load: ") + e.what());
    }
    if (list.empty()) return Fail("the replay's status list holds no status: there is nothing to replay");
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    if (!match || !match->MINFO() || !match->GINFO()) {
        // The list is already read at this point, so its statuses are returned to the pool before
        // leaving.
        for (auto& status : list) PushStatusToCache(std::move(status));
        return Fail("a replay is rebuilt for the running match, and there is none");
    }

    // From here on the previous replay is given up. The recorder and the replay control are used
    // unchecked, so after a Destroy, Initialize must run before the next load.
    m_TBARecorder->ClearData();
    if (!m_PlayInfo) m_PlayInfo = std::make_unique<TBAEPlayInfo>();
    m_PlayInfo->Destroy();
    m_PlayInfo->Initialize(false);
    m_PlayInfo->SetMatchInfo(match->MINFO());
    try {
        // The teams are built from the running match first, because the snapshot is then applied
        // to them; a snapshot that does not fit them ends in the handler below.
        m_PlayInfo->CreateTeam(*match->GINFO());
        m_PlayInfo->LoadFromBinary(save);
        m_PlayInfo->GetPlayInfoSave() = save;
        m_PlayInfo->InitializeInning();
    } catch (const std::exception& e) {
        for (auto& status : list) PushStatusToCache(std::move(status));
        // The half-built teams are removed and the recorder is already empty, so a failure here
        // leaves no replay at all, not the previous one.
        m_PlayInfo->Destroy();
        return Fail(std::string("the replay does not fit the match: ") + e.what());
    }
    // Ownership passes to the recorder only after the last step that is caught as a failed load,
    // so the handlers above can still return the whole list to the pool.
    for (auto& status : list) m_TBARecorder->Push2List(std::move(status));

    // BuildUmpires keeps a crew that exists, so the old one must go first for the replay to get a
    // fresh crew.
    DestroyUmpires();
    BuildUmpires();
    const auto& keys = save.PLAYER_KEYS();
    m_TBAPlayer->RegistDefenceTeam(m_PlayInfo->DEFENSE_TEAM(), keys);
    m_TBAPlayer->RegistAttackTeam(m_PlayInfo->ATTACK_TEAM(), keys);
    m_TBAPlayer->UP_MANAGER(m_UmpireManager.get());

    // The clock starts at the time worked out from the recorded list, not at 0. The recorder must
    // therefore be filled by now.
    m_TBAPlayer->ActionTime(m_TBARecorder->CalcStartTimeInFinalList());
    m_TBAPlayer->IsActive(true);
    m_ReplayControl->ACTIVE(false);

    const TBAEPlayer* batter = m_PlayInfo->ATTACK_TEAM() ? m_PlayInfo->ATTACK_TEAM()->CURR_BATTER() : nullptr;
    // Without a batter or a card this is false, and the right-hand camera is used.
    const bool left = batter && batter->PLAYER_CARD() && batter->PLAYER_CARD()->IS_LEFTHITTER();
    if (GameCameraOutlet* cameras = TINFO::CAMERA_OUTLET())
        cameras->ActiveCamera(left ? E_CAMERA_TYPE::eCT_SIM_BATTER_L : E_CAMERA_TYPE::eCT_SIM_BATTER_R,
                              CAMERA_ACTION::eCA_INSTANCE, 0.0f, -1);
    m_LoadError.clear();
    return true;
}

bool TMatchReplayer::ReadReplayFile(std::span<const uint8_t> bytes, ReplayFile& file, std::string& why) {
    // int32 + three bytes, then each blob after its int32 length: every length must fit what is left.
    std::size_t at = 7;
    // Reads one length and its bytes at the current position and moves past them. With a 2-byte
    // snapshot and a 3-byte list the lengths stand at 7 and 13, the data at 11 and 17, and the
    // file ends at 20.
    auto blob = [&](const char* what, std::vector<uint8_t>& out) {
        if (bytes.size() < at + 4) {
            why = std::string("the replay file ends before the length of its ") + what;
            return false;
        }
        int32_t length = 0;
        // The length is stored lowest byte first: 34 12 00 00 in hex gives 0x1234, or 4660. A set
        // top bit makes it negative, which the check below refuses.
        for (int i = 0; i < 4; ++i) length |= static_cast<int32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
        at += 4;
        // The length is compared with what is left, not added to the position, so a huge value
        // cannot overflow. The subtraction cannot wrap, since the position is never past the end
        // here.
        if (length < 0 || static_cast<std::size_t>(length) > bytes.size() - at) {
            why = std::string("the replay file gives its ") + what + " " + std::to_string(length) + " bytes, and " +
                  std::to_string(bytes.size() - at) + " are left";
            return false;
        }
        out.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at) + length);
        at += static_cast<std::size_t>(length);
        return true;
    };
    if (bytes.size() < at) {
        why = "the replay file is " + std::to_string(bytes.size()) + " bytes, shorter than its header";
        return false;
    }
    // The snapshot must be read first, as its length decides where the list begins. Bytes after
    // the second blob are ignored.
    return blob("snapshot", file.playInfo) && blob("status list", file.statuses);
}

std::vector<uint8_t> TMatchReplayer::WriteReplayFile(std::span<const uint8_t> playInfo, std::span<const uint8_t> statuses) {
    BinaryWriter writer;
    writer.WriteInt32(0);
    for (int i = 0; i < 3; ++i) writer.WriteByte(0);
    // The order of the two blobs is part of the format and has to match the reader's.
    for (const std::span<const uint8_t> blob : {playInfo, statuses}) {
        writer.WriteInt32(static_cast<int32_t>(blob.size()));
        writer.WriteBytes(blob.data(), blob.size());
    }
    return writer.ToArray();
}

bool TMatchReplayer::LoadReplayFromFile() {
    const std::string folder = Application::persistentDataPath();
    std::optional<std::vector<uint8_t>> bytes = File::TryReadAllBytes(folder + kReplayFile);
    if (!bytes) return Fail(std::string("the replay file ") + folder + kReplayFile + " is missing");
    ReplayFile file;
    std::string why;
    if (!ReadReplayFile(*bytes, file, why)) return Fail(why);
    try {
        // The text is written before the replay is loaded, so it can exist even if the load then
        // fails. The conversion uses its own stream, and the loader below reads the bytes again
        // from the start.
        MemoryStream statuses(file.statuses.data(), file.statuses.size());
        m_TBARecorder->SaveConvertStream2Txt(statuses, folder + kReplayText);
    } catch (const std::exception& e) {
        return Fail(std::string("the replay file's status list does not read: ") + e.what());
    }
    return PrepareReplayFromResources(file.playInfo, file.statuses);
}

void TMatchReplayer::UpdateReplayEngine() {
    if (!m_TBAPlayer->IsActive() || !m_TBARecorder) return;
    const float step = R27_GLOBAL::UPDATE_TIME();
    // The clock moves first, so statuses that fall due within this step are shown in this frame
    // and not the next.
    m_TBAPlayer->ActionTime(m_TBAPlayer->ActionTime() + step);
    const float clock = m_TBAPlayer->ActionTime();
    bool noData = false;
    // One frame can show several statuses: if the clock goes from 1.00 to 1.02, those at 1.005 and
    // 1.015 both come out, in list order.
    while (std::unique_ptr<TBAStatus> status = m_TBARecorder->PopStatusFromList(clock, noData)) {
        m_TBAPlayer->ShowMessage(*status);
        PushStatusToCache(std::move(status));
        // Tested inside the loop, so the mark is set by the pop that empties the list. The clock,
        // balls and bodies keep running afterwards.
        if (m_TBARecorder->FINAL_LIST().empty()) m_TBARecorder->PLAYED(true);
    }
    if (BBBallManager* balls = TBAEPlayInfo::MATCH_BALLS(m_PlayInfo.get())) {
        // Only balls marked as driven by the replay player are stepped here; the others are left
        // alone. The mark is read after this frame's statuses have been shown.
        if (BBHitBallObject* hit = balls->HIT_BALL(); hit && hit->UPDATE_TYPE() == BALL_UPDATE_TYPE::e_BUT_TBAPLAYER)
            hit->ForceUpdate(step);
        if (BBPithcerThrowBall* pitch = balls->PTHROW_BALL();
            pitch && pitch->UPDATE_TYPE() == BALL_UPDATE_TYPE::e_BUT_TBAPLAYER)
            pitch->ForceUpdate(step);
        if (BBThrowBallObject* thrown = balls->THROW_BALL();
            thrown && thrown->UPDATE_TYPE() == BALL_UPDATE_TYPE::e_BUT_TBAPLAYER)
            thrown->ForceUpdate(step);
    }
    // The bodies are stepped last, after the frame's statuses and balls.
    m_TBAPlayer->UpdatePlayer();
}

void TMatchReplayer::ClearFindList() { m_ReplayFindData.fill(REPLAY_FIND_DATA{-1, -1, 0}); }

void TMatchReplayer::BuildUmpires() {
    // The replay's umpires only show recorded statuses: they time and record none of their own.
    if (!m_UmpireManager) m_UmpireManager = TINFO::UMPIRE_MAKER()->MakeUmpireCrew(nullptr);
}

void TMatchReplayer::DestroyUmpires() {
    if (!m_UmpireManager) return;
    // The replay player holds a plain pointer to the crew, so it is cleared before the crew is
    // freed.
    m_TBAPlayer->UP_MANAGER(nullptr);
    m_UmpireManager.reset();
}

bool TMatchReplayer::Fail(std::string why) {
    // The reason is kept for LOAD_ERROR until the next failure or a load that works. The constant
    // false lets callers report and leave in one statement.
    m_LoadError = std::move(why);
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "TMatchReplayer: " + m_LoadError);
    return false;
}

}  // namespace ballpark
