#include "aviclip.h"

#include <windows.h>

#include <algorithm>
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

// A chunk the control looks for: a list by its type, any other chunk by its id.
struct Wanted {
  const char* id;
  bool list;
};

// The chunks between `from` and `to` the control finds when it looks for each of `wanted` in
// turn, each after the one before; how many were found, or -1 when any chunk there runs past `to`.
template <size_t N>
int FindInOrder(const Clip& clip, size_t from, size_t to, const Wanted (&wanted)[N], Chunk (&found)[N]) {
  size_t n = 0;
  bool whole = clip.Chunks(from, to, [&](const Chunk& c) {
    if (n < N && (wanted[n].list ? clip.IsList(c, wanted[n].id) : clip.Is(c.at, wanted[n].id))) found[n++] = c;
    return true;
  });
  return whole ? static_cast<int>(n) : -1;
}

int CheckClip(const Clip& clip) {
  const size_t fileSize = clip.Size();
  if (!clip.Is(0, "RIFF") || !clip.Is(8, "AVI ")) return 0;
  const uint64_t riffEnd = 8ULL + clip.U32(4);
  if (riffEnd > fileSize) return 0;

  Chunk top[3]{};  // hdrl, movi, idx1
  const int topFound =
      FindInOrder(clip, 12, static_cast<size_t>(riffEnd), {{"hdrl", true}, {"movi", true}, {"idx1", false}}, top);
  if (topFound < 2) return 0;
  const Chunk &hdrl = top[0], &movi = top[1];

  Chunk header[2]{};  // avih, strl
  if (FindInOrder(clip, hdrl.Data() + 4, hdrl.End(), {{"avih", false}, {"strl", true}}, header) != 2) return 0;
  const Chunk &avih = header[0], &strl = header[1];
  if (avih.size < kMainHeaderSize) return 0;
  // The main header's suggested buffer goes unused: the control sizes its buffer from the stream's.
  const uint32_t frames = clip.U32(avih.Data() + 16);
  const uint32_t mainWidth = clip.U32(avih.Data() + 32), mainHeight = clip.U32(avih.Data() + 36);
  if (frames < 1 || frames > kMaxFrames) return 0;
  if (mainWidth > static_cast<uint32_t>(kMaxSide) || mainHeight > static_cast<uint32_t>(kMaxSide)) return 0;

  Chunk stream[2]{};  // strh, strf
  if (FindInOrder(clip, strl.Data() + 4, strl.End(), {{"strh", false}, {"strf", false}}, stream) != 2) return 0;
  const Chunk &strh = stream[0], &strf = stream[1];
  if (strh.size < kStreamHeaderSize || !clip.Is(strh.Data(), "vids")) return 0;
  const uint32_t streamLength = clip.U32(strh.Data() + 32), streamBuffer = clip.U32(strh.Data() + 36);
  if (streamBuffer > fileSize) return 0;
  uint64_t frameBytes = 0;
  if (!SoundFormat(clip, strf, frameBytes)) return 0;

  // The control takes the first `frames` chunks of the movie list as the frames, and makes its
  // buffer as large as the largest of them or the stream's suggestion. Players skip JUNK there,
  // and a chunk of no length repeats the frame before it.
  uint32_t taken = 0, pictures = 0;
  uint64_t buffer = streamBuffer;
  if (!clip.Chunks(movi.Data() + 4, movi.End(), [&](const Chunk& c) {
        if (taken < frames) ++taken, buffer = std::max<uint64_t>(buffer, c.size);
        if (clip.Is(c.at, "JUNK")) return true;
        if (pictures < frames && c.size != 0 && c.size < frameBytes) return false;  // an uncompressed frame cut short
        ++pictures;
        return true;
      }))
    return 0;
  if (pictures < frames || streamLength > pictures || buffer < frameBytes) return 0;

  // Index offsets count from the movie list's type id, or from the file's start: one of the two
  // for the whole index. Either way an entry lies past that id, inside the movie list.
  if (topFound == 3) {
    const Chunk& idx1 = top[2];
    const uint64_t moviType = movi.Data(), moviEnd = movi.End();
    auto wholeIndexFits = [&](uint64_t base) {
      for (size_t e = idx1.Data(); e + kIndexEntrySize <= idx1.End(); e += kIndexEntrySize) {
        const uint64_t at = base + clip.U32(e + 8), size = clip.U32(e + 12);
        if (at < moviType + 4 || at + 8 + size > moviEnd) return false;
      }
      return true;
    };
    if (!wholeIndexFits(moviType) && !wholeIndexFits(0)) return 0;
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
