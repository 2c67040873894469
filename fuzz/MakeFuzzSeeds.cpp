// make_fuzz_seeds ASSETS OUT: writes the seed inputs of every fuzz target, one folder per target
// under OUT, from the shipped data set and from the client's own writers (so a seed is a valid
// input that the fuzzer then bends).
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "cards/RecordManager.h"
#include "cards/TeamRecordManager.h"
#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/resources/AssetBundle.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "match/physics/AttackCommandParam.h"
#include "match/physics/TBParameter.h"
#include "match/players/ST_RTPLAY_ACTION.h"
#include "match/realtime/RTPlayTurnResult.h"
#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBEMessageSave.h"
#include "net/PacketWriter.h"
#include "tables/TBLManager.h"
#include "tables/TBLSource.h"
#include "tools/server/BattleBodies.h"
#include "tools/server/BattleTeams.h"
#include "tools/server/ScriptedGameServer.h"
#include "tools/server/ScriptedMail.h"

using namespace ballpark;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Root folder of the seeds, taken from the second program argument. Main sets it before any
// seeding function runs; Seed writes below it and SeedBody reads back from it, so a call made
// earlier would work on relative paths in the current folder.
fs::path g_out;

// Writes one input as the file OUT/target/name, so the patch list seed "two" becomes
// OUT/patch_list/two. The name must be unique within its target, because two seeds of one name
// share one path.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    const fs::path folder = g_out / target;
    // Creating a folder that already exists is no error, so the seeding functions may add to a
    // target in any order and from several places.
    fs::create_directories(folder);
    engine::File::WriteAllBytes((folder / name).string(), bytes);
}
// Takes the characters as they are, with no terminator and no length added. A text seed that needs
// a BOM, a carriage return or a missing last newline has to spell it out in its literal.
void Seed(const std::string& target, const std::string& name, const std::string& text) {
    Seed(target, name, Bytes(text.begin(), text.end()));
}
// Puts a selector byte in front of a body, for the targets whose first byte chooses a reader.
// Prefixed(3, {9, 8}) gives 3, 9, 8. Calls nest from the inside out: Prefixed(4, Prefixed(0,
// body)) gives 4, 0, body.
Bytes Prefixed(std::uint8_t first, const Bytes& rest) {
    Bytes bytes(rest.size() + 1);
    bytes[0] = first;
    std::copy(rest.begin(), rest.end(), bytes.begin() + 1);
    return bytes;
}

// Looks each table up under both its binary and its text name, and writes what it finds to the
// matching target. The seed is named after the table's number and starts with the same number as a
// byte: table 5 gives table_text/5, whose first byte is 5. The cast to one byte keeps the numbers
// distinct only while there are at most 256 of them.
void TableSeeds(const std::string& assets) {
    TBLFolderSource folder(assets);
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        for (const auto& [target, name] : {std::pair{"table_binary", TBLManager::GetBinName(id)},
                                           std::pair{"table_text", TBLManager::GetName(id)}}) {
            // A table of several language files is seeded with its first one.
            std::optional<std::string> file = folder.FindFile(name);
            if (!file) file = folder.FindFile(name + "_KR");
            // A table with neither a plain file nor a _KR file is passed over rather than treated
            // as an error, so the numbering of the seed files may have gaps.
            if (!file) continue;
            Seed(target, std::to_string(i), Prefixed(static_cast<std::uint8_t>(i), engine::File::ReadAllBytes(*file)));
        }
    }
    // The system strings are not found through the table ids, so they get the first number after
    // the last id, TBL_COUNT, which no table seed of the loop above uses.
    Seed("table_text", "system_strings",
         Prefixed(TBL_COUNT, engine::File::ReadAllBytes((fs::path(assets) / "SISystemStringTBL.txt").string())));
}

// Seeds for the readers of whole files. Most are the file's bytes with no selector in front; the
// bundle_cache seed is the exception. The shipped files give well-formed input, and the literals
// add shapes meant to reach other branches: repeated names, short rows, mixed line ends and wrong
// types.
void FileSeeds(const std::string& assets) {
    const fs::path server = fs::path(assets) / "server";
    Seed("connect_info", "shipped", engine::File::ReadAllBytes((server / "Connect_Info.txt").string()));
    Seed("patch_list", "shipped", engine::File::ReadAllBytes((server / "NewService_QRB9_Patch_Android.txt").string()));
    // Two ordinary entries followed by a row whose name is the word null and whose numbers are
    // zero, so one seed holds both kinds of row.
    Seed("patch_list", "two", std::string("TBL/TBL_A=30=1\nUI/UI_B.bundle=12.5=7\nnull=0=0\n"));
    for (const char* sound : {"Sound/eff_game_hit1.wav", "Sound/cheer_People1.wav", "sound/Commentary/en/1.wav"})
        Seed("audio_clip", fs::path(sound).stem().string(), engine::File::ReadAllBytes((fs::path(assets) / sound).string()));

    // The bundle is built in memory by the client's own builder: two text tables and one plain
    // note. Build comes after the last Add, so that its bytes hold all three entries.
    AssetBundleBuilder bundle;
    for (const char* table : {"SITeamColorTBL", "SIRuleDefineTBL"})
        bundle.Add(std::string("TBL/") + table, ".txt",
                   engine::File::ReadAllBytes((fs::path(assets) / "TBL" / (std::string(table) + ".txt")).string()));
    bundle.AddText("UIPrefabs/Notes", "notes");
    Seed("bundle", "tables", bundle.Build());
    for (const char* stadium : {"SICrowdGroupTBL_10000", "SICrowdGroupTBL_10001"})
        Seed("crowd_seat_table", stadium,
             engine::File::ReadAllBytes((fs::path(assets) / "TBL" / (std::string(stadium) + ".txt")).string()));
    // The separator is not a comma but a Hangul letter that takes three bytes in UTF-8. A change
    // to one of those bytes breaks the separator itself, which is why a short seed with many
    // separators is useful beside the large shipped tables.
    Seed("crowd_seat_table", "native", std::string("2ㆍ0ㆍ0ㆍ2ㆍ0ㆍ0ㆍ0ㆍ0\n5ㆍ1ㆍ0ㆍ3ㆍ76ㆍ0ㆍ180ㆍ0\n"));
    // The camera authoring file: a line of each kind with fields, one without, in the tool's own form.
    Seed("camera_data_file", "every_kind",
         std::string("1,eCT_PITCHER,1.5,2,-30,0,0,0,35,0.5,500,1,1,Head\n"
                     "6,eCT_HIT_PLAY,0,12,-8,15,180,0,40,3,300,2,0,Spine,0,1.5,0\n"
                     "16,eCT_INTRO,3,4,5,350,10,0,30,3,300,3,Cam_Zoom\n"
                     "25,eCT_PLAY1,0,30,0,90,0,0,25,3,300,4,-1,Bat,Cam_Pan\n"
                     "26,eCT_PLAY2,1,2,3,0,0,0,35,0.5,500,6,1,Head,0.1,1,-2,0.25,40,1.5\n"
                     "48,eCT_HIT_PRACTICE,0,2,-5,5,0,0,20,3,300,7,18,33,120\n"
                     "2,eCT_BATTER_VIEW,0,1,-3,0,0,0,20,3,300,5\n"));
    // Has the same twelfth field, 6, as the eCT_PLAY2 line above, but stops after one value behind
    // "Head" where that line has six: 15 fields against 20. It also ends in a carriage return and
    // a newline, unlike the lines of the other seed.
    Seed("camera_data_file", "short", std::string("1,eCT_PITCHER,1,2,3,0,0,0,30,3,300,6,1,Head,0\r\n"));
    // The order in which a directory is listed is unspecified, which does no harm as each atlas
    // becomes a seed under its own stem. A missing folder throws, and main then reports the error
    // and ends with 1.
    for (const auto& atlas : fs::directory_iterator(fs::path(assets) / "Sprites"))
        if (atlas.path().extension() == ".sprites")
            Seed("sprite_atlas", atlas.path().stem().string(), engine::File::ReadAllBytes(atlas.path().string()));
    // One sprite name on two rows with different rectangles, for the reader's handling of a
    // duplicate.
    Seed("sprite_atlas", "twice", std::string("a 0 0 1 1\na 1 1 2 2\n"));
    // Each row has four numbers more than the rows of "twice" above, the border values that the
    // seed is named for.
    Seed("sprite_atlas", "borders", std::string("a 0 0 8 8 1 2 3 2\nb 8 0 4 4 3 0 2 0\n"));
    // The team logos we ship, and a PNG cut after its header.
    for (const auto& logo : fs::directory_iterator(fs::path(assets) / "TeamLogo"))
        if (logo.path().stem().string().rfind("team_logo_s", 0) == 0)
            Seed("player_image", logo.path().stem().string(), engine::File::ReadAllBytes(logo.path().string()));
    {
        std::vector<std::uint8_t> cut = engine::File::ReadAllBytes((fs::path(assets) / "TeamLogo" / "team_logo_s1.png").string());
        // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes in all. Keeping
        // 40 leaves a complete header and 7 bytes of the following chunk, so a decoder learns the
        // image's size and then runs out of data.
        cut.resize(40);
        Seed("player_image", "cut", cut);
    }
    // The UI templates we ship, and one whose component is bound to a control name the tables lack.
    for (const auto& file : fs::recursive_directory_iterator(assets))
        if (file.path().extension() == ".template")
            Seed("ui_template", file.path().stem().string(), engine::File::ReadAllBytes(file.path().string()));
    Seed("ui_template", "unknown_control",
         std::string(R"({"name":"Root","children":[{"name":"OK","components":[{"type":"BTClickEvent",)"
                     R"("BTEventString":"eBTC_NO_SUCH_BUTTON"}]}]})"));
    {
        // The two ball rows differ in length: this one has 11 leading fields, 39 zeros from the
        // loop and a last zero, 51 fields in all. The one below has 8 leading fields and 36 ones,
        // 44 in all. A change to either loop count changes the row's shape.
        std::string seven = "5ㆍFBㆍ9ㆍePH_RP_OVERㆍ150ㆍ130ㆍ0.5ㆍ0.75ㆍ1ㆍ2ㆍ3ㆍ";
        for (int i = 0; i < 39; ++i) seven += "0ㆍ";
        Seed("ball_data_file", "seven_points", seven + "0\n");
        std::string six = "6ㆍSLㆍ2ㆍePH_LP_SIDEㆍ140ㆍ120ㆍ0.5ㆍ0.85";
        for (int i = 0; i < 36; ++i) six += "ㆍ1";
        Seed("ball_data_file", "six_points", six + "\n");
    }
    // Both lines have a number, a name and nine pairs; the first ends with one extra field, so the
    // lines have 21 and 20 fields.
    Seed("formation_file", "two_lines",
         std::string("3,a,1,1,2,2,3,3,4,4,5,5,6,6,7,7,8,8,9,9,0\n4,b,9,9,8,8,7,7,6,6,5,5,4,4,3,3,2,2,1,1\n"));
    // Mixes a byte order mark, CRLF, LF, an empty line and a lone CR in one input. The literal is
    // split after \xBF because a hex escape takes in all hex digits that follow, and the "e" of
    // eAE_BAT is one; joined, the escape would no longer be a single byte.
    Seed("attach_file", "slots", std::string("\xEF\xBB\xBF" "eAE_BATㆍ10\r\n10ㆍ0ㆍnotes\n\neAE_CAPㆍ-5\r"));
    Seed("attach_file", "case_mismatch", std::string("eae_batㆍ10\n"));
    // The first row has eight fields and ends in CRLF, the second has a ninth and ends in LF. The
    // literal is split after the byte order mark since the digit 1 would otherwise become part of
    // the hex escape.
    Seed("create_player", "two_rows", std::string("\xEF\xBB\xBF" "1ㆍ7ㆍ1001ㆍ1ㆍ0ㆍ9ㆍ3ㆍ1\r\n2ㆍ8ㆍ1002ㆍ60ㆍ5ㆍ1ㆍ3ㆍ2ㆍextra\n"));
    Seed("create_player", "short_row", std::string("1ㆍ7ㆍ1001ㆍ1\n"));
    Seed("player_prefs", "stored", std::string("{\n  \"Name\": \"Guest\",\n  \"Quality\": 2,\n  \"Sound\": 0.5\n}\n"));
    // Valid JSON whose top level is an array, for the path where parsing succeeds but the result
    // is not the object that "stored" holds.
    Seed("player_prefs", "not_an_object", std::string("[0.5]"));
    Seed("bundle_cache", "name", Prefixed(3, Bytes{'T', 'B', 'L', '/', 'T', 'B', 'L', '_', 'A'}));
}

