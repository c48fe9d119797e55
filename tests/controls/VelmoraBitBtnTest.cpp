// The skinned button's file-name properties, before it has a window.
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "VelmoraBitBtn.h"

using namespace fixtures;

namespace {

class VelmoraBitBtnTest : public ::testing::Test {
protected:
  // Written once for the whole suite: a 48 x 36 single-colour glyph. The leave-glyph loads below
  // find it under the button's AssetPath.
  static void SetUpTestSuite() {
    WriteBmp(AssetDir() + "UnitLeave.bmp", 48, 36, [](int, int) { return RGB(200, 60, 20); });
  }
};

TEST_F(VelmoraBitBtnTest, StartsWithoutMarginOrSpacingAndLooksInTheProgramsSkinFolder) {
  Owned<TVelmoraBitBtn> b;
  EXPECT_EQ(0, b->Margin());
  EXPECT_EQ(0, b->Spacing());
  EXPECT_EQ(ProgramFolder() + "BmpRgn\\", b->AssetPath());
}

TEST_F(VelmoraBitBtnTest, NamesKeepOnlyTheirFilePartAndTheLeaveGlyphLoadsFromTheSkinFolder) {
  Owned<TVelmoraBitBtn> b;
  b->SetEnterGlyphFileName("C:\\elsewhere\\Enter_Missing.bmp");  // stored only, never loaded here
  b->SetRegionFileName("D:/skins/Missing.rgn");
  // The directory part is dropped, and the file is loaded from the skin folder.
  b->SetLeaveGlyphFileName("C:\\elsewhere\\UnitLeave.bmp");
  EXPECT_EQ(String("Enter_Missing.bmp"), b->EnterGlyphFileName());
  EXPECT_EQ(String("Missing.rgn"), b->RegionFileName());
  EXPECT_EQ(String("UnitLeave.bmp"), b->LeaveGlyphFileName());
  EXPECT_EQ(48, b->Glyph()->Width());
  // A successful load sizes the button to the glyph: 48 wide and 36 high.
  EXPECT_EQ(48, b->Width());
  EXPECT_EQ(36, b->Height());
}

TEST_F(VelmoraBitBtnTest, TheSameLeaveGlyphAgainChangesNothingAndAnEmptyOneClearsTheGlyphOnly) {
  Owned<TVelmoraBitBtn> b;
  b->SetLeaveGlyphFileName("UnitLeave.bmp");
  b->SetBounds(0, 0, 5, 6);
  // Repeating the same name leaves the 5 x 6 bounds, so a repeat does not load and resize again.
  b->SetLeaveGlyphFileName("UnitLeave.bmp");
  EXPECT_EQ(5, b->Width());
  // An empty name clears the glyph and the stored name but keeps the bounds.
  b->SetLeaveGlyphFileName("");
  EXPECT_TRUE(b->Glyph()->Empty());
  EXPECT_EQ(String(""), b->LeaveGlyphFileName());
  EXPECT_EQ(5, b->Width());
  EXPECT_EQ(6, b->Height());
}

TEST_F(VelmoraBitBtnTest, AMissingLeaveGlyphRaisesTheFileErrorWithTheFullPath) {
  Owned<TVelmoraBitBtn> b;
  try {
    b->SetLeaveGlyphFileName("Missing.bmp");
    FAIL() << "no error";
  } catch (EFOpenError& e) {
    // The message names AssetPath plus the bare file name.
    EXPECT_EQ("Cannot open file " + b->AssetPath() + "Missing.bmp", e.Message);
  }
}

}  // namespace
