// GameUtil: the match, card and look helpers: the swing mode, the card swap rule, the part lists
// that dress a 3D player, random looks, English names and posed meshes.
#include "foundation/GameUtil.h"

#include <cmath>
#include <stdexcept>

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "data/LeagueManager.h"
#include "engine/random/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SICountryTBL.h"
#include "tables/SIGlobalNameTBL.h"

namespace ballpark {

namespace {

// The turns until a starting pitcher's rotation slot comes up (0: it is the current one).
int RotationDistance(const PlayerCard* card) {
    LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    if (!league) throw std::logic_error("GameUtil::IsChangeCard needs R27_GLOBAL::LEAGUE_MANAGER");
    const int distance = (card->BATTING_ORDER() - static_cast<int>(league->PITCHER_ROT())) % 3;
    return distance < 0 ? distance + 3 : distance;
}

}  // namespace

// ---- match, card and look helpers ----

void GameUtil::InitilaizeSwingMode(TBAEPlayInfo* info, bool bAI) {
    if (!info) return;
    info->BSWING_MODE(bAI ? BATTER_SWING_MODE::eBST_PREDICT_SWING : BATTER_SWING_MODE::eBST_NORMAL_SWING);
}

bool GameUtil::IsChangeCard(const PlayerCard* card1, const PlayerCard* card2) {
    if (!card1 || !card2) return false;
    if (card1 == card2) return true;
    if (card1->CARD_TYPE() == PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER &&
        RotationDistance(card1) < static_cast<int>(card2->REST_COUNT())) {
        return false;
    }
    if (card2->CARD_TYPE() != PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER) return true;
    return RotationDistance(card2) >= static_cast<int>(card1->REST_COUNT());
}

void GameUtil::GetPartsIDListAndTSCData(GAME_MODE eGameMode, const PlayerCard* cardInfo, TEAM_TYPE teamType,
                                        SIPLAYER_ROLE eRole,
                                        std::uint32_t partsGroupID, std::uint32_t teamNo,
                                        const PartsIDList*& partsIDList, const CompactTeamCustomizingData*& TCSDate) {
    partsIDList = nullptr;
    TCSDate = nullptr;
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!cardInfo || !items) return;

    const GAME_MODE mode = eGameMode;
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();

    if (mode == GAME_MODE::eGM_QRB9_RTPLAY || mode == GAME_MODE::eGM_QRB9_RTPLAY_AI) {
        if (account && cardInfo->TEAM_DBKEY() == account->m_TeamDBKey) {
            TCSDate = &account->m_TCData;
            partsIDList = items->GetPlayerPartsIDList2(cardInfo, teamType, eRole);
        } else if (RTPlayManager* rtPlay = TINFO::RTPLAY()) {
            const SD_USER_TEAM_BASE_INFO& team = rtPlay->VsTeamGetTeamBaseInfo();
            partsIDList = items->GetPartsIDListByUser(&team, cardInfo, teamType, eRole);
            TCSDate = &team.m_TCData;
        }
        return;
    }
    if (mode != GAME_MODE::eGM_TUT_BATTER) {
        if (cardInfo->UNIQUE_ID() != 0) {
            if (partsGroupID != 0) {
                partsIDList = items->GetPlayerPartsIDListByTblID(cardInfo, teamType, eRole, partsGroupID, teamNo, true);
            } else {
                if (account) TCSDate = &account->m_TCData;
                partsIDList = items->GetPlayerPartsIDList2(cardInfo, teamType, eRole);
            }
            return;
        }
        if (cardInfo->TEAM_DBKEY() != 0) return;
    }
    partsIDList = items->GetPlayerPartsIDListByTBL(cardInfo, teamType, eRole, teamNo);
}

namespace {

void Dress(PlayerCostumeData& look, CS_SKIN_TYPE skin, const SI_RANDOM_NAME_DATA* name) {
    look.SetRandomCostumeData(skin);
    if (name) {
        look.m_PlayerName = name->m_Name;
        look.m_BackName = name->m_BackName;
    }
}

}  // namespace

PlayerCostumeData GameUtil::GetRandomCostumeDataNew(SI_LANGUAGE_TYPE eLType, CS_SKIN_TYPE eSkinType) {
    const auto language = static_cast<std::uint8_t>(eLType);
    const std::vector<SI_RANDOM_NAME_DATA> names =
        SIGlobalNameTBL::GetRandomNameData(language, static_cast<std::uint8_t>(language + 1), 1);
    PlayerCostumeData look;
    Dress(look, eSkinType, names.empty() ? nullptr : &names.front());
    look.m_BackNo = static_cast<std::uint8_t>(engine::Random::Range(0, 99));
    return look;
}

