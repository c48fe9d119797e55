// Every message and input box goes through the one replaceable dialog function.
#include <gtest/gtest.h>

#include <vector>

#include <vcl/vcl.h>

namespace {

// Fixture that swaps in a recording dialog function for each test. Every request is appended to
// seen before it is answered, and the reply is whatever answer holds at that moment, so a test can
// change answer between calls.
class DialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The title set here is the caption that ShowMessage is expected to carry in the first test.
    Application->SetTitle("Velmora");
    // SetDialogFunction returns the function it replaces. Keeping it in old_ lets TearDown restore
    // it, so later tests see the earlier behaviour.
    old_ = SetDialogFunction([this](TDialogRequest& r) {
      seen.push_back(r);
      // Only an input box answered with mrOk gets a typed value. A cancelled box keeps the Value
      // the caller filled in.
      if (r.Kind == TDialogKind::InputBox && answer == mrOk) r.Value = "typed";
      return answer;
    });
  }
  void TearDown() override { SetDialogFunction(old_); }
  std::vector<TDialogRequest> seen;
  int answer = IDOK;
  TDialogFunction old_;
};

TEST_F(DialogTest, MessageBoxesReachTheFunctionWithTextCaptionAndFlags) {
  ShowMessage(" No Find .dll ");
  answer = IDNO;
  EXPECT_EQ(IDNO, MessageBox(nullptr, "Shout down?", "Shout down!!", MB_YESNO));
  EXPECT_EQ(IDNO, Application->MessageBox("DLL is not connected!!", "Velmora", MB_OK));
  answer = mrYes;
  // MessageDlg with mtConfirmation arrives captioned "Confirm", not with the application title.
  EXPECT_EQ(mrYes, MessageDlg("Save?", mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, 0));
  ASSERT_EQ(4u, seen.size());
  EXPECT_EQ(TDialogKind::ShowMessage, seen[0].Kind);
  EXPECT_EQ(String(" No Find .dll "), seen[0].Text);
  EXPECT_EQ(String("Velmora"), seen[0].Caption);
  EXPECT_EQ(TDialogKind::MessageBoxCall, seen[1].Kind);
  EXPECT_EQ(String("Shout down!!"), seen[1].Caption);
  EXPECT_EQ(static_cast<UINT>(MB_YESNO), seen[1].Flags);
  EXPECT_EQ(String("DLL is not connected!!"), seen[2].Text);
  EXPECT_EQ(TDialogKind::MessageDlg, seen[3].Kind);
  EXPECT_EQ(String("Confirm"), seen[3].Caption);
  EXPECT_TRUE(seen[3].Buttons.Contains(mbNo));
}

TEST_F(DialogTest, InputBoxAnswersTheTextOrTheDefaultWhenCancelled) {
  EXPECT_EQ(String("typed"), InputBox("Save Name", "What is your save name?", "old"));
  // The request is copied into seen before Value is overwritten, so the recorded copy still holds
  // the default "old" while InputBox returns "typed".
  EXPECT_EQ(String("old"), seen[0].Value);
  EXPECT_EQ(String("What is your save name?"), seen[0].Text);
  answer = mrCancel;
  // With mrCancel the function leaves Value alone, and InputBox hands back the default.
  EXPECT_EQ(String("old"), InputBox("Save Name", "What is your save name?", "old"));
}

TEST_F(DialogTest, TheExceptionDisplayAddsAFullStopAsTheVclDoes) {
  // Each row pairs an exception text with the shown text. A plain sentence gains a full stop, a
  // text ending in '!' is kept as it is, and an empty text stays empty.
  const char* texts[][2] = {{"'x' is not a valid integer value", "'x' is not a valid integer value."},
                            {"Password Wrong!", "Password Wrong!"},
                            {"", ""}};
  for (auto& t : texts) {
    Exception e(t[0]);
    Application->ShowException(&e);
    EXPECT_EQ(String(t[1]), seen.back().Text);
    EXPECT_EQ(TDialogKind::Exception, seen.back().Kind);
  }
  try {
    throw 42;
  } catch (...) {
    // A thrown int is not an Exception, so nullptr is passed. The dialog still fires and carries
    // an empty text.
    Application->HandleException(nullptr);
  }
  EXPECT_EQ(String(""), seen.back().Text);
}

TEST_F(DialogTest, SetDialogFunctionHandsBackThePreviousOne) {
  // Passing nullptr hands back the fixture's recorder. Putting it back then returns the empty
  // function set a line earlier, and ShowMessage reaches the recorder again, so seen holds exactly
  // one entry.
  TDialogFunction mine = SetDialogFunction(nullptr);
  ASSERT_TRUE(static_cast<bool>(mine));
  TDialogFunction none = SetDialogFunction(mine);
  EXPECT_FALSE(static_cast<bool>(none));
  ShowMessage("again");
  EXPECT_EQ(1u, seen.size());
}

}  // namespace
