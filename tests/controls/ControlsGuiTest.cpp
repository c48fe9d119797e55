// The skinned button and the message strip on a real window under Xvfb: shape, hover, faces,
// scrolling on the strip's timer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "Fixtures.h"
#include "RegionFile.h"
#include "ScrollMessage.h"
#include "VelmoraBitBtn.h"
#include "support/Pump.h"

using namespace fixtures;

namespace {

// Each test colour differs from all the others, so a pixel read back tells which face or picture
// drew it; kUnpainted prefills a target picture so a pixel no drawing touched can be told from a
// drawn one.
const COLORREF kLeave = RGB(200, 60, 20), kStripe = RGB(20, 200, 60), kSeeThrough = RGB(255, 1, 1),
               kEnter = RGB(30, 30, 220), kDown = RGB(240, 240, 0), kDisabled = RGB(90, 90, 90),
               kUnpainted = RGB(1, 2, 3);

// A form loaded from a form file, carrying the four skinned buttons and the message strip;
// ButtonEnter and ButtonLeave each only bump their own counter.
class TControlsForm : public TForm {
public:
  explicit TControlsForm(TComponent* owner);
  TVelmoraBitBtn *CloseButton, *MinButton, *SubButton, *AddButton;
  TScrollMessage* Strip;
  int enters = 0, leaves = 0;
  void ButtonEnter(TObject*) { ++enters; }
  void ButtonLeave(TObject*) { ++leaves; }
};

// The table hands LoadForm the four buttons, the strip and the two handlers by member name.
const TFormBinding kBindings[] = {
    VCL_COMPONENT(TControlsForm, CloseButton), VCL_COMPONENT(TControlsForm, MinButton),
    VCL_COMPONENT(TControlsForm, SubButton),   VCL_COMPONENT(TControlsForm, AddButton),
    VCL_COMPONENT(TControlsForm, Strip),       VCL_HANDLER(TControlsForm, ButtonEnter),
    VCL_HANDLER(TControlsForm, ButtonLeave),
};

// As the main window does: the strip's background is set in code, over the form file's.
TControlsForm::TControlsForm(TComponent* owner) : TForm(owner) {
  LoadForm(this, kBindings);
  // As a TColor, 0xC60905 holds red in the low byte: red 0x05, green 0x09, blue 0xC6, which is the
  // RGB(5, 9, 198) that the strip test counts on screen.
  Strip->SetColor(0xC60905);
}

// The one form all tests share, made in SetUpTestSuite and freed in TearDownTestSuite; tests add
// their own buttons to it and free them.
TControlsForm* Form = nullptr;

// Steps the strip by hand: finds each TTimer among the strip's owned components and calls its
// OnTimer directly, ticks times, so scrolling advances without waiting on real time; ticks 0 runs
// nothing.
void Tick(TScrollMessage* s, int ticks = 1) {
  for (int i = 0; i < s->ComponentCount(); ++i)
    if (auto* t = dynamic_cast<TTimer*>(s->Components(i)))
      for (int k = 0; k < ticks; ++k) t->OnTimer(t);
}

// The strip's pixels as they are on screen.
std::vector<COLORREF> OnScreen(TControl* c) {
  // Reads from the form's window, so c's bounds rect, given in the form's client coordinates,
  // picks out c's area; the vector is row-major, pixel (x, y) at index y * width + x, as
  // ExpectRotations indexes it.
  TPixels p(Form->Handle(), c->BoundsRect());
  std::vector<COLORREF> pixels;
  for (int y = 0; y < p.Height(); ++y)
    for (int x = 0; x < p.Width(); ++x) pixels.push_back(p.At(x, y));
  return pixels;
}

COLORREF ScreenPixel(TWinControl* c, int x, int y) {
  // Reads from c's own window in c's client coordinates; the TPixels constructor repaints first,
  // so each read shows the state after the last message.
  TPixels p(c->Handle(), TRect(x, y, x + 1, y + 1));
  return p.At(0, 0);
}

class ControlsGuiTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The staged skin goes in first, so the form file's buttons find their faces and shapes, and
    // the test faces are then written beside them.
    CopyStagedSkin();
    // The leave face: one colour with a stripe at x = 20 and a see-through block at 12..15.
    WriteBmp(AssetDir() + "GuiLeave.bmp", 48, 36, [](int x, int y) {
      // The block spans x and y 12..15, four pixels each way; the face tests read it at (13, 13)
      // and, shifted one pixel when pressed, at (14, 14).
      if (x >= 12 && x < 16 && y >= 12 && y < 16) return kSeeThrough;
      return x == 20 ? kStripe : kLeave;
    });
    WriteBmp(AssetDir() + "GuiEnter.bmp", 48, 36, [](int, int) { return kEnter; });
    // Bounds (10, 10, 40, 30): the button becomes 40 x 30.
    HRGN shape = CreateRectRgn(10, 10, 40, 30);
    WriteRegion(AssetDir() + "GuiShape.rgn", shape);
    DeleteObject(shape);
    // Twenty bytes cannot hold even the 32-byte RGNDATAHEADER, so this file must be refused as not
    // a region.
    WriteBytes(AssetDir() + "GuiShort.rgn", std::vector<char>(20, 0));
    // Shapes that would hide the button: none at all, and bounds at the ends of the int range.
    WriteBytes(AssetDir() + "GuiNoShape.rgn", RegionFileBytes({0, 0, 48, 36}, {}));
    WriteBytes(AssetDir() + "GuiExtreme.rgn", RegionFileBytes({LONG_MIN, LONG_MIN, LONG_MAX, LONG_MAX}, {{10, 10, 40, 30}}));
    // Deleted so that a file left by an earlier run cannot exist; the case expects the open to
    // fail.
    DeleteFileA((AssetDir() + "GuiMissing.rgn").c_str());
    Application->SetTitle("ControlsGuiTest");
    Application->CreateForm(&Form);
    Form->Show();
    // Lets the shown window process its messages and paint before any test reads pixels.
    Pump(200);
  }
  static void TearDownTestSuite() {
    Form->Free();
    Form = nullptr;
  }

  // A skinned button from the test faces, on the form at (200, 140).
  TVelmoraBitBtn* NewButton(const String& region) {
    // Owned by the form but given no parent: each test calls SetParent itself, and that is where
    // the region file is read and where RegionCaseTest catches any load error.
    auto* b = new TVelmoraBitBtn(Form);
    b->SetLeft(200);
    b->SetTop(140);
    b->SetLeaveGlyphFileName("GuiLeave.bmp");
    b->SetEnterGlyphFileName("GuiEnter.bmp");
    b->SetRegionFileName(region);
    return b;
  }
};

