/*
 * Serialises images, sounds, animations and window regions into Windows byte layouts by appending
 * little-endian fields to one growing byte vector. The u8, u16 and u32 writers put the lowest byte
 * first. RIFF chunks are opened with a zero size that closeChunk later patches, so nested chunks
 * must be closed innermost first. Bitmap-style payloads share infoHeader and stride, write rows
 * bottom-up and pad each row to a four-byte multiple. regionRects turns a pixel mask into banded
 * rectangles, which rgndata then wraps in a region header.
 */
#include "formats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace formats {
namespace {

void u8(Bytes& b, uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
// Low byte first. u32 is built from two u16 halves, so 0x12345678 becomes the bytes 78 56 34 12.
void u16(Bytes& b, uint32_t v) {
    u8(b, v & 0xFF);
    u8(b, (v >> 8) & 0xFF);
}
void u32(Bytes& b, uint32_t v) {
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}
void fourcc(Bytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}
// Overwrites four bytes already in the buffer, little-endian; the caller must make sure at + 4 <=
// size.
void patch32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Clamps to 0..1 before scaling and rounds to nearest, so 0.5 gives lround(127.5) = 128 and
// out-of-range values saturate at 0 or 255.
uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// BITMAPINFOHEADER; height is passed as stored (icons store twice the height).
void infoHeader(Bytes& b, int w, int h, int bits, uint32_t imageSize, uint32_t coloursUsed) {
    // The first field is the header's own size (40). The fields that follow are width, height,
    // planes, bit count, compression, image size, the two resolutions, colours used and colours
    // important.
    u32(b, 40);
    u32(b, static_cast<uint32_t>(w));
    u32(b, static_cast<uint32_t>(h));
    u16(b, 1);
    u16(b, static_cast<uint32_t>(bits));
    u32(b, 0);  // BI_RGB
    u32(b, imageSize);
    // Resolution is given in pixels per metre.
    u32(b, 2835);  // 72 dpi
    u32(b, 2835);
    u32(b, coloursUsed);
    u32(b, 0);
}

// Rows are padded to whole 32-bit words. For example, 62 pixels at 8 bits gives (496 + 31) / 32 =
// 16 words, or 64 bytes; 62 pixels at 1 bit gives 2 words, or 8 bytes.
int stride(int w, int bits) { return ((w * bits + 31) / 32) * 4; }

// RIFF chunk helpers: open writes the id and a size placeholder, close fixes the size and pads.
size_t openChunk(Bytes& b, const char* id) {
    // The returned offset is the first body byte; closeChunk relies on the size field sitting
    // exactly 4 bytes before it.
    fourcc(b, id);
    u32(b, 0);
    return b.size();
}
void closeChunk(Bytes& b, size_t start) {
    // The stored size excludes the id, the size field and the pad byte. An odd-length body gets
    // one zero byte so the next chunk starts on an even offset.
    patch32(b, start - 4, static_cast<uint32_t>(b.size() - start));
    if (b.size() % 2) u8(b, 0);
}
size_t openList(Bytes& b, const char* riff, const char* type) {
    // The start is taken before the type id is written, so the list's size counts the type id as
    // part of its body.
    size_t at = openChunk(b, riff);
    fourcc(b, type);
    return at;
}

}  // namespace

// A 14-byte file header and the 40-byte info header come first, so the pixel data starts at offset
// 54. Pixels are stored B, G, R, from the last image row up.
Bytes bmp24(const paint::Image& img) {
    int w = img.width(), h = img.height(), row = stride(w, 24);
    uint32_t imageSize = static_cast<uint32_t>(row * h);
    Bytes b;
    // Written little-endian, 0x4D42 yields the bytes 'B', 'M'.
    u16(b, 0x4D42);  // "BM"
    u32(b, 14 + 40 + imageSize);
    // The two reserved 16-bit fields, written as one zero u32.
    u32(b, 0);
    u32(b, 14 + 40);
    infoHeader(b, w, h, 24, imageSize, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            paint::Rgb c = img.at(x, y);
            u8(b, channel(c.b));
            u8(b, channel(c.g));
            u8(b, channel(c.r));
        }
        // Zero bytes pad the 3*w pixel bytes up to the stride; for example, w = 3 needs 9 bytes,
        // padded to 12.
        for (int p = w * 3; p < row; ++p) u8(b, 0);
    }
    return b;
}

