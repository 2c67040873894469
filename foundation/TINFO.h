#pragma once
// The registry of the services that belong to the running scene: the UI manager, the network client,
// the account, the camera and time-scale managers, the match manager, the stadium objects and the
// scene components the resource facade refers to. The scene root fills most slots; some are filled
// lazily by their getter on first read.
//
// Plain managers are owned here (setters take ownership); scene components and scene objects are
// held as handles, so a slot whose object was destroyed reads as empty (and a lazy slot is fetched
// again). Getters hand out borrowed pointers, nullptr for an empty slot. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

enum class AIBATTER_RESULT : int32_t;

class AchievementOutlet;
class TeamTimelineOutlet;
class BehaviourExt;
// The match states; whoever names their values includes tables/TMATCHPLAYER_STATE.h.
enum class TMATCHPLAYER_STATE : int32_t;
class CommentaryOutlet;
class CoWorkerMaker;
class CameraManager;
class CrowdGroupManager;
class CrowdOutlet;
class CustomizeSystem;
class DataReadManager;
class EffectManager;
class EPracticeScoreBoard;
class PracticeOptionOutlet;
class PracticeScoreOutlet;
class EScoreBoard;
class FielderLabelOutlet;
class FriendManager;
class GameCameraOutlet;
class GameQualityOutlet;
class GamePotManager;
class GroundManager;
class HitEffectOutlet;
class InGameUIOutlet;
class ITBAStatusRecorder;
class LeagueInfoManager;
class MATCH_INFO;
class MapManager;
class MatchCheckManager;
class MatchAnalyticsOutlet;
class MatchServerOutlet;
class FriendServerOutlet;
class LobbyUIOutlet;
class MatchUIOutlet;
class OnlineMatchOutlet;
class MouseManager;
class NetworkClient;
class PatchLoader;
class PitchTrack;
class QRB_9Zavedud;
class QrbAdsManager;
class ReStartManager;
class ResolutionManager;
class ResolutionOutlet;
class RTPlayActionOutlet;
class RTPlayManager;
class RTPlayServerOutlet;
class ScoreBoardOutlet;
class SD_GAME_ACCOUNT_INFO;
class SD_MATCH_RESULT_INFO;
class SingularMgr;
class SISystemStringTBL;
class SoundOutlet;
class StadiumOutlet;
class TeamEmblemOutlet;
class PlayerPhotoOutlet;
class TAccountManager;
class TBAEPlayInfo;
class TBAMessageSave;
class TBE_Recorder;
class TimeScaleManager;
class TimeScaleOutlet;
class TMatchManager;
class TMatchPlayerFactory;
class TPTimelineDirector;
class TPUDManager;
class TPUIManager;
class TutorialManager;
class UmpireCrewMaker;
class UmpireManager;
class UserProfileManager;
class VideoAdsManager;
class VsTeamSource;
class WatchExceptionOutlet;

class TINFO {
public:
    // Slots with a setter.
    static ResolutionManager* RES_MANAGER();
    static void RES_MANAGER(std::unique_ptr<ResolutionManager> value);
    static TPUIManager* UI_MANAGER();
    static void UI_MANAGER(std::unique_ptr<TPUIManager> value);
    static TPUDManager* UD_MANAGER();
    static void UD_MANAGER(std::unique_ptr<TPUDManager> value);
    static TAccountManager* ACCOUNT();
    static void ACCOUNT(std::unique_ptr<TAccountManager> value);
    static BehaviourExt* PMANAGER();
    static void PMANAGER(BehaviourExt* value);
    static CameraManager* CAMMANAGER();
    static void CAMMANAGER(CameraManager* value);
    static TimeScaleManager* TIME_SCALE();
    static void TIME_SCALE(std::unique_ptr<TimeScaleManager> value);
    static NetworkClient* NET_CLIENT();
    static void NET_CLIENT(NetworkClient* value);
    static TPTimelineDirector* TL_DIRECTOR();
    static void TL_DIRECTOR(std::unique_ptr<TPTimelineDirector> value);
    static GameObject* INGAME_LIGHT();
    static void INGAME_LIGHT(GameObject* value);
    static TMatchManager* TMATCH_MANAGER();
    static void TMATCH_MANAGER(std::unique_ptr<TMatchManager> value);
    static UmpireManager* UP_MANAGER();
    static void UP_MANAGER(std::unique_ptr<UmpireManager> value);
    static TBE_Recorder* TBE_RECORDER();
    static void TBE_RECORDER(std::unique_ptr<TBE_Recorder> value);
    static GroundManager* GROUND_MANAGER();
    static void GROUND_MANAGER(std::unique_ptr<GroundManager> value);
    static CustomizeSystem* CUST_SYSTEM();
    static void CUST_SYSTEM(std::unique_ptr<CustomizeSystem> value);
    static EScoreBoard* ESCORE();
    static void ESCORE(std::unique_ptr<EScoreBoard> value);
    static RTPlayManager* RTPLAY();
    static void RTPLAY(std::unique_ptr<RTPlayManager> value);
    static TutorialManager* TUT_MANAGER();
    static void TUT_MANAGER(std::unique_ptr<TutorialManager> value);
    static CrowdGroupManager* CROWD_MANAGER();
    static void CROWD_MANAGER(CrowdGroupManager* value);
    static PitchTrack* PITCH_TRACK();
    static void PITCH_TRACK(PitchTrack* value);
    static EPracticeScoreBoard* EPRACTICE_SCORE();
    static void EPRACTICE_SCORE(std::unique_ptr<EPracticeScoreBoard> value);
    // Batting practice's board: made from the named canvas template on the loaded stadium's
    // scoreboard anchor (the scene root without a stadium) and registered, reached through its
    // outlet, and destroyed with its canvas.
    static PracticeScoreOutlet* MakePracticeScore(const std::string& prefabName);
    static PracticeScoreOutlet* PRACTICE_SCORE_OUTLET();
    static void DestroyPracticeScore();
    static PracticeOptionOutlet* PRACTICE_OPTION_OUTLET();
    static void PRACTICE_OPTION_OUTLET(PracticeOptionOutlet* value);
    // Set by the patch loader when it starts; when empty, the getter takes the facade's m_PatchLoader.
    static PatchLoader* patch();
    static void patch(PatchLoader* value);

