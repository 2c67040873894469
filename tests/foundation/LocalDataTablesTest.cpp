// The per-user tables: images, local saves, replays, friends and profiles.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/CFriendBattleData.h"
#include "foundation/REPLAY_FIND_DATA.h"
#include "foundation/UserProfileData.h"
#include "tests/foundation/DBManagerFixture.h"

namespace ballpark::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each test here works on the tables of user 1. The inherited db is the object under test, Raw()
// is a second connection to the same database, and errors collects what db reports without
// throwing, so a test can check that a bad row was reported, or that nothing was.
class LocalDataTablesTest : public DBManagerFixture {
protected:
    void SetUp() override {
        DBManagerFixture::SetUp();
        OpenUser(1);
        // The handler only keeps the message. Tests count the entries and search them for a column
        // name, so a report must reach this vector instead of ending the query.
        db.SetExceptionHandler([this](const std::exception& ex) { errors.push_back(ex.what()); });
    }
    // The name must match the user opened in SetUp. Tests use this connection to look at stored
    // values before db converts them, and to plant rows that db's own insert methods would not
    // write.
    engine::Database Raw() { return OpenRaw(dir / "LocalData_1"); }

    std::vector<std::string> errors;
};

// A stand-alone type works as a card because the player image methods that take one need no more
// than TEAM_DBKEY() and UNIQUE_ID(). Renaming either accessor here breaks those calls at compile
// time.
struct FakeCard {
    std::uint32_t team;
    std::uint32_t uid;
    std::uint32_t TEAM_DBKEY() const { return team; }
    std::uint32_t UNIQUE_ID() const { return uid; }
};

// --- team images -------------------------------------------------------------------------------

TEST_F(LocalDataTablesTest, TeamImagesAreInsertedReplacedAndReadWithTheirTextureShape) {
    // Each image has its own byte value, so a query that read a neighbouring column would return
    // bytes that fail the comparison.
    const Bytes big = {1, 2}, small = {3}, uniform = {4, 4}, cap = {5, 5, 5};
    // The key is above 2147483647, the largest signed 32-bit value, so the test also covers keys
    // that do not fit a signed int.
    EXPECT_FALSE(db.IsExistTeamImage(4000000000u));
    EXPECT_TRUE(db.InsertTeamImage(4000000000u, big, small, uniform, cap));
    EXPECT_TRUE(db.IsExistTeamImage(4000000000u));

    std::unique_ptr<DBImage> image;
    ASSERT_TRUE(db.QueryBigEmblemImage(4000000000u, image));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->bytes, big);
    // The insert passed no dimensions and the image holds just two bytes, so width, height and
    // mipmap come from the query that was called: 256x256 for the big emblem, 32x32 for the small
    // one, 256x128 for the uniform and 128x128 for the cap.
    EXPECT_EQ(std::tuple(image->width, image->height, image->mipmap), std::tuple(256, 256, false));
    ASSERT_TRUE(db.QuerySmallEmblemImage(4000000000u, image));
    EXPECT_EQ(std::tuple(image->width, image->height, image->mipmap), std::tuple(32, 32, false));
    EXPECT_EQ(image->bytes, small);
    ASSERT_TRUE(db.QueryUniformEmblemImage(4000000000u, image));
    EXPECT_EQ(std::tuple(image->width, image->height, image->mipmap), std::tuple(256, 128, true));
    ASSERT_TRUE(db.QueryCapEmblemImage(4000000000u, image));
    EXPECT_EQ(std::tuple(image->width, image->height, image->mipmap), std::tuple(128, 128, true));
    EXPECT_EQ(image->bytes, cap);

    // A second insert replaces the four images of the row; an empty one reads as a row without image.
    db.InsertTeamImage(4000000000u, {}, small, uniform, Bytes{9});
    // The return value and the pointer answer different questions: true says that the team has a
    // row, a null pointer says that this image in it is empty. A caller has to test both before
    // using the image.
    EXPECT_TRUE(db.QueryBigEmblemImage(4000000000u, image));
    EXPECT_FALSE(image);
    ASSERT_TRUE(db.QueryCapEmblemImage(4000000000u, image));
    EXPECT_EQ(image->bytes, Bytes{9});
    engine::Database raw = Raw();
    // Through a signed 32-bit conversion the id would have been stored as 4000000000 - 4294967296
    // = -294967296, and this lookup would find no row.
    EXPECT_TRUE(raw.Prepare("SELECT 1 FROM TeamImageTBL WHERE id = 4000000000;").Step());

    // The pointer starts out filled so that the check below proves that a missing row clears it,
    // and does not merely leave a null pointer as it was.
    image = std::make_unique<DBImage>();
    EXPECT_FALSE(db.QueryBigEmblemImage(7, image));
    EXPECT_FALSE(image);
}

