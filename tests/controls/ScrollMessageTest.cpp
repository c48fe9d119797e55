// The strip's tile, wrap and copy table, checked on small pictures painted into memory.
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixtures.h"
#include "ScrollMessage.h"

using namespace fixtures;

namespace {

// Background the memory picture starts with. A pixel that still has this colour after PaintTo was
// not painted by the strip, so an empty strip's frame counts 40 * 14 of them.
const COLORREF kUnpainted = RGB(1, 2, 3);

// Remainder that is never negative, because C++ % keeps the dividend's sign. For example, Mod(-3,
// 5) gives (-3 + 5) % 5 = 2. Negative steps and inverse rows produce negative offsets, and these
// must still name a real column or row.
int Mod(int a, int n) { return (a % n + n) % n; }

// Pixel (i, j) of the source pictures: every cell its own colour.
COLORREF Cell(int i, int j) { return RGB(30 + 40 * i, 30 + 40 * j, 200); }

// Painted pixels stored row by row, so At(x, y) reads index y * width + x. In a 40-wide frame, (3,
// 2) is index 83. Equality compares only the pixel vectors.
struct Frame {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  bool operator==(const Frame& o) const { return pixels == o.pixels; }
  // Number of pixels of one exact colour. The tests use it to check that a colour was painted at
  // all, or not at all.
  int Count(COLORREF c) const { return static_cast<int>(std::count(pixels.begin(), pixels.end(), c)); }
};

// What the strip paints, as its parent would put it on screen.
Frame Paint(TScrollMessage* s) {
  // The picture takes the strip's size at the moment of the call and is pre-filled with
  // kUnpainted, so pixels the strip leaves alone stay recognisable.
  TPixels p(s->Width(), s->Height(), kUnpainted);
  s->PaintTo(p.DC());
  // Rows are copied y-outer, x-inner, which matches the index order Frame::At expects.
  Frame f{s->Width(), s->Height(), {}};
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) f.pixels.push_back(p.At(x, y));
  return f;
}

// Returns the first owned component whose dynamic type is TTimer, or nullptr when there is none.
TTimer* TimerOf(TScrollMessage* s) {
  for (int i = 0; i < s->ComponentCount(); ++i)
    if (auto* t = dynamic_cast<TTimer*>(s->Components(i))) return t;
  return nullptr;
}

void Tick(TScrollMessage* s, int ticks = 1) {
  TTimer* t = TimerOf(s);
  // Calls the timer's OnTimer synchronously, with the timer as its argument. Each pass is exactly
  // one scroll step, with no wait for Interval and no message loop; this works even while the
  // timer is disabled.
  for (int i = 0; i < ticks; ++i) t->OnTimer(t);
}

// Yellow text on navy, left-aligned at (2, 0) in a 40 x 14 strip.
void ShowText(TScrollMessage* s, const String& text) {
  // SetText comes last. The tests below show it renders the text picture again, while some other
  // changes only show at the next render.
  s->SetBounds(0, 0, 40, 14);
  s->SetColor(clNavy);
  s->Font()->SetColor(clYellow);
  s->SetTextWindowLeft(2);
  s->SetTextWindowTop(0);
  s->SetText(text);
}

// One parameter row. The name becomes the test's suffix, and text rows leave the bitmap size at 0.
struct Scroll {
  const char* name;
  TScrollDirection direction;
  int step;
  bool inverse;
  int bitmapWidth, bitmapHeight;  // bitmap mode only
};

// Gives each instance a readable suffix, such as
// Steps/BitmapScrollTest.EveryFrameShowsTheTileMovedByTheStepsSoFar/Leftward.
std::string NameOf(const ::testing::TestParamInfo<Scroll>& info) { return info.param.name; }
// Found by argument-dependent lookup, so gtest prints the row's name in failure messages instead
// of a byte dump.
void PrintTo(const Scroll& row, std::ostream* os) { *os << row.name; }

// A 3 x 3 strip over a small bitmap: every frame must show the bitmap moved by the steps so far,
// whatever the step's size or sign, with no seam where the tile wraps.
class BitmapScrollTest : public ::testing::TestWithParam<Scroll> {};

