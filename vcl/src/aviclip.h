// The check an AVI clip passes before the animation control is given it.
#pragma once

#include "vcl/sysutils.h"

namespace vcl_internal {

// The clip's frame count when its headers agree with its file, else 0. The control sizes its
// buffers from the headers and trusts them, so a clip is refused unless the frame count, the
// stream's sizes, the frame chunks and the index entries all fit inside the file, and the frame
// count and picture size are sane for an animation.
int AviClipFrames(const String& fileName);

}  // namespace vcl_internal
