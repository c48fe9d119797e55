// The fan: a seven-blade rotor in a square housing, used by the speed-class animations,
// the logo emblem and the icon.
#pragma once

#include "formats.h"
#include "paint.h"

namespace fan {

struct Rotor {
    float cx, cy;       // centre
    float tip;          // blade tip radius
    float hub;          // hub radius
    paint::Rgb blade;   // blade metal
    paint::Rgb accent;  // hub cap colour
};

// Colour of one point of the rotor at the given angle (radians, clockwise), or false
// when the point lies outside the rotor.
bool rotorAt(const Rotor& r, float angle, float x, float y, paint::Rgb& out);

// Draws the rotor over the image, anti-aliased by 4x4 supersampling and, when blurSpan is
// non-zero, averaged over that many radians of turn (motion blur).
void drawRotor(paint::Image& img, const Rotor& r, float angle, float blurSpan);

struct SpeedClass {
    paint::Rgb accent;  // hub cap and opening glow: tells the class at a glance
    int periods;        // blade periods turned per loop: more is faster
    int microSecPerFrame;
    bool blur;
};

// A 62 x 62 looping animation of the fan turning, on the given background colour.
formats::Animation animation(const SpeedClass& c, paint::Rgb background);

// Reduces true-colour frames to one shared palette of at most 256 colours (median cut).
void quantize(const std::vector<paint::Image>& frames, formats::Animation& out);

}  // namespace fan
