// The copy of the settings file that a batch (a poll, the start) reads from: edits to the file
// show at the next batch, writes of ours read back at once, and a file that is gone or locked
// reads as the profile functions read it.
#include <gtest/gtest.h>

#include <fstream>

#include "SettingsFile.h"
#include "support/FileAge.h"

namespace {

class SettingsCopyTest : public ::testing::Test {
protected:
  void SetUp() override {
    char folder[MAX_PATH];
    GetTempPathA(MAX_PATH, folder);
    IniPath = String(folder) + "velmora_settings_copy_test.ini";
    DeleteFileA(IniPath.c_str());
  }
  void TearDown() override { DeleteFileA(IniPath.c_str()); }
  // Writes the file with a write time `age` seconds back, so a batch trusts its stamp.
  static void Write(const char* text, int age = 60) {
    {
      std::ofstream f(IniPath.c_str(), std::ios::binary | std::ios::trunc);
      f << text;
    }
    ASSERT_TRUE(AgeFile(IniPath.c_str(), age));
  }
  // K of [S] as one batch reads it, twice: from the file or the copy, then from memory.
  static int Batch() {
    SettingsBatch batch;
    TSettingsFile ini;
    const int first = ini.Int("S", "K", -1);
    EXPECT_EQ(first, ini.Int("S", "K", -1));
    return first;
  }
};

struct EditCase {
  const char* what;
  const char* text;
  int age;
  int expected;
};

TEST_F(SettingsCopyTest, AnEditBetweenTwoBatchesShowsAtTheNextOne) {
  const EditCase cases[] = {
      {"longer, written later", "[S]\r\nK=12\r\n", 50, 12},
      {"same size, written later", "[S]\r\nK=2\r\n", 50, 2},
      {"just written", "[S]\r\nK=3\r\n", 0, 3},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    Write("[S]\r\nK=1\r\n", 60);
    EXPECT_EQ(1, Batch());
    Write(c.text, c.age);
    EXPECT_EQ(c.expected, Batch());
  }
}

TEST_F(SettingsCopyTest, WritesOfOursReadBackAtOnce) {
  Write("[S]\r\nK=1\r\n[T]\r\nL=1\r\n");
  SettingsBatch batch;
  TSettingsFile ini;
  EXPECT_EQ(1, ini.Int("S", "K", -1));
  EXPECT_EQ(1, ini.Int("T", "L", -1));
  ini.WriteInt("S", "K", 5);
  TSettingsFile().WriteText("T", "L", "  6");
  EXPECT_EQ(5, ini.Int("S", "K", -1));
  EXPECT_EQ(6, ini.Int("T", "L", -1));
}

TEST_F(SettingsCopyTest, AFileThatIsGoneOrLockedReadsAsTheProfileFunctionsReadIt) {
  Write("[S]\r\nK=7\r\n");
  HANDLE lock = INVALID_HANDLE_VALUE;
  auto lockFile = [&] {
    lock = CreateFileA(IniPath.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, lock);
  };
  {
    // A batch looks once: locked after its look, its kept answers stand till it ends.
    SettingsBatch batch;
    EXPECT_EQ(7, TSettingsFile().Int("S", "K", -1));
    lockFile();
    EXPECT_EQ(7, TSettingsFile().Int("S", "K", -1));
    CloseHandle(lock);
  }

  // Locked by another program before the batch: the profile functions cannot open it and give
  // the default; unlocked, the next batch reads it again.
  lockFile();
  const int today = TIniFile(IniPath).ReadInteger("S", "K", -1);
  EXPECT_EQ(-1, today);
  EXPECT_EQ(today, Batch());
  CloseHandle(lock);
  EXPECT_EQ(7, Batch());

  DeleteFileA(IniPath.c_str());
  EXPECT_EQ(-1, Batch());
  Write("[S]\r\nK=8\r\n");
  EXPECT_EQ(8, Batch());
}

}  // namespace
