/*
 * Checks file, path and application-folder helpers against the real file system and the process
 * environment. The file tests work in a folder of their own that is made and removed around each
 * of them. The Application tests change environment variables and settings that outlast a single
 * call, so they call Reset between steps to drop what was set before.
 */
#include "engine/io/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/Stream.h"

using namespace engine;

namespace {

// Gives each test a folder named after it, so the tests do not meet in one place. The folder is
// also removed before use, because a run that was broken off never reached TearDown and its files
// would upset checks such as the directory listing.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::string(BALLPARK_BINARY_DIR) + "/tmp_io_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir);
        Directory::CreateDirectory(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

}  // namespace

using FileTest = TempDir;

TEST_F(FileTest, WriteReadDeleteAndNoTempFileLeft) {
    std::string path = Path::Combine(dir, "GameOption3");
    EXPECT_FALSE(File::Exists(path));
    EXPECT_THROW(File::ReadAllBytes(path), FileNotFoundError);
    File::WriteAllBytes(path, std::vector<std::uint8_t>{1, 2, 3});
    File::WriteAllBytes(path, std::vector<std::uint8_t>{4, 5});  // replaces
    EXPECT_EQ(File::ReadAllBytes(path), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(File::Length(path), 2);
    // The listing must hold the target alone: a helper file left over from either write would
    // appear as a second entry.
    EXPECT_EQ(Directory::GetFiles(dir), std::vector<std::string>{path});
    File::Delete(path);
    EXPECT_FALSE(File::Exists(path));
    File::Delete(path);  // missing: nothing happens
    // Writing does not create a missing parent folder.
    EXPECT_THROW(File::WriteAllText(dir + "/missing/x.txt", "x"), IoError);
}

TEST_F(FileTest, TextHonoursByteOrderMarks) {
    std::string path = dir + "/t.txt";
    File::WriteAllText(path, "\xED\x95\x9C a");
    EXPECT_EQ(File::ReadAllText(path), "\xED\x95\x9C a");
    // EF BB BF is the UTF-8 byte order mark. It is dropped and does not become part of the text.
    File::WriteAllBytes(path, std::vector<std::uint8_t>{0xEF, 0xBB, 0xBF, 'h', 'i'});
    EXPECT_EQ(File::ReadAllText(path), "hi");
    // FF FE marks UTF-16 little-endian, so each pair of bytes is one unit, and the result is
    // handed back as UTF-8.
    File::WriteAllBytes(path, std::vector<std::uint8_t>{0xFF, 0xFE, 'h', 0, 'i', 0});
    EXPECT_EQ(File::ReadAllText(path), "hi");
    // The file does not exist yet; the first append creates it.
    File::AppendAllText(path + "2", "a");
    File::AppendAllText(path + "2", "b");
    EXPECT_EQ(File::ReadAllText(path + "2"), "ab");
}

TEST_F(FileTest, FileStreamWithBinaryReaderAndWriter) {
    std::string path = dir + "/t.bin";
    {
        // The block ends this stream's life before the file is opened again for reading.
        FileStream fs(path, FileMode::Create);
        BinaryWriter w(fs, Encoding::Unicode);
        w.WriteInt32(0);
        w.WriteString("ab");
        w.Close();
    }
    FileStream fs(path, FileMode::Open);
    // Four bytes for the integer, one for the length prefix and two for each of the two UTF-16
    // units make 9.
    EXPECT_EQ(fs.Length(), 9);
    BinaryReader r(fs, Encoding::Unicode);
    EXPECT_EQ(r.ReadInt32(), 0);
    EXPECT_EQ(r.ReadString(), "ab");
    EXPECT_THROW(r.ReadByte(), EndOfStream);
    EXPECT_THROW(FileStream(dir + "/none", FileMode::Open), FileNotFoundError);
}

TEST(PathTest, Parts) {
    EXPECT_EQ(Path::Combine("a", "b"), "a/b");
    EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
    // An absolute second part replaces the first.
    EXPECT_EQ(Path::Combine("a", "/b"), "/b");
    EXPECT_EQ(Path::GetFileName("x/y/z.tar.gz"), "z.tar.gz");
    EXPECT_EQ(Path::GetExtension("x/y/z.tar.gz"), ".gz");
    // Only the last extension counts, so ".tar" stays part of the name.
    EXPECT_EQ(Path::GetFileNameWithoutExtension("x/y/z.tar.gz"), "z.tar");
    EXPECT_EQ(Path::GetDirectoryName("x/y/z"), "x/y");
    EXPECT_EQ(Path::GetDirectoryName("z"), "");
}

TEST(ApplicationTest, FoldersFromSettingsAndEnvironment) {
    Application::Reset();
    const char* oldDataHome = std::getenv("XDG_DATA_HOME");
    // The text is copied because the pointer from getenv may no longer hold the old value once
    // setenv has changed the variable.
    const std::string savedDataHome = oldDataHome ? oldDataHome : "";
    std::string dir = std::string(BALLPARK_BINARY_DIR) + "/tmp_io_xdg";
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), dir + "/ballpark");
    // Asking for the path also creates the folder.
    EXPECT_TRUE(Directory::Exists(dir + "/ballpark"));
    ::unsetenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", "/nonexistent-home", 1);
    // Forgets the path found earlier, so that the one set next starts from nothing. A path that is
    // set is returned as given, without "/ballpark" added.
    Application::Reset();
    Application::persistentDataPath(dir + "/set");
    EXPECT_EQ(Application::persistentDataPath(), dir + "/set");
    Application::Reset();
    EXPECT_EQ(Application::temporaryCachePath(), "/nonexistent-home/.cache/ballpark");
    EXPECT_EQ(Application::streamingAssetsPath(), "assets");
    Application::streamingAssetsPath("/data/assets");
    // dataPath follows the assets folder that was set.
    EXPECT_EQ(Application::dataPath(), "/data/assets");
    std::filesystem::remove_all(dir);
    if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
    if (oldDataHome) ::setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    // Comes after the environment is restored, so no later test sees the folders set here.
    Application::Reset();
}

