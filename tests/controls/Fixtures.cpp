/*
 * Writes the pictures and region files the control tests need into the folder the skinned button
 * reads its assets from, copies the staged skin there, and reads pixels back. AssetDir creates
 * that folder on each call; Staged resolves names against VELMORA_STAGE and throws when it is
 * unset. Region bytes use the GetRegionData layout, a header followed by rectangles, whether built
 * from a real region or assembled field by field. TPixels wraps a memory bitmap that tests either
 * paint into or fill with a window's pixels.
 */
#include "Fixtures.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace fixtures {

String AssetDir() {
  String dir = ProgramFolder() + "BmpRgn\\";
  // The result is ignored: the call simply fails when the folder already exists.
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

String Staged(const String& relative) {
  const char* stage = getenv("VELMORA_STAGE");
  if (!stage) throw std::runtime_error("VELMORA_STAGE is not set");
  return String(stage) + "\\" + relative;
}

void CopyStagedSkin() {
  WIN32_FIND_DATAA found;
  String from = Staged("BmpRgn\\");
  // Throws when nothing matches, since a test without the skin could not load the form file.
  HANDLE h = FindFirstFileA((from + "*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("no staged skin in " + from.str());
  do {
    // Folders are skipped; FALSE lets each copy overwrite an existing file.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      CopyFileA((from + found.cFileName).c_str(), (AssetDir() + found.cFileName).c_str(), FALSE);
  } while (FindNextFileA(h, &found));
  FindClose(h);
}

void WriteBytes(const String& path, const std::vector<char>& bytes) {
  TFileStream out(path, fmCreate);
  // An empty vector leaves an empty file, with no write at all.
  if (!bytes.empty()) out.WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

void WriteBmp(const String& path, int width, int height, const std::function<COLORREF(int, int)>& colour) {
  // Rows pad to 4 bytes: width 48 gives 144 bytes, width 7 gives 21 rounded up to 24.
  int stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {};
  // The BMP file signature, stored little-endian.
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  // For the 48 x 36 faces: 14 + 40 header bytes plus 144 x 36 rows is 5238 bytes.
  file.bfSize = file.bfOffBits + stride * height;
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  std::vector<char> bytes(file.bfSize, 0);
  memcpy(bytes.data(), &file, sizeof file);
  memcpy(bytes.data() + sizeof file, &info, sizeof info);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF c = colour(x, y);
      char* p = bytes.data() + file.bfOffBits + (height - 1 - y) * stride + x * 3;  // bottom-up rows
      // Each pixel is stored as blue, green, red.
      p[0] = static_cast<char>(GetBValue(c));
      p[1] = static_cast<char>(GetGValue(c));
      p[2] = static_cast<char>(GetRValue(c));
    }
  WriteBytes(path, bytes);
}

std::vector<char> RegionBytes(HRGN region) {
  // With size 0, GetRegionData returns the bytes it needs; the second call fills them.
  std::vector<char> bytes(GetRegionData(region, 0, nullptr));
  GetRegionData(region, static_cast<DWORD>(bytes.size()), reinterpret_cast<RGNDATA*>(bytes.data()));
  return bytes;
}

void WriteRegion(const String& path, HRGN region) { WriteBytes(path, RegionBytes(region)); }

std::vector<char> RegionFileBytes(const RECT& bound, const std::vector<RECT>& rects) {
  // The bound is stored as given and never checked against the rectangles, which lets tests write
  // files a reader must refuse or distrust.
  RGNDATAHEADER header{sizeof header, RDH_RECTANGLES, static_cast<DWORD>(rects.size()),
                       static_cast<DWORD>(rects.size() * sizeof(RECT)), bound};
  std::vector<char> bytes(sizeof header + rects.size() * sizeof(RECT));
  memcpy(bytes.data(), &header, sizeof header);
  if (!rects.empty()) memcpy(bytes.data() + sizeof header, rects.data(), rects.size() * sizeof(RECT));
  return bytes;
}

std::unique_ptr<TBitmap> NewBitmap(int width, int height, const std::function<COLORREF(int, int)>& colour) {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b->Canvas()->SetPixels(x, y, static_cast<TColor>(colour(x, y)));
  return b;
}

TPixels::TPixels(int width, int height, COLORREF fill) {
  FBitmap.SetSize(width, height);
  FBitmap.Canvas()->Brush()->SetColor(static_cast<TColor>(fill));
  FBitmap.Canvas()->FillRect(TRect(0, 0, width, height));
}

TPixels::TPixels(HWND window, const TRect& r) : TPixels(r.Width(), r.Height(), 0) {
  // The repaint, with children and UPDATENOW, runs before GetDC so the copy sees current pixels
  // rather than a stale picture.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC dc = GetDC(window);
  BitBlt(DC(), 0, 0, r.Width(), r.Height(), dc, r.left, r.top, SRCCOPY);
  ReleaseDC(window, dc);
}

}  // namespace fixtures