// Frames as the client's packet writer lays them out, and the network client's answers and the
// configuration line.
void NetworkSeeds() {
    // Stands in for the connection under the packet writer. What the writer sends is appended to
    // one buffer, so three packets end up one behind the other, as they would in a TCP stream with
    // no boundaries between them.
    struct Collect : SendInterface {
        bool SendPacket(const std::uint8_t* bytes, std::int32_t offset, std::int32_t size) override {
            frames.insert(frames.end(), bytes + offset, bytes + offset + size);
            return true;
        }
        bool IsConnected() const override { return true; }
        Bytes frames;
    } collect;
    PacketWriter writer;
    // The writer is given the address of the collector. The collector is declared first and
    // therefore destroyed last, so the address stays valid for the writer's whole life.
    writer.Initialize(&collect);
    // Each packet is laid out between PacketPrepare and PacketEnd, with its fields written in the
    // order of the body. Here that is the number 7 and a true flag, the same five body bytes, 7 0
    // 0 0 1, that FuzzClient::TakeConnection delivers.
    writer.PacketPrepare(PACKET_TYPE::NET_CONNECT_RESULT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    writer.Write(static_cast<std::uint32_t>(7));
    writer.Write(true);
    writer.PacketEnd();
    // The one frame of the three that asks for XOR encryption, so the stream mixes plain and
    // encrypted frames and a receiver has to handle the change between them.
    writer.PacketPrepare(PACKET_TYPE::A_CHANNEL_INFO, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_XOR);
    writer.Write(static_cast<std::uint8_t>(1));
    // The loopback address as a number: in little-endian order its bytes are 7F 00 00 01, the same
    // four that follow the leading 1 in the channel_refused body below.
    writer.Write(static_cast<std::uint32_t>(0x0100007F));
    writer.Write(static_cast<std::uint16_t>(18102));
    writer.Write(static_cast<std::uint16_t>(0));
    writer.WriteUnicode("full");
    writer.PacketEnd();
    // Prepared and ended with nothing written between, which gives a frame with an empty body at
    // the end of the stream.
    writer.PacketPrepare(PACKET_TYPE::E_USER_LOGOUT, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    writer.PacketEnd();
    Seed("frame_reassembly", "three", Prefixed(6, collect.frames));
    // The same stream as "three"; only the first byte differs, 63 in place of 6.
    Seed("frame_reassembly", "whole", Prefixed(63, collect.frames));

    Seed("config_line", "literal", std::string("0,127.0.0.1,18102"));
    Seed("social_graph_answer", "name", std::string(R"({"name":"Kim Minjun","id":"10"})"));
    Seed("social_graph_answer", "friends", std::string(R"({"data":[{"name":"A","id":"1"}],"paging":{}})"));
    Seed("social_graph_answer", "damaged", std::string(R"({"name":)"));
    // Three lengths come first, then the texts end to end: 7 for "order-1", 7 for "gem_100" and 4
    // for "0.99". The remaining "Gems" has no length of its own. Changing a text means changing
    // its length byte too, or the later texts shift.
    Seed("stored_purchase", "row", Bytes{7, 7, 4, 'o', 'r', 'd', 'e', 'r', '-', '1', 'g', 'e', 'm', '_', '1', '0', '0',
                                          '0', '.', '9', '9', 'G', 'e', 'm', 's'});
    Seed("config_line", "name", std::string("1,localhost,29102\n"));

    // Byte 0 picks the reader, byte 1 the server type, and the body follows: here reader 0, type 0
    // and the connect result 7 0 0 0 1. The other network_answer seeds start with the same two
    // bytes, which is why WholeClientSeeds skips two when it copies them.
    Seed("network_answer", "connect_result", Bytes{0, 0, 7, 0, 0, 0, 1});
    Seed("network_answer", "reconnect", Bytes{2, 5, 0, 2});
    // The body has the fields of the A_CHANNEL_INFO packet above: a byte, the address, a port, a
    // second port of 0 and a string. B6 46 is 0x46B6, or 18102, and 2 0 'x' 0 is a string of two
    // bytes.
    Seed("network_answer", "channel_refused", Bytes{5, 0, 1, 127, 0, 0, 1, 0xB6, 0x46, 0, 0, 2, 0, 'x', 0});
    Seed("network_answer", "sample", Bytes{9, 5, 3, 1, 2, 3});
    Seed("network_answer", "base_info", Bytes{10, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 'A', 0, 1, 0, 5, 0, 0, 0, 82, 0,
                                              0x11, 0x27, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});

    // Friend answers: selector, flags (bit 0 the friend screen open, bit 1 its message tab), body.
    // A friend-list page of one friend; a profile page; a rank page with one detail; a mail list of
    // one friend's mail; a battle answer that hops; an invitation from friend 20.
    Seed("friend_answer", "friend_list", Bytes{0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 1, 1, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0,
                                             0, 1, 2, 0, 'A', 0, 100, 0, 0, 0, 20, 0, 0, 0, 1, 0, 0, 0, 0, 0});
    // Strings in these bodies are a uint16 length in bytes, not characters, followed by UTF-16
    // with the low byte first: 2 0 'f' 0 is the single letter f.
    Seed("friend_answer", "profiles", Bytes{1, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 1, 3, 0, 2, 0, 0, 0, 2, 0, 'f', 0, 2, 0,
                                          'u', 0});
    Seed("friend_answer", "rank_list", Bytes{13, 1, 0, 0, 0, 0, 0, 60, 0, 0, 0, 1, 1, 0, 3, 0, 0, 0, 1, 50, 0, 0, 0, 1,
                                           1, 9, 0, 0, 0, 3, 0, 0, 0, 0, 2, 0, 'C', 0, 30, 0, 0, 0});
    // The flags byte is 3, both bits set: the friend screen is open and on its message tab, where
    // the mail list belongs.
    Seed("friend_answer", "mail_list", Bytes{17, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 1, 4, 0, 0, 0, 20, 0, 0,
                                           0, 2, 0, 'h', 0, 1, 24, 0});
    // The length 18 0 covers nine UTF-16 characters. The four bytes after the text, 50 C3 00 00,
    // are 0xC350, or 50000.
    Seed("friend_answer", "battle_hop", Bytes{11, 1, 0, 1, 0, 0, 0, 20, 0, 0, 0, 0, 18, 0, '1', 0, '2', 0, '7', 0, '.',
                                            0, '0', 0, '.', 0, '0', 0, '.', 0, '1', 0, 0x50, 0xC3, 0, 0, 9, 0, 0, 0});
    Seed("friend_answer", "invitation", Bytes{9, 0, 20, 0, 0, 0, 2, 0, 'H', 0});
    // The lobby answers, after the byte that picks the reader: a daily list of one product, a buy of
    // one card and one item, a buy that used an item, the three lobby notices and two statistics.
    Seed("lobby_answer", "daily_list", Bytes{0, 0, 3, 100, 0, 0, 0, 1, 0xAA, 0x13, 0, 0, 3, 1, 9, 3, 0, 0, 2, 0, 0, 0, 1});
    // Numbers of several bytes are written with the low byte first: 84 03 00 00 is 900, and 81 96
    // 98 00 is 10000001. The result byte after the selector is 0, the one value with which the
    // target accepts cards and items in the answer.
    Seed("lobby_answer", "buy", Bytes{1, 0, 0x84, 3, 0, 0, 40, 0, 0, 0, 0xB9, 0x0B, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0,
                                      0x11, 0x27, 0, 0, 5, 1, 0, 3, 6, 2, 1, 71, 0, 0, 0, 0x81, 0x96, 0x98, 0, 1, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Result 2 followed by seven uint32 values, among them 71, 4, 3001 and 1. No card or item list
    // follows, in line with the target's rule that an answer with a nonzero result holds neither.
    Seed("lobby_answer", "buy_used_item", Bytes{1, 2, 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 71, 0, 0, 0, 4, 0, 0, 0,
                                                0xB9, 0x0B, 0, 0, 1, 0, 0, 0});
    Seed("lobby_answer", "new_mail", Bytes{2, 4});
    // The tutorial screen's answers: 0 the tutorial end, 1 the social-link check, then the body.
    Seed("tutorial_end_answer", "rewarded", Bytes{0, 0, 5, 0xE8, 3, 0, 0, 10, 0, 0, 0, 3, 2, 1, 0x39, 0x30, 0, 0});
    Seed("tutorial_end_answer", "refused", Bytes{0, 3});
    // Selector 1, a flag of 1, a sixteen-byte key made of 1 to 16, and the string "AB" as 4 0 41 0
    // 42 0. The next seed has the flag 0 and ends there.
    Seed("tutorial_end_answer", "linked", Bytes{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 4, 0, 0x41, 0, 0x42, 0});
    Seed("tutorial_end_answer", "new_link", Bytes{1, 0});
    Seed("practice_answer", "counted", Bytes{0, 6});
    Seed("practice_answer", "refused", Bytes{3});
    // The team screen's answers: the reader's number, then the body.
    Seed("team_card_answer", "swap", Bytes{0, 2, 0xE9, 0x03, 0, 0, 3, 0xF4, 0x01, 0, 0, 0, 0, 4, 6, 1, 3});
    Seed("team_card_answer", "swap_refused", Bytes{0, 2, 1, 0, 0, 0, 3, 2, 0, 0, 0, 0, 2});
    Seed("team_card_answer", "auto_swap", Bytes{1, 0, 1, 2, 0xE9, 0x03, 0, 0, 0, 7, 3, 0xF4, 0x01, 0, 0, 0, 0});
    Seed("team_card_answer", "level_up", Bytes{2, 0xE9, 0x03, 0, 0, 0, 0, 4, 3, 0, 0, 0, 0x20, 0x03, 0, 0});
    Seed("team_card_answer", "item_equip", Bytes{3, 0, 0, 0, 0, 1, 77, 0, 0, 0, 5, 76, 0, 0, 0});
    Seed("team_card_answer", "emblem_equip", Bytes{4, 78, 0, 0, 0, 0, 0x41, 0x42, 0x0F, 0, 9, 0, 0, 0});
    Seed("team_card_answer", "customize", Bytes{6, 0, 0x84, 0x03, 0, 0, 0xE9, 0x03, 0, 0, 0, 0, 0, 0, 1, 2, 50, 50, 50, 50, 50, 50,
                                                50, 50, 50, 50, 29, 101, 0, 0, 0, 202, 0, 0, 0, 0x2F, 0x01, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0x3F, 1, 0, 3, 1, 3, 5, 1});
    Seed("team_card_answer", "customize_name", Bytes{7, 0, 0x84, 0x03, 0, 0, 0xE9, 0x03, 0, 0, 0, 0, 0, 0, 2, 4, 0, 0x41, 0, 0x42,
                                                     0, 4, 0, 0x41, 0, 0x42, 0, 23});
    Seed("lobby_answer", "attendance", Bytes{3, 6, 0, 0, 0, 88, 0, 0, 0, 0x31, 0x75, 0x71, 2, 2, 0, 0, 0});
    Seed("lobby_answer", "gathering", Bytes{4, 3, 12, 0, 0, 0, 0, 0, 0, 0});
    Seed("lobby_answer", "statistics", Bytes{5, 0, 2, 35, 7, 1, 1});
    // With result 0 the target insists on a slot from 1 to 7 and a state of at most 3; both bytes
    // here are 2. The number after them, 2C 01 00 00, is 300.
    Seed("lobby_answer", "package_unlock", Bytes{6, 0, 2, 2, 0x2C, 1, 0, 0});
    Seed("lobby_answer", "package_reduction", Bytes{7, 0, 2, 3, 1, 0, 0, 0, 0});
    Seed("lobby_answer", "tutorial_end", Bytes{8, 0, 100, 3, 1, 2, 0x31, 0x75, 0x71, 0x05});
    Seed("lobby_answer", "event_join", Bytes{9, 0, 55, 0, 0, 0, 1, 2, 0, 0, 1});
    Seed("lobby_answer", "market_review", Bytes{10, 0, 2, 10, 0, 0, 0});
    Seed("lobby_answer", "ads_list", Bytes{11, 0, 3, 1, 60, 0, 0, 0});
    Seed("lobby_answer", "team_country", Bytes{12, 0});
    Seed("lobby_answer", "team_name", Bytes{13, 2});
    // The pack answers: byte 20 plus 21 times the answer's place (0 reward package, 1 shop package).
    Seed("lobby_answer", "pack_reward", Bytes{20, 0, 5, 1, 0x10, 0x0E, 0, 0, 0, 0, 0, 0, 0xE8, 3, 0, 0, 50, 0, 0, 0, 0, 0});
    Seed("lobby_answer", "pack_shop_item", Bytes{41, 0, 0, 0, 0, 0, 0xE8, 3, 0, 0, 50, 0, 0, 0, 0, 1, 0x84, 3, 0, 0,
                                                 0xA9, 0xCE, 0x31, 0x01, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 3, 9,
                                                 0, 0x10, 0x0E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Selector 14 shares one branch among four answers: 14 % 23 is 14, and 14 / 23 is 0, which
    // leads to the guest-link reader.
    Seed("lobby_answer", "guest_to_member", Bytes{14, 1, 2, 2, 0, 'x', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                  15, 16, 9, 0, 0, 0});
    // The mail box's list and receipt and the rank list: selector 14 with the high bits 1, 2 and 3.
    Seed("lobby_answer", "mail_list", Prefixed(37, server::PacketBody().U8(0).U8(1).U32(1).U8(1).U32(7).U8(0).Str("Gold").Str("b")
                                                       .U32(10000001).U32(500).U32(0).U16(24).bytes));
    // 60 % 23 is 14 and 60 / 23 is 2, so the byte leads through the shared branch to the mail
    // receipt reader.
    Seed("lobby_answer", "mail_recv", Prefixed(60, server::PacketBody().U8(0).U32(1500).U32(9).U8(1).U32(7).U8(1).U32(77).U32(10000003)
                                                       .U32(8).U8(1).U8(0).U32(0).U8(0).U8(0).U8(1).U8(2).U8(3).U8(0)
                                                       .U32(0).F64(0.0).U32(5).U32(60).U32(0).bytes));
    // 83 % 23 is 14 and 83 / 23 is 3, which picks the rank list reader. The selectors of this
    // group rise in steps of 23; a change to the number of cases in the target's switch would send
    // them to other readers.
    Seed("lobby_answer", "rank_list", Prefixed(83, server::ScriptedMail::RankBody(0, server::ScriptedMail::SampleRankPage(0, 1))));
    // The sign-in answers, whole, on a game channel: the reader's number, the server type, the body.
    struct Body {
        // The bytes built so far. Each method appends to them and returns the builder, so a body
        // reads as one chain in field order, and the final .b hands the bytes to Seed.
        Bytes b;
        // A body starts with two bytes, not empty: the reader's number and the server type, which
        // is fixed at 4 for these seeds.
        Body(std::uint8_t reader) : b{reader, 4} {}
        Body& U8(std::uint8_t v) { b.push_back(v); return *this; }
        // Low byte first: 450 is 0x01C2 and becomes C2 01.
        Body& U16(std::uint16_t v) { return U8(static_cast<std::uint8_t>(v)).U8(static_cast<std::uint8_t>(v >> 8)); }
        // Built from two U16 calls, low half first, so 10001 becomes 11 27 00 00.
        Body& U32(std::uint32_t v) { return U16(static_cast<std::uint16_t>(v)).U16(static_cast<std::uint16_t>(v >> 16)); }
        // Writes the length in bytes, then each character as a byte and a zero, which is UTF-16
        // for ASCII text alone. "Owls" gives 8 0 'O' 0 'w' 0 'l' 0 's' 0. A character outside
        // ASCII would come out wrong.
        Body& Str(const std::string& ascii) {
            U16(static_cast<std::uint16_t>(ascii.size() * 2));
            for (char c : ascii) U8(static_cast<std::uint8_t>(c)).U8(0);
            return *this;
        }
        // Sixteen distinct bytes, 1 to 16, so a reader that shifts or swaps part of the key gives
        // a visibly different one.
        Body& Key() {
            for (std::uint8_t i = 1; i <= 16; ++i) U8(i);
            return *this;
        }
        // A block of 24 bytes: five uint32 values, a uint16 and two single bytes. The
        // account_create seed does not use it, as its body has a different set of numbers.
        Body& Resources() { return U32(1500).U32(30).U32(120).U32(5).U32(600).U16(80).U8(3).U8(0); }
    };
    Seed("network_answer", "base_info_whole",
         Body(10).U32(555).U32(9).Str("Sharks").U16(3).U32(450).U16(82).U32(10001).U32(0).U16(0).U8(1).Str("Fins")
             .U32(0).U32(0).U16(0).b);
    Seed("network_answer", "token_auth", Body(11).U8(1).U32(1).U8(0).Str("acc-1").Key().b);
    // Keeps the layout of token_auth with the flag at 0: the empty string still takes its two
    // length bytes and the key is still there, so the refusal is a body of full length.
    Seed("network_answer", "token_refused", Body(11).U8(0).U32(0).U8(0).Str("").Key().b);
    Seed("network_answer", "unique_key", Body(12).U8(1).Key().Str("acc-1").b);
    Seed("network_answer", "account_create",
         Body(13).U8(0).Str("acc-1").Key().U32(77).U32(1000).U32(20).U32(0).U32(10).U16(60).b);
    Seed("network_answer", "login",
         Body(14).U8(0).U32(77).Resources().U32(555).Str("Sharks").U16(2).U32(16).U32(4).U8(0).U8(1).U16(12).U8(1)
             .U8(2).b);
    // Result 3 with the resources and a team, but nothing behind the team's name, where "login"
    // goes on with its further fields.
    Seed("network_answer", "login_three", Body(14).U8(3).U32(77).Resources().U32(12).Str("Owls").b);
    // A result no other login seed has, with the body ending right after it.
    Seed("network_answer", "login_refused", Body(14).U8(99).b);
    Seed("network_answer", "team_create", Body(15).U8(0).U32(555).U32(9).Str("Sharks").b);

    // The play-information notice: every block empty, then one item with two training pairs and
    // one package slot.
    auto notice = [](const Bytes& items, const Bytes& slots) {
        // Braces make this one byte of value 0, not an empty vector. The blocks after it carry no
        // tags, so a reader finds them by position alone, and their order and lengths must stay as
        // they are. With the empty item and slot blocks the notice is 168 bytes long.
        Bytes b{0};
        b.insert(b.end(), items.begin(), items.end());
        b.insert(b.end(), slots.begin(), slots.end());
        b.push_back(5);                       // pitcher rotation
        // 124 zero bytes in one run. A change to either record block's size has to be made here,
        // or each later block is read from the wrong place.
        b.insert(b.end(), 80 + 44, 0);        // league records and team records
        b.insert(b.end(), {0, 0, 0, 0});      // card record blocks
        b.insert(b.end(), {1, 16, 14, 0, 0, 0});  // daily missions
        b.insert(b.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0});  // achievements to rewards
        b.insert(b.end(), {1, 60, 0, 0, 0, 60, 0, 0, 0, 60, 0, 0, 0, 0});  // shop timers, specials
        b.insert(b.end(), {0, 0, 0, 0, 1, 2});  // adverts
        return b;
    };
    Seed("play_info", "empty", notice(Bytes{0, 0}, Bytes{0}));
    // The item block starts with its count as two bytes, 1 0, and the slot block with a count of
    // one byte, 1. The lambda inserts both blocks unchanged, so their counts must agree with the
    // entries that follow.
    Seed("play_info", "item_and_slot",
         notice(Bytes{1, 0, 70, 0, 0, 0, 0xE9, 3, 0, 0, 3, 5, 40, 0, 0, 0, 1, 9, 1, 2, 2, 0, 0, 0,
                      2, 1, 10, 2, 10, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                Bytes{1, 3, 2, 0x5C, 0x11, 0, 0, 2, 1, 0, 0, 0, 0, 120, 0, 0, 0}));
}

void WriterSeeds() {
    const fs::path data = g_out / ".options";
    fs::create_directories(data);
    // The data path has to point at the temporary folder before the option manager is initialized,
    // since the options file is read back from that folder on the line after. A change of the
    // order would look for the file in the wrong place.
    engine::Application::persistentDataPath(data.string());
    GAME_OPTION_MANAGER::Initialize();
    Seed("options_file", "defaults", engine::File::ReadAllBytes((data / "GameOption3").string()));
    // Removed once the options file has been copied into its seed, so that OUT is left with target
    // folders alone. The application's data path still names this folder afterwards.
    fs::remove_all(data);

    engine::BinaryWriter strings;
    strings.WriteString("plain");
    // The text is two Hangul syllables given as UTF-8 bytes, written in the Unicode encoding so
    // that the stream holds strings of two encodings.
    strings.WriteString("\xed\x95\x9c\xea\xb8\x80", engine::Encoding::Unicode);
    // In the 7-bit form 300 takes two bytes, AC 02: the low seven bits, 2C, with the high bit set
    // to say that more follow, then 2. A value below 128 would take one byte and miss the
    // continuation.
    strings.Write7BitEncodedInt(300);
    Seed("binary_reader", "strings", Prefixed(0, strings.ToArray()));
    Seed("binary_reader", "unicode", Prefixed(3, strings.ToArray()));

    engine::BinaryWriter record;
    record.WriteInt32(20200217);
    // The number of entries, which must match the files in the loop below. Each entry is a string
    // and two int32 values.
    record.WriteInt32(2);
    for (const char* file : {"TBL_A", "UI_B"}) {
        record.WriteString(file);
        record.WriteInt32(7);
        record.WriteInt32(1);
    }
    Seed("patch_record", "two", record.ToArray());

    engine::BinaryWriter cards;
    PLAYER_CARD_RECORD card(1001);
    card.SetRecord(0, 3);
    // The same card is written twice, so the reader also meets a repeated card id. The selectors
    // 0, 1 and 2 of the record_block seeds tell the card, rank and honour readers apart.
    RecordManager::WriteRecordBlock(cards, {card, card});
    Seed("record_block", "cards", Prefixed(0, cards.ToArray()));
    engine::BinaryWriter ranks;
    COMMON_RANK_DATA rank;
    rank.m_Rank = 3;
    rank.m_Name = "team";
    rank.Write(ranks);
    Seed("record_block", "ranks", Prefixed(1, ranks.ToArray()));
    engine::BinaryWriter honours;
    HONOR_RANK_DATA honour;
    honour.m_Type = static_cast<E_HONOR_TYPE>(1);
    honour.m_TopRankerName = "leader";
    honour.Write(honours);
    Seed("record_block", "honours", Prefixed(2, honours.ToArray()));

    engine::BinaryWriter pitch;
    TBE_TBPARAM param;
    param.BallTypeID = 4;
    param.fSPMeter = 0.45f;
    param.Write(pitch);
    Seed("pitch_record", "pitch", pitch.ToArray());

    // The attack command status: runners on first and third leading, first stealing, bunt mode.
    AttackCommandParam command;
    // The command's state is set by reading seven hand-written bytes and is then written out again
    // by the client's own writer. The seed is therefore in the form that writer produces, whatever
    // form the literal has.
    engine::BinaryReader statusBytes(Bytes{2, 0, 1, 1, 0, 0, 2});
    command.ReadCommandStatus(statusBytes);
    engine::BinaryWriter status;
    command.CopyCommandStatus(status);
    Seed("attack_command_status", "leads_and_steal", status.ToArray());
    Seed("attack_command_status", "cut", Bytes{1, 0, 0});

    engine::BinaryWriter packet(engine::Encoding::Unicode);
    // WriteText adds no length in this layout, so the lengths are written by hand, in bytes:
    // "plain" is 5 characters of 2 bytes, hence 10, and "ab" below needs 4. The first length is a
    // uint16 and the second a single byte, for the two kinds of string a packet holds.
    packet.WriteUInt16(10);
    packet.WriteText("plain", engine::Encoding::Unicode);
    packet.WriteByte(4);
    packet.WriteText("ab", engine::Encoding::Unicode);
    Seed("packet_reader", "strings", Prefixed(0x04, packet.ToArray()));

    NetworkSeeds();

    // The formats contain characters that suit a file name badly, so the seed is named after the
    // text's hash. The standard does not fix std::hash values, so another library may give the
    // same format another name.
    for (const char* format : {"{0:n0} gold", "{1,8:F2}|{2}|{3:X2}", "{4,-6}{5}{{0}}", "{0:#,##0.00;(0);zero}", "{1:P1}"})
        Seed("format", std::to_string(std::hash<std::string>{}(format)), std::string(format));
}

// Message and status lists from the timeline's writers: one record of every payload type (a zero
// payload is a valid one of each), a move and a batted ball with values, and a cut list.
void TimelineSeeds(const std::string& assets) {
    TBEMessageList messages;
    TBAStatusList statuses;
    for (int t = 0; t <= static_cast<int>(TBE_DATA::kLastType); ++t) {
        auto msg = std::make_unique<TBEMessage>();
        msg->tLine = 40 * t;
        msg->fDur = 0.25f * static_cast<float>(t);
        msg->eTMsg = static_cast<TBE_MSG>(20 + t);
        // Runs from -1 to 12 and then starts over, so the list includes a negative role: t = 0
        // gives -1, t = 13 gives 12 and t = 14 gives -1 again.
        msg->RoleIndex = t % 14 - 1;
        msg->eDType = static_cast<TBE_DATA_TYPE>(t);
        messages.push_back(std::move(msg));
        auto status = std::make_unique<TBAStatus>();
        status->m_eStatus = static_cast<TBA_STATUS>(9 * t);
        status->m_fStartTime = 0.5f * static_cast<float>(t);
        status->m_fTargetTime = status->m_fStartTime + 1.0f;
        status->m_PlayerKey = 1000 + static_cast<uint64_t>(t);
        status->eDType = static_cast<TBE_DATA_TYPE>(t);
        statuses.push_back(std::move(status));
    }
    messages[2]->D.Set(TBE_MOVE(Vector3(0, 0, 20), Vector3(5, 0, 30), PROCESS_ROLE::ePR_BASE2));
    messages[6]->D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, 30.0f, -10.0f, 40.0f, Vector3(0, 1, 0), Vector3()));
    // The statuses take the payloads just set on the messages, so both lists carry the same move
    // and the same batted ball. The assignments must come after the two Set calls, or the statuses
    // would keep the zero payloads.
    statuses[2]->D = messages[2]->D;
    statuses[6]->D = messages[6]->D;

    const Bytes messageList = TBEMessageSave::EncodeList(messages);
    Seed("message_list", "every_payload", messageList);
    Seed("message_list", "empty", TBEMessageSave::EncodeList({}));
    // Seven bytes short at the end, so the list still announces all its records but its data stops
    // before the last one is complete.
    Seed("message_list", "cut", Bytes(messageList.begin(), messageList.end() - 7));
    // A director scene is a message list: the scenes we ship, the same lists, and one whose time lines
    // run backwards.
    for (const auto& scene : fs::directory_iterator(fs::path(assets) / "DirectorData"))
        if (scene.path().extension() == ".bytes")
            Seed("director_scene", scene.path().stem().string(), engine::File::ReadAllBytes(scene.path().string()));
    Seed("director_scene", "every_payload", messageList);
    Seed("director_scene", "empty", TBEMessageSave::EncodeList({}));
    Seed("director_scene", "cut", Bytes(messageList.begin(), messageList.end() - 7));
    // Exchanges the first and last messages alone: the largest time line now comes first and 0
    // comes last, with the rest still rising between them. It is done after the other lists are
    // encoded, as those need the original order.
    std::swap(messages.front(), messages.back());
    Seed("director_scene", "backwards", TBEMessageSave::EncodeList(messages));
    engine::MemoryStream statusList;
    TBAMessageSave().SaveTBAMsg2MemStream(statusList, statuses);
    Seed("status_list", "every_payload", statusList.ToArray());
    Seed("status_list", "cut", Bytes(statusList.buffer().begin(), statusList.buffer().end() - 7));

    // Replay files: the zeroed snapshot of the top of the first with that status list, the same cut
    // inside the status list, and one whose snapshot length runs past the end.
    engine::MemoryStream snapshot;
    TBAEPlayInfoSave().BuildBinary(snapshot);
    // Lays out a replay file: an int32 of 0, the three letters, the snapshot's length, the
    // snapshot, the list's length and the list. The snapshot therefore starts at byte 11. Its
    // length is a separate argument, so a seed can state a length that differs from the bytes that
    // follow.
    auto replayFile = [](const Bytes& playInfo, const Bytes& list, int32_t playInfoLength) {
        engine::BinaryWriter bw;
        bw.WriteInt32(0);
        // Written as single bytes, because a string write would put a length in front and move
        // everything behind it.
        for (char c : std::string("ZRX")) bw.WriteByte(static_cast<uint8_t>(c));
        bw.WriteInt32(playInfoLength);
        bw.WriteBytes(playInfo);
        bw.WriteInt32(static_cast<int32_t>(list.size()));
        bw.WriteBytes(list);
        return bw.ToArray();
    };
    const Bytes file = replayFile(snapshot.ToArray(), statusList.ToArray(), static_cast<int32_t>(snapshot.Length()));
    Seed("replay_file", "snapshot_and_statuses", file);
    Seed("replay_file", "cut", Bytes(file.begin(), file.end() - 9));
    // States a snapshot of 100000 bytes while the real one and an empty status list follow, for a
    // reader that must compare the length with what is left before it reads.
    Seed("replay_file", "snapshot_length_past_the_end", replayFile(snapshot.ToArray(), {}, 100000));

    // Hit-time dumps: seven fielders, the shortstop busy with the move status of that list; the
    // runners on first and third, the one on first waiting, the one on third idle.
    auto busy = std::shared_ptr<TBAStatus>(std::make_unique<TBAStatus>().release());
    // A copy, so the status in the dump is separate from the one in the list. The fielder below
    // and the runner on first both hold this one object.
    busy->Copy(*statuses[2]);
    TBAETeam::DefenderDumpBlock fielders;
    for (std::size_t i = 0; i < fielders.size(); ++i) fielders[i].position = Vector3(3.0f * i, 0.0f, 20.0f + i);
    fielders[3].status = busy;
    fielders[3].motion = PLAYER_MOTION_TYPE::ePMT_DC_WAIT_00;
    engine::BinaryWriter fielderBlock;
    // Bit 0 clear tells the hit-time target that a fielders' block follows; the other bits have no
    // effect on that block.
    fielderBlock.WriteByte(0);
    TBAETeam::WriteDefenderDump(fielderBlock, fielders);
    Seed("hit_time_dump", "fielders", fielderBlock.ToArray());
    TBAERunnerManager::RunnerDumpBlock runners;
    runners[1] = {RUNNER_STATE::eRRE_1B, PLAYER_STATUS::ePS_NONE, PLAYER_MOTION_TYPE::ePMT_NONE, Vector3(19.4f, 0, 19.4f),
                  Quaternion::identity(), busy};
    engine::BinaryWriter runnerBlock;
    // The value is 11: bit 0 chooses the runners' block, bit 1 marks slot 1 and bit 3 marks slot
    // 3. The target works the occupied slots out of these bits with data[0] >> slot.
    runnerBlock.WriteByte(1 | 2 | 8);
    // The occupied slots are passed to the writer and must agree with the bits of the byte above.
    // The target's reader is told the slots in the same way, and with different ones it would read
    // another set of runners than was written.
    TBAERunnerManager::WriteRunnerDump(runnerBlock, runners, {false, true, false, true});
    Seed("hit_time_dump", "runners_on_first_and_third", runnerBlock.ToArray());
}

// A play action, a turn start and a turn result as one client of a real-time match sends them.
void RealTimeSeeds() {
    // The three rtplay_record seeds start with 0, 1 and 2 for the play action, the turn start and
    // the turn result. The last two are written from the same result object by two different
    // writers.
    ST_RTPLAY_ACTION action;
    action.m_eAction = E_RTPLAY_ACTION::eRA_RUNNER_ADVANCE_TO_2B;
    action.m_ePlayerRole = SIPLAYER_ROLE::eSR_1ST_RUNNER;
    action.m_eResult = E_RTPLAY_ACTION_RESULT::eRAR_RUNNER_STOP;
    action.m_SyncFixedTime = 12.5f;
    engine::BinaryWriter actionBody;
    actionBody.WriteByte(0);
    action.Write(actionBody);
    Seed("rtplay_record", "play_action", actionBody.ToArray());
    RTPlayTurnResult result;
    result.m_AwayPoint = 2;
    result.m_BallCount = 1;
    result.m_OutCount = 2;
    result.m_RunnerUID = {8001, 0, 8004, 0};
    result.m_DeadPlayerList = {8002, 0, 0, 0};
    result.m_eTurnResult = TURN_RESULT::eTR_NEXT_BATTER;
    engine::BinaryWriter start;
    start.WriteByte(1);
    result.WriteStart(start);
    Seed("rtplay_record", "turn_start", start.ToArray());
    engine::BinaryWriter end;
    end.WriteByte(2);
    result.WriteResult(end);
    Seed("rtplay_record", "turn_result", end.ToArray());
}

}  // namespace

// The scripted server's readers: a request of each kind as the client sends it, and a store line.
void ServerSeeds() {
    using server::PacketBody;
    const engine::Guid key = engine::Guid::Parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    // Writes a length and then one byte per character, so "token-1" is the length 7 and seven
    // bytes. The token request uses it for its three texts, where the other requests use Str.
    auto ascii = [](PacketBody& b, const std::string& text) {
        b.U16(static_cast<std::uint16_t>(text.size())).Raw(Bytes(text.begin(), text.end()));
    };
    PacketBody token;
    token.U8(0).U8(0);
    for (const char* text : {"00000000-1111-2222-3333-444444444444", "device-1", "token-1"}) ascii(token, text);
    Seed("server_request", "token", Prefixed(0, token.bytes));
    Seed("server_request", "unique_key", Prefixed(1, PacketBody().U8(0).U8(1).Str("m").Str("u").Str("").Str("").bytes));
    Seed("server_request", "create", Prefixed(2, PacketBody().U8(0).U8(0).Str("guest-1001").Guid(key).bytes));
    Seed("server_request", "login",
         Prefixed(3, PacketBody().Str("guest-1001").U8(0).U8(0).Guid(key).Str("1.0.11").U8(0).Str("").Str("d").bytes));
    PacketBody team;
    team.U32(0).Str("Nine").U16(0).U32(10001).U32(0).U32(0).U8(1);
    server::PlayInfoLook look;
    look.m_PlayerName = "Ace";
    // The look is written to a body of its own first, because its writer begins with a count byte
    // that the request does not have. The line below copies everything behind that byte.
    PacketBody withCount;
    server::WritePlayInfoLook(withCount, look);
    team.Raw(Bytes(withCount.bytes.begin() + 1, withCount.bytes.end()));  // the request has no changed count
    Seed("server_request", "team_create", Prefixed(4, team.bytes));
    server::ScriptedGameServer::Account account;
    account.m_Name = "guest-1001";
    account.m_Key = key;
    account.m_TeamName = "Nine";
    account.m_AceLook = look;
    // Two orders, one of them with the value 0, and two received mails, so the stored line has
    // lists with more than one entry to separate.
    account.m_Orders = {{"order-1", 60}, {"order-2", 0}};
    account.m_ReceivedMails = {1, 2};
    const std::string line = server::ScriptedGameServer::StoreLine(account);
    Seed("server_request", "store_line", Prefixed(5, Bytes(line.begin(), line.end())));
    // Begins like the login request, with the same name and key, but has 1 in the byte after the
    // name and three more strings at the end, all empty.
    Seed("server_request", "battle_login",
         Prefixed(6, PacketBody().Str("guest-1001").U8(1).U8(0).Guid(key).Str("").U8(0).Str("").Str("d").Str("").Str("").Str("").bytes));
}

// The battle lobby's answers and the opponent's two notices: the reader's number, then the body.
void BattleSeeds(const std::string& assets) {
    server::OpponentTeam team;
    team.m_TeamDBKey = 7100;
    team.m_TeamName = "Rivals";
    team.m_EmblemItemID = 30000003;
    team.m_SocialID = "fb-71";
    team.m_ProfileName = "Rival";
    server::OpponentPlayer batter;
    batter.m_CardUID = 502;
    batter.m_TblCardID = 20008;
    batter.m_Skills = {11, 12, 13, 14};
    // Skill 12 also appears in the batter's ordinary skills. The lobby target aborts when a
    // position skill that is not 0 is found in the skill list as well, so this seed makes the
    // detail reader deal with such a repeat.
    batter.m_PositionSkills = {12, 21, 22};
    batter.m_LevelStats = {{1, 2}, {9, 1}};
    batter.m_PlayerName = "Nine";
    team.m_Players = {batter};
    server::OpponentItem item;
    item.m_UID = 81;
    item.m_ContainerType = 2;
    item.m_EquipSlot = 2;
    // Refers to the batter's card id, 502, as the record below does. With these links intact the
    // item and the record belong to a player who is in the team.
    item.m_EquipCardUID = 502;
    item.m_Trainings = {{8, 3}};
    team.m_Items = {item};
    server::OpponentRecord record;
    record.m_CardUID = 502;
    team.m_BatterRecords = {record};
    // The matching lobby's own readers in the lobby target: the computer opponent's base record and
    // detail, a leave, a recovery and an error report.
    Seed("lobby_answer", "ai_match", Prefixed(15, server::AIMatchAnswer(team)));
    Seed("lobby_answer", "ai_team_detail", Prefixed(16, server::OtherTeamDetailInfo(team)));
    Seed("lobby_answer", "match_leave", Bytes{17, 0, 0, 0, 0, 6});
    Seed("lobby_answer", "lost_recover", Bytes{18, 0, 0, 0, 0, 3});
    Seed("lobby_answer", "rtplay_error", Bytes{19, 0x9A, 0x13, 2});
    // The honour list answer: two honours, then a failed answer.
    Seed("honor_rank_list", "two", server::PacketBody().U8(0).U8(2).U8(0).U16(410).U32(48).Str("Kim").U32(12).U32(9)
                                       .U8(9).U16(840).U32(3).Str("").U32(0).U32(1).bytes);
    // A failed result with nothing behind it, which the target expects to give an empty list.
    Seed("honor_rank_list", "failed", Bytes{5});
    // The real-time switch: the first byte is the packet's place in the target's list.
    Seed("rtplay_packet", "skip", Bytes{3, 1, 0});
    Seed("rtplay_packet", "director_uid1", Bytes{4, 5, 0, 0, 0, 2});
    Seed("rtplay_packet", "attack_turn", Bytes{13, 1, 0, 0, 1, 0, 0, 2});
    Seed("rtplay_packet", "pitch", Prefixed(20, server::PacketBody().F32(0.25f).F32(0.75f).U32(0).U32(1).U32(100003).U8(2).bytes));
    Seed("rtplay_packet", "turn_result",
         Prefixed(21, server::PacketBody().U8(1).U8(2).U8(3).U8(1).U8(2).U32(0x11).U32(0).U32(0x33).U32(0)
                          .U8(1).U8(3).U8(0).U8(0).U8(2).U8(4).U32(0x44).U32(0).U32(0).U32(0).U32(0x11).U32(0).U32(0).U32(0)
                          .U8(1).U32(7).U32(9).U8(2).U8(5).U8(1).U8(1).U32(7).U8(3).U8(1).bytes));
    Seed("rtplay_packet", "game_end", Bytes{22, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 10, 0, 0, 0, 3, 2, 1, 0x39, 0x30, 0, 0});
    // The same body as game_end; only the selector differs, 25 in place of 22.
    Seed("rtplay_packet", "lost_game_end", Bytes{25, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 10, 0, 0, 0, 3, 2, 1, 0x39, 0x30, 0, 0});
    Seed("rtplay_packet", "lead", Bytes{29, 7});
    Seed("rtplay_packet", "emoticon", Bytes{30, 8});
    // The four bytes are the float 1.0 with the low byte first: 0x3F800000.
    Seed("rtplay_packet", "ccping", Bytes{40, 0, 0, 0x80, 0x3F});
    // The pitch exchange: the nine hit values, the clock and the swing mode of an action hit; the
    // same with a message list of a simulated hit.
    server::PacketBody hit;
    for (float v : {0.1f, 0.8f, 0.0f, 25.0f, -10.0f, 320.0f, 0.0f, 0.0f, 0.0f}) hit.F32(v);
    // Works on a copy of the nine hit values, since F32 and U8 append to the body they are called
    // on. Without the copy, sim_hit below would also contain this clock and swing mode.
    Seed("rtplay_packet", "action_hit", Prefixed(44, server::PacketBody(hit).F32(10.0f).U8(0).bytes));
    Seed("rtplay_packet", "miss", Prefixed(45, server::PacketBody().F32(0.1f).F32(0.8f).F32(2.0f).U8(2).bytes));
    Seed("rtplay_packet", "throw_end", Prefixed(46, server::PacketBody().F32(10.0f).bytes));
    // After the hit values and a byte come the length 4 and a message list of exactly four zero
    // bytes, so length and content agree.
    Seed("rtplay_packet", "sim_hit", Prefixed(47, server::PacketBody(hit).U8(0).U16(4).U32(0).bytes));
    // The battle lobby's road: each packet its reader byte, its uint16 length and its body.
    const auto packet = [](std::uint8_t reader, const Bytes& body) {
        // Three header bytes: the reader, then the body's size with its low byte first. packet(0,
        // {5}) gives 0 1 0 5. The size is cut to 16 bits, so a body must not exceed 65535 bytes.
        Bytes bytes = {reader, static_cast<std::uint8_t>(body.size()), static_cast<std::uint8_t>(body.size() >> 8)};
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    };
    // Puts packets end to end with nothing between them; the size in each header is what lets a
    // reader find the next one.
    const auto road = [](std::initializer_list<Bytes> packets) {
        Bytes bytes;
        for (const Bytes& p : packets) bytes.insert(bytes.end(), p.begin(), p.end());
        return bytes;
    };
    Seed("battle_answer", "login", packet(0, {5}));
    Seed("battle_answer", "base_info", packet(1, server::PacketBody().U32(0).U32(0).Str("").U16(0).U32(0).U16(0).U32(0).U32(0).U8(1).bytes));
    Seed("battle_answer", "join_wait", packet(2, server::JoinAnswer(0, 2, 1, 3, 7001)));
    Seed("battle_answer", "join_full", packet(3, server::JoinAnswer(1, 3, 2, 3, 7001)));
    Seed("battle_answer", "join_friend", packet(4, server::JoinAnswer(1, 3, 3, 3, 7001)));
    Seed("battle_answer", "join_event", packet(6, server::JoinEvent(7001, 7100, 6001, 3, 2)));
    // 59 1B 00 00 is 7001, the user of the join answers and of the play ball below.
    Seed("battle_answer", "ready", packet(7, {1, 0x59, 0x1B, 0, 0, 1}));
    Seed("battle_answer", "error", packet(11, {2, 3}));
    Seed("battle_answer", "other_base", packet(12, server::OtherTeamBaseInfo(team)));
    Seed("battle_answer", "other_detail", packet(13, server::OtherTeamDetailInfo(team)));
    // The same body as other_detail behind another reader number, 14 in place of 13.
    Seed("battle_answer", "other_detail_read", packet(14, server::OtherTeamDetailInfo(team)));
    // Up to the play ball: a sample team that fields a side and starts the match, the same with a
    // short line-up, and a play ball before any notice.
    server::OpponentTeam full = server::SampleBattleTeam(assets, 7100, 2000002, 501);
    full.m_EmblemItemID = 30000003;
    const Bytes playBall = packet(9, server::PacketBody().U32(7001).bytes);
    Seed("battle_answer", "road_started",
         road({packet(12, server::OtherTeamBaseInfo(full)), packet(13, server::OtherTeamDetailInfo(full)),
               packet(7, {0, 0x59, 0x1B, 0, 0, 1}), playBall}));
    server::OpponentTeam shortTeam = full;
    // One player fewer than the sample team, taken from a copy so that the full team stays
    // available for the seed below.
    shortTeam.m_Players.pop_back();
    Seed("battle_answer", "road_short_lineup",
         road({packet(12, server::OtherTeamBaseInfo(shortTeam)), packet(13, server::OtherTeamDetailInfo(shortTeam)), playBall}));
    // The play ball comes before any notice, then again after the base information but without a
    // detail, so neither attempt has a line-up to work with.
    Seed("battle_answer", "road_play_ball_first", road({playBall, packet(12, server::OtherTeamBaseInfo(full)), playBall}));
}

// The whole-client targets take the bodies seeded above for the readers alone, behind their own
// selector bytes: each copy names the seed it is made from.
Bytes SeedBody(const std::string& target, const std::string& name, std::size_t skip) {
    // Reads a seed back from OUT, so the function that writes it has to run first. The number of
    // bytes to skip is limited to the seed's size: skipping 3 of a 2-byte seed gives an empty body
    // instead of an iterator past the end.
    const Bytes bytes = engine::File::ReadAllBytes((g_out / target / name).string());
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(skip, bytes.size())), bytes.end());
}
// Puts the new selector in front of an old body and names the result from_name_selector, such as
// screen_packet/lobby_answer_buy_0. The selector must not be empty, and only its first byte enters
// the name: two copies of one seed that differ in the second selector byte alone would land on the
// same file.
void Reseed(const std::string& target, const Bytes& selector, const std::string& from, const std::string& name,
            std::size_t skip) {
    Bytes bytes = selector;
    const Bytes body = SeedBody(from, name, skip);
    bytes.insert(bytes.end(), body.begin(), body.end());
    Seed(target, from + "_" + name + "_" + std::to_string(selector.front()), bytes);
}

// Works on files and not on values in memory, so it must run after the functions that write the
// lobby, team-card, friend, network, battle and real-time seeds.
void WholeClientSeeds() {
    // The screens: the screen's place, the packet's place among the screen's, the body (the lobby
    // and team-card seeds after their one selector byte).
    struct Copy {
        std::uint8_t screen, packet;
        const char* from;
        const char* name;
    };
    const Copy screens[] = {
        {0, 0, "lobby_answer", "buy"},           {0, 0, "lobby_answer", "buy_used_item"},
        {0, 3, "lobby_answer", "daily_list"},    {1, 0, "lobby_answer", "pack_reward"},
        {1, 1, "lobby_answer", "pack_shop_item"}, {2, 0, "lobby_answer", "mail_list"},
        {2, 1, "lobby_answer", "mail_recv"},     {3, 0, "lobby_answer", "rank_list"},
        {5, 0, "lobby_answer", "ads_list"},      {6, 0, "team_card_answer", "swap"},
        {6, 0, "team_card_answer", "swap_refused"}, {6, 1, "team_card_answer", "auto_swap"},
        {6, 2, "team_card_answer", "level_up"},  {6, 3, "team_card_answer", "item_equip"},
        {6, 5, "lobby_answer", "buy"},           {8, 0, "team_card_answer", "item_equip"},
        {8, 1, "team_card_answer", "customize"}, {8, 2, "team_card_answer", "customize_name"},
        {9, 0, "lobby_answer", "guest_to_member"}, {9, 1, "lobby_answer", "team_country"},
        {10, 0, "lobby_answer", "team_name"},    {11, 0, "lobby_answer", "package_unlock"},
        {11, 1, "lobby_answer", "package_reduction"}, {11, 2, "lobby_answer", "tutorial_end"},
        {11, 3, "lobby_answer", "event_join"},   {11, 4, "lobby_answer", "market_review"},
        {11, 5, "lobby_answer", "ads_list"},     {11, 6, "lobby_answer", "buy"},
        {11, 7, "lobby_answer", "statistics"},   {11, 8, "lobby_answer", "new_mail"},
        {11, 9, "lobby_answer", "attendance"},   {11, 10, "lobby_answer", "gathering"},
        {12, 4, "lobby_answer", "rtplay_error"}, {12, 5, "lobby_answer", "match_leave"},
        {12, 8, "lobby_answer", "lost_recover"},
    };
    // Skips the one selector byte of the old seed and puts two in its place. The buy seed 1 0 84
    // 03 ... becomes 0 0 0 84 03 ... for packet 0 of screen 0.
    for (const Copy& c : screens) Reseed("screen_packet", {c.screen, c.packet}, c.from, c.name, 1);
    // The honour list seed has no selector of its own, so nothing is skipped. The inner prefix is
    // the packet, 0, and the outer one the screen, 4.
    Seed("screen_packet", "honor_list", Prefixed(4, Prefixed(0, SeedBody("honor_rank_list", "two", 0))));

    // The friend screen: the friend seeds' selectors are the target's, after them a flags byte.
    for (const char* name : {"friend_list", "profiles", "rank_list", "mail_list", "battle_hop", "invitation"}) {
        // Read whole to learn its first byte, which is used again as the selector. The copy then
        // skips two bytes, selector and flags: 1 0 body becomes 1 body.
        const Bytes seed = SeedBody("friend_answer", name, 0);
        Reseed("friend_screen", {seed.front()}, "friend_answer", name, 2);
    }
    // The hop's answers: 129 the battle server's sign-in, 130 its base information.
    Reseed("friend_screen", {129}, "battle_answer", "login", 3);
    // Skips three bytes: the reader's number and the two length bytes that packet() put in front.
    Reseed("friend_screen", {130}, "battle_answer", "base_info", 3);

    // The sign-in screens: 0 the channel answer, then the create-team screen's six answers (the
    // sign-in seeds after their reader and server-type bytes).
    Seed("sign_in_screen", "channel", Bytes{0, 0, 0x7F, 0, 0, 1, 0xB6, 0x46, 0, 0});
    Reseed("sign_in_screen", {0}, "network_answer", "channel_refused", 2);
    Reseed("sign_in_screen", {1}, "network_answer", "unique_key", 2);
    Reseed("sign_in_screen", {2}, "network_answer", "account_create", 2);
    Reseed("sign_in_screen", {3}, "network_answer", "login", 2);
    Reseed("sign_in_screen", {3}, "network_answer", "login_three", 2);
    Reseed("sign_in_screen", {4}, "network_answer", "team_create", 2);
    Reseed("sign_in_screen", {5}, "network_answer", "base_info_whole", 2);
    // The play-information seed is a bare body, so here the skip is 0 and not 2.
    Reseed("sign_in_screen", {6}, "play_info", "item_and_slot", 0);

    // The running match: the real-time switch's seeds, whose selectors are the target's.
    for (const auto& seed : fs::directory_iterator(g_out / "rtplay_packet"))
        Seed("rtplay_match", seed.path().filename().string(), engine::File::ReadAllBytes(seed.path().string()));

    // Names: plain, Hangul, a pair of a character outside the basic plane, a broken pair, control
    // characters, and one longer than any back name; each for an opponent (0) and the own card (1).
    const std::pair<const char*, Bytes> names[] = {
        {"plain", {'K', 0, 'I', 0, 'M', 0}},
        {"hangul", {0x40, 0xAE, 0x1C, 0xD5}},
        {"pair", {0x3D, 0xD8, 0x00, 0xDE, 'A', 0}},
        {"broken_pair", {0x3D, 0xD8, 'A', 0, 0x00, 0xDE}},
        {"control", {'A', 0, 0x0A, 0, 0x1B, 0, 0x28, 0x20, 'B', 0}},
        {"long", Bytes(120, 'W')},
    };
    // Twelve seeds, six names on two roads, named like pair_1, with the road as the first byte. In
    // "long" the 120 bytes of 'W' pair up to 60 UTF-16 units of the value 0x5757, not to 120
    // letters.
    for (std::uint8_t road : {0, 1})
        for (const auto& [name, utf16] : names) Seed("name_lettering", std::string(name) + "_" + std::to_string(road), Prefixed(road, utf16));
}

// Returns 2 for a wrong number of arguments, 1 when a seeding function throws a standard exception
// and 0 when all have finished. After an error the seeds already written stay in OUT.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_fuzz_seeds ASSETS OUT\n";
        return 2;
    }
    engine::Console::SetSink([](engine::LogLevel, const std::string&) {});
    g_out = argv[2];
    try {
        // The order matters at the end of the list: WholeClientSeeds copies files that
        // WriterSeeds, through NetworkSeeds, and BattleSeeds have written, so it has to come last.
        TableSeeds(argv[1]);
        FileSeeds(argv[1]);
        WriterSeeds();
        TimelineSeeds(argv[1]);
        RealTimeSeeds();
        ServerSeeds();
        BattleSeeds(argv[1]);
        WholeClientSeeds();
    } catch (const std::exception& e) {
        std::cerr << "make_fuzz_seeds: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
