#include "RegionFile.h"

#include <climits>
#include <cstring>
#include <utility>
#include <vector>

namespace {

const DWORD kHeaderSize = sizeof(RGNDATAHEADER);  // 32
static_assert(sizeof(RGNDATAHEADER) == 32 && sizeof(RECT) == 16, "region files are laid out as on Windows");

[[noreturn]] void Invalid(const String& source, const char* why) {
  throw ERegionFileError(Format("Region file %s is not valid: %s", source.c_str(), why));
}

TWindowRegion::TRegionMaker RegionMaker = ExtCreateRegion;

// A shape shows on a window of w x h when it covers some of it and reaches no further than the
// window's own size again beyond any edge; empty and inverted bounds cover nothing.
bool FitsWindow(const RECT& r, int w, int h) {
  const long long width = w, height = h;
  return r.left < r.right && r.top < r.bottom && r.left < width && r.right > 0 && r.top < height && r.bottom > 0 &&
         r.left >= -width && r.top >= -height && r.right <= 2 * width && r.bottom <= 2 * height;
}

}  // namespace

void TWindowRegion::SetRegionMaker(TRegionMaker maker) { RegionMaker = maker ? maker : ExtCreateRegion; }

TWindowRegion TWindowRegion::LoadFromFile(const String& fileName, int windowWidth, int windowHeight) {
  std::vector<char> data;
  {
    TFileStream stream(fileName, fmOpenRead);
    long long size = stream.Size();
    // One read takes an int count.
    if (size > INT_MAX) Invalid(fileName, "the file is too large");
    data.resize(static_cast<size_t>(size));
    if (size > 0) stream.ReadBuffer(data.data(), static_cast<int>(size));
  }
  return FromData(data.data(), data.size(), fileName, windowWidth, windowHeight);
}

TWindowRegion TWindowRegion::FromData(const void* data, size_t size, const String& source, int windowWidth,
                                      int windowHeight) {
  if (size < kHeaderSize) Invalid(source, "it is shorter than its 32-byte header");
  RGNDATAHEADER header;
  memcpy(&header, data, sizeof header);
  if (header.dwSize != kHeaderSize) Invalid(source, "the header size is not 32");
  if (header.iType != RDH_RECTANGLES) Invalid(source, "the region type is not 1 (rectangles)");
  // 64-bit arithmetic: a huge count must not wrap around to a small size.
  unsigned long long needed = kHeaderSize + 16ULL * header.nCount;
  if (needed > size) Invalid(source, "its rectangle count runs past the end of the file");
  // A refusal leaves the window as it is, rectangular: a skin fault is no reason to stop. Ours
  // come first, so that the platform never spends long on a shape that would not be used.
  const TRect bounds(header.rcBound);
  if (header.nCount > kMaxRectangles || !FitsWindow(bounds, windowWidth, windowHeight))
    return TWindowRegion(nullptr, bounds);
  HRGN region = RegionMaker(nullptr, static_cast<DWORD>(size), static_cast<const RGNDATA*>(data));
  RECT shape;
  if (region && (GetRgnBox(region, &shape) <= NULLREGION || !FitsWindow(shape, windowWidth, windowHeight))) {
    DeleteObject(region);
    region = nullptr;
  }
  return TWindowRegion(region, bounds);
}

TWindowRegion::TWindowRegion(TWindowRegion&& other) noexcept
    : FRegion(std::exchange(other.FRegion, nullptr)), FBounds(other.FBounds) {}

TWindowRegion& TWindowRegion::operator=(TWindowRegion&& other) noexcept {
  if (this != &other) {
    if (FRegion) DeleteObject(FRegion);
    FRegion = std::exchange(other.FRegion, nullptr);
    FBounds = other.FBounds;
  }
  return *this;
}

TWindowRegion::~TWindowRegion() {
  if (FRegion) DeleteObject(FRegion);
}

void TWindowRegion::ApplyTo(HWND window) {
  if (!FRegion) return;
  // Only a successful call hands the region over; otherwise it is still ours to delete.
  if (SetWindowRgn(window, FRegion, TRUE)) FRegion = nullptr;
}