TEST_P(BitmapScrollTest, EveryFrameShowsTheTileMovedByTheStepsSoFar) {
  const Scroll& row = GetParam();
  Owned<TScrollMessage> s;
  // A 3-pixel side is longer than a 2-pixel side of every tile used here, so the tile repeats
  // inside one frame. With 2 rows, strip row 2 shows tile row Mod(2, 2) = 0.
  s->SetBounds(0, 0, 3, 3);
  s->SetScrollDirection(row.direction);
  s->SetScrollStep(row.step);
  s->SetScrollInverse(row.inverse);
  auto bitmap = NewBitmap(row.bitmapWidth, row.bitmapHeight, Cell);
  s->SetBitmap(bitmap.get());
  // Inverse flips the sign. Step 2 inverse moves by -2 per tick, and step -4 inverse moves by +4.
  int move = row.inverse ? -row.step : row.step;
  // Tick 0 is checked before any Tick, so the first frame must show the tile unshifted. Ticks 1 to
  // 12 follow.
  for (int tick = 0; tick <= 12; ++tick) {
    Frame f = Paint(s.c);
    // Pixel x shows tile column x + dx, wrapped. With step 7 on a 5-wide tile, tick 1 reads column
    // Mod(7, 5) = 2, the same as a step of 2. With step -3, tick 2 at x = 0 reads Mod(-6, 5) = 4.
    int dx = row.direction == sdHorizontal ? move * tick : 0, dy = row.direction == sdVertical ? move * tick : 0;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x)
        ASSERT_EQ(Cell(Mod(x + dx, row.bitmapWidth), Mod(y + dy, row.bitmapHeight)), f.At(x, y))
            << "tick " << tick << " at " << x << "," << y;
    // Advances after the check, so the frame checked at tick n follows exactly n ticks.
    Tick(s.c);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, BitmapScrollTest,
                         ::testing::Values(Scroll{"Leftward", sdHorizontal, 1, false, 5, 2},
                                           Scroll{"InverseMovesRight", sdHorizontal, 2, true, 5, 2},
                                           Scroll{"StepLongerThanTheTile", sdHorizontal, 7, false, 5, 2},
                                           Scroll{"NegativeStep", sdHorizontal, -3, false, 5, 2},
                                           Scroll{"NegativeStepInverse", sdHorizontal, -4, true, 5, 2},
                                           Scroll{"TileOfTwoWholeCopies", sdHorizontal, 1, false, 2, 2},
                                           Scroll{"Upward", sdVertical, 1, false, 2, 5},
                                           Scroll{"NegativeStepDownward", sdVertical, -2, false, 2, 5},
                                           Scroll{"InverseOverTwoCopies", sdVertical, 3, true, 2, 2}),
                         NameOf);

// The text picture is the strip's own size; scrolling only rotates it.
class TextScrollTest : public ::testing::TestWithParam<Scroll> {};

TEST_P(TextScrollTest, EveryFrameIsTheTextPictureRotatedByTheStepsSoFar) {
  const Scroll& row = GetParam();
  Owned<TScrollMessage> s;
  ShowText(s.c, "Ab");
  s->SetScrollDirection(row.direction);
  s->SetScrollStep(row.step);
  s->SetScrollInverse(row.inverse);
  // The frame before any tick is the reference. Every later frame must equal it rotated.
  Frame first = Paint(s.c);
  // Navy is the background. Fewer than 40 * 14 - 10 navy pixels means at least 11 other pixels, so
  // some text was drawn.
  ASSERT_GT(first.Count(RGB(0, 0, 128)), 0);
  ASSERT_LT(first.Count(RGB(0, 0, 128)), 40 * 14 - 10) << "no text drawn";
  int move = row.inverse ? -row.step : row.step;
  // Forty-five ticks carry the offset past the picture's 40 columns and 14 rows, so wrapping is
  // exercised on both axes.
  for (int tick = 1; tick <= 45; ++tick) {
    Tick(s.c);
    Frame f = Paint(s.c);
    // For the vertical step -5 inverse row, move is +5. At tick 3, dy = 15, so strip row 0 shows
    // reference row Mod(15, 14) = 1.
    int dx = row.direction == sdHorizontal ? move * tick : 0, dy = row.direction == sdVertical ? move * tick : 0;
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 40; ++x)
        ASSERT_EQ(first.At(Mod(x + dx, 40), Mod(y + dy, 14)), f.At(x, y)) << "tick " << tick << " at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TextScrollTest,
                         ::testing::Values(Scroll{"Leftward", sdHorizontal, 1, false, 0, 0},
                                           Scroll{"InverseMovesRight", sdHorizontal, 3, true, 0, 0},
                                           Scroll{"NegativeStep", sdHorizontal, -2, false, 0, 0},
                                           Scroll{"StepLongerThanTheTile", sdHorizontal, 45, false, 0, 0},
                                           Scroll{"Upward", sdVertical, 1, false, 0, 0},
                                           Scroll{"NegativeStepInverse", sdVertical, -5, true, 0, 0}),
                         NameOf);

