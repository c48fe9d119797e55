// Texts that must show whole in a fixed place of the skin: the machine's figures and CPU name.
#pragma once

#include <vcl/vcl.h>

// Width of `text` in the label's font, in pixels.
int CaptionWidth(TLabel* label, const String& text);

// A right-aligned figure in a fixed box: when the caption is wider than the box the font
// shrinks until every digit shows, vertically centred; the box and its right edge stay.
void FitFigure(TLabel* label);

// A centred line between two marker x positions: a caption wider than the label widens it to
// the whole span, then shrinks the font, and past the smallest readable size wraps into two
// lines. Leaves the label at its place, centred over the span.
void FitCentredLine(TLabel* label, int spanLeft, int spanRight);
