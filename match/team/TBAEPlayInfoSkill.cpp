// Skill effects in play: the skill check of everyone on the field and the effects aimed at others.
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark {

namespace {

PlayerCard* CardOf(const TBAEPlayer* player) { return player ? player->PLAYER_CARD() : nullptr; }

}  // namespace

// The attackers are checked against the card of the current pitcher, the defenders against the
// card of the current batter; where a team or player is missing, the check gets a null card.
// UpdateOtherTargetSkill runs last, so it works on the effect list as both checks left it.
void TBAEPlayInfo::CheckAllPlayerSkill(SKILL_CHECK_TIMING_TYPE timingType, bool clearSkill) {
    TBAETeam* attack = ATTACK_TEAM();
    TBAETeam* defense = DEFENSE_TEAM();
    // Without clearSkill the effects already in the list stay there, and UpdateOtherTargetSkill
    // applies them once more together with the new ones.
    if (clearSkill) {
        m_UsedSkillEffectList.clear();
        if (attack) attack->ResetSkillStat();
        if (defense) defense->ResetSkillStat();
    }
    if (attack) attack->CheckAttackersSkill(timingType, defense ? CardOf(defense->CURR_PITCHER()) : nullptr);
    if (defense) defense->CheckDefendersSkill(timingType, attack ? CardOf(attack->CURR_BATTER()) : nullptr);
    UpdateOtherTargetSkill();
}

void TBAEPlayInfo::UpdateOtherTargetSkill() {
    for (const USED_SKILL_EFFECT_INFO& effect : m_UsedSkillEffectList)
        for (PlayerCard* card : SkillEffectTargets(effect.m_TargetType)) card->ApplySkillEffect(effect.m_SkillEffectID);
}

// Turns a target type into the cards now on the field. Null cards are dropped by add, so a caller
// may use each returned pointer without a test; an empty base or a missing team only makes the
// list shorter.
std::vector<PlayerCard*> TBAEPlayInfo::SkillEffectTargets(SKILL_TARGET_TYPE eTargetType) const {
    using T = SKILL_TARGET_TYPE;
    const TBAETeam* attack = ATTACK_TEAM();
    const TBAETeam* defense = DEFENSE_TEAM();
    std::vector<PlayerCard*> cards;
    auto add = [&cards](PlayerCard* card) {
        if (card) cards.push_back(card);
    };
    auto fielders = [&](int first, int last) {
        if (!defense) return;
        for (int role = first; role <= last; ++role)
            add(CardOf(defense->GetDefenceLineup(static_cast<DEFENSE_ROLE>(role))));
    };
    auto runner = [&](RUNNER_TYPE type) {
        if (attack && attack->IsExistRunner(type)) add(attack->GetRunnerInfo(type));
    };
    auto runners = [&]() {
        runner(RUNNER_TYPE::eRT_1ST_BASE);
        runner(RUNNER_TYPE::eRT_2ST_BASE);
        runner(RUNNER_TYPE::eRT_3ST_BASE);
    };
    // A single fielder is found by arithmetic: E_CATCHER gives role 0, the type two places after
    // it role 2. This holds only while the types from E_CATCHER to E_RFMAN follow the order of
    // DEFENSE_ROLE, so change both enums together.
    const int type = static_cast<int>(eTargetType);
    if (type >= static_cast<int>(T::E_CATCHER) && type <= static_cast<int>(T::E_RFMAN)) {
        const int role = type - static_cast<int>(T::E_CATCHER);
        fielders(role, role);
        return cards;
    }
    switch (eTargetType) {
        case T::E_BATTER: add(attack ? CardOf(attack->CURR_BATTER()) : nullptr); break;
        case T::E_1ST_RUNNER: runner(RUNNER_TYPE::eRT_1ST_BASE); break;
        case T::E_2ST_RUNNER: runner(RUNNER_TYPE::eRT_2ST_BASE); break;
        case T::E_3ST_RUNNER: runner(RUNNER_TYPE::eRT_3ST_BASE); break;
        case T::E_INFIELDER:
            // Both ends are included, so the infield roles must stay next to each other in
            // DEFENSE_ROLE.
            fielders(static_cast<int>(DEFENSE_ROLE::eDR_FBMAN), static_cast<int>(DEFENSE_ROLE::eDR_SSMAN));
            break;
        case T::E_OUTFIELDER:
            fielders(static_cast<int>(DEFENSE_ROLE::eDR_LFMAN), static_cast<int>(DEFENSE_ROLE::eDR_RFMAN));
            break;
        case T::E_RUNNER_ALL: runners(); break;
        case T::E_DEFENDER_ALL: fielders(0, 8); break;
        case T::E_ATTACKER_ALL:
            add(attack ? CardOf(attack->CURR_BATTER()) : nullptr);
            runners();
            break;
        default: break;  // E_MINE and any other value: nobody
    }
    return cards;
}

}  // namespace ballpark
