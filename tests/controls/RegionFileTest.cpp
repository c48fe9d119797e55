// Region files: good ones become the region they were written from, bad ones a clear error and no region.
#include <gtest/gtest.h>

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

void SetField(std::vector<char>& bytes, size_t offset, uint32_t value) { memcpy(bytes.data() + offset, &value, 4); }

String TempFile(const char* name) { return ProgramFolder() + "regiontest_" + name + ".rgn"; }

struct BadFile {
  const char* name;
  std::function<void(std::vector<char>&)> spoil;
  const char* why;
};

void PrintTo(const BadFile& row, std::ostream* os) { *os << row.name; }

class BadRegionFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadRegionFileTest, GivesAClearErrorNamingTheFile) {
  HRGN sample = SampleRegion();
  std::vector<char> bytes = RegionBytes(sample);
  DeleteObject(sample);
  GetParam().spoil(bytes);
  String path = TempFile(GetParam().name);
  WriteBytes(path, bytes);
  try {
    TWindowRegion::LoadFromFile(path);
    FAIL() << "no error";
  } catch (ERegionFileError& e) {
    EXPECT_EQ("Region file " + path + " is not valid: " + GetParam().why, e.Message);
  }
}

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
  TWindowRegion region = TWindowRegion::LoadFromFile(path);
  ASSERT_NE(nullptr, region.Handle());
  EXPECT_EQ(bytes, RegionBytes(region.Handle()));
  EXPECT_EQ(2, region.Bounds().left);
  EXPECT_EQ(3, region.Bounds().top);
  EXPECT_EQ(box.right, region.Bounds().right);
  EXPECT_EQ(box.bottom, region.Bounds().bottom);
}

TEST(RegionFileTest, AZeroRectangleListSizeIsAccepted) {
  HRGN sample = SampleRegion();
  std::vector<char> bytes = RegionBytes(sample);
  SetField(bytes, 12, 0);
  String path = TempFile("nRgnSize0");
  WriteBytes(path, bytes);
  TWindowRegion region = TWindowRegion::LoadFromFile(path);
  EXPECT_TRUE(EqualRgn(sample, region.Handle()));
  DeleteObject(sample);
}

HRGN WINAPI RefuseRegion(const XFORM*, DWORD, const RGNDATA*) { return nullptr; }

// Windows refusing the data is no reason to stop: no region, and a window given it keeps its shape.
TEST(RegionFileTest, DataWindowsRefusesLeavesTheWindowRectangular) {
  HRGN sample = SampleRegion();
  String path = TempFile("refused");
  WriteBytes(path, RegionBytes(sample));
  DeleteObject(sample);
  TWindowRegion::SetRegionMaker(RefuseRegion);
  std::unique_ptr<TWindowRegion> region;
  EXPECT_NO_THROW(region = std::make_unique<TWindowRegion>(TWindowRegion::LoadFromFile(path)));
  TWindowRegion::SetRegionMaker(nullptr);
  ASSERT_TRUE(region);
  EXPECT_EQ(nullptr, region->Handle());
  EXPECT_EQ(3, region->Bounds().top);
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  region->ApplyTo(window);
  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(ERROR, GetWindowRgn(window, shape));
  DeleteObject(shape);
  DestroyWindow(window);
}

TEST(RegionFileTest, AMissingFileRaisesTheFileError) {
  String path = TempFile("missing");
  DeleteFileA(path.c_str());
  try {
    TWindowRegion::LoadFromFile(path);
    FAIL() << "no error";
  } catch (EFOpenError& e) {
    EXPECT_EQ("Cannot open file " + path, e.Message);
  }
}

}  // namespace