TEST_F(ControlsGuiTest, AFormFileButtonTakesTheShapeAndSizeOfItsRegionFileAndNoCaption) {
  TVelmoraBitBtn* b = Form->CloseButton;
  EXPECT_EQ(String("FormClose.bmp"), b->LeaveGlyphFileName());
  // The staged region file, loaded at the button's own size, is the shape the window must carry;
  // its bound's right and bottom must equal the button's width and height.
  TWindowRegion file = TWindowRegion::LoadFromFile(Staged("BmpRgn\\FormClose.rgn"), b->Width(), b->Height());
  EXPECT_EQ(file.Bounds().right, b->Width());
  EXPECT_EQ(file.Bounds().bottom, b->Height());
  // An empty region for GetWindowRgn to copy the window's shape into; ERROR from that call would
  // mean the window has no shape at all.
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(ERROR, GetWindowRgn(b->Handle(), shape));
  EXPECT_TRUE(EqualRgn(file.Handle(), shape));
  DeleteObject(shape);
  EXPECT_EQ(String(""), b->Caption());
  EXPECT_EQ(0, GetWindowTextLengthA(b->Handle()));
  EXPECT_TRUE(GetWindowLongA(b->Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
}

TEST_F(ControlsGuiTest, HoverSwapsTheFaceOnScreenAndFiresTheEvents) {
  TVelmoraBitBtn* b = NewButton("GuiShape.rgn");
  int enters = 0, leaves = 0;
  // Counts only events whose sender is this button, not the form-file buttons.
  b->OnMouseEnter = [&](TObject* sender) { enters += sender == b; };
  b->OnMouseLeave = [&](TObject* sender) { leaves += sender == b; };
  b->SetParent(Form);
  EXPECT_EQ(40, b->Width());
  EXPECT_EQ(30, b->Height());
  // (25, 20) lies inside the 10..40 by 10..30 shape, right of the stripe at x = 20 and below the
  // see-through block, so only the leave colour can show there.
  EXPECT_EQ(kLeave, ScreenPixel(b, 25, 20));
  // (5, 5) in the button is outside its shape, so the form's own colour must show there; it is
  // read in form coordinates, (200 + 5, 140 + 5).
  EXPECT_EQ(Form->Color(), static_cast<TColor>(ScreenPixel(Form, 200 + 5, 140 + 5)));  // outside the shape
  SendMessageA(b->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(25, 20));
  EXPECT_EQ(1, enters);
  EXPECT_EQ(kEnter, ScreenPixel(b, 25, 20));
  // A move over the form at (5, 190), far from the button at (200, 140), must end the hover.
  SendMessageA(Form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 190));
  EXPECT_EQ(1, leaves);
  EXPECT_EQ(kLeave, ScreenPixel(b, 25, 20));
  // Without an enter face the glyph stays, and the event still comes.
  b->SetEnterGlyphFileName("");
  // Sends the enter notification directly, with no mouse move, to check the event alone.
  b->Perform(CM_MOUSEENTER, 0, 0);
  EXPECT_EQ(2, enters);
  EXPECT_EQ(kLeave, ScreenPixel(b, 25, 20));
  b->Free();
}

// One owner-draw case: state goes into itemState; a picture colour other than kUnpainted is
// assigned as a solid 48 x 36 bitmap; expected maps points of the target picture to colours.
struct Face {
  const char* name;
  bool enabled;
  UINT state;
  COLORREF downPicture, disablePicture;  // kUnpainted: none
  std::vector<std::pair<POINT, COLORREF>> expected;  // kUnpainted: untouched; 0: erased background
};

// Gives gtest the row's name in failure messages.
void PrintTo(const Face& row, std::ostream* os) { *os << row.name; }

class ButtonFaceTest : public ControlsGuiTest, public ::testing::WithParamInterface<Face> {};

// Drawn through CN_DRAWITEM into a memory picture prefilled with kUnpainted, not on screen, so
// each pixel the face wrote, or left, can be read.
TEST_P(ButtonFaceTest, DrawsItsFaceIntoTheItemsDeviceContext) {
  const Face& row = GetParam();
  TVelmoraBitBtn* b = NewButton("GuiShape.rgn");
  b->SetParent(Form);
  auto solid = [](COLORREF c) { return NewBitmap(48, 36, [c](int, int) { return c; }); };
  if (row.downPicture != kUnpainted) b->DownPicture()->Assign(solid(row.downPicture).get());
  if (row.disablePicture != kUnpainted) b->DisablePicture()->Assign(solid(row.disablePicture).get());
  b->SetEnabled(row.enabled);
  TPixels dc(48, 36, kUnpainted);
  // Fields in order: CtlType, CtlID, itemID, itemAction, itemState, hwndItem, hDC, rcItem (the 40
  // x 30 shape size), itemData.
  DRAWITEMSTRUCT item = {ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, row.state, b->Handle(), dc.DC(), {0, 0, 40, 30}, 0};
  b->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
  // An expected 0 stands for this background colour, so black itself cannot be asked for as an
  // expected colour.
  COLORREF background = ColorToRGB(b->Color());
  for (auto& [at, colour] : row.expected)
    EXPECT_EQ(colour ? colour : background, dc.At(at.x, at.y)) << "at " << at.x << "," << at.y;
  b->Free();
}

// Pressed traced: the face moves one pixel right and down, so (0, 0) is background, the stripe
// moves from x 20 to 21, and the see-through block now spans 13..16 and shows background at (14,
// 14) while (13, 17), just below it, is leave colour; unpressed, the block is drawn as its own
// colour.
INSTANTIATE_TEST_SUITE_P(
    States, ButtonFaceTest,
    ::testing::Values(
        Face{"Up", true, 0, kUnpainted, kUnpainted, {{{5, 5}, kLeave}, {{20, 5}, kStripe}, {{13, 13}, kSeeThrough}}},
        // One pixel right and down over the erased background, the see-through block showing it.
        Face{"Pressed",
             true,
             ODS_SELECTED,
             kUnpainted,
             kUnpainted,
             {{{0, 0}, 0}, {{1, 1}, kLeave}, {{20, 5}, kLeave}, {{21, 5}, kStripe}, {{14, 14}, 0}, {{13, 17}, kLeave}}},
        Face{"PressedWithDownPicture", true, ODS_SELECTED, kDown, kUnpainted, {{{0, 0}, kDown}, {{21, 5}, kDown}}},
        Face{"DisabledDrawsNothing", false, ODS_DISABLED, kUnpainted, kUnpainted,
             {{{0, 0}, kUnpainted}, {{20, 20}, kUnpainted}}},
        Face{"DisabledWithPicture", false, ODS_DISABLED, kUnpainted, kDisabled, {{{0, 0}, kDisabled}, {{20, 5}, kDisabled}}}),
    [](const ::testing::TestParamInfo<Face>& info) { return std::string(info.param.name); });

// The same shift, on the real window: BM_SETSTATE TRUE must put the stripe at x 21 and the
// button's colour at (14, 14); FALSE brings the stripe back to x 20.
TEST_F(ControlsGuiTest, APushedButtonShowsItsPressedFaceOnScreen) {
  TVelmoraBitBtn* b = NewButton("GuiShape.rgn");
  b->SetParent(Form);
  SendMessageA(b->Handle(), BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(kStripe, ScreenPixel(b, 21, 20));
  EXPECT_EQ(static_cast<COLORREF>(ColorToRGB(b->Color())), ScreenPixel(b, 14, 14));
  SendMessageA(b->Handle(), BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(kStripe, ScreenPixel(b, 20, 20));
  b->Free();
}

// error names which exception SetParent must throw for this file, None for no exception.
struct RegionCase {
  const char* file;
  enum { None, CannotOpen, NotARegion } error;
};

void PrintTo(const RegionCase& row, std::ostream* os) { *os << '"' << row.file << '"'; }

class RegionCaseTest : public ControlsGuiTest, public ::testing::WithParamInterface<RegionCase> {};

// No name, no file, a bad file or a shape that would hide it: no shape, and the size the leave
// glyph gave.
TEST_P(RegionCaseTest, WithoutAUsableRegionFileTheButtonKeepsItsRectangle) {
  const RegionCase& row = GetParam();
  TVelmoraBitBtn* b = NewButton(row.file);
  // A load failure may throw out of SetParent; either way the test goes on to check the button
  // that is left.
  try {
    b->SetParent(Form);
    EXPECT_EQ(RegionCase::None, row.error);
  } catch (EFOpenError& e) {
    EXPECT_EQ(RegionCase::CannotOpen, row.error) << e.Message.c_str();
    // The message must be exactly "Cannot open file " followed by the asset path and the file
    // name.
    EXPECT_EQ("Cannot open file " + b->AssetPath() + row.file, e.Message);
  } catch (ERegionFileError& e) {
    EXPECT_EQ(RegionCase::NotARegion, row.error) << e.Message.c_str();
  }
  // Even after a throw, the button must have a window handle to check.
  ASSERT_TRUE(b->HandleAllocated());
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ERROR, GetWindowRgn(b->Handle(), shape));
  DeleteObject(shape);
  // 48 x 36 is the size of the leave glyph, GuiLeave.bmp.
  EXPECT_EQ(48, b->Width());
  EXPECT_EQ(36, b->Height());
  b->Free();
}

INSTANTIATE_TEST_SUITE_P(Files, RegionCaseTest,
                         ::testing::Values(RegionCase{"", RegionCase::None},
                                           RegionCase{"GuiMissing.rgn", RegionCase::CannotOpen},
                                           RegionCase{"GuiShort.rgn", RegionCase::NotARegion},
                                           RegionCase{"GuiNoShape.rgn", RegionCase::None},
                                           RegionCase{"GuiExtreme.rgn", RegionCase::None}));

// Each frame on screen must be the first one rotated by the ticks so far, across the wrap.
void ExpectRotations(TScrollMessage* s, const std::vector<int>& ticks, int tileWidth,
                     const std::function<COLORREF(int, int, const std::vector<COLORREF>&)>& expected) {
  s->SetEnabled(false);  // the test drives the timer
  s->SetScrollDirection(sdVertical);
  s->SetScrollDirection(sdHorizontal);  // back to offset 0
  // The frame at offset 0, against which each later frame is compared.
  std::vector<COLORREF> first = OnScreen(s);
  int done = 0, w = s->Width();
  for (int tick : ticks) {
    // Ticks only the difference from the ticks done so far, so the ticks list must be ascending; a
    // repeated value ticks zero times.
    Tick(s, tick - done);
    done = tick;
    std::vector<COLORREF> frame = OnScreen(s);
    for (int y = 0; y < s->Height(); ++y)
      for (int x = 0; x < w; ++x) {
        // For example, with a 280-wide tile, tick 281 at x = 0 expects the first frame's column 1,
        // the same as tick 1, which checks the wrap.
        COLORREF want = expected((x + tick) % tileWidth, y, first);
        ASSERT_EQ(want, frame[static_cast<size_t>(y * w + x)]) << "tick " << tick << " at " << x << "," << y;
      }
  }
}

TEST_F(ControlsGuiTest, TheTextStripScrollsItsLineWithWrapAround) {
  TScrollMessage* s = Form->Strip;
  std::vector<COLORREF> first = OnScreen(s);
  EXPECT_GT(std::count(first.begin(), first.end(), RGB(255, 255, 0)), 20) << "yellow text";
  EXPECT_GT(std::count(first.begin(), first.end(), RGB(5, 9, 198)), 20) << "on the colour set in code";
  // The expected lambda indexes the first frame with a row width of 280, so it holds only while
  // the strip is 280 pixels wide; ticks 279, 280 and 281 straddle the wrap.
  ExpectRotations(s, {1, 2, 140, 279, 280, 281, 300}, 280,
                  [](int x, int y, const std::vector<COLORREF>& f) { return f[static_cast<size_t>(y * 280 + x)]; });
  // Turns the strip's timer back on, which TheStripsOwnTimerMovesItWithoutHelp needs.
  s->SetEnabled(true);
}

TEST_F(ControlsGuiTest, ABitmapStripScrollsItsTileWithWrapAround) {
  auto* s = new TScrollMessage(Form);
  s->SetBounds(20, 170, 100, 10);
  s->SetParent(Form);
  // Each of the 7 x 4 tile's pixels has its own colour, so any shift in either direction shows.
  auto tile = NewBitmap(7, 4, [](int i, int j) { return RGB(30 + 30 * i, 40 + 50 * j, 160); });
  s->SetBitmap(tile.get());
  // Expected colours come from the tile's formula: column (x + tick) mod 7 and row y mod 4, the
  // tile repeating down the 10-pixel height; 105 is 15 x 7, so 104, 105 and 106 cross a wrap.
  ExpectRotations(s, {0, 1, 6, 7, 104, 105, 106}, 7, [](int x, int y, const std::vector<COLORREF>&) {
    return RGB(30 + 30 * x, 40 + 50 * (y % 4), 160);
  });
  s->SetParentCenter(true);
  // These expect the form's client area to be 440 x 200: (440 - 100) / 2 = 170 and (200 - 10) / 2
  // = 95.
  EXPECT_EQ((440 - 100) / 2, s->Left());
  EXPECT_EQ((200 - 10) / 2, s->Top());
  s->Free();
}

TEST_F(ControlsGuiTest, TheStripsOwnTimerMovesItWithoutHelp) {
  TScrollMessage* s = Form->Strip;
  std::vector<COLORREF> before = OnScreen(s);
  // 300 ms of messages for the strip's own timer to fire; no Tick call is made.
  Pump(300);
  EXPECT_NE(before, OnScreen(s));
}

// For a person to look at: VELMORA_CONTROLS_HOLD=<seconds> keeps the window up with the
// buttons in their states (up, hovered, pressed, disabled).
TEST_F(ControlsGuiTest, HoldsTheWindowForALookWhenAsked) {
  const char* hold = getenv("VELMORA_CONTROLS_HOLD");
  // The value is seconds, read by atoi; the states set below are put back afterwards so later
  // tests see the buttons as before.
  if (!hold) GTEST_SKIP() << "set VELMORA_CONTROLS_HOLD to look at the window";
  Form->SubButton->Perform(CM_MOUSEENTER, 0, 0);
  SendMessageA(Form->AddButton->Handle(), BM_SETSTATE, TRUE, 0);
  Form->MinButton->SetEnabled(false);
  Pump(static_cast<DWORD>(atoi(hold)) * 1000);
  Form->SubButton->Perform(CM_MOUSELEAVE, 0, 0);
  SendMessageA(Form->AddButton->Handle(), BM_SETSTATE, FALSE, 0);
  Form->MinButton->SetEnabled(true);
}

}  // namespace
