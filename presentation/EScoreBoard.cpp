/*
 * Holds one scoreboard canvas with its widget and routes the match's scores, counts and player
 * changes to that widget. FillScoreBoard starts a board by way of Initialize, which tears down the
 * old one first. Later updates ask BOARD() each time, so an update that comes before a board is
 * built, or after its canvas is gone, is dropped.
 */
#include "presentation/EScoreBoard.h"

#include "engine/resources/TemplateAsset.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/GroundManager.h"

namespace ballpark {

EScoreBoard::~EScoreBoard() = default;

bool EScoreBoard::Initialize(GameObject* parent) {
    Destory();
    DataReadManager* reader = TINFO::data();
    const std::shared_ptr<Asset> asset = reader ? reader->LoadResource(m_PrefabName, BundleType::PreFabs) : nullptr;
    const auto templ = std::dynamic_pointer_cast<TemplateAsset>(asset);
    GameObject* obj = templ ? templ->Instantiate() : nullptr;
    // The old board went at the top, so a failed load leaves no board at all, not the previous
    // one.
    if (!obj) return false;
    obj->name(m_PrefabName.substr(m_PrefabName.rfind('/') + 1));
    m_Canvas = obj->GetComponent<engine::Canvas>();
    m_ScoreBoard = std::make_unique<TPU_EScoreBoard>();
    m_ScoreBoard->SetUIObject(obj->transform());
    obj->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    obj->transform()->localPosition(Vector3::zero());
    obj->transform()->localScale(Vector3::one());
    obj->transform()->localRotation(Quaternion::identity());
    if (!m_Canvas) {
        // A template without a canvas makes no board.
        DestroyImmediate(obj);
        // The widget was already bound to the object just destroyed, so it must not outlive it.
        m_ScoreBoard.reset();
        return false;
    }
    return true;
}

void EScoreBoard::Destory() {
    // The canvas may already be gone, for instance with its scene; the widget is released below in
    // either case.
    if (engine::Canvas* canvas = m_Canvas.get()) DestroyImmediate(canvas->gameObject());
    m_Canvas = nullptr;
    m_ScoreBoard.reset();
}

void EScoreBoard::FillData(RECORD_TYPE eRType, const TBAEPlayInfo& tplay_info) {
    if (TPU_EScoreBoard* board = BOARD()) board->FillData(eRType, tplay_info);
}

void EScoreBoard::UpdateElectricScoreBoard(const TBAEPlayInfo& tplay_info, int32_t nType) {
    TPU_EScoreBoard* board = BOARD();
    if (!board) return;
    if (nType == 0) board->AddHitCount(tplay_info);
    if (nType == 1) board->Add4BallCount(tplay_info);
}

void EScoreBoard::UpdateScore(int32_t inning, TEAM_TYPE eType, int32_t score, int32_t inningScore) {
    TPU_EScoreBoard* board = BOARD();
    if (!board) return;
    // An inning past the board's cells (or before the first) is left off; the total still shows.
    const int32_t cell = inning / 2;
    // Two neighbouring innings values share a cell: 0 and 1 give cell 0, 6 and 7 give cell 3. The
    // sign is tested on inning itself, because -1 / 2 truncates to 0 and would pass for the first
    // cell.
    if (inning >= 0 && cell < TPU_EScoreBoard::kInningCells)
        board->SetInningScore(eType, static_cast<uint8_t>(cell), static_cast<uint8_t>(inningScore));
    board->SetTotalScore(eType, score);
}

void EScoreBoard::SetPlayerInfo(CHANGE_PLAYER_TYPE type, const TBAEPlayInfo& tplay_info, const PlayerCard* card) {
    TPU_EScoreBoard* board = BOARD();
    if (!board) return;
    if (type == CHANGE_PLAYER_TYPE::E_PITCHER)
        board->SetPitcherInfo(tplay_info, card);
    else
        board->SetBatterInfo(tplay_info, card);
}

void EScoreBoard::PlayHRAni() {
    if (TPU_EScoreBoard* board = BOARD()) board->PlayHRAni();
}

void EScoreBoard::FillScoreBoard(const TBAEPlayInfo& play) {
    // The board hangs under the loaded stadium's scoreboard anchor; without a stadium it stands at
    // the scene root.
    const GroundManager* ground = TINFO::GROUND_MANAGER();
    // Filling has to wait for a successful build, as FillData finds no widget before it.
    if (!Initialize(ground ? ground->ScoreBoardObj() : nullptr)) return;
    FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, play);
}

void EScoreBoard::SetPlayerInfo(const TBAEPlayInfo& play, const TBAEPlayer* player, bool bPitcher) {
    // A null player still reaches the widget, as a null card.
    SetPlayerInfo(bPitcher ? CHANGE_PLAYER_TYPE::E_PITCHER : CHANGE_PLAYER_TYPE::E_BATTER, play,
                  player ? player->PLAYER_CARD() : nullptr);
}

}  // namespace ballpark
