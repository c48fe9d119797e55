// Damaged copies of a sound AVI clip, for the suites that check a clip is refused before the
// animation control sees it: one header or index field changed, or the file cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace damagedclip {

using Bytes = std::vector<char>;

inline Bytes Read(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void Write(const std::string& path, const Bytes& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Where the first chunk or list type with this id starts; the clip's own layout is not assumed.
inline size_t Find(const Bytes& b, const char* id) {
  for (size_t i = 12; i + 4 <= b.size(); ++i)
    if (memcmp(&b[i], id, 4) == 0) return i;
  return std::string::npos;
}

inline void Set32(Bytes& b, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<char>(value >> (8 * i));
}

// A field of a chunk's body: the chunk with this id, the byte offset into its body (-4: the
// chunk's size; for a list, found by its type, -12).
inline Bytes WithField(Bytes b, const char* chunk, std::ptrdiff_t offset, uint32_t value) {
  Set32(b, static_cast<size_t>(static_cast<std::ptrdiff_t>(Find(b, chunk)) + 8 + offset), value);
  return b;
}

// The main header's dwTotalFrames.
inline Bytes WithFrames(const Bytes& clip, uint32_t frames) { return WithField(clip, "avih", 16, frames); }

}  // namespace damagedclip
