/*
 * Paints every picture of the skin in code and gathers them into a Skin by name, together with
 * skinned buttons, icon files and window-region masks. build draws the main background and the
 * three page images first. It then crops small pictures, such as eyes, thermometer bulbs,
 * separators and unit letters, from those images at the spots where they sit, so each one carries
 * the pixels beneath it. Shared helpers layer fills, glows and inner shadows into recurring parts
 * like plates, insets, sockets, screws and the fan emblem. Each skinned button pairs a normal and
 * a hover image with a mask whose outside is painted in the key colour.
 */
#include "skin.h"

#include <cmath>
#include <stdexcept>

#include "fan.h"

namespace skin {
namespace {

using namespace paint;

constexpr float kPi = 3.14159265358979f;

// The skin's colours: charcoal blue-black metal, cyan light, silver name plates for the
// blue captions the forms use (blue reads poorly on a dark ground).
const Rgb kBodyTop = rgb(46, 53, 66), kBodyBottom = rgb(16, 19, 25);
const Rgb kPageTop = rgb(30, 35, 45), kPageBottom = rgb(18, 21, 28);
const Rgb kInsetTop = rgb(5, 6, 9), kInsetBottom = rgb(13, 16, 21);
const Rgb kRimLight = rgb(128, 142, 162), kRimDark = rgb(22, 25, 31);
const Rgb kAccent = rgb(52, 196, 255);
const Rgb kPlateTop = rgb(226, 232, 240), kPlateBottom = rgb(178, 190, 207);
const Rgb kSocket = rgb(22, 27, 35);      // flat centre behind the speed-button glyphs
const Rgb kBtnFace = rgb(192, 192, 192);  // face of the plain speed buttons on page 3
const Rgb kGlyph = rgb(196, 232, 255);
const Rgb kBlueText = rgb(0, 0, 255);
const Rgb kWhite = rgb(255, 255, 255);
// keyOutside writes exactly this colour into every pixel outside a button's shape.
const Rgb kKey = rgb(255, 1, 1);  // the skinned button's transparent colour

// Every notebook page image is this size.
constexpr int kPageW = 413, kPageH = 255;

// The default margin of 2 keeps the anti-aliased edge and small effects inside the drawing box.
Box boxOf(float x0, float y0, float x1, float y1, float margin = 2) { return around(x0, y0, x1, y1, margin); }

// A light raised edge on top, a dark one below: the outline of raised metal.
void rim(Image& img, const Shape& s, float y0, float y1, Box b, float opacity = 1) {
    // Shrinking by 0.6 and taking a 0.6 half-width band gives a 1.2-pixel band just inside the
    // outline, light at y0 and dark at y1.
    fill(img, ring(offset(s, -0.6f), 0.6f), vertical(y0, kRimLight, y1, kRimDark), opacity, b);
}

// A recessed dark box for values drawn in bright colours.
void inset(Image& img, float x0, float y0, float x1, float y1, float r = 4) {
    Box b = boxOf(x0, y0, x1, y1, 3);
    Shape s = roundRect(x0, y0, x1, y1, r);
    // The shape grown by one pixel is painted first, dark at the top and light at the bottom. The
    // inner fill then leaves a one-pixel lip of it, which makes the box look sunk in.
    fill(img, offset(s, 1), vertical(y0, rgb(10, 12, 16), y1, rgb(92, 104, 122)), 1, b);
    fill(img, s, vertical(y0, kInsetTop, y1, kInsetBottom), 1, b);
    innerShadow(img, s, 4, 0.8f, b);
}

// A brushed silver plate behind a blue caption.
void plate(Image& img, float x0, float y0, float x1, float y1) {
    Box b = boxOf(x0, y0, x1, y1, 4);
    Shape s = roundRect(x0, y0, x1, y1, 3);
    // A dark shadow spreading 3 pixels outside, then the face, then a one-pixel highlight just
    // inside the edge, bright above and dark below.
    glow(img, s, rgb(0, 0, 0), 3, 0.55f, b);
    fill(img, s, vertical(y0, kPlateTop, y1, kPlateBottom), 1, b);
    fill(img, ring(offset(s, -0.5f), 0.5f), vertical(y0, rgb(250, 252, 255), y1, rgb(96, 108, 126)), 0.9f, b);
}

// A horizontal light band with a thin cyan line under it, behind page titles.
void titleBand(Image& img, float x0, float x1, float y1, bool light) {
    Box b = boxOf(x0, 0, x1, y1 + 3, 1);
    // The top at -6 puts the upper rounded corners above the image, so only the lower corners
    // show.
    Shape s = roundRect(x0, -6, x1, y1, 5);
    if (light) {
        fill(img, s, vertical(0, kPlateTop, y1, kPlateBottom), 1, b);
    } else {
        fill(img, s, vertical(0, rgb(58, 68, 86), y1, rgb(34, 40, 52)), 1, b);
    }
    // A line centred on y1 + 0.5 with half-width 0.5 covers exactly pixel row y1; a cyan glow is
    // laid over it.
    fill(img, segment(x0 + 8, y1 + 0.5f, x1 - 8, y1 + 0.5f, 0.5f), solid(kAccent), 0.7f, b);
    glow(img, segment(x0 + 8, y1 + 0.5f, x1 - 8, y1 + 0.5f, 0.5f), kAccent, 3, 0.25f, b);
}

// A panel a little lighter than the page, grouping controls.
void groupPanel(Image& img, float x0, float y0, float x1, float y1) {
    Box b = boxOf(x0, y0, x1, y1, 3);
    Shape s = roundRect(x0, y0, x1, y1, 6);
    fill(img, s, vertical(y0, rgb(36, 42, 54), y1, rgb(24, 28, 36)), 1, b);
    rim(img, s, y0, y1, b, 0.55f);
}

Image pageBase() {
    Image img(kPageW, kPageH);
    // The rectangle reaches 10 pixels past every side, so the fill covers each pixel fully, with
    // no anti-aliased edge.
    fill(img, roundRect(-10, -10, kPageW + 10, kPageH + 10, 0), vertical(0, kPageTop, kPageH, kPageBottom));
    // Darker edges so the page sits deep in the window's frame.
    Shape inner = roundRect(0, 0, kPageW, kPageH, 4);
    // A 6-pixel inner shadow along the page border, full at the top edge and lighter elsewhere.
    innerShadow(img, inner, 6, 0.45f);
    return img;
}

// An engraved line with a faint cyan core, fading out at both ends.
Image separator(const Image& ground, int x, int y, int w, int h) {
    // A line is horizontal when w >= h. Its centre lies across the short side at mid.
    Image img = ground.crop(x, y, w, h);
    bool across = w >= h;
    float len = across ? static_cast<float>(w) : static_cast<float>(h);
    float mid = (across ? h : w) / 2.f;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            float along = across ? i + .5f : j + .5f, side = across ? j + .5f : i + .5f;
            // The line fades in over the first 12% of its length and out over the last 12%; 391
            // pixels gives ramps of about 47.
            float fade = smoothstep(0, len * 0.12f, along) * smoothstep(0, len * 0.12f, len - along);
            float d = side - mid;
            Rgb c = img.at(i, j);
            // Pixels within 1.1 of the centre line are darkened on one side and lightened on the
            // other, which reads as engraved.
            if (d < 0 && d > -1.1f) c = mix(c, rgb(4, 5, 8), 0.9f * fade);
            if (d >= 0 && d < 1.1f) c = mix(c, rgb(86, 100, 122), 0.8f * fade);
            // A Gaussian core of exp(-1.5 d^2) peaks at the centre line and falls to about 0.22 of
            // its strength one pixel away.
            float core = std::exp(-d * d * 1.5f);
            c = mix(c, kAccent, 0.22f * core * fade);
            img.at(i, j) = c;
        }
    return img;
}

// ----- letters and glyphs drawn as strokes -----

Image degreeSign(const Image& ground, int x, int y, Rgb ink) {
    // A 4 x 5 crop of the ground holding a small ring.
    Image img = ground.crop(x, y, 4, 5);
    fill(img, ring(circle(2, 2.2f, 1.35f), 0.55f), solid(ink));
    return img;
}

Image letterC(const Image& ground, int x, int y, Rgb ink) {
    Image img = ground.crop(x, y, 11, 16);
    Shape arc = ring(ellipse(5.6f, 8, 4.2f, 5.4f), 1.05f);
    // A triangle from the centre out to the right edge cuts the opening out of the elliptical
    // ring.
    Shape mouth = polygon({6, 8, 13, 1, 13, 15});
    fill(img, subtract(arc, mouth), solid(ink));
    return img;
}

Image letterF(const Image& ground, int x, int y, Rgb ink) {
    Image img = ground.crop(x, y, 12, 16);
    // A stem and two arms, the lower arm shorter.
    Shape f = unite(segment(3.2f, 3, 3.2f, 13.4f, 1.05f),
                    unite(segment(3.2f, 3, 9.6f, 3, 1.05f), segment(3.2f, 8, 8.4f, 8, 1.0f)));
    fill(img, f, solid(ink));
    return img;
}

Image glyphTile(Rgb ground) { return Image(16, 16, ground); }

void strokeGlow(Image& img, const Shape& s, Rgb ink, float glowOpacity = 0.35f) {
    // The glow goes down before the stroke so it sits beneath it; a glow opacity of 0 leaves the
    // ground unchanged.
    glow(img, s, ink, 2.5f, glowOpacity);
    fill(img, s, solid(ink));
}

Image nextPageGlyph() {
    Image img = glyphTile(kSocket);
    // Two chevrons side by side.
    Shape a = unite(segment(4, 3.5f, 8.5f, 8, 1.1f), segment(8.5f, 8, 4, 12.5f, 1.1f));
    Shape b = unite(segment(8.5f, 3.5f, 13, 8, 1.1f), segment(13, 8, 8.5f, 12.5f, 1.1f));
    strokeGlow(img, unite(a, b), kGlyph);
    return img;
}

Image degreeGlyph() {
    Image img = glyphTile(kSocket);
    Shape tube = roundRect(5.2f, 1.2f, 9.8f, 11, 2.3f);
    Shape bulb = circle(7.5f, 12, 3.3f);
    Shape body = unite(tube, bulb);
    glow(img, body, kGlyph, 2, 0.25f);
    fill(img, body, solid(rgb(200, 220, 238)));
    // Darkening the body shrunk by 1 leaves a one-pixel glass outline, with the red column and
    // bulb inside and ticks to the right.
    fill(img, offset(body, -1), solid(rgb(18, 22, 30)));
    fill(img, unite(segment(7.5f, 5, 7.5f, 11, 0.8f), circle(7.5f, 12, 1.9f)), solid(rgb(255, 70, 50)));
    for (float ty : {3.5f, 6.f, 8.5f}) fill(img, segment(11.2f, ty, 13.2f, ty, 0.45f), solid(kGlyph));
    return img;
}

Image helpGlyph() {
    Image img = glyphTile(kSocket);
    // The lambdas are half-planes. hook keeps the ring below and right of the line x + y = 14.2,
    // and top keeps the ring above y = 5.8; together they form the curl of a question mark.
    Shape hook = intersect(ring(circle(8, 5.8f, 3.4f), 1.05f), [](float x, float y) { return -(y - 6.2f) - (x - 8); });
    Shape top = intersect(ring(circle(8, 5.8f, 3.4f), 1.05f), [](float, float y) { return y - 5.8f; });
    Shape stem = segment(8, 9.1f, 8, 10.6f, 1.05f);
    Shape dot = circle(8, 13.4f, 1.2f);
    strokeGlow(img, unite(unite(hook, top), unite(stem, dot)), kGlyph);
    return img;
}

Image powerGlyph(bool on) {
    Image img = glyphTile(kSocket);
    Rgb ink = on ? rgb(90, 255, 120) : rgb(120, 132, 150);
    // A triangle from the centre past the top cuts a gap in the ring, and the bar is drawn through
    // that gap.
    Shape arc = subtract(ring(circle(8, 8.6f, 5), 1.1f), polygon({8, 8, 4.5f, -1, 11.5f, -1}));
    Shape bar = segment(8, 2, 8, 8, 1.1f);
    strokeGlow(img, unite(arc, bar), ink, on ? 0.5f : 0.f);
    return img;
}

Image percentGlyph() {
    Image img = glyphTile(kSocket);
    Shape s = unite(unite(ring(circle(4.6f, 4.6f, 2), 0.85f), ring(circle(11.4f, 11.4f, 2), 0.85f)),
                    segment(12.5f, 2.5f, 3.5f, 13.5f, 0.9f));
    strokeGlow(img, s, kGlyph);
    return img;
}

Image gaugeGlyph() {
    Image img = glyphTile(kSocket);
    // Only the part of the ring above y = 11.5 is kept. The ticks run from angle pi to 2pi, which
    // with y pointing down spans left through top to right.
    Shape dial = intersect(ring(circle(8, 10, 6), 0.9f), [](float, float y) { return y - 11.5f; });
    Shape needle = segment(8, 10, 11.6f, 5.2f, 0.9f);
    Shape pivot = circle(8, 10, 1.6f);
    strokeGlow(img, unite(dial, unite(needle, pivot)), kGlyph);
    for (int i = 0; i <= 4; ++i) {
        float a = kPi + i * kPi / 4;
        fill(img, segment(8 + 3.6f * std::cos(a), 10 + 3.6f * std::sin(a), 8 + 4.6f * std::cos(a), 10 + 4.6f * std::sin(a), 0.4f),
             solid(kGlyph));
    }
    return img;
}

Image fanDetectGlyph() {
    Image img = glyphTile(kBtnFace);
    Rgb ink = rgb(0, 110, 40);
    // A wedge toward the upper right is cut from the ring, and the arrow head sits in the gap.
    Shape arc = subtract(ring(circle(8, 8, 5), 1.2f), polygon({8, 8, 16, 0, 16, 6}));
    Shape head = polygon({10.2f, 0.8f, 15.6f, 3.4f, 11.2f, 7.4f});
    fill(img, unite(arc, head), solid(ink));
    return img;
}

Image biosGlyph() {
    Image img = glyphTile(kBtnFace);
    for (int i = 0; i < 4; ++i) {
        // Lines at 4, 6.7, 9.4 and 12.1 in both directions cross under the chip and stick out from
        // its sides as pins.
        float p = 4 + i * 2.7f;
        fill(img, unite(segment(p, 1, p, 15, 0.55f), segment(1, p, 15, p, 0.55f)), solid(rgb(70, 70, 78)));
    }
    Shape chip = roundRect(3, 3, 13, 13, 1.2f);
    fill(img, chip, vertical(3, rgb(60, 66, 80), 13, rgb(20, 22, 28)));
    fill(img, circle(5.3f, 5.3f, 0.9f), solid(rgb(150, 160, 175)));
    return img;
}

Image closeGlyph(Rgb ground) {
    Image img = glyphTile(ground);
    fill(img, unite(segment(4, 4, 12, 12, 1.2f), segment(12, 4, 4, 12, 1.2f)), solid(rgb(40, 44, 52)));
    return img;
}

// ----- the fan emblem (logo and icon) -----

void emblem(Image& img, float cx, float cy, float r, Rgb ground) {
    // A glow, a disc lit from above, an accent ring at 94% of the radius, then the rotor with tip
    // 0.82r and hub 0.3r, at a fixed angle with no blur.
    Box b = boxOf(cx - r, cy - r, cx + r, cy + r, 4);
    glow(img, circle(cx, cy, r), kAccent, r * 0.25f, 0.35f, b);
    fill(img, circle(cx, cy, r), radial(cx, cy - r * 0.3f, r * 1.4f, rgb(40, 50, 66), ground), 1, b);
    // The ring is never thinner than 0.6 half-width, so it stays visible at small icon sizes.
    fill(img, ring(circle(cx, cy, r - r * 0.06f), std::max(0.6f, r * 0.05f)), solid(kAccent), 0.9f, b);
    fan::Rotor rotor{cx, cy, r * 0.82f, r * 0.3f, rgb(170, 184, 204), kAccent};
    fan::drawRotor(img, rotor, 0.35f, 0);
}

// Icon images with their alpha: a rounded dark tile holding the fan emblem.
formats::IconImage iconImage(int size) {
    float s = static_cast<float>(size);
    // The tile is inset half a pixel. Alpha uses the same coverage formula as fill, so corners
    // fade smoothly and pixels outside the tile get alpha 0.
    Shape tile = roundRect(0.5f, 0.5f, s - 0.5f, s - 0.5f, s * 0.2f);
    Image img(size, size, rgb(20, 24, 32));
    fill(img, tile, vertical(0, rgb(50, 60, 78), s, rgb(12, 15, 21)));
    emblem(img, s / 2, s / 2, s * 0.42f, rgb(14, 17, 24));
    formats::IconImage out{img, std::vector<float>(static_cast<size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) out.alpha[static_cast<size_t>(y) * size + x] = clamp01(0.5f - tile(x + .5f, y + .5f));
    return out;
}

// One icon image per size, in the order given.
formats::Bytes icon(std::initializer_list<int> sizes) {
    std::vector<formats::IconImage> images;
    for (int s : sizes) images.push_back(iconImage(s));
    return formats::ico(images);
}

// ----- skinned buttons -----

// Paints outside the region with the button's transparent colour, so the pressed look
// (the face shifted by a pixel) shows the background there.
void keyOutside(Image& img, const std::vector<bool>& shape) {
    // The mask must be width x height of the image, row-major from the top.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!shape[static_cast<size_t>(y) * img.width() + x]) img.at(x, y) = kKey;
}

// A glass button: bezel, dark glossy face and a symbol that lights up under the mouse.
Image glassButton(int w, int h, const Shape& outline, const Shape& symbol, Rgb ink, bool hover) {
    // Pixels outside the outline start as the rim colour. A bezel gradient fills the outline, then
    // the face inset by 2.2 pixels, then the symbol with its glow.
    Image img(w, h, kRimDark);
    float fh = static_cast<float>(h);
    fill(img, outline, vertical(0, rgb(150, 164, 184), fh, rgb(28, 32, 40)));
    Shape face = offset(outline, -2.2f);
    fill(img, face, vertical(0, hover ? rgb(44, 54, 70) : rgb(34, 40, 52), fh, rgb(8, 10, 14)));
    innerShadow(img, face, 3, 0.6f);
    // Hover raises the face colour, mixes the symbol 45% toward white, widens and strengthens its
    // glow, and adds an ink ring just outside the face.
    Rgb lit = hover ? mix(ink, kWhite, 0.45f) : ink;
    glow(img, symbol, ink, hover ? 6.f : 3.f, hover ? 0.6f : 0.3f);
    fill(img, symbol, solid(lit));
    // Gloss on the upper half of the face.
    Shape gloss = intersect(offset(face, -1.2f), [fh](float, float y) { return y - fh * 0.45f; });
    fill(img, gloss, vertical(0, kWhite, fh * 0.45f, rgb(60, 70, 90)), 0.16f);
    if (hover) fill(img, ring(offset(face, 0.3f), 0.7f), solid(ink), 0.7f);
    return img;
}

// The picture is named base.bmp and the region base.rgn, while the hover file name is passed in
// whole. The mask comes from the outline at pixel centres, and both images are then keyed outside
// it.
SkinnedButton skinnedButton(std::string base, std::string enterFile, int w, int h, const Shape& outline, const Shape& symbol,
                            Rgb ink) {
    SkinnedButton b;
    b.leaveFile = base + ".bmp";
    b.enterFile = std::move(enterFile);
    b.regionFile = base + ".rgn";
    b.shape = mask(outline, w, h);
    b.leave = glassButton(w, h, outline, symbol, ink, false);
    b.enter = glassButton(w, h, outline, symbol, ink, true);
    keyOutside(b.leave, b.shape);
    keyOutside(b.enter, b.shape);
    return b;
}

SkinnedButton coreClockButton(bool plus, int w, int h) {
    // The elliptical outline fills the whole button. The minus is a 22-pixel bar, and plus adds a
    // vertical bar of the same length.
    float cx = w / 2.f, cy = h / 2.f;
    Shape outline = ellipse(cx, cy, w / 2.f, h / 2.f);
    Shape symbol = segment(cx - 11, cy, cx + 11, cy, 2.2f);
    if (plus) symbol = unite(symbol, segment(cx, cy - 11, cx, cy + 11, 2.2f));
    return plus ? skinnedButton("BigCircle4", "Enter_BigCircle4.bmp", w, h, outline, symbol, kAccent)
                : skinnedButton("BigCircle5", "Enter_BigCirle5.bmp", w, h, outline, symbol, kAccent);
}

// The window's own minimise and close buttons: round, below-right of each other.
Shape minOutline() { return circle(11, 13, 11); }
// minOutline is a radius-11 circle centred at (11, 13) for the 22 x 24 button; this one is radius
// 10.5 at (11.5, 10.5) for the 22 x 21 button.
Shape closeOutline() { return circle(11.5f, 10.5f, 10.5f); }

SkinnedButton minButton() {
    return skinnedButton("FormMin", "Enter_FormMin.bmp", 22, 24, minOutline(), segment(7, 16, 15, 16, 1.3f), rgb(255, 196, 64));
}

SkinnedButton closeButton() {
    Shape x = unite(segment(8, 7, 15, 14, 1.3f), segment(15, 7, 8, 14, 1.3f));
    return skinnedButton("FormClose", "Enter_FormClose.bmp", 22, 21, closeOutline(), x, rgb(255, 86, 64));
}

// Seat for a round control: a dark recess with a light lower lip.
void socket(Image& img, float cx, float cy, float r) {
    // Uses the same lip trick as inset: a disc grown by one pixel, dark to light, under a dark
    // disc, then an inner shadow.
    Box b = boxOf(cx - r, cy - r, cx + r, cy + r, 4);
    Shape s = circle(cx, cy, r);
    fill(img, offset(s, 1), vertical(cy - r, rgb(8, 9, 12), cy + r, rgb(100, 112, 130)), 1, b);
    fill(img, s, vertical(cy - r, rgb(8, 10, 13), cy + r, rgb(24, 28, 36)), 1, b);
    innerShadow(img, s, 3, 0.7f, b);
}

void ellipseSocket(Image& img, float x0, float y0, float x1, float y1) {
    Box b = boxOf(x0, y0, x1, y1, 4);
    Shape s = ellipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2);
    fill(img, offset(s, 1.2f), vertical(y0, rgb(8, 9, 12), y1, rgb(100, 112, 130)), 1, b);
    fill(img, s, solid(rgb(6, 8, 11)), 1, b);
    // Glowing from a ring lights a faint cyan band on both sides of the ellipse's edge.
    glow(img, ring(s, 0.5f), kAccent, 3, 0.12f, b);
}

// The body of a skinned window: metal lit from the upper left, a bright rim and a faint
// cyan line just inside it.
Image windowBody(int w, int h, const Shape& outline, float lightX) {
    Image img(w, h, kBodyBottom);
    float fh = static_cast<float>(h);
    fill(img, outline, vertical(0, kBodyTop, fh, kBodyBottom));
    fill(img, outline, radial(lightX, 30, 520, rgb(70, 80, 98), kBodyBottom), 0.33f);
    fill(img, ring(offset(outline, -0.8f), 0.8f), vertical(0, rgb(170, 184, 204), fh, rgb(40, 46, 56)));
    fill(img, ring(offset(outline, -5.5f), 0.5f), solid(kAccent), 0.28f);
    return img;
}

// A countersunk screw head with its slot.
void screw(Image& img, float cx, float cy) {
    // A radius-5 recess, dark above and light below, a radius-4 head lit from the upper left, and
    // a diagonal slot.
    Box b = boxOf(cx - 6, cy - 6, cx + 6, cy + 6, 1);
    fill(img, circle(cx, cy, 5), vertical(cy - 5, rgb(8, 9, 12), cy + 5, rgb(90, 102, 120)), 1, b);
    fill(img, circle(cx, cy, 4), radial(cx - 1.5f, cy - 1.5f, 6, rgb(150, 162, 180), rgb(44, 50, 60)), 1, b);
    fill(img, segment(cx - 2.6f, cy + 1.2f, cx + 2.6f, cy - 1.2f, 0.6f), solid(rgb(16, 18, 22)), 1, b);
}

// Speed streaks trailing the fan emblem.
void streaks(Image& img, float x, float y, float gap, float len, float shorten, float halfWidth) {
    // Each streak sits gap lower and shorter by shorten; for example, len 42 and shorten 8 give
    // 42, 34 and 26.
    for (int i = 0; i < 3; ++i) {
        float sy = y + i * gap, l = len - i * shorten;
        Shape streak = segment(x, sy, x + l, sy, halfWidth);
        Box b = boxOf(x, sy, x + l, sy, 5);
        glow(img, streak, kAccent, 3, 0.35f, b);
        fill(img, streak, horizontal(x, rgb(150, 225, 255), x + l, rgb(20, 60, 90)), 1, b);
    }
}

// ----- main window -----

constexpr int kMainW = 862, kMainH = 470, kMainClientW = 878;

// A wide body from y = 34, a pod on the upper left reaching y = 0, and a right-hand column, joined
// by smooth unions of radius 26.
Shape mainOutline() {
    Shape body = roundRect(0, 34, kMainW, kMainH, 36);
    Shape pod = roundRect(36, 0, 336, 150, 64);
    Shape column = roundRect(768, 10, kMainW, 330, 30);
    // The smooth joins bulge a little; the picture ends at its right edge.
    return intersect(smoothUnite(smoothUnite(body, pod, 26), column, 26), roundRect(-100, -100, kMainW, kMainH + 100, 0));
}

// Speed-button glyphs are 16 x 16 centred in 33 x 33 buttons; their sockets share the glyph's ground.
constexpr float kStripX = 784 + 16.5f;
// Centres of the three 33 x 33 strip buttons whose tops are at 193, 226 and 259.
constexpr float kStripY[] = {193 + 16.5f, 226 + 16.5f, 259 + 16.5f};

Image mainBackground() {
    // The highlight is centred at x = 170, over the left half of the window.
    Image img = windowBody(kMainW, kMainH, mainOutline(), 170);
    for (auto [x, y] : {std::pair{70.f, 26.f}, std::pair{302.f, 26.f}, std::pair{20.f, 450.f}, std::pair{842.f, 450.f}, std::pair{836.f, 36.f}})
        screw(img, x, y);

    // Instrument cluster on the left: CPU clock, core-clock buttons, eyes, memory.
    Shape cluster = roundRect(56, 92, 306, 420, 42);
    Box cb = boxOf(56, 92, 306, 420, 6);
    glow(img, cluster, rgb(0, 0, 0), 6, 0.5f, cb);
    fill(img, cluster, vertical(92, rgb(22, 26, 34), 420, rgb(10, 12, 16)), 1, cb);
    innerShadow(img, cluster, 10, 0.6f, cb);
    // The ring of the shape grown by 1 with half-width 0.8 lies 0.2 to 1.8 pixels outside the
    // cluster, dark at the top and light at the bottom.
    fill(img, ring(offset(cluster, 1), 0.8f), vertical(92, rgb(20, 22, 28), 420, rgb(120, 134, 154)), 1, cb);
    fill(img, ring(offset(cluster, -5), 0.5f), solid(kAccent), 0.18f, cb);

    plate(img, 108, 101, 252, 132);  // "CPU Speed"
    inset(img, 84, 140, 294, 164);   // CPU name
    inset(img, 131, 167, 207, 203);  // clock
    plate(img, 201, 175, 247, 200);  // "MHz"
    ellipseSocket(img, 88, 225, 179, 285);
    ellipseSocket(img, 183, 223, 275, 285);
    // (ex, ey) is the top-left corner of a 41 x 41 eye, centred at +20.5. build crops redEye at
    // these same two points, so the two places must change together.
    for (auto [ex, ey] : {std::pair{77.f, 284.f}, std::pair{246.f, 282.f}}) {
        float cx = ex + 20.5f, cy = ey + 20.5f;
        socket(img, cx, cy, 22.5f);
        Box b = boxOf(cx - 20, cy - 20, cx + 20, cy + 20, 1);
        fill(img, ring(circle(cx, cy, 20.2f), 1.6f), vertical(cy - 20, rgb(170, 180, 196), cy + 20, rgb(40, 44, 54)), 1, b);
        // The unlit eye: dark red glass with the slit just visible.
        fill(img, circle(cx, cy, 18.6f), radial(cx, cy, 18.6f, rgb(62, 12, 12), rgb(16, 4, 5)), 1, b);
        // The closed eye's slit at 70% opacity and a faint highlight above left.
        fill(img, ellipse(cx, cy, 2.6f, 11.5f), solid(rgb(8, 2, 3)), 0.7f, b);
        fill(img, ellipse(cx - 6, cy - 8, 5, 2.8f), solid(kWhite), 0.08f, b);
    }
    inset(img, 147, 368, 210, 399);  // memory size

    // Recessed frame around the notebook pages.
    Shape frame = roundRect(340, 117, 769, 388, 10);
    Box fb = boxOf(340, 117, 769, 388, 8);
    glow(img, frame, rgb(0, 0, 0), 8, 0.55f, fb);
    fill(img, frame, vertical(117, rgb(98, 110, 130), 388, rgb(30, 34, 42)), 1, fb);
    fill(img, roundRect(344, 121, 765, 384, 7), solid(rgb(6, 7, 10)), 1, fb);
    glow(img, ring(roundRect(346, 123, 763, 382, 5), 0.5f), kAccent, 4, 0.25f, fb);

    // Light bar above the pages, and a seat for the tray icon picture when it shows.
    Shape bar = roundRect(356, 60, 706, 90, 15);
    Box bb = boxOf(356, 60, 706, 90, 6);
    fill(img, offset(bar, 1.5f), vertical(60, rgb(10, 12, 16), 90, rgb(110, 122, 142)), 1, bb);
    fill(img, bar, vertical(60, rgb(6, 8, 11), 90, rgb(18, 22, 28)), 1, bb);
    Shape beam = segment(380, 75, 682, 75, 1);
    glow(img, beam, kAccent, 9, 0.45f, bb);
    fill(img, beam, horizontal(380, rgb(120, 220, 255), 682, rgb(40, 150, 220)), 1, bb);
    // Seat at (735, 59), radius 17.
    socket(img, 735, 59, 17);

    // Control strip on the right.
    Shape strip = roundRect(776, 86, 840, 304, 16);
    Box sb = boxOf(776, 86, 840, 304, 6);
    fill(img, offset(strip, 1), vertical(86, rgb(10, 12, 16), 304, rgb(110, 122, 142)), 1, sb);
    fill(img, strip, vertical(86, rgb(12, 14, 19), 304, rgb(22, 26, 33)), 1, sb);
    innerShadow(img, strip, 5, 0.6f, sb);
    // These centres equal minOutline's and closeOutline's centres shifted by (784, 96) and (808,
    // 104), each seat 2 pixels larger in radius.
    socket(img, 784 + 11, 96 + 13, 13);
    socket(img, 808 + 11.5f, 104 + 10.5f, 12.5f);
    for (float cy : kStripY) {
        // A recess, a radius-14 bezel ring and a flat face of kSocket, the same colour as the
        // glyph tiles' ground.
        socket(img, kStripX, cy, 15.5f);
        Box b = boxOf(kStripX - 13, cy - 13, kStripX + 13, cy + 13, 1);
        fill(img, ring(circle(kStripX, cy, 14), 1.2f), vertical(cy - 14, rgb(120, 134, 154), cy + 14, rgb(30, 34, 42)), 1, b);
        fill(img, circle(kStripX, cy, 12.8f), solid(kSocket), 1, b);
    }
    // Vent slots under the strip.
    for (int i = 0; i < 6; ++i) {
        // Six slots, 11 pixels apart, starting at y = 328.
        float y = 328 + i * 11.f;
        Shape slot = roundRect(786, y, 832, y + 5, 2.5f);
        Box b = boxOf(786, y, 832, y + 5, 2);
        fill(img, offset(slot, 1), vertical(y, rgb(10, 12, 15), y + 5, rgb(96, 108, 126)), 1, b);
        fill(img, slot, solid(rgb(4, 5, 7)), 1, b);
    }

    // Footer: company name and address on a dark strip, the emblem beside it.
    inset(img, 340, 401, 664, 455, 10);
    emblem(img, 700, 424, 24, rgb(14, 17, 24));
    // The streaks start at x = 730, beside the radius-24 emblem centred at x = 700.
    streaks(img, 730, 414, 10, 42, 8, 1.4f);
    return img;
}

// The lit eye of an alarm: a glowing iris with a slit pupil, in the socket of the background.
Image redEye(const Image& background, int x, int y) {
    // Cropped at the eye's corner in the background, so the socket and bezel around the iris come
    // along unchanged.
    Image img = background.crop(x, y, 41, 41);
    float c = 20.5f;
    Paint iris = [c](float px, float py) {
        float t = clamp01(std::hypot(px - c, py - c) / 18.6f);
        // Pale yellow to orange over the inner 45% of the radius, then orange to dark red out to
        // the rim.
        return t < 0.45f ? mix(rgb(255, 236, 150), rgb(255, 92, 24), t / 0.45f) : mix(rgb(255, 92, 24), rgb(128, 0, 4), (t - 0.45f) / 0.55f);
    };
    fill(img, circle(c, c, 18.6f), iris);
    glow(img, ellipse(c, c, 2.6f, 11.5f), rgb(90, 0, 0), 3, 0.5f);
    fill(img, ellipse(c, c, 2.6f, 11.5f), solid(rgb(24, 0, 2)));
    fill(img, ellipse(c - 6, c - 8, 5, 2.8f), solid(kWhite), 0.6f);
    fill(img, ring(circle(c, c, 18.6f), 0.7f), solid(rgb(255, 140, 100)), 0.45f);
    return img;
}

// ----- notebook pages -----

// Glass tube behind a temperature scale (its bars are drawn by the form on top).
void thermoTube(Image& img, float bevelX, float bevelTop) {
    // The tube spans from bevelX - 3 to bevelX + 17 and from bevelTop - 4 down to y = 110. It gets
    // a lip, a horizontal glass gradient and a faint reflection.
    float x0 = bevelX - 3, x1 = bevelX + 17, y0 = bevelTop - 4;
    Shape tube = roundRect(x0, y0, x1, 110, 10);
    Box b = boxOf(x0, y0, x1, 110, 3);
    fill(img, offset(tube, 1), vertical(y0, rgb(8, 10, 13), 110, rgb(90, 104, 124)), 1, b);
    fill(img, tube, horizontal(x0, rgb(14, 20, 28), x1, rgb(6, 8, 12)), 1, b);
    fill(img, segment(x0 + 3.5f, y0 + 8, x0 + 3.5f, 100, 1), solid(kWhite), 0.08f, b);
}

Image thermoBall(const Image& page, int x, int y) {
    // The neck starts at y = -6, above the crop, so it runs off the top edge to meet the tube;
    // build places these bulbs at x = bevelX - 3.
    Image img = page.crop(x, y, 21, 21);
    float cx = 10.5f, cy = 11.5f;
    Shape neck = roundRect(cx - 5, -6, cx + 5, cy, 3);
    Shape bulb = circle(cx, cy, 9);
    Shape glass = unite(neck, bulb);
    fill(img, offset(glass, 1), solid(rgb(100, 112, 130)));
    fill(img, glass, solid(rgb(14, 18, 24)));
    Shape mercury = unite(roundRect(cx - 3.2f, -6, cx + 3.2f, cy, 2), circle(cx, cy, 7));
    glow(img, circle(cx, cy, 6), rgb(255, 60, 40), 4, 0.35f);
    fill(img, mercury, radial(cx - 2, cy - 2, 10, rgb(255, 150, 120), rgb(190, 10, 10)));
    fill(img, ellipse(cx - 2.5f, cy - 3, 2.5f, 1.6f), solid(kWhite), 0.5f);
    return img;
}

Image page1() {
    Image img = pageBase();
    titleBand(img, 0, kPageW, 16, false);
    // Temperatures: tubes, value boxes.
    const float tubes[3][2] = {{16, 31}, {79, 29}, {142, 29}};
    // Each pair is a tube's bevel x and top.
    for (auto& t : tubes) thermoTube(img, t[0], t[1]);
    inset(img, 34, 103, 74, 125);
    inset(img, 98, 104, 138, 126);
    inset(img, 160, 103, 200, 125);
    // Fans: name plates (blue captions) and speed boxes; the animations cover their bays.
    plate(img, 209, 16.5f, 267, 31);
    plate(img, 275, 16.5f, 339, 31);
    plate(img, 347, 16.5f, 410, 31);
    for (auto [x, y] : {std::pair{207.f, 32.f}, std::pair{275.f, 32.f}, std::pair{343.f, 31.f}}) {
        glow(img, roundRect(x, y, x + 62, y + 62, 9), rgb(0, 0, 0), 4, 0.6f, boxOf(x, y, x + 62, y + 62, 5));
        // Each bay is 62 x 62, the size of the fan animation, and is filled with the exported
        // fanBayColour.
        fill(img, roundRect(x, y, x + 62, y + 62, 9), solid(fanBayColour()), 1, boxOf(x, y, x + 62, y + 62, 2));
    }
    inset(img, 213, 99, 265, 124);
    inset(img, 281, 99, 333, 124);
    inset(img, 347, 100, 399, 125);
    // Voltages and the message strip.
    groupPanel(img, 4, 137, 409, 220);
    inset(img, 120, 228, 408, 254, 4);
    return img;
}

Image page2() {
    Image img = pageBase();
    titleBand(img, 0, kPageW, 18, true);
    plate(img, 3, 24, 66, 45);  // "Voltage"
    groupPanel(img, 4, 49, 202, 180);
    groupPanel(img, 206, 49, 409, 244);
    // Faint rules between the limit rows.
    for (int i = 1; i < 4; ++i) fill(img, segment(12, 49 + i * 32.f, 194, 49 + i * 32.f, 0.5f), solid(rgb(60, 70, 86)), 0.6f);
    for (int i = 1; i < 6; ++i) fill(img, segment(214, 49 + i * 32.f, 401, 49 + i * 32.f, 0.5f), solid(rgb(60, 70, 86)), 0.6f);
    return img;
}

Image page3() {
    Image img = pageBase();
    titleBand(img, 0, 314, 18, true);
    groupPanel(img, 316, 2, 411, 74);  // alarm switches
    plate(img, 18, 23, 150, 45);       // "Temperature (  )"
    plate(img, 233, 27, 265, 45);      // "Max"
    plate(img, 135, 53, 167, 71);
    plate(img, 281, 53, 313, 71);
    plate(img, 154, 75, 292, 96);      // "Fan Speed ( RPM )"
    // One panel per fan table column, each with its unit-sign plate.
    groupPanel(img, 4, 99, 134, 252);
    groupPanel(img, 137, 99, 270, 252);
    groupPanel(img, 273, 99, 409, 252);
    plate(img, 13, 104.5f, 49, 126);
    plate(img, 141, 104.5f, 177, 126);
    plate(img, 277, 104.5f, 313, 126);
    return img;
}

// ----- setting dialog -----

constexpr int kDlgW = 769, kDlgH = 238, kDlgClientW = 772;

Shape dialogOutline() { return roundRect(0, 0, kDlgW, kDlgH, 22); }

Image dialogBackground() {
    Image img = windowBody(kDlgW, kDlgH, dialogOutline(), 200);
    // Bed for the two control panels.
    Shape bed = roundRect(34, 26, 738, 226, 10);
    glow(img, bed, rgb(0, 0, 0), 5, 0.5f);
    fill(img, bed, vertical(26, rgb(8, 10, 13), 226, rgb(18, 21, 27)));
    fill(img, ring(offset(bed, 1), 0.8f), vertical(26, rgb(16, 18, 22), 226, rgb(110, 122, 142)));
    inset(img, 296, 5, 474, 33, 8);  // title "Control Panel" in red
    socket(img, 693 + 11.5f, 9 + 10.5f, 12.5f);
    return img;
}

// ----- other windows -----

Image slotBackground() {
    Image img(273, 243);
    fill(img, roundRect(-5, -5, 278, 248, 0), vertical(0, rgb(40, 47, 60), 243, rgb(12, 14, 19)));
    fan::Rotor rotor{230, 205, 70, 22, rgb(60, 70, 86), rgb(40, 60, 80)};
    Image faint = img;
    fan::drawRotor(faint, rotor, 0.2f, 0);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.at(x, y) = mix(img.at(x, y), faint.at(x, y), 0.35f);
    fill(img, segment(10, 8, 263, 8, 0.6f), solid(kAccent), 0.5f);
    return img;
}

Image aboutLogo() {
    Image img(72, 43, kBtnFace);
    Shape tile = roundRect(0.5f, 0.5f, 71.5f, 42.5f, 7);
    fill(img, tile, vertical(0, rgb(48, 56, 72), 43, rgb(12, 15, 20)));
    fill(img, ring(offset(tile, -0.5f), 0.5f), vertical(0, rgb(160, 174, 194), 43, rgb(30, 34, 42)));
    emblem(img, 21.5f, 21.5f, 16, rgb(14, 17, 24));
    streaks(img, 42, 14, 7.5f, 30, 7, 1.3f);
    return img;
}

void add(Skin& s, std::string name, Image img) { s.pictures.push_back({std::move(name), std::move(img)}); }

}  // namespace

