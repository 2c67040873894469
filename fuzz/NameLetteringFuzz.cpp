// Names from packets drawn by the lettering, on a whole signed-in client: the rest of the input after
// the first byte is a name as a packet carries it (UTF-16LE, read by the packet reader's string
// reader, so broken pairs arrive as they would), and the first byte picks the road it takes to the
// customize service's back-name maker:
//   even: an opponent's back name, drawn into a texture of the match once the real-time manager has
//         built the opponent's cards; the texture is then found by the same name;
//   odd:  the own card's back name, as the customizing screen's name answer leaves it, drawn and
//         stored as the card's back-name picture.
// Whatever the name, nothing may crash, hang or reach the exception watcher.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "tables/PlayerCostumeData.h"
#include "fuzz/FuzzClient.h"
#include "net/PacketReader.h"
#include "ui/custom/CustomizeSystem.h"

using namespace ballpark;
using fuzz::FuzzClient;

namespace {

// The name the packet reader reads from these bytes as the body of a string field.
std::string NameOf(const std::uint8_t* data, std::size_t size) {
    size = std::min<std::size_t>(size & ~std::size_t{1}, 0xFFFE);
    // The body is sized once and filled: a two-byte vector grown by an insert trips g++ 12's bounds
    // analysis (a false -Warray-bounds, -Wstringop-overflow under the sanitizers).
    std::vector<std::uint8_t> body(size + 2);
    body[0] = static_cast<std::uint8_t>(size);
    body[1] = static_cast<std::uint8_t>(size >> 8);
    std::copy_n(data, size, body.begin() + 2);
    PacketReader reader;
    reader.DeSerializeStart(body);
    std::string name = reader.ReadString();
    reader.DeSerializeEnd();
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzClient& client = FuzzClient::Get();
    CustomizeSystem* customize = TINFO::CUST_SYSTEM();
    if (!customize) FuzzClient::Fail("the client has no customize service");
    const std::string name = NameOf(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        customize->CreateBacknameTexture(name);
        if (!customize->GetBacknameTextureData(name)) FuzzClient::Fail("an opponent's back name drawn is not found by it");
        customize->ClearVSTeamPlayerBackName();
    } else {
        PlayerCard* card = R27_GLOBAL::PLAYERCARD_MANAGER()->GetPlayerCard(0);
        if (!card) FuzzClient::Fail("the signed-in team has no card");
        const std::string kept = card->COSTUME_INFO()->m_BackName;
        card->COSTUME_INFO()->m_BackName = name;
        customize->UpdatePlayerBackName(*card);
        card->COSTUME_INFO()->m_BackName = kept;
    }
    client.Frame();
    return 0;
}
