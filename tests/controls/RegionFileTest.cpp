// Region files: good ones become the region they were written from, bad ones a clear error and no region.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Fixtures.h"
#include "RegionFile.h"

using namespace fixtures;

namespace {

// A shape of many rectangles away from the origin, so bounds and rectangles both matter. Built by
// combining, so its rectangle list is already in the coalesced form ExtCreateRegion gives back.
HRGN SampleRegion() {
  HRGN shape = CreateRectRgn(2, 10, 41, 20);
  HRGN part = CreateRectRgn(15, 3, 28, 31);
  CombineRgn(shape, shape, part, RGN_OR);
  DeleteObject(part);
  part = CreateEllipticRgn(30, 20, 44, 33);
  CombineRgn(shape, shape, part, RGN_OR);
  DeleteObject(part);
  return shape;
}

// Copies the four bytes of value, in the machine's byte order, over the file at offset. In the
// header that is dwSize at 0, iType at 4, nCount at 8 and nRgnSize at 12. Callers pass an offset
// inside the file.
void SetField(std::vector<char>& bytes, size_t offset, uint32_t value) { memcpy(bytes.data() + offset, &value, 4); }

// Each case writes its own file in the program folder, named after the case, so no two cases share
// a file.
String TempFile(const char* name) { return ProgramFolder() + "regiontest_" + name + ".rgn"; }

// A window the sample shape fits.
const int kWindowWidth = 50, kWindowHeight = 40;
// Every ShapeCase bound is judged against this 50 by 40 window.
TWindowRegion Load(const String& path) { return TWindowRegion::LoadFromFile(path, kWindowWidth, kWindowHeight); }

// A broken file: name labels the test and its file, spoil breaks one thing in a sound file's
// bytes, and why is the expected ending of the error message.
struct BadFile {
  const char* name;
  std::function<void(std::vector<char>&)> spoil;
  const char* why;
};

// Makes gtest print a row by its name instead of dumping its bytes.
void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }

class BadRegionFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadRegionFileTest, GivesAClearErrorNamingTheFile) {
  // Starts from a sound file, so each row's spoil is the only thing wrong with it.
  HRGN sample = SampleRegion();
  std::vector<char> bytes = RegionBytes(sample);
  DeleteObject(sample);
  GetParam().spoil(bytes);
  String path = TempFile(GetParam().name);
  WriteBytes(path, bytes);
  try {
    Load(path);
    FAIL() << "no error";
  } catch (ERegionFileError& e) {
    // The whole message is compared, so it must name the exact path as well as the reason.
    EXPECT_EQ("Region file " + path + " is not valid: " + GetParam().why, e.Message);
  }
}