// --- player images -----------------------------------------------------------------------------

TEST_F(LocalDataTablesTest, UpdatePlayerImageStoresOnlyItsColumnInOneRowPerPlayer) {
    // The unique id is beyond the signed 32-bit range too, so both the card methods and the
    // plain-id methods must treat it as unsigned.
    const FakeCard card{12, 3000000000u};
    const Bytes face = {0x89, 'P', 'N', 'G'}, back = {7, 7};
    EXPECT_FALSE(db.IsExistPlayerImage(card));
    // No row exists yet, so this update has to create one. The existence check after it relies on
    // that.
    db.UpdatePlayerImage(card, PLAYER_IMAGE_COLUMN::f_face, face);
    EXPECT_TRUE(db.IsExistPlayerImage(card));

    std::unique_ptr<DBImage> image;
    ASSERT_TRUE(db.QueryPlayerFaceImage(card, image));
    EXPECT_EQ(image->bytes, face);
    EXPECT_EQ(std::tuple(image->width, image->height, image->mipmap), std::tuple(256, 256, false));
    // The row exists, its back name is empty: a face never stands in for the back name.
    EXPECT_TRUE(db.QueryPlayerBacknameImage(card, image));
    EXPECT_FALSE(image);

    // The second update must land in the row that the first one made. The back name now has bytes,
    // and reading the face again shows that its column was not overwritten.
    db.UpdatePlayerImage(card, PLAYER_IMAGE_COLUMN::f_backname, back);
    ASSERT_TRUE(db.QueryPlayerBacknameImage(card, image));
    EXPECT_EQ(image->bytes, back);
    ASSERT_TRUE(db.QueryPlayerFaceImage(card, image));
    EXPECT_EQ(image->bytes, face);

    // By unique id alone, from any team.
    Bytes bytes = {1};
    // This form takes no team, unlike the card queries, and hands back plain bytes without a
    // texture shape.
    EXPECT_TRUE(db.QueryPlayerImage(3000000000u, PLAYER_IMAGE_COLUMN::f_backname, bytes));
    EXPECT_EQ(bytes, back);
    // At this point bytes still holds the back name from the hit above, so the empty check proves
    // that a miss clears the output.
    EXPECT_FALSE(db.QueryPlayerImage(5, PLAYER_IMAGE_COLUMN::f_face, bytes));
    EXPECT_TRUE(bytes.empty());

    // Same unique id in another team is another player.
    EXPECT_FALSE(db.IsExistPlayerImage(13, 3000000000u));
    // The image pointer still holds the face of team 12's player. The miss must reset it, or the
    // caller would show another player's picture.
    EXPECT_FALSE(db.QueryPlayerFaceImage(13, 3000000000u, image));
    EXPECT_FALSE(image);
    // The same player is inserted twice with the two images swapped. The first call stores {7, 7}
    // as the face, the second stores the PNG bytes, and the face query then has to return the
    // second.
    db.InsertPlayerImage(13, 3000000000u, back, face);
    db.InsertPlayerImage(13, 3000000000u, face, back);
    ASSERT_TRUE(db.QueryPlayerFaceImage(13, 3000000000u, image));
    EXPECT_EQ(image->bytes, face);
    // The query yields a row only for a player stored more than once, so a failing Step() means
    // that the second insert replaced the first.
    EXPECT_FALSE(Raw().Prepare("SELECT COUNT(*) FROM PlayerImageTBL WHERE f_teamDBKey = 13 GROUP BY f_playerUID "
                               "HAVING COUNT(*) > 1;").Step());
}