TEST(ScrollMessageTest, AnEmptyTileNeitherHangsTheTickNorMovesTheOffset) {
  Owned<TScrollMessage> s;
  // A zero-width tile while scrolling horizontally. These ticks must return rather than loop.
  s->SetBounds(0, 0, 0, 14);
  s->SetText("Ab");
  Tick(s.c, 3);
  s->SetScrollDirection(sdVertical);
  // The same case for the vertical axis: zero height while scrolling vertically.
  s->SetBounds(0, 0, 40, 0);
  s->SetText("Ab");
  Tick(s.c, 3);
  ShowText(s.c, "Ab");
  Owned<TScrollMessage> fresh;
  fresh->SetScrollDirection(sdVertical);
  // The fresh strip shares the vertical direction, so the only possible difference is an offset
  // moved by the six ticks over empty tiles.
  ShowText(fresh.c, "Ab");
  EXPECT_EQ(Paint(fresh.c), Paint(s.c));
}

TEST(ScrollMessageTest, WithoutTextOrBitmapNothingIsPaintedAndTheOffsetStays) {
  Owned<TScrollMessage> s, reference;
  ShowText(s.c, "Ab");
  ShowText(reference.c, "Ab");
  // Both strips advance 3 ticks, so they share an offset before the text is removed.
  Tick(s.c, 3);
  Tick(reference.c, 3);
  s->SetText("");
  EXPECT_EQ(40 * 14, Paint(s.c).Count(kUnpainted));
  // Ticks without text or bitmap must not move the offset. Restoring the text must give the
  // reference's frame.
  Tick(s.c, 5);
  s->SetText("Ab");
  EXPECT_EQ(Paint(reference.c), Paint(s.c));
}

TEST(ScrollMessageTest, ABitmapFilledInPlaceWinsOverTheTextAtTheNextPaint) {
  Owned<TScrollMessage> s;
  ShowText(s.c, "Ab");
  auto bitmap = NewBitmap(5, 2, Cell);
  s->Bitmap()->Assign(bitmap.get());  // as a form file fills it, past SetBitmap
  Frame f = Paint(s.c);
  // The strip is not auto-sized, so the 5 x 2 tile repeats from the origin. Pixel (39, 13) is cell
  // (39 mod 5, 13 mod 2) = (4, 1).
  EXPECT_EQ(Cell(0, 0), f.At(0, 0));
  EXPECT_EQ(Cell(4, 1), f.At(39, 13));
}

TEST(ScrollMessageTest, ChangingTheDirectionStartsOverFromTheFirstFrame) {
  Owned<TScrollMessage> s;
  ShowText(s.c, "Ab");
  Frame first = Paint(s.c);
  Tick(s.c, 4);
  // Makes sure the 4 ticks changed the picture. Otherwise the final equality would prove nothing.
  ASSERT_FALSE(first == Paint(s.c));
  s->SetScrollDirection(sdVertical);
  EXPECT_EQ(first, Paint(s.c));
}

TEST(ScrollMessageTest, AutoSizeTakesTheSizeOfTheBitmap) {
  Owned<TScrollMessage> s;
  auto bitmap = NewBitmap(30, 20, Cell);
  s->SetBitmap(bitmap.get());
  // Loading a bitmap alone leaves the default width.
  EXPECT_EQ(100, s->Width());
  // Switching AutoSize on afterwards still takes the 30 x 20 size of the loaded bitmap.
  s->SetAutoSize(true);
  EXPECT_EQ(30, s->Width());
  EXPECT_EQ(20, s->Height());
}

TEST(ScrollMessageTest, AFontChangeRendersTheTextAgain) {
  Owned<TScrollMessage> s;
  ShowText(s.c, "Ab");
  ASSERT_GT(Paint(s.c).Count(RGB(255, 255, 0)), 0);
  // Only the font changes, with no SetText. The next paint must be red with no yellow left, so the
  // font change alone renders the text again.
  s->Font()->SetColor(clRed);
  Frame f = Paint(s.c);
  EXPECT_GT(f.Count(RGB(255, 0, 0)), 0);
  EXPECT_EQ(0, f.Count(RGB(255, 255, 0)));
}

// Measures the text with the strip's font in a 1 x 1 memory DC. The result gives the expected
// centred offsets.
TPoint TextSizeOf(TScrollMessage* s, const String& text) {
  TPixels p(1, 1, 0);
  SelectObject(p.DC(), s->Font()->Handle());
  SIZE size;
  GetTextExtentPoint32A(p.DC(), text.c_str(), text.Length(), &size);
  return TPoint(size.cx, size.cy);
}

