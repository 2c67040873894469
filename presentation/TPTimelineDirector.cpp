/*
 * Runs a cut-scene from a button press to the button its timeline sends at the end. OnClick routes
 * both presses: MakeTimeline instantiates the template, casts its figures and starts playback, and
 * TimelineComplete undoes this. Casting goes from BuildTimeLineActor through BuildActorRole, which
 * reads the current match's teams and fills the actor list. The instance reference marks a
 * cut-scene as playing, so it is set only once instantiation has succeeded and is cleared at the
 * end.
 */
#include "presentation/TPTimelineDirector.h"

#include "engine/log/Console.h"
#include "engine/resources/TemplateAsset.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/cutscene/TPTimeLineObject.h"

namespace ballpark {

namespace {

using R = E_TLDIRECTOR_ACTOR_ROLE;

// Switches the component's whole game object, not just the component; an unset reference is
// skipped, so a director without canvases or camera rig still works.
void SetObjectActive(Component* component, bool bActive) {
    if (component) component->gameObject()->SetActive(bActive);
}

TMatch* CurrentMatch() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

}  // namespace

TPTimelineDirector::~TPTimelineDirector() = default;

void TPTimelineDirector::Play() {
    if (engine::PlayableDirector* director = m_PlayableDirector.get()) director->Play();
}

void TPTimelineDirector::Stop() {
    if (engine::PlayableDirector* director = m_PlayableDirector.get()) director->Stop();
}

void TPTimelineDirector::HidePrevComponent() {
    SetObjectActive(m_LowerCanvas.get(), false);
    SetObjectActive(m_UpperCanvas.get(), false);
    SetObjectActive(m_CameraManager.get(), false);
}

void TPTimelineDirector::RestorePrevComponent() {
    SetObjectActive(m_LowerCanvas.get(), true);
    SetObjectActive(m_UpperCanvas.get(), true);
    SetObjectActive(m_CameraManager.get(), true);
}

// The range test comes first because the table index is taken from the role unchecked. Role 5
// gives (5 - 1) % 8 = 4, the shortstop, and role 13 gives 12 % 8 = 4, the same position on the
// away side.
SIPLAYER_ROLE TPTimelineDirector::ConvertActorRole2PlayerRole(E_TLDIRECTOR_ACTOR_ROLE eRole) {
    const int role = static_cast<int>(eRole);
    if (role < 1 || role > 16) return static_cast<SIPLAYER_ROLE>(-1);
    // The fielders in actor order (the shortstop before the third baseman), then the batter and the
    // runner; the away roles repeat the home ones.
    static constexpr SIPLAYER_ROLE kRoles[8] = {SIPLAYER_ROLE::eSR_CATCHER, SIPLAYER_ROLE::eSR_PITCHER,
                                                SIPLAYER_ROLE::eSR_FBMAN,   SIPLAYER_ROLE::eSR_SBMAN,
                                                SIPLAYER_ROLE::eSR_SSMAN,   SIPLAYER_ROLE::eSR_TBMAN,
                                                SIPLAYER_ROLE::eSR_BATTER,  SIPLAYER_ROLE::eSR_1ST_RUNNER};
    return kRoles[(role - 1) % 8];
}

void TPTimelineDirector::BuildTimeLineActor(const TBAEPlayInfo& tplay_info, const TPTimeLineObject& timelineObject) {
    for (const TPTimeLineRole* role : timelineObject.GetActorList()) {
        // A null entry still gets an empty actor, which keeps the indices of the actor list equal
        // to those of the role list.
        if (role)
            BuildActorRole(tplay_info, role->gameObject(), *role);
        else
            m_ActorList.push_back(std::make_unique<TPTimelineActor>());
    }
}

void TPTimelineDirector::BuildActorRole(const TBAEPlayInfo& tplay_info, GameObject* figure, const TPTimeLineRole& role) {
    auto actor = std::make_unique<TPTimelineActor>();
    const SIPLAYER_ROLE playerRole = ConvertActorRole2PlayerRole(role.E_ACTOR_ROLE());
    if (static_cast<int>(playerRole) >= 0) {
        // Relies on the enum's order: the home roles come first and end with the home runner, so
        // any later mapped role is an away one.
        const bool home = static_cast<int>(role.E_ACTOR_ROLE()) <= static_cast<int>(R::eTAR_HOME_RUNNER);
        const TEAM_TYPE teamType = home ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY;
        TBAETeam* team = tplay_info.GetTeam(teamType);
        const TBAEPlayer* member = nullptr;
        if (team) {
            // The batter and the runner are cast from fixed batter line-up entries, 0 and 1;
            // fielders are looked up by position. Without a team the member stays null and the
            // actor is built without a player card.
            if (playerRole == SIPLAYER_ROLE::eSR_BATTER)
                member = team->GetBatterLineup(0);
            else if (playerRole == SIPLAYER_ROLE::eSR_1ST_RUNNER)
                member = team->GetBatterLineup(1);
            else
                member = team->GetDefenceLineup(playerRole);
        }
        // Logo and parts group come from the match information rather than the team object; if any
        // link of that chain is null, both stay 0 and the figure is still built.
        const TMatch* match = CurrentMatch();
        const MATCH_INFO* info = match ? match->MINFO() : nullptr;
        const MATCH_TEAM_INFO* entry = info ? (home ? info->HOME_TEAM() : info->AWAY_TEAM()) : nullptr;
        const uint32_t logoID = entry ? GameUtil::GetLogoIDFromTeamUID(entry->m_TeamUID) : 0;
        const uint32_t partsGroupID = entry ? entry->m_PartsGroupID : 0;
        actor->BuildActor(figure, teamType, logoID, partsGroupID, team, playerRole, member ? member->PLAYER_CARD() : nullptr);
    }
    // Outside the role test, so an unmapped role also leaves an actor, one on which BuildActor was
    // never called.
    m_ActorList.push_back(std::move(actor));
}

// Calls Destroy on the empty actors too, so TPTimelineActor::Destroy has to cope with one that was
// never built.
void TPTimelineDirector::DestoryActorRole() {
    for (const std::unique_ptr<TPTimelineActor>& actor : m_ActorList) actor->Destroy();
    m_ActorList.clear();
}

bool TPTimelineDirector::OnClick(int32_t iButton) {
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_MAKE_TIMELINE)) {
        // The result is dropped: a refused or failed start still counts as a handled button.
        MakeTimeline();
        return true;
    }
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_PLAY_TIMELINE_COMPLETE)) {
        TimelineComplete();
        return true;
    }
    return false;
}