// Each image body is built first, so the directory can give every entry its byte size and its
// absolute offset.
Bytes ico(const std::vector<IconImage>& images) {
    std::vector<Bytes> bodies;
    for (const IconImage& im : images) {
        int w = im.colour.width(), h = im.colour.height(), maskRow = stride(w, 1);
        Bytes body;
        // The stored height is doubled because the body holds the colour rows followed by the
        // AND-mask rows. The image size counts 4 bytes per pixel plus one padded mask row per
        // image row.
        infoHeader(body, w, 2 * h, 32, static_cast<uint32_t>(w * h * 4 + maskRow * h), 0);
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) {
                paint::Rgb c = im.colour.at(x, y);
                u8(body, channel(c.b));
                u8(body, channel(c.g));
                u8(body, channel(c.r));
                // Alpha is looked up by the top-down row y, the same as the colour, even though
                // rows are emitted bottom-up.
                u8(body, channel(im.alpha[static_cast<size_t>(y) * w + x]));
            }
        // AND mask: set bits are transparent, for readers that ignore alpha.
        for (int y = h - 1; y >= 0; --y) {
            Bytes row(static_cast<size_t>(maskRow), 0);
            for (int x = 0; x < w; ++x)
                if (im.alpha[static_cast<size_t>(y) * w + x] < 0.5f) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(std::move(body));
    }
    Bytes b;
    u16(b, 0);
    u16(b, 1);  // icon
    u16(b, static_cast<uint32_t>(images.size()));
    // The first body follows the 6-byte header and one 16-byte directory entry per image; four
    // images put it at offset 70.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        int w = images[i].colour.width(), h = images[i].colour.height();
        // The width and height bytes cannot hold 256, so sizes of 256 or more are stored as 0.
        u8(b, w >= 256 ? 0 : static_cast<uint32_t>(w));
        u8(b, h >= 256 ? 0 : static_cast<uint32_t>(h));
        // The colour count is 0 (no palette) and the reserved byte is 0. Planes 1 and 32 bits per
        // pixel follow.
        u8(b, 0);
        u8(b, 0);
        u16(b, 1);
        u16(b, 32);
        u32(b, static_cast<uint32_t>(bodies[i].size()));
        u32(b, offset);
        offset += static_cast<uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies) b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes wav(const std::vector<int16_t>& samples, int sampleRate) {
    Bytes b;
    size_t riff = openList(b, "RIFF", "WAVE");
    size_t fmt = openChunk(b, "fmt ");
    u16(b, 1);  // PCM
    u16(b, 1);  // mono
    u32(b, static_cast<uint32_t>(sampleRate));
    // Byte rate is two bytes per mono 16-bit sample; block align is 2 and bits per sample is 16.
    u32(b, static_cast<uint32_t>(sampleRate * 2));
    u16(b, 2);
    u16(b, 16);
    closeChunk(b, fmt);
    size_t data = openChunk(b, "data");
    // Casting to uint16_t keeps the two's-complement bit pattern of negative samples.
    for (int16_t s : samples) u16(b, static_cast<uint16_t>(s));
    closeChunk(b, data);
    // The outer RIFF is closed last, so its size covers every chunk inside it.
    closeChunk(b, riff);
    return b;
}