TEST(ScrollMessageTest, CentringMovesTheTextOnlyAlongAxesWhereItFits) {
  Owned<TScrollMessage> s;
  s->SetBounds(0, 0, 100, 30);
  s->SetText("Hi");
  TPoint hi = TextSizeOf(s.c, "Hi");
  // Centring holds with no SetTextToCenter call. Integer division rounds down: a 12-pixel-wide
  // text would give (100 - 12) / 2 = 44.
  EXPECT_EQ((100 - hi.x) / 2, s->TextWindowLeft());
  EXPECT_EQ((30 - hi.y) / 2, s->TextWindowTop());
  s->SetTextWindowLeft(7);
  s->SetBounds(0, 0, 10, 40);
  s->SetText("WWWWWWWW");
  s->SetTextToCenter(true);
  EXPECT_EQ(7, s->TextWindowLeft());  // wider than the strip
  EXPECT_EQ((40 - TextSizeOf(s.c, "WWWWWWWW").y) / 2, s->TextWindowTop());
}

TEST(ScrollMessageTest, TextWindowOffsetsIgnoreNegativesAndEndCentring) {
  Owned<TScrollMessage> s;
  ShowText(s.c, "Ab");
  s->SetTextToCenter(true);
  int centred = s->TextWindowLeft();
  // A negative offset is ignored: both the value and the centring stay.
  s->SetTextWindowLeft(-5);
  EXPECT_EQ(centred, s->TextWindowLeft());
  EXPECT_TRUE(s->TextToCenter());
  // A non-negative offset is taken as given and switches centring off.
  s->SetTextWindowLeft(3);
  EXPECT_EQ(3, s->TextWindowLeft());
  EXPECT_FALSE(s->TextToCenter());
  // Switching centring off still centres the offsets, but the picture waits for the next render.
  Frame before = Paint(s.c);
  s->SetTextToCenter(false);
  EXPECT_EQ(centred, s->TextWindowLeft());
  EXPECT_EQ(before, Paint(s.c));
  s->SetText("Ab");
  EXPECT_FALSE(before == Paint(s.c));
}

TEST(ScrollMessageTest, ColourFollowsTheParentOnlyWhileParentColorHolds) {
  Owned<TPanel> panel;
  panel->SetColor(clMaroon);
  Owned<TScrollMessage> s;
  // With no parent, the colour stays at the default clWindow.
  EXPECT_EQ(clWindow, s->Color());  // no parent to follow
  s->SetParent(panel.c);
  EXPECT_TRUE(s->ParentColor());  // taking the parent's colour is not setting one
  EXPECT_EQ(clMaroon, s->Color());
  ShowText(s.c, "Ab");  // sets Color
  EXPECT_FALSE(s->ParentColor());
  // clNavy paints as RGB(0, 0, 128).
  EXPECT_GT(Paint(s.c).Count(RGB(0, 0, 128)), 0);
  // Turning ParentColor back on takes the parent's maroon at once, and it paints as RGB(128, 0,
  // 0).
  s->SetParentColor(true);
  EXPECT_TRUE(s->ParentColor());
  EXPECT_EQ(clMaroon, s->Color());
  EXPECT_GT(Paint(s.c).Count(RGB(128, 0, 0)), 0);
  s->SetParent(nullptr);
  s->SetColor(clNavy);
  // With no parent, ParentColor turns on but the strip keeps its own colour.
  s->SetParentColor(true);
  EXPECT_TRUE(s->ParentColor());
  EXPECT_EQ(clNavy, s->Color());
}

TEST(ScrollMessageTest, EnabledAndPauseSwitchOnlyTheTimerAndTheLaterChangeDecides) {
  Owned<TScrollMessage> s;
  TTimer* timer = TimerOf(s.c);
  EXPECT_TRUE(timer->Enabled());
  // The timer's default interval is 50 milliseconds.
  EXPECT_EQ(50u, timer->Interval());
  s->SetScrollInterval(120);
  EXPECT_EQ(120u, timer->Interval());
  s->SetEnabled(false);
  EXPECT_FALSE(timer->Enabled());
  // The cast reaches TControl's Enabled, which the strip's own Enabled leaves true. Only the timer
  // stops.
  EXPECT_TRUE(static_cast<TControl*>(s.c)->Enabled());
  s->SetPause(true);
  // Unpausing starts the timer again even though the strip was disabled, while Enabled still reads
  // false.
  s->SetPause(false);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_FALSE(s->Enabled());
  s->SetPause(true);
  // Enabling while paused also starts the timer. Whichever of the two setters ran last decides.
  s->SetEnabled(true);
  EXPECT_TRUE(timer->Enabled());
}

}  // namespace