TEST_F(LocalDataTablesTest, AnOlderPlayerTableWithRepeatedPlayersKeepsTheNewestRowAndBecomesUnique) {
    // The database is closed first so that the table can be swapped from the other connection and
    // is then found by a fresh open.
    db.CloseDataBase();
    {
        engine::Database raw = Raw();
        raw.Execute("DROP TABLE PlayerImageTBL;");
        // This layout has no unique rule on team and player, so it accepts the repeated rows
        // planted below.
        raw.Execute("CREATE TABLE PlayerImageTBL (id INTEGER PRIMARY KEY, f_teamDBKey INTEGER, f_playerUID INTEGER, "
                    "f_face BLOB, f_backname BLOB);");
        // SQLite hands out the ids 1 and 2 in the order of the values, so the row with face x'02'
        // is the newest and the one that must survive.
        raw.Execute("INSERT INTO PlayerImageTBL (f_teamDBKey, f_playerUID, f_face) VALUES (4, 9, x'01'), (4, 9, x'02');");
    }
    // Opening is the step that tidies the table: it drops the repeated rows before the first query
    // runs.
    db.OpenDataBase(1);
    std::unique_ptr<DBImage> image;
    ASSERT_TRUE(db.QueryPlayerFaceImage(4, 9, image));
    EXPECT_EQ(image->bytes, Bytes{2});
    // Writing the other column after the clean-up must hit the surviving row. If it added a second
    // row for (4, 9), the grouped query below would find it.
    db.UpdatePlayerImage(4, 9, PLAYER_IMAGE_COLUMN::f_backname, Bytes{3});
    EXPECT_FALSE(Raw().Prepare("SELECT 1 FROM PlayerImageTBL GROUP BY f_teamDBKey, f_playerUID HAVING COUNT(*) > 1;").Step());
}

TEST_F(LocalDataTablesTest, BacknameQueryIsFalseWhereThePlayerTableIsMissing) {
    // This switches db to a database without the player image table, which is the condition that
    // both queries below run into.
    db.OpenAccountDB();
    std::unique_ptr<DBImage> image = std::make_unique<DBImage>();
    EXPECT_FALSE(db.QueryPlayerBacknameImage(1, 2, image));
    EXPECT_FALSE(image);
    // The two queries treat the missing table differently: the back name query answers false and
    // clears the pointer, the face query lets the DatabaseError out. Code that calls the face
    // query must be ready for the exception.
    EXPECT_THROW(db.QueryPlayerFaceImage(1, 2, image), engine::DatabaseError);
}

// --- local saves -------------------------------------------------------------------------------

TEST_F(LocalDataTablesTest, LocalSaveSlots) {
    std::array<std::int32_t, 20> slots;
    // The slots are filled with 5 so that the check below proves that a query without a saved row
    // sets them to 0 instead of leaving the caller's values.
    slots.fill(5);
    EXPECT_FALSE(db.QueryLocalSaveData(slots));
    EXPECT_EQ(slots, (std::array<std::int32_t, 20>{}));

    // The first argument ends up in slot 4 and the five values in slots 5 to 9. The other slots
    // get fixed defaults, among them 0 in slots 10 to 12 and -1 in slots 13 to 19.
    EXPECT_TRUE(db.InsertDefaultLocalSaveData(9, {1, 0, 1, 0, 1}));
    ASSERT_TRUE(db.QueryLocalSaveData(slots));
    EXPECT_EQ(slots, (std::array<std::int32_t, 20>{3, 2, 3, 4, 9, 1, 0, 1, 0, 1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1}));

    // Each update below touches its own slots: league info 4 to 9, the level variable 10, the mail
    // count 11 and 12, the uniform id 13, and the two typed calls slots 1 and 19. The full
    // comparison afterwards also shows that the remaining slots keep their defaults.
    db.UpdateLocalSaveForLeagueInfo(11, {2, 3, 4, 5, 6});
    db.UpdateLocalSaveForLeagueLevelVar(-2);
    db.UpdateSendMailCount(20240101, 5);
    db.UpdateLocalSaveForUniformID(40990001u);
    db.UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE::E_HR_DERBY_BATTING_ORDER1, 8);
    db.UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE::E_EMPTY20, 77);
    ASSERT_TRUE(db.QueryLocalSaveData(slots));
    EXPECT_EQ(slots,
              (std::array<std::int32_t, 20>{3, 8, 3, 4, 11, 2, 3, 4, 5, 6, -2, 20240101, 5, 40990001, -1, -1, -1, -1, -1, 77}));
    // Unlike the full league update, this one changes slot 4 alone, so slot 5 must still hold the
    // 2 written earlier.
    db.UpdateLocalSaveForLeagueInfo_For_TeamLevel(12);
    // Zero is stored as a real value here. It is not turned back into the default of -1.
    db.UpdateLocalSaveForUniformID(0);
    ASSERT_TRUE(db.QueryLocalSaveData(slots));
    EXPECT_EQ(slots[4], 12);
    EXPECT_EQ(slots[5], 2);
    EXPECT_EQ(slots[13], 0);
}

