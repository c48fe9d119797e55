// The poll's settings keys come from the copy its batch keeps: an edit to the file between two
// polls is seen at the next one, also when the file keeps its size.
#include "PollFixture.h"
#include "support/FileAge.h"

namespace {

class PollSettingsTest : public PollFixture {
protected:
  static void Poll() {
    MainForm->StampTimerTimer(MainForm->StampTimer);
    MainForm->StampTimer->SetEnabled(false);
  }
};

TEST_F(PollSettingsTest, AnEditToTheFileBetweenTwoPollsIsSeenAtTheNextOne) {
  WriteIni("[Special_Function]\nTimelyShowFan2=0\n[Scorll_Message]\nMessage1=calm A\n");
  ASSERT_TRUE(AgeFile(IniPath.c_str(), 60));
  Poll();
  Poll();
  EXPECT_EQ(0, Count("ResetFanMaxCountNoFullSpeed"));
  EXPECT_EQ("calm A", MainForm->ScrollMessage->Text().str());

  // The same size, written later.
  WriteIni("[Special_Function]\nTimelyShowFan2=1\n[Scorll_Message]\nMessage1=calm B\n");
  ASSERT_TRUE(AgeFile(IniPath.c_str(), 50));
  Poll();
  EXPECT_EQ(1, Count("ResetFanMaxCountNoFullSpeed", 2));
  EXPECT_EQ("calm B", MainForm->ScrollMessage->Text().str());
}

}  // namespace
