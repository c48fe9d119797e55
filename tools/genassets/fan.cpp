/*
 * Renders a spinning-fan animation and reduces it to one shared 256-colour palette. housing paints
 * the parts that do not turn once, and animation copies that still image for each of kFrames
 * frames. drawRotor then paints the seven-bladed rotor over each copy at an angle that grows by
 * one step per frame, averaging many rotorAt samples per pixel for antialiasing and optional
 * motion blur. quantize median-cuts the colours of all frames together into one palette and maps
 * every pixel to its nearest entry, so all frames share the same indices.
 */
#include "fan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fan {
namespace {

using paint::Image;
using paint::Rgb;
using paint::rgb;

constexpr float kPi = 3.14159265358979f;
constexpr int kBlades = 7;
// Angle between neighbouring blades, 2π/7 ≈ 0.898 rad; turning the rotor by this much gives the
// same picture, which is why blade hits and frame steps are measured in it.
constexpr float kPeriod = 2 * kPi / kBlades;
constexpr int kSize = 62;
constexpr int kFrames = 12;

}  // namespace

// Returns false beyond the tip and in the gaps between blades, so the caller keeps whatever lies
// below; inside the hub it always returns true with either the domed cap or the darker ring around
// it.
bool rotorAt(const Rotor& r, float angle, float x, float y, Rgb& out) {
    float dx = x - r.cx, dy = y - r.cy;
    float d = std::hypot(dx, dy);
    if (d > r.tip) return false;
    if (d < r.hub) {
        float capR = r.hub * 0.68f;
        if (d < capR) {
            // Domed cap, lit from the upper left.
            float hx = dx + capR * 0.35f, hy = dy + capR * 0.35f;
            float lit = 1 - std::min(1.f, std::hypot(hx, hy) / (capR * 1.3f));
            out = paint::mix(paint::scale(r.accent, 0.55f), paint::mix(r.accent, rgb(255, 255, 255), 0.55f), lit * lit);
            return true;
        }
        float t = (d - capR) / (r.hub - capR);
        // With y growing downwards, -dy/d is 1 at the top of the hub and -1 at the bottom, so the
        // ring is light above and dark below.
        float shade = 0.5f + 0.5f * (-dy / d);
        out = paint::mix(rgb(40, 46, 56), rgb(128, 138, 152), shade * (1 - 0.4f * t));
        return true;
    }
    // u runs from 0 at the hub to 1 at the tip; the sweep grows with it, bending each blade
    // backwards by up to 0.8 rad at the tip.
    float u = (d - r.hub) / (r.tip - r.hub);
    float sweep = 0.8f * std::pow(u, 1.15f);
    float phi = std::atan2(dy, dx) - angle - sweep;
    // fmod keeps the sign of a negative angle, so adding one period brings phi into [0, kPeriod)
    // before it is compared with the blade width.
    phi = std::fmod(phi, kPeriod);
    if (phi < 0) phi += kPeriod;
    // A blade fills 52% of its period at the root and 64% at the tip; phi above width falls in the
    // gap.
    float width = kPeriod * (0.52f + 0.12f * u);
    if (phi > width) return false;
    float t = phi / width;
    Rgb light = paint::mix(r.blade, rgb(235, 242, 250), 0.45f);
    Rgb dark = paint::scale(r.blade, 0.55f);
    Rgb c = paint::mix(light, dark, std::pow(t, 0.8f));
    c = paint::mix(paint::scale(c, 0.7f), c, std::min(1.f, u * 3));  // darker at the root
    // Distance to the nearer blade edge as a fraction of the period; below 0.03 the colour fades
    // towards 45% brightness, drawing a dark outline.
    float edge = std::min(phi, width - phi) / kPeriod;
    if (edge < 0.03f) c = paint::mix(paint::scale(c, 0.45f), c, edge / 0.03f);
    out = c;
    return true;
}