// The name generator makes each case read as Files/BadRegionFileTest/<name>.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRegionFileTest,
    ::testing::Values(
        BadFile{"empty", [](std::vector<char>& b) { b.clear(); }, "it is shorter than its 32-byte header"},
        BadFile{"short", [](std::vector<char>& b) { b.resize(31); }, "it is shorter than its 32-byte header"},
        BadFile{"dwSize", [](std::vector<char>& b) { SetField(b, 0, 40); }, "the header size is not 32"},
        BadFile{"iType", [](std::vector<char>& b) { SetField(b, 4, 2); }, "the region type is not 1 (rectangles)"},
        BadFile{"nCount", [](std::vector<char>& b) { b.resize(b.size() - 16); },
                "its rectangle count runs past the end of the file"},
        // 16 times this count is 2^32: it must not wrap around to nothing.
        BadFile{"nCountWraps", [](std::vector<char>& b) { SetField(b, 8, 0x10000000); },
                "its rectangle count runs past the end of the file"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(RegionFileTest, AGoodFileRoundTripsThroughGetRegionData) {
  HRGN sample = SampleRegion();
  std::vector<char> bytes = RegionBytes(sample);
  RECT box;
  GetRgnBox(sample, &box);
  DeleteObject(sample);
  String path = TempFile("good");
  WriteBytes(path, bytes);
  TWindowRegion region = Load(path);
  ASSERT_NE(nullptr, region.Handle());
  // A byte-for-byte match means the loaded region reproduces exactly the data the file was written
  // from.
  EXPECT_EQ(bytes, RegionBytes(region.Handle()));
  // The left of 2 comes from the first rectangle, and the top of 3 from the second.
  EXPECT_EQ(2, region.Bounds().left);
  EXPECT_EQ(3, region.Bounds().top);
  EXPECT_EQ(box.right, region.Bounds().right);
  EXPECT_EQ(box.bottom, region.Bounds().bottom);
}

TEST(RegionFileTest, AZeroRectangleListSizeIsAccepted) {
  HRGN sample = SampleRegion();
  std::vector<char> bytes = RegionBytes(sample);
  // Zeroes nRgnSize. The loaded region still equals the sample, so the loader does not rely on
  // that field.
  SetField(bytes, 12, 0);
  String path = TempFile("nRgnSize0");
  WriteBytes(path, bytes);
  TWindowRegion region = Load(path);
  EXPECT_TRUE(EqualRgn(sample, region.Handle()));
  DeleteObject(sample);
}

// Has ExtCreateRegion's signature and returns null, as ExtCreateRegion does when it refuses data.
HRGN WINAPI RefuseRegion(const XFORM*, DWORD, const RGNDATA*) { return nullptr; }

// Windows refusing the data is no reason to stop: no region, and a window given it keeps its shape.
TEST(RegionFileTest, DataWindowsRefusesLeavesTheWindowRectangular) {
  HRGN sample = SampleRegion();
  String path = TempFile("refused");
  WriteBytes(path, RegionBytes(sample));
  DeleteObject(sample);
  // The maker is process-wide. It is cleared at 239, before any ASSERT can leave the test early
  // and leave it installed for later tests.
  TWindowRegion::SetRegionMaker(RefuseRegion);
  std::unique_ptr<TWindowRegion> region;
  // Built inside EXPECT_NO_THROW and held by pointer so it can still be checked after the macro.
  EXPECT_NO_THROW(region = std::make_unique<TWindowRegion>(Load(path)));
  TWindowRegion::SetRegionMaker(nullptr);
  ASSERT_TRUE(region);
  EXPECT_EQ(nullptr, region->Handle());
  // Bounds still come from the file's header even though no region was made.
  EXPECT_EQ(3, region->Bounds().top);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  region->ApplyTo(window);
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  // GetWindowRgn returns ERROR when the window has no region, which means the window is still
  // rectangular.
  EXPECT_EQ(ERROR, GetWindowRgn(window, shape));
  DeleteObject(shape);
  DestroyWindow(window);
}

// ---- Shapes that would hide the window: refused as Windows refuses data, the window rectangular

int RegionCalls = 0;
// Passes each call on to ExtCreateRegion and counts it. A count of zero shows the loader turned
// the file down before asking the platform.
HRGN WINAPI CountingRegionMaker(const XFORM* x, DWORD size, const RGNDATA* data) {
  ++RegionCalls;
  return ExtCreateRegion(x, size, data);
}

// Single pixels on a grid `columns` wide, every other pixel, none touching another: nothing merges.
std::vector<RECT> Cells(size_t count, size_t columns) {
  std::vector<RECT> rects;
  for (size_t i = 0; i < count; ++i) {
    // With columns 200, cell 201 is at x = 2, y = 2, so it becomes {2, 2, 3, 3}. The one-pixel
    // gaps keep the cells apart.
    const LONG x = static_cast<LONG>(i % columns) * 2, y = static_cast<LONG>(i / columns) * 2;
    rects.push_back({x, y, x + 1, y + 1});
  }
  return rects;
}

const RECT kWindow{0, 0, kWindowWidth, kWindowHeight};
// Lies wholly inside kWindow.
const RECT kShape{5, 5, 30, 20};

// bound is the header's bounding rectangle, and rects is the file's rectangle list.
struct ShapeCase {
  const char* name;
  RECT bound;
  std::vector<RECT> rects;
  bool shaped;       // the file's shape, or none (rectangular)
  bool platformAsked;  // the region call was made at all
};

void PrintTo(const ShapeCase& row, std::ostream* os) { *os << row.name; }

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {
protected:
  // The counter is reset and installed for each case and removed in TearDown, so RegionCalls
  // counts only this case's load.
  void SetUp() override {
    RegionCalls = 0;
    TWindowRegion::SetRegionMaker(CountingRegionMaker);
  }
  void TearDown() override { TWindowRegion::SetRegionMaker(nullptr); }
};

TEST_P(ShapeTest, AShapeThatWouldHideTheWindowLeavesItRectangular) {
  const ShapeCase& row = GetParam();
  String path = TempFile(row.name);
  WriteBytes(path, RegionFileBytes(row.bound, row.rects));
  TWindowRegion region = Load(path);
  EXPECT_EQ(row.platformAsked ? 1 : 0, RegionCalls);
  // The header's top is reported whether or not a shape was kept.
  EXPECT_EQ(row.bound.top, region.Bounds().top);
  if (row.shaped) {
    ASSERT_NE(nullptr, region.Handle());
    RECT box;
    GetRgnBox(region.Handle(), &box);
    // The box comes from the rectangles, not the header: BoundsTwiceTheWindow has header bounds
    // far larger than kShape and still passes.
    EXPECT_TRUE(EqualRect(&box, &kShape));
    return;
  }
  EXPECT_EQ(nullptr, region.Handle());
  HWND window =
      CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kWindowWidth, kWindowHeight, nullptr, nullptr, nullptr, nullptr);
  region.ApplyTo(window);
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ERROR, GetWindowRgn(window, shape));
  DeleteObject(shape);
  DestroyWindow(window);
}

const LONG kMin = LONG_MIN, kMax = LONG_MAX;