Rgb fanBayColour() { return rgb(14, 17, 22); }

// The background and pages are built first because many pictures are cropped from them.
Skin build() {
    Skin s;
    Image n = mainBackground();
    Image p1 = page1(), p2 = page2(), p3 = page3();

    // Main window: backgrounds and pictures on the window.
    add(s, "MainForm_n", n);
    // These crop points must match the eye corners drawn in mainBackground.
    add(s, "MainForm_LeftRedEyeImage", redEye(n, 77, 284));
    add(s, "MainForm_RightRedEyeImage", redEye(n, 246, 282));

    SkinnedButton sub = coreClockButton(false, 87, 56), plus = coreClockButton(true, 88, 58);
    SkinnedButton min = minButton(), close = closeButton();
    // Only the normal images are added as named pictures; the whole buttons, with hover images and
    // masks, go into s.buttons.
    add(s, "MainForm_CoreClockSubVelmoraBitBtn", sub.leave);
    add(s, "MainForm_CoreClockAddVelmoraBitBtn", plus.leave);
    add(s, "MainForm_MainFormMinVelmoraBitBtn", min.leave);
    add(s, "MainForm_MainFormCloseVelmoraBitBtn", close.leave);

    add(s, "MainForm_ConvertWhichFanSpeedButton", helpGlyph());
    add(s, "MainForm_NextPageSpeedButton", nextPageGlyph());
    add(s, "MainForm_ConvertDegreeSpeedButton", degreeGlyph());
    add(s, "MainForm_StartUpSpeedButton", powerGlyph(false));
    add(s, "MainForm_ConvertRpmTypeSpeedButton", percentGlyph());
    // List entries 0 and 1 are the power glyph off and on.
    add(s, "MainForm_ImageList_0", powerGlyph(false));
    add(s, "MainForm_ImageList_1", powerGlyph(true));
    add(s, "MainForm_ImageList_2", percentGlyph());
    add(s, "MainForm_ImageList_3", gaugeGlyph());

    // Page 1: live readings.
    add(s, "MainForm_Page1Image", p1);
    // The C and F letters are cropped from the same spot, one beside the degree sign.
    add(s, "MainForm_DegreeSignImage", degreeSign(p1, 150, 2, kWhite));
    add(s, "MainForm_DegreeCImage", letterC(p1, 155, 1, kWhite));
    add(s, "MainForm_DegreeFImage", letterF(p1, 155, 1, kWhite));
    add(s, "MainForm_VLine1Image", separator(p1, 201, 10, 4, 114));
    add(s, "MainForm_HLine1Image", separator(p1, 7, 129, 391, 5));
    add(s, "MainForm_HLine2Image", separator(p1, 7, 223, 391, 5));
    // The bulb corners match the tubes' left edges (bevel x - 3) and sit 6 pixels above the tube
    // bottom at 110.
    const int balls[3][2] = {{13, 104}, {76, 104}, {139, 104}};
    for (int i = 0; i < 3; ++i)
        add(s, "MainForm_TempBall" + std::to_string(i + 1) + "Image", thermoBall(p1, balls[i][0], balls[i][1]));

    // Page 2: voltage limits.
    add(s, "MainForm_Page2Image", p2);

    // Page 3: temperature limits and fan tables. Unit signs sit on silver plates (blue text).
    add(s, "MainForm_Page3Image", p3);
    add(s, "MainForm_Thr21DegreeSignImage", degreeSign(p3, 118, 26, kBlueText));
    add(s, "MainForm_Thr21DegreeCImage", letterC(p3, 123, 25, kBlueText));
    add(s, "MainForm_Thr21DegreeFImage", letterF(p3, 123, 25, kBlueText));
    add(s, "MainForm_Thr201HLineImage", separator(p3, 8, 71, 393, 6));
    // The unit signs of columns 2 and 3 are those of column 1 shifted right by dx.
    const int columnX[3] = {0, 128, 264};  // fan columns 2 and 3 repeat column 1 further right
    for (int fanIdx = 0; fanIdx < 3; ++fanIdx) {
        std::string k = std::to_string(fanIdx + 2);
        int dx = columnX[fanIdx];
        add(s, "MainForm_Thr2" + k + "DegreeSignImage", degreeSign(p3, 22 + dx, 106, kBlueText));
        add(s, "MainForm_Thr2" + k + "DegreeCImage", letterC(p3, 27 + dx, 105, kBlueText));
        add(s, "MainForm_Thr2" + k + "DegreeFImage", letterF(p3, 27 + dx, 105, kBlueText));
    }
    // The names run Thr202 to Thr205, Thr207 to Thr210 and Thr212 to Thr215, one group of four
    // lines per fan column.
    const int lineX[3] = {42, 173, 305}, lineY[4] = {134, 157, 180, 203}, firstLine[3] = {202, 207, 212};
    for (int f = 0; f < 3; ++f)
        for (int j = 0; j < 4; ++j)
            add(s, "MainForm_Thr" + std::to_string(firstLine[f] + j) + "HLineImage", separator(p3, lineX[f], lineY[j], 73, 5));
    add(s, "MainForm_FanDetectButton", fanDetectGlyph());
    add(s, "MainForm_BiosModePict", biosGlyph());

    // Setting dialog.
    Image dlg = dialogBackground();
    add(s, "SettingDialogForm_SettingDialogImage", dlg);
    // The dialog reuses the main window's close-button picture.
    add(s, "SettingDialogForm_SettingDialogFormCloseVelmoraBitBtn", close.leave);

    // Profile-slot and about windows.
    add(s, "SaveLoadForm_Image1", slotBackground());
    add(s, "AboutForm_AboutLogoImage", aboutLogo());
    add(s, "AboutForm_AboutCloseSpeedButton", closeGlyph(kBtnFace));

    // The same set of sizes is built twice: once as a named picture and once as the application
    // icon.
    s.icons.push_back({"MainForm_Image1", icon({16, 24, 32, 48})});
    s.appIcon = icon({16, 24, 32, 48});

    s.buttons = {sub, plus, min, close};
    // The region masks are wider than their pictures (878 against 862, and 772 against 769). Each
    // outline ends at the picture's right edge, so the extra columns fall outside the region.
    s.regions.push_back({"MainForm.rgn", kMainClientW, kMainH, mask(mainOutline(), kMainClientW, kMainH)});
    s.regions.push_back({"SettingDialog.rgn", kDlgClientW, kDlgH, mask(dialogOutline(), kDlgClientW, kDlgH)});
    return s;
}

}  // namespace skin
