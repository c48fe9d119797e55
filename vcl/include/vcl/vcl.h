// Everything of the class library in one include.
#pragma once

#include "vcl/buttons.h"
#include "vcl/classes.h"
#include "vcl/comctrls.h"
#include "vcl/controls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/formfile.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/imglist.h"
#include "vcl/inifiles.h"
#include "vcl/menus.h"
#include "vcl/mplayer.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"
