/*
 * Implements the painter: colour arithmetic, a row-major float image, shape constructors returning
 * distance lambdas, paints returning colour lambdas, and drawing calls that sample them at pixel
 * centres. Combinators capture their operand Shapes by value, so a composed shape is a tree of
 * std::function calls run for every pixel. Each drawing call clips its Box to the image and blends
 * pixel by pixel, with coverage taken from the signed distance.
 */
#include "paint.h"

#include <algorithm>

namespace paint {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Clamps the position between the edges to 0..1, then applies the cubic 3t^2 - 2t^3; halfway
// between the edges gives 0.5.
float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// t is not clamped: 0 gives a, 1 gives b, and values outside 0..1 extrapolate.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb add(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

// Stores w*h pixels row by row, each set to fill.
Image::Image(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

Image Image::crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Source coordinates are clamped to the edges, so a crop reaching past the image
            // repeats the nearest edge pixel instead of reading out of range.
            int sx = std::clamp(x + i, 0, w_ - 1), sy = std::clamp(y + j, 0, h_ - 1);
            out.at(i, j) = at(sx, sy);
        }
    return out;
}

void Image::paste(const Image& src, int x, int y) {
    // Source pixels that land outside this image are skipped.
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            if (x + i >= 0 && y + j >= 0 && x + i < w_ && y + j < h_) at(x + i, y + j) = src.at(i, j);
}

Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // First-order distance estimate: the implicit value over its gradient length.
    return [=](float x, float y) {
        // k is the normalised radius and equals 1 on the boundary; the result divides (k - 1) by
        // the gradient length.
        float px = (x - cx) / rx, py = (y - cy) / ry;
        float k = std::hypot(px, py);
        // The gradient is undefined at the centre, so the centre is given the depth of the smaller
        // radius.
        if (k < 1e-6f) return -std::min(rx, ry);
        float gx = px / (rx * k), gy = py / (ry * k);
        // On an axis this is exact: with rx = 4 and ry = 2, the point (cx + 8, cy) gives k = 2 and
        // gradient 1/4, so the distance is 4.
        return (k - 1) / std::hypot(gx, gy);
    };
}

Shape roundRect(float x0, float y0, float x1, float y1, float r) {
    // hx and hy are the half-extents of the inner box that is then rounded outward by r.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        // The first term is the distance outside the inner box. The second is the negative depth
        // inside it, which is zero outside.
        return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.f) - r;
    };
}

Shape segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
        float len2 = dx * dx + dy * dy;
        // Projects the point onto the segment with t clamped to 0..1; a zero-length segment
        // measures from a.
        float t = len2 > 0 ? clamp01((px * dx + py * dy) / len2) : 0;
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

