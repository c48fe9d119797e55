// Windows file formats written byte for byte, little-endian, independent of the host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paint.h"

namespace formats {

using Bytes = std::vector<uint8_t>;

// 24-bit uncompressed DIB file, rows bottom-up.
Bytes bmp24(const paint::Image& img);

// Icon file with one 32-bit image (with an AND mask) per given size; alpha from `alpha`.
struct IconImage {
    paint::Image colour;
    std::vector<float> alpha;  // 0..1 per pixel, row-major from the top
};
Bytes ico(const std::vector<IconImage>& images);

// 16-bit mono PCM.
Bytes wav(const std::vector<int16_t>& samples, int sampleRate);

// An 8-bit palettised frame as the animation control plays it.
struct Frame8 {
    std::vector<uint8_t> index;  // row-major from the top, width x height
};
struct Animation {
    int width = 0, height = 0;
    int microSecPerFrame = 0;
    std::vector<paint::Rgb> palette;  // at most 256
    std::vector<Frame8> frames;
};
// AVI RIFF: one uncompressed 'DIB ' video stream, no audio, with an 'idx1' index.
Bytes avi(const Animation& a);

// Window-region data exactly as GetRegionData writes it for the region covered by `mask`
// (w x h, row-major from the top): y-sorted bands of x-sorted, non-touching rectangles,
// vertically adjacent bands with identical spans merged.
struct Rect {
    int32_t left, top, right, bottom;
};
std::vector<Rect> regionRects(const std::vector<bool>& mask, int w, int h);
Bytes rgndata(const std::vector<Rect>& rects);

}  // namespace formats
