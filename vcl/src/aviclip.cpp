#include "aviclip.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// Far beyond any animation the control is meant for (small clips of a few dozen frames).
const DWORD kMaxFileSize = 16 * 1024 * 1024;
const uint32_t kMaxFrames = 10000;
const int32_t kMaxSide = 1024;
// A BITMAPV5HEADER with a full 256-colour palette.
const uint32_t kMaxFormatSize = 124 + 256 * 4;
const uint32_t kMainHeaderSize = 56, kStreamHeaderSize = 56, kInfoHeaderSize = 40, kIndexEntrySize = 16;

using Bytes = std::vector<unsigned char>;

struct Chunk {
  size_t at;  // the chunk's id
  uint32_t size;
  size_t Data() const { return at + 8; }
  size_t End() const { return at + 8 + size; }
};

class Clip {
public:
  explicit Clip(Bytes bytes) : b_(std::move(bytes)) {}

  uint32_t U32(size_t at) const { return b_[at] | b_[at + 1] << 8 | b_[at + 2] << 16 | static_cast<uint32_t>(b_[at + 3]) << 24; }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(b_[at] | b_[at + 1] << 8); }
  bool Is(size_t at, const char* id) const { return memcmp(&b_[at], id, 4) == 0; }
  bool IsList(const Chunk& c, const char* type) const { return Is(c.at, "LIST") && c.size >= 4 && Is(c.Data(), type); }
  size_t Size() const { return b_.size(); }

  // The chunks between `from` and `to`, each lying whole inside; false when one runs past `to`
  // or `visit` refuses one. A few bytes too short for a chunk header end the walk.
  template <class Visit>
  bool Chunks(size_t from, size_t to, Visit visit) const {
    for (size_t at = from; at < to && to - at >= 8;) {
      Chunk c{at, U32(at + 4)};
      if (c.size > to - c.Data()) return false;
      if (!visit(c)) return false;
      at = c.End() + (c.size & 1);  // past `to` only for a last odd body without its pad byte
    }
    return true;
  }

private:
  Bytes b_;
};

bool ReadWhole(const String& fileName, Bytes& bytes) {
  HANDLE f = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  bool ok = GetFileSizeEx(f, &size) && size.QuadPart >= 12 && size.QuadPart <= kMaxFileSize;
  DWORD got = 0;
  if (ok) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    ok = ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size();
  }
  CloseHandle(f);
  return ok;
}

// The stream's picture: an uncompressed or run-length DIB of a sane size with its palette in full.
// Gives the bytes an uncompressed frame takes (0 for run-length frames, whose size varies).
bool SoundFormat(const Clip& clip, const Chunk& strf, uint64_t& frameBytes) {
  if (strf.size < kInfoHeaderSize || strf.size > kMaxFormatSize) return false;
  const size_t h = strf.Data();
  const uint32_t headerSize = clip.U32(h);
  const int32_t width = clip.I32(h + 4), height = clip.I32(h + 8);
  const uint16_t planes = clip.U16(h + 12), bits = clip.U16(h + 14);
  const uint32_t compression = clip.U32(h + 16), used = clip.U32(h + 32);
  if (headerSize < kInfoHeaderSize || headerSize > strf.size || planes != 1) return false;
  if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  const bool rle = (compression == BI_RLE8 && bits == 8) || (compression == BI_RLE4 && bits == 4);
  if (compression != BI_RGB && !rle) return false;
  const uint32_t fullPalette = bits <= 8 ? 1u << bits : 0;
  const uint32_t colours = used ? used : fullPalette;
  if (colours > 256 || (fullPalette && colours > fullPalette)) return false;
  if (headerSize + 4ULL * colours > strf.size) return false;
  const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  frameBytes = rle ? 0 : stride * height;
  return true;
}

