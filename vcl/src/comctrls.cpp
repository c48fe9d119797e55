/*
 * Wraps two Windows common controls, the trackbar and the animation control, as windowed controls.
 * Each keeps its properties in fields that stay valid with no window. CreateParams turns some of
 * those fields into window styles, and once a handle exists the setters push new values to the
 * control by message. Trackbar position is clamped to Min..Max except while loading, when Loaded
 * clamps once at the end. The animation control tracks whether a clip is open (FOpen) apart from
 * whether it should play (FActive), and CreateWnd and Loaded replay a pending Active once the
 * window is ready.
 */
#include "vcl/comctrls.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "aviclip.h"
#include "internal.h"

// ---- TTrackBar

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle() << csCaptureMouse << csSetCaption << csDoubleClicks;
  FWidth = 150;
  FHeight = 45;
  FTabStop = true;
}

void TTrackBar::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, TRACKBAR_CLASSA);
  // Orientation and tick settings are style bits fixed at creation, which is why their setters
  // recreate the window.
  p.Style |= WS_TABSTOP | (FOrientation == trVertical ? TBS_VERT : TBS_HORZ);
  static const DWORD marks[] = {TBS_BOTTOM, TBS_TOP, TBS_BOTH};
  // The table is indexed by the TTickMark value, so its order must follow that enumeration's
  // order.
  p.Style |= marks[FTickMarks];
  if (FTickStyle == tsNone) p.Style |= TBS_NOTICKS;
  else if (FTickStyle == tsAuto) p.Style |= TBS_AUTOTICKS;
}

void TTrackBar::CreateWnd() {
  TWinControl::CreateWnd();
  // The new window starts with the control's own defaults, so the range, ticks, sizes and position
  // kept in fields are sent now.
  SendRange();
}

void TTrackBar::SendRange() {
  // With no window the fields alone hold the values; CreateWnd sends them later.
  if (!HandleAllocated()) return;
  HWND h = Handle();
  SendMessageA(h, TBM_SETRANGEMIN, FALSE, FMin);
  SendMessageA(h, TBM_SETRANGEMAX, FALSE, FMax);
  // The tick frequency goes in wParam, unlike the page and line sizes, which go in lParam.
  SendMessageA(h, TBM_SETTICFREQ, FFrequency, 0);
  SendMessageA(h, TBM_SETPAGESIZE, 0, FPageSize);
  SendMessageA(h, TBM_SETLINESIZE, 0, FLineSize);
  // Position goes last so the control places it within the range just set; TRUE redraws.
  SendMessageA(h, TBM_SETPOS, TRUE, FPosition);
}

void TTrackBar::SetMin(int value) {
  if (value == FMin) return;
  FMin = value;
  // Raising Min above the position drags the position up through SetPosition, so OnChange fires;
  // e.g. Min going from 0 to 10 with Position 5 gives Position 10.
  if (!FComponentState.Contains(csLoading) && FPosition < FMin) SetPosition(FMin);
  SendRange();
}

void TTrackBar::SetMax(int value) {
  if (value == FMax) return;
  FMax = value;
  if (!FComponentState.Contains(csLoading) && FPosition > FMax) SetPosition(FMax);
  SendRange();
}

void TTrackBar::SetPosition(int value) {
  // While loading, Min and Max may come after Position; the clamp waits for Loaded.
  if (!FComponentState.Contains(csLoading)) value = std::max(FMin, std::min(value, FMax));
  // Returning here keeps OnChange quiet when clamping leaves the position unchanged, e.g. setting
  // 200 when Max is 100 and the position is already 100.
  if (value == FPosition) return;
  FPosition = value;
  if (HandleAllocated()) SendMessageA(Handle(), TBM_SETPOS, TRUE, value);
  if (!FComponentState.Contains(csLoading)) OnChange(this);
}

void TTrackBar::SetFrequency(int value) {
  FFrequency = value;
  SendRange();
}

void TTrackBar::SetPageSize(int value) {
  FPageSize = value;
  SendRange();
}

void TTrackBar::SetLineSize(int value) {
  FLineSize = value;
  SendRange();
}

VCL_CHANGE_SETTER(TTrackBar, Orientation, TTrackBarOrientation, RecreateWnd())

VCL_CHANGE_SETTER(TTrackBar, TickMarks, TTickMark, RecreateWnd())

VCL_CHANGE_SETTER(TTrackBar, TickStyle, TTickStyle, RecreateWnd())

void TTrackBar::Loaded() {
  TWinControl::Loaded();
  // FPosition is set directly, so a value adjusted after loading raises no OnChange.
  FPosition = std::max(FMin, std::min(FPosition, FMax));
  SendRange();
}

void TTrackBar::Dispatch(TMessage& m) {
  if (m.Msg == CN_HSCROLL || m.Msg == CN_VSCROLL) {
    // Scroll notices reflected from the parent read the control's own thumb position and pass it
    // through SetPosition, so dragging updates FPosition and raises OnChange.
    SetPosition(static_cast<int>(SendMessageA(Handle(), TBM_GETPOS, 0, 0)));
    return;
  }
  TWinControl::Dispatch(m);
}

// ---- TAnimate