// Each pixel averages a 4x4 grid of subsamples; when blurSpan is positive this is repeated at 8
// angles spread over blurSpan, so n is 16 or 128. Subsamples that miss the rotor take the pixel's
// own earlier colour, which is read before the pixel is overwritten.
void drawRotor(Image& img, const Rotor& r, float angle, float blurSpan) {
    const int temporal = blurSpan > 0 ? 8 : 1;
    // The box reaches one pixel past the tip below and two above so partly covered edge pixels are
    // sampled, and is clipped to the image.
    int x0 = std::max(0, static_cast<int>(r.cx - r.tip - 1)), x1 = std::min(img.width(), static_cast<int>(r.cx + r.tip + 2));
    int y0 = std::max(0, static_cast<int>(r.cy - r.tip - 1)), y1 = std::min(img.height(), static_cast<int>(r.cy + r.tip + 2));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Rgb base = img.at(x, y), sum{};
            int n = 0;
            for (int k = 0; k < temporal; ++k) {
                float a = angle + (temporal > 1 ? blurSpan * k / temporal : 0.f);
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        Rgb c;
                        if (!rotorAt(r, a, x + (sx + .5f) / 4, y + (sy + .5f) / 4, c)) c = base;
                        sum = paint::add(sum, c);
                        ++n;
                    }
            }
            img.at(x, y) = paint::scale(sum, 1.f / n);
        }
}

namespace {

// Housing and opening, everything that does not turn.
Image housing(Rgb background, Rgb accent) {
    using namespace paint;
    Image img(kSize, kSize, background);
    const float c = kSize / 2.f;
    Shape frame = roundRect(1.5f, 1.5f, kSize - 1.5f, kSize - 1.5f, 9);
    glow(img, frame, rgb(0, 0, 0), 2.5f, 0.6f);
    fill(img, frame, vertical(0, rgb(70, 78, 92), kSize, rgb(30, 34, 42)));
    // A thin ring just inside the frame edge, shaded from light at the top to dark at the bottom,
    // gives the frame a bevel.
    fill(img, ring(offset(frame, -0.8f), 0.6f), vertical(0, rgb(130, 142, 160), kSize, rgb(40, 44, 52)), 0.8f);
    // Four screws, one near each corner: a dark head with a small lighter dot offset up and left.
    for (float sx : {7.5f, kSize - 7.5f})
        for (float sy : {7.5f, kSize - 7.5f}) {
            fill(img, circle(sx, sy, 2.6f), solid(rgb(12, 14, 18)));
            fill(img, circle(sx - 0.5f, sy - 0.5f, 1.1f), solid(rgb(95, 104, 118)));
        }
    Shape opening = circle(c, c, 28.5f);
    fill(img, opening, radial(c, c, 28.5f, rgb(16, 20, 27), rgb(6, 8, 11)));
    fill(img, ring(circle(c, c, 27.6f), 0.9f), solid(accent), 0.85f);
    // A faint glow just inside the accent ring: the opening looks lit.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // d is how far the pixel centre lies inside radius 27; the glow fades with the square
            // of (1 - d/5) and ends 5 pixels in.
            float d = 27.f - std::hypot(x + .5f - c, y + .5f - c);
            if (d > 0 && d < 5) img.at(x, y) = mix(img.at(x, y), accent, 0.35f * (1 - d / 5) * (1 - d / 5));
        }
    // Three thin stator struts behind the blades.
    for (int i = 0; i < 3; ++i) {
        // Struts sit at 90°, 210° and 330°; with y downwards the first points straight down.
        float a = kPi / 2 + i * 2 * kPi / 3;
        fill(img, segment(c, c, c + 27 * std::cos(a), c + 27 * std::sin(a), 0.9f), solid(rgb(34, 40, 50)));
    }
    return img;
}

struct Box {
    std::vector<std::array<uint8_t, 3>> px;
};

int channelRange(const Box& b, int ch) {
    uint8_t lo = 255, hi = 0;
    for (auto& p : b.px) {
        lo = std::min(lo, p[ch]);
        hi = std::max(hi, p[ch]);
    }
    return hi - lo;
}

}  // namespace

