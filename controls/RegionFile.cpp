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

}  // namespace

void TWindowRegion::SetRegionMaker(TRegionMaker maker) { RegionMaker = maker ? maker : ExtCreateRegion; }

TWindowRegion TWindowRegion::LoadFromFile(const String& fileName) {
  std::vector<char> data;
  {
    TFileStream stream(fileName, fmOpenRead);
    long long size = stream.Size();
    // One read takes an int count.
    if (size > INT_MAX) Invalid(fileName, "the file is too large");
    data.resize(static_cast<size_t>(size));
    if (size > 0) stream.ReadBuffer(data.data(), static_cast<int>(size));
  }
  return FromData(data.data(), data.size(), fileName);
}

TWindowRegion TWindowRegion::FromData(const void* data, size_t size, const String& source) {
  if (size < kHeaderSize) Invalid(source, "it is shorter than its 32-byte header");
  RGNDATAHEADER header;
  memcpy(&header, data, sizeof header);
  if (header.dwSize != kHeaderSize) Invalid(source, "the header size is not 32");
  if (header.iType != RDH_RECTANGLES) Invalid(source, "the region type is not 1 (rectangles)");
  // 64-bit arithmetic: a huge count must not wrap around to a small size.
  unsigned long long needed = kHeaderSize + 16ULL * header.nCount;
  if (needed > size) Invalid(source, "its rectangle count runs past the end of the file");
  // A refusal leaves the window as it is, rectangular: a skin fault is no reason to stop.
  HRGN region = RegionMaker(nullptr, static_cast<DWORD>(size), static_cast<const RGNDATA*>(data));
  return TWindowRegion(region, TRect(header.rcBound));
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