    // Slots filled by their getter.
    // The component of the scene object "DataReadManager"; none when there is no such object.
    static DataReadManager* data();
    // Created and loaded once; a load error goes to the caller, and the table stays with what it read.
    static SISystemStringTBL* si_string();
    static LeagueInfoManager* league_info();
    static SingularMgr* singular();
    static UserProfileManager* profile();
    static ReStartManager* restart_mgr();
    static TBAMessageSave* TBA_SAVE();
    static std::string* STR_BUILDER();
    static MapManager* map_manager();
    // The facade's references (through data()).
    static QRB_9Zavedud* qrb9();
    static EffectManager* effect();
    static MouseManager* mouse();
    static VideoAdsManager* ads_video();
    static QrbAdsManager* ads();
    // The facade's m_friend, cleared once when the slot takes it (the property is named "friend").
    static FriendManager* friend_();
    static GamePotManager* GamePot();
    static MatchCheckManager* match_check();

    // Lookups through the slots, for the layers below the services they reach.
    // The signed-in account's record (TAccountManager's), or none before the account manager exists.
    static const SD_GAME_ACCOUNT_INFO* ACCOUNT_INFO();
    // The exception watcher's way to the popup and the game server: the client's outlet, which reaches
    // them through the UI manager and network client slots.
    static WatchExceptionOutlet* EXCEPTION_OUTLET();
    // The sound service (SoundManager's single instance, none before the scene makes one) unless a
    // replacement is set (borrowed); setting none restores the client's.
    static SoundOutlet* SOUND();
    static void SOUND(SoundOutlet* value);
    // The match's way to the services of its scene above it. Each is the client's own (none while
    // the client has none) unless a replacement is set (a test's recording double, borrowed);
    // setting none restores the client's.
    // The game cameras (R27_GLOBAL::PS_CAMERAMANAGER(), the game camera director); the director
    // table and the action brains reach them too.
    static GameCameraOutlet* CAMERA_OUTLET();
    static void CAMERA_OUTLET(GameCameraOutlet* value);
    // The game quality (the game camera's post-processing layer): the camera manager.
    static GameQualityOutlet* GAME_QUALITY_OUTLET();
    // The stadium and its dugouts: the ground manager.
    static StadiumOutlet* STADIUM_OUTLET();
    static void STADIUM_OUTLET(StadiumOutlet* value);
    // The 3D crowd: the crowd manager.
    static CrowdOutlet* CROWD_OUTLET();
    static void CROWD_OUTLET(CrowdOutlet* value);
    // The electronic score board: the score board.
    static ScoreBoardOutlet* SCORE_BOARD_OUTLET();
    static void SCORE_BOARD_OUTLET(ScoreBoardOutlet* value);
    // The screen's resolution: the resolution manager.
    static ResolutionOutlet* RESOLUTION_OUTLET();
    static void RESOLUTION_OUTLET(ResolutionOutlet* value);
    // A team's own emblem textures for the dugout figures (borrowed); none while no emblem maker is
    // set, and then the figures wear the logos of their part lists.
    static TeamEmblemOutlet* TEAM_EMBLEM_OUTLET();
    static void TEAM_EMBLEM_OUTLET(TeamEmblemOutlet* value);
    // The photo jobs' steps (the customisation system once initialised; none before).
    static PlayerPhotoOutlet* PHOTO_OUTLET();
    static void PHOTO_OUTLET(PlayerPhotoOutlet* value);
    // The message box, the UI event queue, the current UI group's play events and the notice: the
    // UI manager.
    static MatchUIOutlet* UI_OUTLET();
    static void UI_OUTLET(MatchUIOutlet* value);
    // The battle server's match-error report: the network client.
    static MatchServerOutlet* MATCH_SERVER_OUTLET();
    static void MATCH_SERVER_OUTLET(MatchServerOutlet* value);
    // The friend manager's way to the game server: the network client unless one is set.
    static FriendServerOutlet* FRIEND_SERVER_OUTLET();
    static void FRIEND_SERVER_OUTLET(FriendServerOutlet* value);
    // The game data managers' way to the lobby and the UI event queue: the UI manager unless one is set.
    static LobbyUIOutlet* LOBBY_UI_OUTLET();
    static void LOBBY_UI_OUTLET(LobbyUIOutlet* value);
    // The account manager's BuildMatchGrade (the league grade of the account's trophies, stored as
    // its league level); 0 without an account.
    static std::uint8_t BuildMatchGrade();
    // The account manager's LEAUGE_LEVEL; 0 without an account.
    static std::uint8_t LEAUGE_LEVEL();
    // The turn records and achievements and the opponent's data: the online match manager.
    static OnlineMatchOutlet* ONLINE_MATCH_OUTLET();
    static void ONLINE_MATCH_OUTLET(OnlineMatchOutlet* value);
    // A local match mode's in-game UI: the UI manager.
    static InGameUIOutlet* INGAME_UI_OUTLET();
    static void INGAME_UI_OUTLET(InGameUIOutlet* value);
    // The in-game fielder label's way to the game camera: the presentation's billboard.
    static FielderLabelOutlet* FIELDER_LABEL_OUTLET();
    static void FIELDER_LABEL_OUTLET(FielderLabelOutlet* value);
    // The hit effects: the resource facade's effect manager.
    static HitEffectOutlet* HIT_EFFECT_OUTLET();
    static void HIT_EFFECT_OUTLET(HitEffectOutlet* value);
    // The commentary: R27_GLOBAL::SB_COMMENTARY_MANAGER().
    static CommentaryOutlet* COMMENTARY_OUTLET();
    static void COMMENTARY_OUTLET(CommentaryOutlet* value);
    // A local match mode's analytics reports: the analytics adapter (singular()) unless a
    // replacement is set (borrowed); setting none restores the adapter.
    static MatchAnalyticsOutlet* MATCH_ANALYTICS_OUTLET();
    static void MATCH_ANALYTICS_OUTLET(MatchAnalyticsOutlet* value);
    // The play state's way to the online match manager's achievement list: ONLINE_MATCH_OUTLET().
    static AchievementOutlet* ACHIEVEMENT_OUTLET();
    // The match engine's way to the game's time scale: the time-scale manager (none before it
    // exists) unless a replacement is set (borrowed); setting none restores the manager.
    static TimeScaleOutlet* TIME_SCALE_OUTLET();
    static void TIME_SCALE_OUTLET(TimeScaleOutlet* value);
    // The real-time match manager as the battle-server packets reach it (none before it exists).
    static RTPlayServerOutlet* RTPLAY_SERVER();
    // The action brains' way to the play-action exchange of a real-time match: the online match
    // manager (none before it exists) unless a replacement is set (borrowed); setting none restores
    // the manager.
    static RTPlayActionOutlet* RTPLAY_ACTION();
    static void RTPLAY_ACTION(RTPlayActionOutlet* value);
    // The fielding team's way into the timeline engine's queue: the engine's side of it, which reaches
    // the TBE_RECORDER slot, unless a replacement is set (borrowed); setting none restores it.
    static TeamTimelineOutlet* TEAM_TIMELINE();
    static void TEAM_TIMELINE(TeamTimelineOutlet* value);
    // The team data's way to the real-time opponent's side: the online match manager (none before it
    // exists) unless a replacement is set (borrowed); setting none restores the manager.
    static VsTeamSource* VS_TEAM();
    static void VS_TEAM(VsTeamSource* value);
    static TMatchPlayerFactory* MATCHPLAYER_FACTORY();
    static void MATCHPLAYER_FACTORY(TMatchPlayerFactory* value);
    // The maker of a mode's umpire crew (the client's unless a test sets one, borrowed).
    static const UmpireCrewMaker* UMPIRE_MAKER();
    static void UMPIRE_MAKER(const UmpireCrewMaker* value);
    // The maker of the background job workers by kind (the screens' own unless a test sets one).
    static CoWorkerMaker* COWORKER_MAKER();
    static void COWORKER_MAKER(CoWorkerMaker* value);

    // Lets go of every manager and empties every slot, as at process start; the client calls it as it
    // ends, so the managers go in a known order rather than in static destruction.
    static void Release();
};

}  // namespace ballpark
