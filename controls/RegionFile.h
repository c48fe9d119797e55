// Window-region files: the RGNDATA block exactly as GetRegionData writes it (a 32-byte header,
// then nCount rectangles of four signed 32-bit values), for the skinned buttons and both windows.
#pragma once

#include <vcl/vcl.h>

// A region file whose content is not a region.
VCL_DECLARE_EXCEPTION(ERegionFileError, Exception);

// A region read from a region file; owns its HRGN until it is handed to a window.
class TWindowRegion {
public:
  // More rectangles than any skin needs (the shipped shapes have about a hundred); the
  // platform's region call slows down steeply with the count.
  static const DWORD kMaxRectangles = 10000;

  // Reads the whole file. A file that cannot be opened raises EFOpenError ("Cannot open file %s");
  // a short file, a wrong header size or type, or a rectangle count that runs past the end of the
  // file raises ERegionFileError naming the file. Nothing is read past the data. Data that Windows
  // refuses to make a region of gives no region: the window or button stays rectangular. So does
  // a region that would hide the window of the given size: more than kMaxRectangles rectangles,
  // or bounds (the header's, or the shape's own) that are empty or lie far outside the window.
  static TWindowRegion LoadFromFile(const String& fileName, int windowWidth, int windowHeight);
  // The same check on bytes already in memory; source names them in messages.
  static TWindowRegion FromData(const void* data, size_t size, const String& source, int windowWidth,
                                int windowHeight);

  TWindowRegion(TWindowRegion&& other) noexcept;
  TWindowRegion& operator=(TWindowRegion&& other) noexcept;
  TWindowRegion(const TWindowRegion&) = delete;
  TWindowRegion& operator=(const TWindowRegion&) = delete;
  ~TWindowRegion();

  // nullptr when Windows refused the data.
  HRGN Handle() const { return FRegion; }
  // The header's rcBound, as the file gives it (also for a region refused).
  const TRect& Bounds() const { return FBounds; }
  // Gives the region to the window (SetWindowRgn, redrawn); the system owns it from then on.
  void ApplyTo(HWND window);

  // What makes the region of checked data: ExtCreateRegion, or a stand-in of a test.
  using TRegionMaker = HRGN(WINAPI*)(const XFORM*, DWORD, const RGNDATA*);
  static void SetRegionMaker(TRegionMaker maker);

private:
  TWindowRegion(HRGN region, const TRect& bounds) : FRegion(region), FBounds(bounds) {}
  HRGN FRegion;
  TRect FBounds;
};