int CheckClip(const Clip& clip) {
  const size_t fileSize = clip.Size();
  if (!clip.Is(0, "RIFF") || !clip.Is(8, "AVI ")) return 0;
  const uint64_t riffEnd = 8ULL + clip.U32(4);
  if (riffEnd > fileSize) return 0;

  Chunk hdrl{}, movi{}, idx1{};
  bool haveHdrl = false, haveMovi = false, haveIdx1 = false;
  if (!clip.Chunks(12, static_cast<size_t>(riffEnd), [&](const Chunk& c) {
        if (!haveHdrl && clip.IsList(c, "hdrl")) haveHdrl = true, hdrl = c;
        else if (!haveMovi && clip.IsList(c, "movi")) haveMovi = true, movi = c;
        else if (!haveIdx1 && clip.Is(c.at, "idx1")) haveIdx1 = true, idx1 = c;
        return true;
      }))
    return 0;
  if (!haveHdrl || !haveMovi) return 0;

  Chunk avih{}, strl{};
  bool haveAvih = false, haveStrl = false;
  if (!clip.Chunks(hdrl.Data() + 4, hdrl.End(), [&](const Chunk& c) {
        if (!haveAvih && clip.Is(c.at, "avih")) haveAvih = true, avih = c;
        else if (!haveStrl && clip.IsList(c, "strl")) haveStrl = true, strl = c;
        return true;
      }))
    return 0;
  if (!haveAvih || avih.size < kMainHeaderSize || !haveStrl) return 0;
  const uint32_t frames = clip.U32(avih.Data() + 16);
  const uint32_t mainBuffer = clip.U32(avih.Data() + 28);
  const uint32_t mainWidth = clip.U32(avih.Data() + 32), mainHeight = clip.U32(avih.Data() + 36);
  if (frames < 1 || frames > kMaxFrames || mainBuffer > fileSize) return 0;
  if (mainWidth > static_cast<uint32_t>(kMaxSide) || mainHeight > static_cast<uint32_t>(kMaxSide)) return 0;

  Chunk strh{}, strf{};
  bool haveStrh = false, haveStrf = false;
  if (!clip.Chunks(strl.Data() + 4, strl.End(), [&](const Chunk& c) {
        if (!haveStrh && clip.Is(c.at, "strh")) haveStrh = true, strh = c;
        else if (!haveStrf && clip.Is(c.at, "strf")) haveStrf = true, strf = c;
        return true;
      }))
    return 0;
  if (!haveStrh || strh.size < kStreamHeaderSize || !clip.Is(strh.Data(), "vids") || !haveStrf) return 0;
  const uint32_t streamLength = clip.U32(strh.Data() + 32), streamBuffer = clip.U32(strh.Data() + 36);
  if (streamBuffer > fileSize) return 0;
  uint64_t frameBytes = 0;
  if (!SoundFormat(clip, strf, frameBytes)) return 0;

  // The control takes the first `frames` chunks of the movie list as the frames.
  uint32_t chunks = 0;
  if (!clip.Chunks(movi.Data() + 4, movi.End(), [&](const Chunk& c) {
        if (chunks < frames && c.size < frameBytes) return false;  // an uncompressed frame cut short
        ++chunks;
        return true;
      }))
    return 0;
  if (chunks < frames || streamLength > chunks) return 0;

  // Index offsets count from the movie list's type id, or from the file's start.
  if (haveIdx1) {
    const uint64_t moviType = movi.Data(), moviEnd = movi.End();
    for (size_t e = idx1.Data(); e + kIndexEntrySize <= idx1.End(); e += kIndexEntrySize) {
      const uint64_t offset = clip.U32(e + 8), size = clip.U32(e + 12);
      const bool relative = moviType + offset + 8 + size <= moviEnd;
      const bool absolute = offset >= moviType + 4 && offset + 8 + size <= moviEnd;
      if (!relative && !absolute) return 0;
    }
  }
  return static_cast<int>(frames);
}

}  // namespace

namespace vcl_internal {

int AviClipFrames(const String& fileName) {
  Bytes bytes;
  if (!ReadWhole(fileName, bytes)) return 0;
  return CheckClip(Clip(std::move(bytes)));
}

}  // namespace vcl_internal