TEST(ApplicationTest, SystemLanguageFromLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // Letter case is ignored, '-' separates as well as '_', and an encoding suffix does not
    // matter. For Chinese the region decides the script, and without one the general value is
    // given. "C" and "POSIX" count as English, while an unknown code gives Unknown and not
    // English.
    for (Case c : {Case{"ko_KR.UTF-8", SystemLanguage::Korean}, Case{"ja_JP", SystemLanguage::Japanese},
                   Case{"es-ES", SystemLanguage::Spanish}, Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                   Case{"zh_CN", SystemLanguage::ChineseSimplified}, Case{"zh", SystemLanguage::Chinese},
                   Case{"C", SystemLanguage::English}, Case{"POSIX", SystemLanguage::English},
                   Case{"C.UTF-8", SystemLanguage::English}, Case{"EN_us", SystemLanguage::English},
                   Case{"xx_YY", SystemLanguage::Unknown}}) {
        EXPECT_EQ(Application::LanguageFromLocale(c.locale), c.language) << c.locale;
    }
    Application::Reset();
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides, and it goes before LANG, which
    // says Korean.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    EXPECT_EQ(Application::systemLanguageCode(), "ja");
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // No Reset lies between this and the last query, so the language must be worked out anew from
    // the environment and not remembered.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    // A code set by hand wins over LC_ALL, which still says Korean.
    Application::systemLanguageCode("es");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Spanish);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    Application::Reset();
    // Reset dropped the "es" and none of the three variables is left, so the default shows.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
}

TEST(ApplicationTest, PlatformVersionAndQuit) {
    Application::Reset();
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());
    // Setting the platform changes only what is reported, and isMobilePlatform must follow it.
    Application::platform(RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::version("2.3.1");
    EXPECT_EQ(Application::version(), "2.3.1");
    EXPECT_FALSE(Application::quitRequested());
    // Quit just records the request and returns; the test goes on, and Reset clears the flag.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::quitRequested());
}