// Faulty bounds and too many rectangles are refused without a platform call. Empty, inverted,
// extreme or outside rectangles reach the call but still leave no shape. Bounds from -50 to 100
// reach one window width past each side and are kept; moving the left edge to -51 is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, ShapeTest,
    ::testing::Values(
        ShapeCase{"Sound", kWindow, {kShape}, true, true},
        ShapeCase{"CountZero", kWindow, {}, false, true},
        ShapeCase{"CountZeroNoBounds", {0, 0, 0, 0}, {}, false, false},
        ShapeCase{"OnlyEmptyRectangles", kWindow, {{10, 10, 10, 20}, {5, 5, 30, 5}}, false, true},
        ShapeCase{"OnlyInvertedRectangles", kWindow, {{30, 20, 5, 5}}, false, true},
        ShapeCase{"EmptyBounds", {10, 10, 10, 10}, {kShape}, false, false},
        ShapeCase{"InvertedBounds", {30, 20, 5, 5}, {kShape}, false, false},
        ShapeCase{"ExtremeBounds", {kMin, kMin, kMax, kMax}, {kShape}, false, false},
        ShapeCase{"BoundsAtTheFarCorner", {kMax - 1, kMax - 1, kMax, kMax}, {kShape}, false, false},
        ShapeCase{"BoundsBeyondTheWindow", {51, 0, 90, 40}, {kShape}, false, false},
        ShapeCase{"BoundsTwiceTheWindow", {-50, -40, 100, 80}, {kShape}, true, true},
        ShapeCase{"BoundsPastTwiceTheWindow", {-51, 0, 50, 40}, {kShape}, false, false},
        ShapeCase{"ExtremeRectangles", kWindow, {kShape, {kMin, kMin, kMax, kMax}}, false, true},
        ShapeCase{"RectanglesOutsideTheWindow", kWindow, {{200, 200, 210, 210}}, false, true},
        ShapeCase{"OverTheLimit", kWindow, Cells(TWindowRegion::kMaxRectangles + 1, 200), false, false}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

// The platform's region call at the limit, with rectangles that do not merge, on a window they
// fit: the figure is reported, the shape kept.
TEST(RegionFileTest, TheMostRectanglesAllowedStillMakeARegion) {
  const size_t columns = 200;
  std::vector<RECT> rects = Cells(TWindowRegion::kMaxRectangles, columns);
  // 200 columns of 2 pixels give a width of 400. The height is the last row's bottom plus one,
  // which keeps the one-pixel gap under it, so every cell fits the window.
  const LONG width = 2 * columns, height = rects.back().bottom + 1;
  String path = TempFile("limit");
  WriteBytes(path, RegionFileBytes({0, 0, width, height}, rects));
  DWORD start = GetTickCount();
  TWindowRegion region = TWindowRegion::LoadFromFile(path, width, height);
  DWORD took = GetTickCount() - start;
  EXPECT_NE(nullptr, region.Handle());
  // The time is recorded and printed but not checked.
  RecordProperty("milliseconds", static_cast<int>(took));
  std::printf("%u rectangles: %lu ms\n", static_cast<unsigned>(rects.size()), took);
}

// Every shipped region file on the window it shapes: the window's size from its form, a
// button's from its leave glyph (the bitmap of the same name).
TEST(RegionFileTest, TheShippedShapesAreKept) {
  struct Shipped {
    const char* file;
    // A zero size is filled in from the leave glyph's bitmap below.
    int width, height;  // 0: the glyph's
  };
  for (Shipped s : {Shipped{"MainForm", 878, 470}, Shipped{"SettingDialog", 772, 238}, Shipped{"FormClose", 0, 0},
                    Shipped{"FormMin", 0, 0}, Shipped{"BigCircle4", 0, 0}, Shipped{"BigCircle5", 0, 0}}) {
    SCOPED_TRACE(s.file);
    // The staged path without its extension; the .bmp and .rgn files share it.
    String base = Staged(String("BmpRgn\\") + s.file);
    if (!s.width) {
      TBitmap glyph;
      glyph.LoadFromFile(base + ".bmp");
      s.width = glyph.Width();
      s.height = glyph.Height();
    }
    TWindowRegion region = TWindowRegion::LoadFromFile(base + ".rgn", s.width, s.height);
    ASSERT_NE(nullptr, region.Handle());
    TFileStream in(base + ".rgn", fmOpenRead);
    std::vector<char> file(static_cast<size_t>(in.Size()));
    in.ReadBuffer(file.data(), static_cast<int>(file.size()));
    // Builds the region straight from the file's bytes, so an equal result means loading kept the
    // shipped shape unchanged.
    HRGN shipped = ExtCreateRegion(nullptr, static_cast<DWORD>(file.size()), reinterpret_cast<RGNDATA*>(file.data()));
    EXPECT_TRUE(EqualRgn(shipped, region.Handle()));
    DeleteObject(shipped);
  }
}

TEST(RegionFileTest, AMissingFileRaisesTheFileError) {
  String path = TempFile("missing");
  // Makes sure the file is absent. If it was never there, DeleteFileA fails and that is ignored.
  DeleteFileA(path.c_str());
  try {
    Load(path);
    FAIL() << "no error";
  } catch (EFOpenError& e) {
    // A missing file raises the stream's EFOpenError, not ERegionFileError.
    EXPECT_EQ("Cannot open file " + path, e.Message);
  }
}

}  // namespace