Bytes avi(const Animation& a) {
    // Throws on an empty palette, a palette of more than 256 colours, or no frames.
    if (a.palette.empty() || a.palette.size() > 256 || a.frames.empty()) throw std::runtime_error("avi: bad animation");
    // Frames are 8 bits per pixel, so each row is the width rounded up to a multiple of 4.
    const int row = stride(a.width, 8);
    const uint32_t frameSize = static_cast<uint32_t>(row * a.height);
    const uint32_t frames = static_cast<uint32_t>(a.frames.size());
    const uint32_t colours = static_cast<uint32_t>(a.palette.size());

    Bytes b;
    size_t riff = openList(b, "RIFF", "AVI ");
    size_t hdrl = openList(b, "LIST", "hdrl");
    size_t avih = openChunk(b, "avih");
    u32(b, static_cast<uint32_t>(a.microSecPerFrame));
    // Maximum bytes per second is frame bytes times frames per second, computed in 64 bits so the
    // multiplication cannot overflow. For example, 3968 bytes every 100000 us gives 39680.
    u32(b, static_cast<uint32_t>(static_cast<uint64_t>(frameSize) * 1000000 / a.microSecPerFrame));
    // Padding granularity 0, then the flags.
    u32(b, 0);
    u32(b, 0x10);  // AVIF_HASINDEX
    // Total frames, initial frames 0, stream count, suggested buffer size, width, height and four
    // reserved words.
    u32(b, frames);
    u32(b, 0);
    u32(b, 1);  // one stream: video, no audio
    u32(b, frameSize);
    u32(b, static_cast<uint32_t>(a.width));
    u32(b, static_cast<uint32_t>(a.height));
    for (int i = 0; i < 4; ++i) u32(b, 0);
    closeChunk(b, avih);

    size_t strl = openList(b, "LIST", "strl");
    size_t strh = openChunk(b, "strh");
    // The stream header starts with type 'vids' and handler 'DIB ', then flags, priority, language
    // and initial frames.
    fourcc(b, "vids");
    fourcc(b, "DIB ");
    u32(b, 0);
    u16(b, 0);
    u16(b, 0);
    u32(b, 0);
    u32(b, static_cast<uint32_t>(a.microSecPerFrame));  // scale / rate = seconds per frame
    u32(b, 1000000);
    // Start 0 and length in frames, then buffer size, quality 0xFFFFFFFF, sample size 0, and the
    // frame rectangle as four 16-bit values.
    u32(b, 0);
    u32(b, frames);
    u32(b, frameSize);
    u32(b, 0xFFFFFFFF);
    u32(b, 0);
    u16(b, 0);
    u16(b, 0);
    u16(b, static_cast<uint32_t>(a.width));
    u16(b, static_cast<uint32_t>(a.height));
    closeChunk(b, strh);
    size_t strf = openChunk(b, "strf");
    // The stream format is an 8-bit info header whose colours-used field is the palette size,
    // followed by the palette as B, G, R, 0 quads.
    infoHeader(b, a.width, a.height, 8, frameSize, colours);
    for (const paint::Rgb& c : a.palette) {
        u8(b, channel(c.b));
        u8(b, channel(c.g));
        u8(b, channel(c.r));
        u8(b, 0);
    }
    closeChunk(b, strf);
    closeChunk(b, strl);
    closeChunk(b, hdrl);

    size_t movi = openList(b, "LIST", "movi");
    const size_t moviType = movi;  // index offsets count from the 'movi' type id
    std::vector<uint32_t> offsets;
    for (const Frame8& f : a.frames) {
        // Records the position of each frame chunk's id relative to the 'movi' type id, so the
        // first frame gets 4.
        offsets.push_back(static_cast<uint32_t>(b.size() - moviType));
        size_t chunk = openChunk(b, "00db");
        // Rows go bottom-up with the same padding as the header's stride, which makes every chunk
        // exactly frameSize bytes.
        for (int y = a.height - 1; y >= 0; --y) {
            const uint8_t* src = &f.index[static_cast<size_t>(y) * a.width];
            b.insert(b.end(), src, src + a.width);
            for (int p = a.width; p < row; ++p) u8(b, 0);
        }
        closeChunk(b, chunk);
    }
    closeChunk(b, movi);

    size_t idx1 = openChunk(b, "idx1");
    for (uint32_t off : offsets) {
        fourcc(b, "00db");
        u32(b, 0x10);  // AVIIF_KEYFRAME: every frame is whole
        // The index repeats the frame chunk offset and the body size, which equals frameSize
        // because padding is included.
        u32(b, off);
        u32(b, frameSize);
    }
    closeChunk(b, idx1);
    closeChunk(b, riff);
    return b;
}

std::vector<Rect> regionRects(const std::vector<bool>& mask, int w, int h) {
    using Spans = std::vector<std::pair<int, int>>;
    std::vector<Rect> out;
    Spans band;
    int bandTop = 0;
    auto flush = [&](int bottom) {
        // right and bottom are exclusive, like the spans.
        for (auto [l, r] : band) out.push_back({l, bandTop, r, bottom});
    };
    for (int y = 0; y <= h; ++y) {
        Spans row;
        if (y < h) {
            for (int x = 0; x < w;) {
                if (!mask[static_cast<size_t>(y) * w + x]) {
                    ++x;
                    continue;
                }
                int start = x;
                while (x < w && mask[static_cast<size_t>(y) * w + x]) ++x;
                row.emplace_back(start, x);
            }
        }
        // Rows that are empty at the top match the initially empty band, so no flush happens and
        // bandTop stays 0 until the first set pixel.
        if (row != band) {
            flush(y);
            band = std::move(row);
            bandTop = y;
        }
    }
    return out;
}

// Header layout: header size, type, rectangle count, buffer size and the bounding rectangle,
// followed by the rectangles. With no rectangles the bound stays all zero.
Bytes rgndata(const std::vector<Rect>& rects) {
    Rect bound{0, 0, 0, 0};
    if (!rects.empty()) {
        bound = rects.front();
        for (const Rect& r : rects) {
            bound.left = std::min(bound.left, r.left);
            bound.top = std::min(bound.top, r.top);
            bound.right = std::max(bound.right, r.right);
            bound.bottom = std::max(bound.bottom, r.bottom);
        }
    }
    Bytes b;
    u32(b, 32);
    u32(b, 1);  // RDH_RECTANGLES
    u32(b, static_cast<uint32_t>(rects.size()));
    // Each rectangle takes four 32-bit values, or 16 bytes.
    u32(b, static_cast<uint32_t>(16 * rects.size()));
    auto rect = [&b](const Rect& r) {
        for (int32_t v : {r.left, r.top, r.right, r.bottom}) u32(b, static_cast<uint32_t>(v));
    };
    rect(bound);
    for (const Rect& r : rects) rect(r);
    return b;
}

}  // namespace formats