// Updates go to row 1 while the query reads the last row, so the two agree only as long as the
// table holds a single row. With two inserts, slot 4 shows the 2 of the second row, and the 5
// written to slot 10 of row 1 does not appear.
TEST_F(LocalDataTablesTest, LocalSaveUpdatesAddressRowOneAndTheLastRowIsRead) {
    db.InsertDefaultLocalSaveData(1, {});
    db.InsertDefaultLocalSaveData(2, {});
    db.UpdateLocalSaveForLeagueLevelVar(5);  // row 1 only
    std::array<std::int32_t, 20> slots{};
    ASSERT_TRUE(db.QueryLocalSaveData(slots));
    EXPECT_EQ(slots[4], 2);
    EXPECT_EQ(slots[10], 0);
}

// --- replays -----------------------------------------------------------------------------------

TEST_F(LocalDataTablesTest, ReplaysByTeamAndById) {
    const Bytes play = {1, 2, 3}, statuses = {4, 5};
    // The rows get the ids 1 to 4 in the order of insertion, with results 10 to 13 and turns 20 to
    // 23. The row for team 78 that follows gets id 5.
    for (int i = 0; i < 4; ++i) db.InsertReplayData(77, 10 + i, 20 + i, play, statuses);
    db.InsertReplayData(78, 99, 99, {}, {});

    // The array has three places for the four replays of team 77, so its length limits the result:
    // the ids 1, 2 and 3 are returned and the fourth row is left out without an error.
    std::array<REPLAY_FIND_DATA, 3> list;
    list.fill({-5, -5, -5});
    ASSERT_TRUE(db.QueryAllReplayData(77, list));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(list[k].ID, k + 1);
        EXPECT_EQ(list[k].SIResult, 10 + k);
        EXPECT_EQ(list[k].TurnResult, 20 + k);
    }
    std::array<REPLAY_FIND_DATA, 3> longer;
    // The value -5 marks places that the query did not write, which tells an untouched place from
    // one that was set to 0.
    longer.fill({-5, -5, -5});
    ASSERT_TRUE(db.QueryAllReplayData(78, longer));
    EXPECT_EQ(longer[0].ID, 5);
    EXPECT_EQ(longer[1].ID, -5);  // after the last row: untouched
    EXPECT_FALSE(db.QueryAllReplayData(79, longer));

    std::int32_t si = 0, turn = 0;
    Bytes a, b;
    ASSERT_TRUE(db.QueryReplayData(2, si, turn, a, b));
    EXPECT_EQ(std::tuple(si, turn), std::tuple(11, 21));
    EXPECT_EQ(a, play);
    EXPECT_EQ(b, statuses);
    // The outputs still hold the values of replay 2. A miss overwrites them with -1 for the
    // result, 0 for the turn and two empty byte vectors, so nothing from an earlier hit is left
    // for the caller.
    EXPECT_FALSE(db.QueryReplayData(42, si, turn, a, b));
    EXPECT_EQ(std::tuple(si, turn), std::tuple(-1, 0));
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());

    db.ClearAllReplayData();
    EXPECT_FALSE(db.QueryAllReplayData(77, list));
    db.InsertReplayData(77, 1, 1, play, statuses);
    ASSERT_TRUE(db.QueryAllReplayData(77, list));
    EXPECT_EQ(list[0].ID, 6);  // ids keep counting up after a clear
}

