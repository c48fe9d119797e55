// Links between the controls and the application object that the public headers do not show.
#pragma once

#include "vcl/controls.h"

// A setter that stores a changed value and then reacts to the change; an equal value does nothing.
#define VCL_CHANGE_SETTER(Class, Prop, Type, ...) \
  void Class::Set##Prop(Type value) {             \
    if (value == F##Prop) return;                 \
    F##Prop = value;                              \
    __VA_ARGS__;                                  \
  }

namespace vcl_internal {

// Shows the exception being handled (call from inside a catch block) through the application.
void HandleException(TObject* sender);
// The mouse is over control (inside window hwnd); sends CM_MOUSELEAVE / CM_MOUSEENTER on a change.
void MouseOver(TControl* control, HWND hwnd);
// The mouse left window owner's area.
void MouseLeft(TWinControl* owner);
void ControlDestroyed(TControl* control);
void CancelHint();
HWND ApplicationHandle();

}  // namespace vcl_internal
