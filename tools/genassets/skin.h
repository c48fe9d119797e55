// Every picture of the skin: window and page backgrounds, small form pictures, the skinned
// buttons with their regions, the window regions and the icons.
#pragma once

#include <string>
#include <vector>

#include "formats.h"
#include "paint.h"

namespace skin {

// A picture a form layout holds, named <FormName>_<ComponentName>[_<index>].
struct FormPicture {
    std::string name;
    paint::Image image;
};

struct FormIcon {
    std::string name;
    formats::Bytes ico;
};

// A skinned button's three files in BmpRgn\, named as the form layouts name them.
struct SkinnedButton {
    std::string leaveFile, enterFile, regionFile;
    paint::Image leave, enter;
    std::vector<bool> shape;  // the button's region, same size as the bitmaps
};

struct WindowRegion {
    std::string file;
    int width, height;  // the window's client size
    std::vector<bool> shape;
};

struct Skin {
    std::vector<FormPicture> pictures;
    std::vector<FormIcon> icons;
    std::vector<SkinnedButton> buttons;
    std::vector<WindowRegion> regions;
    formats::Bytes appIcon;
};

Skin build();

// Colour behind the fan animations on the main page: their corners blend into it.
paint::Rgb fanBayColour();

}  // namespace skin
