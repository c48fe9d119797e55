// A small software painter: float RGB images and anti-aliased shapes described by
// signed distance functions (negative inside), so every picture is drawn from code.
#pragma once

#include <cmath>
#include <functional>
#include <vector>

namespace paint {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f}; }
Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb c, float k);
Rgb add(Rgb a, Rgb b);

class Image {
public:
    Image() = default;
    Image(int w, int h, Rgb fill = {});
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb& at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    Rgb at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    // A copy of the w x h area whose top-left corner is (x, y); used to give a small
    // picture exactly the background it will be placed on.
    Image crop(int x, int y, int w, int h) const;
    void paste(const Image& src, int x, int y);

private:
    int w_ = 0, h_ = 0;
    std::vector<Rgb> px_;
};

// Signed distance in pixels at a point; pixel (x, y) is sampled at its centre (x+.5, y+.5).
using Shape = std::function<float(float x, float y)>;
// Colour at a point, for gradients and textures.
using Paint = std::function<Rgb(float x, float y)>;

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape roundRect(float x0, float y0, float x1, float y1, float r);
Shape segment(float ax, float ay, float bx, float by, float halfWidth);
Shape polygon(std::vector<float> xy);  // x0, y0, x1, y1, ... in order
Shape ring(Shape s, float halfWidth);  // the outline band of a shape
Shape unite(Shape a, Shape b);
Shape smoothUnite(Shape a, Shape b, float k);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape offset(Shape s, float d);  // grows the shape by d pixels

Paint solid(Rgb c);
Paint vertical(float y0, Rgb c0, float y1, Rgb c1);
Paint horizontal(float x0, Rgb c0, float x1, Rgb c1);
Paint radial(float cx, float cy, float r, Rgb inner, Rgb outer);

// Pixel area a drawing call may touch (half-open); the default is the whole image.
struct Box {
    int x0 = -100000, y0 = -100000, x1 = 100000, y1 = 100000;
};
Box around(float x0, float y0, float x1, float y1, float margin);

// Blends paint into the image where the shape covers, with a one-pixel anti-aliased edge.
void fill(Image& img, const Shape& s, const Paint& p, float opacity = 1.f, Box box = {});
// A soft glow or shadow: coverage falls off over `spread` pixels outside the shape.
void glow(Image& img, const Shape& s, Rgb c, float spread, float opacity, Box box = {});
// Inner shadow along the inside of a shape's edge, lit from above (a recessed look).
void innerShadow(Image& img, const Shape& s, float depth, float opacity, Box box = {});

// Pixel mask of a shape (true where the pixel centre lies inside); used for regions.
std::vector<bool> mask(const Shape& s, int w, int h);

float clamp01(float v);
float smoothstep(float e0, float e1, float x);

}  // namespace paint