TEST_F(LocalDataTablesTest, ReplaysOfATeamComeInStoredOrderWhateverPlanTheDatabasePicks) {
    // An index on (team, turn result descending) makes the plain lookup walk the rows by falling
    // turn result; the list still follows the ids.
    {
        engine::Database raw = Raw();
        // With this index SQLite can return the rows of a team sorted by falling turn result, so a
        // query without an ordering of its own would change its order.
        raw.Execute("CREATE INDEX ReplayByTurn ON ReplayTBL (TeamDBKey, TurnResult DESC);");
    }
    // The ids 1 to 4 get the turns 1, 4, 5 and 3. Read through the index they would come as 3, 2,
    // 4, 1. The checks below expect 1, 2, 3, 4, with turn 5 in third place.
    for (const std::int32_t turn : {1, 4, 5, 3}) db.InsertReplayData(77, -1, turn, {}, {});
    std::array<REPLAY_FIND_DATA, 4> list;
    ASSERT_TRUE(db.QueryAllReplayData(77, list));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(list[k].ID, k + 1);
    EXPECT_EQ(list[2].TurnResult, 5);
}

// --- friend battle players ---------------------------------------------------------------------

TEST_F(LocalDataTablesTest, FriendBattleNamesKeepTheirTextThroughTheSuffix) {
    // These names are easy to damage on the way through SQL: two look like numbers, one is empty,
    // one holds a quote that would end a literal, and one is not ASCII.
    const std::string names[] = {"12345", "", "1.5", "it's", "선수"};
    for (int i = 0; i < 5; ++i) db.InsertFriendBattle({i, (i + 1) * 100, 3, names[i], 1});

    engine::Database raw = Raw();
    // The team key is stored in the column f_UserIndex, so 100 selects the first name. It is
    // stored with an added "a", which leaves no column content that reads as a number, and typeof
    // confirms that it stayed text.
    engine::Statement st = raw.Prepare("SELECT f_strName, typeof(f_strName) FROM FriendBattlePlayerTBL WHERE f_UserIndex = 100;");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.GetText(0), "12345a");
    EXPECT_EQ(st.GetText(1), "text");

    std::vector<CFriendBattleData> got;
    int sorted = 0;
    // The second callback runs once for the query and not once per row: sorted is 1 after five
    // rows.
    EXPECT_TRUE(db.QueryFriendBattle([&](const CFriendBattleData& d) { got.push_back(d); }, [&] { ++sorted; }));
    EXPECT_EQ(sorted, 1);
    ASSERT_EQ(got.size(), 5u);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].strName, names[i]);
        EXPECT_EQ(got[i].TeamDBKey, static_cast<int>(i + 1) * 100);
        EXPECT_EQ(got[i].nIdx, static_cast<int>(i));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalDataTablesTest, FriendBattleInsertOfAKnownKeyUpdatesLevelAndMailOnly) {
    db.InsertFriendBattle({1, 500, 2, "first", 0});
    EXPECT_TRUE(db.IsExistFriendBattle("FriendBattlePlayerTBL", 500));
    // The key 500 is already stored, so the new index 9 and the name "second" are ignored, while
    // level 7 and the mail value 300 are taken over.
    db.InsertFriendBattle({9, 500, 7, "second", 300});
    std::vector<CFriendBattleData> got;
    db.QueryFriendBattle([&](const CFriendBattleData& d) { got.push_back(d); });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].strName, "first");
    EXPECT_EQ(got[0].nIdx, 1);
    EXPECT_EQ(got[0].LeageLevel, 7);
    // 300 is 256 + 44, so the value that comes back is 44. Mail values above 255 do not survive
    // the round trip.
    EXPECT_EQ(got[0].nSendMail, 300 & 0xFF);  // read back as a byte

    db.DeleteFriendBattle(500);
    EXPECT_FALSE(db.IsExistFriendBattle("FriendBattlePlayerTBL", 500));
    int calls = 0;
    // With no rows the query answers false and does not call the receiver at all.
    EXPECT_FALSE(db.QueryFriendBattle([&](const CFriendBattleData&) { ++calls; }));
    EXPECT_EQ(calls, 0);
}

