// Bitmaps, pictures, fonts and colours.
#include <gtest/gtest.h>

#include <vcl/vcl.h>

namespace {

// Width and height set in two calls still give a non-empty bitmap. SetSize to 30 by 15 keeps the
// old pixels, including (19,9), and fills the new area white, as at (25,12).
TEST(BitmapTest, SizeSetInTwoStepsGivesADrawableBitmapThatKeepsItsPictureWhenResized) {
  TBitmap b;
  b.SetWidth(20);
  b.SetHeight(10);
  ASSERT_FALSE(b.Empty());
  EXPECT_EQ(20, b.Width());
  b.Canvas()->Brush()->SetColor(clRed);
  b.Canvas()->FillRect(TRect(0, 0, 20, 10));
  b.Canvas()->SetPixels(19, 9, clLime);
  b.SetSize(30, 15);
  EXPECT_EQ(clRed, b.Canvas()->Pixels(0, 0));
  EXPECT_EQ(clLime, b.Canvas()->Pixels(19, 9));
  EXPECT_EQ(clWhite, b.Canvas()->Pixels(25, 12));
}

// Assign copies pixels, so repainting a afterwards leaves b's colour alone. The transparent colour
// follows the bottom-left pixel, (0,3) in a 4 by 4 bitmap, until SetTransparentColor fixes it and
// sets tmFixed.
TEST(BitmapTest, AssignCopiesAndTheTransparentColourIsTheBottomLeftPixel) {
  TBitmap a, b;
  a.SetSize(4, 4);
  a.Canvas()->SetPixels(0, 3, clFuchsia);
  b.Assign(&a);
  a.Canvas()->SetPixels(0, 3, clBlue);
  EXPECT_EQ(clFuchsia, b.TransparentColor());
  EXPECT_EQ(clBlue, a.TransparentColor());
  b.SetTransparentColor(clYellow);
  EXPECT_EQ(tmFixed, b.TransparentMode());
  EXPECT_EQ(clYellow, b.TransparentColor());
}

// In a one-row bitmap, (0,0) is the bottom-left pixel, so fuchsia becomes the transparent colour.
// Drawing leaves the blue target showing there and copies green at (1,0).
TEST(BitmapTest, DrawingWithTransparencyLeavesTheTransparentColourOut) {
  TBitmap glyph, target;
  glyph.SetSize(2, 1);
  glyph.Canvas()->SetPixels(0, 0, clFuchsia);
  glyph.Canvas()->SetPixels(1, 0, clGreen);
  glyph.SetTransparent(true);
  target.SetSize(2, 1);
  target.Canvas()->Brush()->SetColor(clBlue);
  target.Canvas()->FillRect(TRect(0, 0, 2, 1));
  target.Canvas()->Draw(0, 0, &glyph);
  EXPECT_EQ(clBlue, target.Canvas()->Pixels(0, 0));
  EXPECT_EQ(clGreen, target.Canvas()->Pixels(1, 0));
}

// Changing the pen colour while the red pen is selected must delete the old pen. GetObjectType
// returns 0 for a deleted handle, and the line drawn before the change stays red.
TEST(CanvasTest, ChangingASelectedToolFreesItsOldHandle) {
  TBitmap b;
  b.SetSize(4, 4);
  TCanvas* c = b.Canvas();
  c->Pen()->SetColor(clRed);
  c->MoveTo(0, 0);
  c->LineTo(3, 0);
  HPEN red = c->Pen()->Handle();
  c->Pen()->SetColor(clBlue);
  c->LineTo(3, 3);
  EXPECT_EQ(0u, GetObjectType(red));  // deleted, not leaked while still selected
  EXPECT_EQ(clRed, c->Pixels(1, 0));
  EXPECT_EQ(clBlue, c->Pixels(3, 1));
}

// A missing file raises EFOpenError with this exact message. A path naming no file kind raises
// EInvalidGraphic, and after both failures the picture holds no graphic.
TEST(PictureTest, LoadFromFileReportsMissingFilesAndUnknownKinds) {
  TPicture p;
  try {
    p.LoadFromFile("C:\\no\\such\\x.bmp");
    FAIL();
  } catch (EFOpenError& e) {
    EXPECT_EQ(String("Cannot open file C:\\no\\such\\x.bmp"), e.Message);
  }
  EXPECT_THROW(p.LoadFromFile("C:\\x\\Bitmap\\"), EInvalidGraphic);
  EXPECT_EQ(nullptr, p.Graphic());
}

// Size 10 gives Height -13. SetHeight(-13) changes nothing and a second SetColor(clRed) repeats
// the colour, so only SetSize and the first SetColor raise OnChange, which makes 2.
TEST(FontTest, SizeAndHeightAgreeAndOnlyRealChangesAreReported) {
  TFont f;
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  f.SetSize(10);
  EXPECT_EQ(-13, f.Height());
  EXPECT_EQ(10, f.Size());
  f.SetHeight(-13);
  f.SetColor(clRed);
  f.SetColor(clRed);
  EXPECT_EQ(2, changes);
  TFont g;
  g.Assign(&f);
  EXPECT_EQ(clRed, g.Color());
  EXPECT_NE(nullptr, g.Handle());
}

// A system colour keeps its raw value until ColorToRGB, which resolves it through GetSysColor. A
// plain RGB value passes through unchanged, and IdentToColor rejects an unknown name.
TEST(ColorTest, SystemColoursStayRawUntilPainting) {
  EXPECT_EQ(static_cast<TColor>(0x80000001), clBackground);
  EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), ColorToRGB(clBackground));
  EXPECT_EQ(static_cast<COLORREF>(0x7FA2A2), ColorToRGB(0x7FA2A2));
  TColor c = 0;
  EXPECT_TRUE(IdentToColor("clGradientActiveCaption", c));
  EXPECT_EQ(clGradientActiveCaption, c);
  EXPECT_FALSE(IdentToColor("clPink", c));
}

}  // namespace