void quantize(const std::vector<Image>& frames, formats::Animation& out) {
    // Clamps to 0..1 and rounds to a byte, e.g. 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    std::vector<Box> boxes(1);
    for (const Image& f : frames)
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                Rgb c = f.at(x, y);
                boxes[0].px.push_back({byte(c.r), byte(c.g), byte(c.b)});
            }
    // Split the box with the widest channel at its median until 256 boxes or nothing to split.
    while (boxes.size() < 256) {
        int best = -1, bestRange = 0, bestCh = 0;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (int ch = 0; ch < 3; ++ch) {
                int range = channelRange(boxes[i], ch);
                // Only ranges above zero count, so a box of a single colour is never split; on a
                // tie the first box and channel found win.
                if (range > bestRange) best = static_cast<int>(i), bestRange = range, bestCh = ch;
            }
        if (best < 0) break;
        Box& b = boxes[best];
        std::stable_sort(b.px.begin(), b.px.end(), [bestCh](auto& p, auto& q) { return p[bestCh] < q[bestCh]; });
        size_t mid = b.px.size() / 2;
        // Keep equal values together so an exact colour (the background) stays exact.
        uint8_t v = b.px[mid][bestCh];
        size_t lo = mid, hi = mid;
        while (lo > 0 && b.px[lo - 1][bestCh] == v) --lo;
        while (hi < b.px.size() && b.px[hi][bestCh] == v) ++hi;
        // Cuts at the start of the run of values equal to the median, or at its end when the run
        // starts at index 0. Example: 3,5,5,5,9 gives mid 2, lo 1, cut 1, so {3} and {5,5,5,9};
        // 5,5,5,9 gives lo 0, hi 3, so {5,5,5} and {9}. The range is above zero, so both halves
        // are non-empty.
        size_t cut = lo > 0 ? lo : hi;
        Box upper;
        upper.px.assign(b.px.begin() + static_cast<long>(cut), b.px.end());
        // b is shrunk before push_back, which may reallocate boxes and leave the reference b
        // dangling.
        b.px.resize(cut);
        boxes.push_back(std::move(upper));
    }
    out.palette.clear();
    // Each entry is its box's mean, rounded to a byte and scaled back to 0..1, so byte()
    // reproduces it exactly and a box holding one colour keeps that exact colour.
    for (const Box& b : boxes) {
        double s[3] = {0, 0, 0};
        for (auto& p : b.px)
            for (int ch = 0; ch < 3; ++ch) s[ch] += p[ch];
        double n = static_cast<double>(b.px.size());
        out.palette.push_back({static_cast<float>(std::lround(s[0] / n) / 255.0), static_cast<float>(std::lround(s[1] / n) / 255.0),
                               static_cast<float>(std::lround(s[2] / n) / 255.0)});
    }
    out.frames.clear();
    for (const Image& f : frames) {
        formats::Frame8 fr;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                Rgb c = f.at(x, y);
                int r = byte(c.r), g = byte(c.g), bl = byte(c.b);
                int best = 0;
                long bestD = 1L << 40;
                for (size_t i = 0; i < out.palette.size(); ++i) {
                    const Rgb& p = out.palette[i];
                    long dr = r - byte(p.r), dg = g - byte(p.g), db = bl - byte(p.b);
                    // The weights 3, 4 and 2 make green differences count most and blue least.
                    long dist = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (dist < bestD) bestD = dist, best = static_cast<int>(i);
                }
                // Indices are pushed in row order, one per pixel, matching the layout of the
                // source frame.
                fr.index.push_back(static_cast<uint8_t>(best));
            }
        out.frames.push_back(std::move(fr));
    }
}

formats::Animation animation(const SpeedClass& c, Rgb background) {
    Image still = housing(background, c.accent);
    Rotor rotor{kSize / 2.f, kSize / 2.f, 25.8f, 8.5f, rgb(150, 162, 180), c.accent};
    // For one period, each frame turns 2π/7/12 ≈ 0.075 rad further than the one before.
    const float step = c.periods * kPeriod / kFrames;
    std::vector<Image> frames;
    for (int i = 0; i < kFrames; ++i) {
        Image f = still;
        // The blur covers 85% of a step, so each smear ends just short of where the next frame's
        // rotor starts.
        drawRotor(f, rotor, i * step, c.blur ? step * 0.85f : 0.f);
        frames.push_back(std::move(f));
    }
    formats::Animation a;
    a.width = kSize;
    a.height = kSize;
    a.microSecPerFrame = c.microSecPerFrame;
    quantize(frames, a);
    return a;
}

}  // namespace fan
