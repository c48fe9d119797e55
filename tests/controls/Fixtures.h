// Small pictures and region files written where the controls look for them, and pixel helpers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <vcl/vcl.h>

namespace fixtures {

// The skinned button's asset folder (the test program's folder + "BmpRgn\"), made on first use.
String AssetDir();
// A file of the staged program folder (VELMORA_STAGE), e.g. Staged("BmpRgn\\FormClose.rgn").
String Staged(const String& relative);
// Copies the staged skin assets into AssetDir().
void CopyStagedSkin();

void WriteBytes(const String& path, const std::vector<char>& bytes);
// A 24-bit BMP file whose pixel (x, y) is colour(x, y).
void WriteBmp(const String& path, int width, int height, const std::function<COLORREF(int, int)>& colour);
// The region as GetRegionData writes it, the layout of a region file.
std::vector<char> RegionBytes(HRGN region);
void WriteRegion(const String& path, HRGN region);
// A region file's bytes as given, sound or not: the header with this rcBound, then the rectangles.
std::vector<char> RegionFileBytes(const RECT& bound, const std::vector<RECT>& rects);
std::unique_ptr<TBitmap> NewBitmap(int width, int height, const std::function<COLORREF(int, int)>& colour);

// A memory picture filled with one colour, to paint into and read back.
class TPixels {
public:
  TPixels(int width, int height, COLORREF fill);
  HDC DC() { return FBitmap.Canvas()->Handle(); }
  COLORREF At(int x, int y) { return static_cast<COLORREF>(FBitmap.Canvas()->Pixels(x, y)); }
  int Width() const { return FBitmap.Width(); }
  int Height() const { return FBitmap.Height(); }
  // The window's client pixels in rect r (client coordinates), after a full repaint.
  TPixels(HWND window, const TRect& r);

private:
  TBitmap FBitmap;
};

// A component made without owner and freed with Free().
template <class T>
struct Owned {
  T* c = new T(nullptr);
  Owned() = default;
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { c->Free(); }
  T* operator->() const { return c; }
};

}  // namespace fixtures