TAnimate::TAnimate(TComponent* AOwner) : TWinControl(AOwner) {
  FWidth = 100;
  FHeight = 80;
  FParentColor = true;
}

void TAnimate::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, ANIMATE_CLASSA);
  if (FCenter) p.Style |= ACS_CENTER;
  if (FTransparent) p.Style |= ACS_TRANSPARENT;
}

void TAnimate::CreateWnd() {
  TWinControl::CreateWnd();
  // A new window has no clip open, even if the window it replaces had one.
  FOpen = false;
  // A clip the control refuses leaves it blank: raising here would take the window's creation down.
  if (!FFileName.IsEmpty()) {
    try {
      OpenFile();
    } catch (const EInvalidOperation&) {
    }
  }
  if (FActive) {
    FActive = false;
    // FActive is cleared first so SetActive sees a change and actually starts playback.
    SetActive(true);
  }
}

void TAnimate::OpenFile() {
  if (!HandleAllocated()) return;
  // Checked at every hand-over, not only when the name is set: the file may have changed since.
  FOpen = vcl_internal::AviClipFrames(FFileName) > 0 &&
          SendMessageA(Handle(), ACM_OPENA, 0, reinterpret_cast<LPARAM>(FFileName.c_str())) != 0;
  if (!FOpen) throw EInvalidOperation("Cannot open AVI");
  // Windows shows the first frame of a newly opened clip; Wine's control stays blank until it
  // plays, so show that frame ourselves.
  if (!FActive) SendMessageA(Handle(), ACM_PLAY, 1, MAKELPARAM(0, 0));
}

void TAnimate::SetFileName(const String& value) {
  // Names compare without regard to case, so the same file in other case does nothing.
  if (SameText(value, FFileName)) return;
  // A new file stops the old one; the caller starts it again through Active.
  if (FActive) Stop();
  FFileName = value;
  // The count is zeroed before the check, so a refused file leaves it at zero.
  FFrameCount = 0;
  // The old clip goes first: a refused one leaves the control blank, as no clip does.
  if (HandleAllocated()) SendMessageA(Handle(), ACM_OPENA, 0, 0);
  FOpen = false;
  if (value.IsEmpty()) return;
  int frames = vcl_internal::AviClipFrames(value);
  // The new name is already stored when this throws, so the control keeps that name with no clip
  // open.
  if (frames <= 0) throw EInvalidOperation("Cannot open AVI");
  FFrameCount = frames;
  // A new clip resets the play range to the whole clip, frame 1 to its frame count.
  FStartFrame = 1;
  FStopFrame = frames;
  if (HandleAllocated()) OpenFile();
}

void TAnimate::SetActive(bool value) {
  // Without a window, or while loading, only the wish is stored; CreateWnd or Loaded starts
  // playback later.
  if (FComponentState.Contains(csLoading) || !HandleAllocated()) {
    FActive = value;
    return;
  }
  if (value == FActive) return;
  if (value) Play(FStartFrame, FStopFrame, FRepetitions);
  else Stop();
}

// Frames are counted from 1 here; a stop frame of 0 means the end of the clip, which Play turns
// into -1.
void TAnimate::SetStartFrame(int value) { FStartFrame = std::max(1, value); }
void TAnimate::SetStopFrame(int value) { FStopFrame = std::max(0, value); }

void TAnimate::Play(int fromFrame, int toFrame, int count) {
  if (!FOpen) {
    if (FFileName.IsEmpty()) return;
    OpenFile();
  }
  // The range and count are kept so unpausing can replay the same request.
  FPlayFrom = fromFrame;
  FPlayTo = toFrame;
  FPlayCount = count;
  FActive = true;
  if (FPaused) return;
  // Turns 1-based frames into the control's 0-based ones and a stop frame of 0 or less into -1;
  // e.g. Play(1, 10, 0) sends frames 0 to 9 with a count of -1, which repeats without end.
  int from = std::max(0, fromFrame - 1), to = toFrame > 0 ? toFrame - 1 : -1;
  SendMessageA(Handle(), ACM_PLAY, count > 0 ? count : static_cast<WPARAM>(-1), MAKELPARAM(from, to));
}

void TAnimate::SetPaused(bool value) {
  if (value == FPaused) return;
  FPaused = value;
  if (!FActive || !HandleAllocated() || !FOpen) return;
  // Unpausing restarts from FPlayFrom, not from the frame where the stop left off.
  if (value) SendMessageA(Handle(), ACM_STOP, 0, 0);
  else Play(FPlayFrom, FPlayTo, FPlayCount);
}

void TAnimate::Stop() {
  FActive = false;
  if (HandleAllocated() && FOpen) SendMessageA(Handle(), ACM_STOP, 0, 0);
}

void TAnimate::Seek(int frame) {
  if (!HandleAllocated() || !FOpen) return;
  FActive = false;
  // Playing one frame once shows it and leaves the control still, so Active is cleared.
  SendMessageA(Handle(), ACM_PLAY, 1, MAKELPARAM(frame - 1, frame - 1));
}

void TAnimate::Loaded() {
  TWinControl::Loaded();
  // As in CreateWnd, Active is reset first so SetActive sees a change.
  if (FActive && HandleAllocated()) {
    FActive = false;
    SetActive(true);
  }
}