TEST_F(LocalDataTablesTest, FriendBattleReceiverMayWriteWhileRowsAreHandedOver) {
    for (int key = 1; key <= 5; ++key) db.InsertFriendBattle({key, key, 1, "p" + std::to_string(key), 0});
    // As the friend manager does: a full list drops its oldest and stores the newcomer.
    int seen = 0;
    // The receiver deletes the row it was given and inserts a new one with the key raised by 100.
    // If the query handed over rows added while it runs, it would meet its own newcomers and the
    // count would pass five.
    EXPECT_TRUE(db.QueryFriendBattle([&](const CFriendBattleData& d) {
        ++seen;
        db.DeleteFriendBattle(d.TeamDBKey);
        db.InsertFriendBattle({d.nIdx, d.TeamDBKey + 100, d.LeageLevel, d.strName, 0});
    }));
    EXPECT_EQ(seen, 5);
    std::vector<int> keys;
    db.QueryFriendBattle([&](const CFriendBattleData& d) { keys.push_back(d.TeamDBKey); });
    EXPECT_EQ(keys, (std::vector<int>{101, 102, 103, 104, 105}));
}

TEST_F(LocalDataTablesTest, BrokenFriendBattleRowIsReportedAndHandedOverAsRead) {
    engine::Database raw = Raw();
    // The mail column gets a blob, which cannot be read as a number. The name stands before it in
    // the row and is still delivered.
    raw.Execute("INSERT INTO FriendBattlePlayerTBL VALUES (8, 3, 'namea', x'00', 1);");
    raw.Execute("INSERT INTO FriendBattlePlayerTBL VALUES (9, 4, 'gooda', 2, 2);");
    std::vector<CFriendBattleData> got;
    // One bad row costs one report and not the rest of the list: the query goes on to the second
    // row and still answers true.
    EXPECT_TRUE(db.QueryFriendBattle([&](const CFriendBattleData& d) { got.push_back(d); }));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].TeamDBKey, 8);
    EXPECT_EQ(got[0].strName, "name");
    EXPECT_EQ(got[0].nSendMail, 0);  // the broken value and what follows stay unread
    EXPECT_EQ(got[1].strName, "good");
    EXPECT_EQ(got[1].nSendMail, 2);
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the column, since that is what leads from a report to the broken
    // value.
    EXPECT_NE(errors[0].find("f_SendMail"), std::string::npos);
}

// --- friend counters ---------------------------------------------------------------------------

TEST_F(LocalDataTablesTest, FriendCounters) {
    std::vector<std::array<int, 3>> loads;
    auto load = [&](int a, int b, int c) { loads.push_back({a, b, c}); };
    EXPECT_FALSE(db.IsExistFriend("FriendDBTBL"));
    // The first query on an empty table answers false and does not call the receiver, but it
    // leaves a row of zeros behind. The same query therefore succeeds the second time and delivers
    // 0, 0, 0.
    EXPECT_FALSE(db.QueryFriend(load));
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(db.IsExistFriend("FriendDBTBL"));
    EXPECT_TRUE(db.QueryFriend(load));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::array<int, 3>{0, 0, 0}));

    db.UpdateFriend(5, 6, 7);
    EXPECT_TRUE(db.QueryFriend(load));
    EXPECT_EQ(loads.back(), (std::array<int, 3>{5, 6, 7}));

    // This removes the rows but leaves the table usable: the existence check now answers false,
    // and the inserts below work without creating it again.
    db.DeleteFriendTable();
    EXPECT_FALSE(db.IsExistFriend("FriendDBTBL"));
    db.InsertFriend(1, 2, 3);
    db.InsertFriend(4, 5, 6);
    db.UpdateFriend(8, 8, 8);  // every row
    engine::Database raw = Raw();
    engine::Statement st = raw.Prepare("SELECT count(*) FROM FriendDBTBL WHERE f_value_1 = 8;");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.GetInt32(0), 2);
}

