/*
 * Draws the sample team's emblems and player pictures through the customisation system, then
 * writes their encoded bytes to a folder. The emblem makers run first, and their results are saved
 * under the sample key and fetched back by it. The player cards follow, one at a time, with the
 * face camera on. One lambda does the writing and counts the files, and that count decides the
 * exit code.
 */
#include "app/ExportImages.h"

#include <filesystem>
#include <ostream>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "engine/io/File.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DBManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIPlayerBaseTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/EmblemSystem.h"
#include "ui/custom/NameSystem.h"

namespace ballpark::app {

namespace {

// The sample team's key in the image table.
constexpr std::uint32_t kSampleTeamKey = 1;
constexpr std::uint32_t kSampleColor = 1;

}  // namespace

int RunExportImagesJob(ClientSession& session, const std::string& folder) {
    CustomizeSystem* custom = TINFO::CUST_SYSTEM();
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIPlayerBaseTBL* players = tables ? tables->GetTable<SIPlayerBaseTBL>(TBL::eTBL_SIPLAYER_BASE) : nullptr;
    if (!custom || !custom->INSTANCE() || !players) {
        session.out << "export: the customisation system or the player table is missing\n";
        return 1;
    }
    // The pictures go through the image tables of the data folder's database.
    if (DBManager* db = R27_GLOBAL::DB_MANAGER(); db && !db->CheckExistTBL("PlayerImageTBL")) db->Initialize();
    // The error-code forms do not throw. The folder test after them decides, so a folder that
    // already exists is accepted.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        session.out << "export: '" << folder << "' is not a folder\n";
        return 1;
    }
    int written = 0;
    auto write = [&](const std::string& name, const std::shared_ptr<Texture>& texture) {
        auto* picture = dynamic_cast<Texture2D*>(texture.get());
        // A picture that is missing, of another texture type or without encoded bytes is skipped
        // silently and not counted.
        if (!picture || picture->encoded().empty()) return;
        engine::File::WriteAllBytes((std::filesystem::path(folder) / name).string(), picture->encoded());
        ++written;
    };

    CompactTeamCustomizingData team;
    team.DefaultSetting();
    team.m_TeamEmblemName = "BALLPARK";
    if (auto* big = dynamic_cast<EmblemSystem*>(custom->GetSystem(CUST_TYPE::eCT_BIG_EMBLERM))) {
        big->ApplyBigEmblemMaker(0, team, kSampleColor);
    }
    if (auto* small = dynamic_cast<NameSystem*>(custom->GetSystem(CUST_TYPE::eCT_SMALL_EMBLERM))) {
        small->ApplySmallEmblemMaker(team, kSampleColor);
    }
    if (auto* cap = dynamic_cast<NameSystem*>(custom->GetSystem(CUST_TYPE::eCT_CAP_EMBLERM))) cap->ApplyCapEmblemMaker(team);
    if (auto* uniform = dynamic_cast<NameSystem*>(custom->GetSystem(CUST_TYPE::eCT_UNIFORM_EMBLERM))) {
        uniform->ApplyUniformEmblemMaker(team);
    }
    // The order matters: the makers above fill in the emblems, this stores them under the key, and
    // the refresh comes before GetEmblem asks for them.
    custom->OnSaveAllImageDatas(kSampleTeamKey);
    custom->RefreshEmblem(kSampleTeamKey, 0);
    if (EmblemTexture* emblem = custom->GetEmblem(kSampleTeamKey, 0)) {
        write("emblem_big.png", emblem->m_EmblemBig);
        write("emblem_small.png", emblem->m_EmblemSmall);
        write("emblem_cap.png", emblem->m_EmblemCap);
        write("emblem_uniform.png", emblem->m_EmblemUniform);
    }

    std::vector<std::unique_ptr<PlayerCard>> cards = PlayerCardManager::GetTeamPlayerList(
        *players, static_cast<std::int32_t>(GAME_OPTION_MANAGER::LANGUAGE_TYPE()), 4, 4, 4);
    custom->SetACtiveFaceCamera(true);
    std::int32_t index = 0;
    for (const std::unique_ptr<PlayerCard>& card : cards) {
        card->TEAM_DBKEY(kSampleTeamKey);
        // index is raised only on the next line, so the first card without an id gets 0 + 1 = 1.
        // The id goes into the file names, and cards left at 0 would overwrite each other's
        // face_0.png.
        if (card->UNIQUE_ID() == 0) card->UNIQUE_ID(static_cast<std::uint32_t>(index + 1));
        custom->SettingFaceCamera(++index, custom->BuildPlayerFace(*card));
        // Both pictures are saved before GetPlayerImageData asks for them below.
        custom->SaveFaceImageData(*card);
        custom->SaveBacknameImageData(*card);
        const std::string uid = std::to_string(card->UNIQUE_ID());
        write("face_" + uid + ".png", custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, *card));
        write("backname_" + uid + ".png", custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, *card));
    }
    // The last face object and the camera are put away only after the loop, since each card uses
    // them.
    custom->DestroyFaceObj();
    custom->SetACtiveFaceCamera(false);
    session.out << "export: " << written << " images of the sample team written to " << folder << "\n";
    // A run that wrote nothing fails with 1; a single file is enough for 0, even when others were
    // skipped.
    return written > 0 ? 0 : 1;
}

}  // namespace ballpark::app