bool TPTimelineDirector::MakeTimeline() {
    if (m_Instance.get()) return false;  // one plays already
    TMatch* match = CurrentMatch();
    const TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    if (!play) {
        engine::Console::LogError("Timeline_Intro: no current match to cast the players from");
        return false;
    }
    DataReadManager* reader = TINFO::data();
    // A missing reader, a failed load and a resource of another type all end as a null template,
    // so the single instance check below covers them.
    const auto templ = std::dynamic_pointer_cast<TemplateAsset>(reader ? reader->LoadResource(kTemplate, BundleType::Invalid) : nullptr);
    GameObject* instance = templ ? templ->Instantiate() : nullptr;
    if (!instance) {
        engine::Console::LogError("Timeline_Intro LoadedObject == nul");
        return false;
    }
    instance->name(kInstanceName);
    m_Instance = instance;
    SetPlayableDirector(instance->GetComponentInChildren<engine::PlayableDirector>(true));
    if (const TPTimeLineObject* timelineObject = instance->GetComponentInChildren<TPTimeLineObject>(true))
        BuildTimeLineActor(*play, *timelineObject);
    // Hiding comes after the last early return; a start that fails leaves the canvases and camera
    // rig showing.
    HidePrevComponent();
    Play();
    return true;
}

void TPTimelineDirector::TimelineComplete() {
    engine::Console::LogError("타임라인 이벤트 종료!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    Stop();
    // The actors' figures first, then the instance at the end of the frame: the timeline that sent
    // this button is still stepping it.
    DestoryActorRole();
    if (GameObject* instance = m_Instance.get()) GameObject::Destroy(instance);
    // Cleared now although the object lives until the frame ends, so MakeTimeline accepts a new
    // cut-scene straight away.
    m_Instance = nullptr;
    m_PlayableDirector = nullptr;
    RestorePrevComponent();
}

}  // namespace ballpark