Shape polygon(std::vector<float> xy) {
    return [xy](float x, float y) {
        size_t n = xy.size() / 2;
        // Distance to the nearest edge, signed by an even-odd crossing test along +x.
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = n - 1; i < n; j = i++) {
            float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
            float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? clamp01((wx * ex + wy * ey) / len2) : 0;
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // Horizontal edges fail the first test, so the division by ey is never reached for
            // them.
            if ((yi > y) != (yj > y) && x < xi + (y - yi) * ex / ey) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape ring(Shape s, float halfWidth) {
    // Taking the absolute value makes the band straddle the outline, halfWidth on each side.
    return [=](float x, float y) { return std::fabs(s(x, y)) - halfWidth; };
}
Shape unite(Shape a, Shape b) {
    // min, max and max(a, -b) give the right sign, but the distances are only approximate away
    // from the edges.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Shape smoothUnite(Shape a, Shape b, float k) {
    return [=](float x, float y) {
        float da = a(x, y), db = b(x, y);
        // Where the two distances are within k of each other the shapes blend, dipping below the
        // plain min by up to k/4; at da == db the result is da - k/4.
        float h = clamp01(0.5f + 0.5f * (db - da) / k);
        return db + (da - db) * h - k * h * (1 - h);
    };
}
Shape intersect(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape subtract(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Shape offset(Shape s, float d) {
    return [=](float x, float y) { return s(x, y) - d; };
}

Paint solid(Rgb c) {
    return [=](float, float) { return c; };
}
Paint vertical(float y0, Rgb c0, float y1, Rgb c1) {
    // Outside y0..y1 the colour holds at the nearer end colour; the same holds for horizontal and
    // radial.
    return [=](float, float y) { return mix(c0, c1, clamp01((y - y0) / (y1 - y0))); };
}
Paint horizontal(float x0, Rgb c0, float x1, Rgb c1) {
    return [=](float x, float) { return mix(c0, c1, clamp01((x - x0) / (x1 - x0))); };
}
Paint radial(float cx, float cy, float r, Rgb inner, Rgb outer) {
    return [=](float x, float y) { return mix(inner, outer, clamp01(std::hypot(x - cx, y - cy) / r)); };
}

// floor and ceil make the half-open box cover the whole extent plus the margin.
Box around(float x0, float y0, float x1, float y1, float margin) {
    return {static_cast<int>(std::floor(x0 - margin)), static_cast<int>(std::floor(y0 - margin)),
            static_cast<int>(std::ceil(x1 + margin)), static_cast<int>(std::ceil(y1 + margin))};
}

namespace {
// Runs f(x, y) over the pixels of the box that lie inside the image.
template <class F>
void each(Image& img, Box b, F f) {
    // Clips the box to the image, so the default huge Box means the whole image.
    int y0 = std::max(b.y0, 0), y1 = std::min(b.y1, img.height());
    int x0 = std::max(b.x0, 0), x1 = std::min(b.x1, img.width());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) f(x, y);
}
}  // namespace

void fill(Image& img, const Shape& s, const Paint& p, float opacity, Box box) {
    each(img, box, [&](int x, int y) {
        // Coverage is 0.5 - d clamped: full at d <= -0.5, half on the outline, none at d >= 0.5.
        // It is then scaled by opacity.
        float fx = x + .5f, fy = y + .5f;
        float cov = clamp01(0.5f - s(fx, fy)) * opacity;
        if (cov > 0) img.at(x, y) = mix(img.at(x, y), p(fx, fy), cov);
    });
}

void glow(Image& img, const Shape& s, Rgb c, float spread, float opacity, Box box) {
    each(img, box, [&](int x, int y) {
        float d = s(x + .5f, y + .5f);
        // Only pixels outside the shape and within spread are touched, with weight (1 -
        // d/spread)^2. For example, spread 3 and d = 1.5 give 0.25 * opacity.
        if (d < 0 || d > spread) return;
        float t = 1 - d / spread;
        img.at(x, y) = mix(img.at(x, y), c, t * t * opacity);
    });
}

void innerShadow(Image& img, const Shape& s, float depth, float opacity, Box box) {
    // Shadow falls from the upper edge; the lower edge stays lighter.
    each(img, box, [&](int x, int y) {
        float fx = x + .5f, fy = y + .5f;
        // d is the depth inside the shape, so only a band depth pixels wide along the inner edge
        // is darkened.
        float d = -s(fx, fy);
        if (d < 0 || d > depth) return;
        float t = 1 - d / depth;
        // If the point depth pixels above is farther outside than the point below, the pixel is
        // near an upper edge and gets full shadow; otherwise it gets 0.35. Rgb{} is black.
        float above = s(fx, fy - depth) > s(fx, fy + depth) ? 1.f : 0.35f;
        img.at(x, y) = mix(img.at(x, y), Rgb{}, t * t * opacity * above);
    });
}

std::vector<bool> mask(const Shape& s, int w, int h) {
    std::vector<bool> m(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) m[static_cast<size_t>(y) * w + x] = s(x + .5f, y + .5f) < 0;
    return m;
}

}  // namespace paint