void GameUtil::SetRandomCostumeDataNew(std::vector<PlayerCostumeData>& playerCostumeDataList, std::uint32_t countryCode) {
    const SI_COUNTRY_INFO* country = SICountryTBL::GetCountryInfo(static_cast<std::uint16_t>(countryCode));
    if (!country) return;
    std::array<int, 6> counts{};
    std::array<int, 3> skins{};
    switch (country->m_language) {
        case 1: counts = {10, 2, 0, 0, 0, 0}; skins = {10, 1, 1}; break;
        case 2: counts = {1, 10, 1, 0, 0, 0}; skins = {2, 5, 5}; break;
        case 3: counts = {0, 2, 10, 0, 0, 0}; skins = {10, 1, 1}; break;
        case 5:
        case 6: counts = {0, 2, 0, 0, 10, 0}; skins = {10, 1, 1}; break;
        default: return;
    }
    const auto language = static_cast<std::uint8_t>(GAME_OPTION_MANAGER::LANGUAGE_TYPE());
    int backNo = 1;
    for (int type = 1; type <= 6; ++type) {
        const int count = counts[static_cast<std::size_t>(type - 1)];
        if (count <= 0) continue;
        const std::vector<SI_RANDOM_NAME_DATA> names =
            SIGlobalNameTBL::GetRandomNameData(language, static_cast<std::uint8_t>(type), count);
        std::vector<CS_SKIN_TYPE> looks;
        if (type == 2) {
            looks.insert(looks.end(), static_cast<std::size_t>(skins[1]), CS_SKIN_TYPE::E_BLACK);
            looks.insert(looks.end(), static_cast<std::size_t>(skins[2]), CS_SKIN_TYPE::E_WHITE);
        } else {
            looks.assign(static_cast<std::size_t>(count), CS_SKIN_TYPE::E_YELLOW);
        }
        for (std::size_t i = 0; i < looks.size() && i < names.size(); ++i) {
            PlayerCostumeData look;
            Dress(look, looks[i], &names[i]);
            look.m_BackNo = static_cast<std::uint8_t>(backNo++);
            playerCostumeDataList.push_back(std::move(look));
        }
    }
}

bool GameUtil::CheckName_EN(std::string_view text) {
    if (text.empty() || text.size() > 16) return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<Mesh> GameUtil::GetPosedMesh(const SkinnedMeshRenderer* skin) {
    if (!skin) throw std::invalid_argument("GetPosedMesh: no skinned mesh renderer");
    const std::shared_ptr<Mesh> shared = skin->sharedMesh();
    if (!shared) throw std::invalid_argument("GetPosedMesh: the renderer has no mesh");
    const std::vector<Vector3>& vertices = shared->vertices();
    const std::vector<Matrix4x4>& bindposes = shared->bindposes();
    const std::vector<BoneWeight>& weights = shared->boneWeights();
    const std::vector<Transform*> bones = skin->bones();
    if (weights.size() != vertices.size()) {
        throw std::invalid_argument("GetPosedMesh: " + std::to_string(weights.size()) + " bone weights for " +
                                    std::to_string(vertices.size()) + " vertices");
    }
    const Transform* root = skin->transform();
    std::vector<Vector3> posed(vertices.size());
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        Vector3 sum;
        for (int k = 0; k < 4; ++k) {
            const float weight = weights[v].weight(k);
            if (std::fabs(weight) <= 0.00001f) continue;
            const int bone = weights[v].boneIndex(k);
            if (bone < 0 || static_cast<std::size_t>(bone) >= bones.size() ||
                static_cast<std::size_t>(bone) >= bindposes.size() || !bones[static_cast<std::size_t>(bone)]) {
                throw std::invalid_argument("GetPosedMesh: vertex " + std::to_string(v) + " is weighted to bone " +
                                            std::to_string(bone) + ", which the renderer does not have");
            }
            const Vector3 bound = bindposes[static_cast<std::size_t>(bone)].MultiplyPoint3x4(vertices[v]);
            const Vector3 world = bones[static_cast<std::size_t>(bone)]->localToWorldMatrix().MultiplyPoint3x4(bound);
            sum += root->InverseTransformPoint(world) * weight;
        }
        posed[v] = sum;
    }
    auto mesh = std::make_shared<Mesh>(shared->name());
    mesh->vertices(std::move(posed));
    mesh->triangles(shared->triangles());
    mesh->RecalculateBounds();
    return mesh;
}

void GameUtil::SetTweenPosition(GameObject* /*target*/, TWEEN_POSITION_DIR /*dir*/) {}

}  // namespace ballpark