TEST_F(LocalDataTablesTest, BrokenFriendCounterRowResetsTheTable) {
    engine::Database raw = Raw();
    // The middle counter is text, so the row cannot be read as three numbers.
    raw.Execute("INSERT INTO FriendDBTBL VALUES (1, 'two', 3);");
    int calls = 0;
    // The answer is true although the receiver is not called. The broken row is reported once and
    // replaced by a single row of zeros, so a caller cannot take true as proof that it received
    // counters.
    EXPECT_TRUE(db.QueryFriend([&](int, int, int) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(errors.size(), 1u);
    engine::Statement st = raw.Prepare("SELECT f_value_0, f_value_1, f_value_2 FROM FriendDBTBL;");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.GetInt32(0) + st.GetInt32(1) + st.GetInt32(2), 0);
    EXPECT_FALSE(st.Step());
}

// --- user profiles -----------------------------------------------------------------------------

TEST_F(LocalDataTablesTest, ProfilesKeepTheirTexts) {
    // "007" would lose its leading zeros and "1.50" its last digit if a column turned them into
    // numbers. The other rows cover empty texts, quotes and characters outside ASCII.
    const std::vector<UserProfileData> in = {
        {1, "007", "007"}, {2, "", "1.50"}, {3, "it's me", "hello 'world'"}, {4, "ユーザー", ""}};
    for (const UserProfileData& p : in) EXPECT_TRUE(db.InsertProfile(p));
    EXPECT_TRUE(db.IsExistProfil("UserProfilTBL", 3));
    EXPECT_FALSE(db.IsExistProfil("UserProfilTBL", 5));

    std::vector<UserProfileData> got;
    EXPECT_TRUE(db.QueryProfile([&](const UserProfileData& p) { got.push_back(p); }));
    ASSERT_EQ(got.size(), in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        EXPECT_EQ(got[i].m_nUserIndex, in[i].m_nUserIndex);
        EXPECT_EQ(got[i].m_szUserID, in[i].m_szUserID);
        EXPECT_EQ(got[i].m_szProfile, in[i].m_szProfile);
    }
    {
        engine::Database raw = Raw();
        engine::Statement st = raw.Prepare("SELECT f_szUserID FROM UserProfilTBL WHERE f_UserIndex = 1;");
        ASSERT_TRUE(st.Step());
        // The user id is stored with the same added "a" as the friend names, so code that reads
        // this column directly must remove it.
        EXPECT_EQ(st.GetText(0), "007a");
    }

    db.UpdateProfile({2, "2", "42"});
    db.DeleteProfile(1);
    got.clear();
    db.QueryProfile([&](const UserProfileData& p) { got.push_back(p); });
    // The profiles 2, 3 and 4 remain, and the first one delivered is the updated one.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].m_szUserID, "2");
    EXPECT_EQ(got[0].m_szProfile, "42");
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalDataTablesTest, ProfilesStoredAsPlainTextReadBack) {
    engine::Database raw = Raw();
    // The two columns are read differently: the last letter of the id is cut off, so "ida" becomes
    // "id", while a profile stored without a suffix comes back whole.
    raw.Execute("INSERT INTO UserProfilTBL (f_UserIndex, f_szUserID, f_szProfile) VALUES (6, 'ida', 'old text');");
    // The empty id has no suffix that could be removed, which is the case reported through the
    // handler.
    raw.Execute("INSERT INTO UserProfilTBL (f_UserIndex, f_szUserID, f_szProfile) VALUES (7, '', 'x');");
    std::vector<UserProfileData> got;
    EXPECT_TRUE(db.QueryProfile([&](const UserProfileData& p) { got.push_back(p); }));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].m_szUserID, "id");
    EXPECT_EQ(got[0].m_szProfile, "old text");
    EXPECT_EQ(got[1].m_nUserIndex, 7);  // an id without its suffix is reported, the rest handed over
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LocalDataTablesTest, SingularTableIsCreatedEmpty) {
    // CheckExistTBL answers for the table, IsExistFriend for rows in it. A new database therefore
    // gives true for the first and false for the second.
    EXPECT_TRUE(db.CheckExistTBL("SingularDBTBL"));
    EXPECT_FALSE(db.IsExistFriend("SingularDBTBL"));
}

}  // namespace
}  // namespace ballpark::test
