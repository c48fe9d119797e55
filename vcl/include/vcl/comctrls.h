// Track bars and the animation control.
#pragma once

#include "vcl/forms.h"

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

class TTrackBar : public TWinControl {
public:
  explicit TTrackBar(TComponent* AOwner);
  int Min() const { return FMin; }
  void SetMin(int value);
  int Max() const { return FMax; }
  void SetMax(int value);
  int Position() const { return FPosition; }
  // Clamped into Min .. Max; fires OnChange when the position changes.
  void SetPosition(int value);
  int Frequency() const { return FFrequency; }
  void SetFrequency(int value);
  int PageSize() const { return FPageSize; }
  void SetPageSize(int value);
  int LineSize() const { return FLineSize; }
  void SetLineSize(int value);
  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation value);
  TTickMark TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark value);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle value);
  void Loaded() override;
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnChange;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

private:
  void SendRange();
  int FMin = 0, FMax = 10, FPosition = 0;
  int FFrequency = 1, FPageSize = 2, FLineSize = 1;
  TTrackBarOrientation FOrientation = trHorizontal;
  TTickMark FTickMarks = tmBottomRight;
  TTickStyle FTickStyle = tsAuto;
};

// The system animation control playing an AVI file (uncompressed or RLE8, no sound).
class TAnimate : public TWinControl {
public:
  explicit TAnimate(TComponent* AOwner);
  const String& FileName() const { return FFileName; }
  // Opens the file (frames 1 .. FrameCount); the same name again changes nothing.
  // Raises "Cannot open AVI" for a file the control cannot play, or whose headers do not fit
  // the file (never handed to the control); the control is then blank.
  void SetFileName(const String& value);
  bool Active() const { return FActive; }
  void SetActive(bool value);
  int StartFrame() const { return FStartFrame; }
  void SetStartFrame(int value);
  int StopFrame() const { return FStopFrame; }
  void SetStopFrame(int value);
  int Repetitions() const { return FRepetitions; }
  void SetRepetitions(int value) { FRepetitions = value; }
  bool Center() const { return FCenter; }
  void SetCenter(bool value) { FCenter = value; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value) { FTransparent = value; }
  int FrameCount() const { return FFrameCount; }
  // Frames are 1-based; Count 0 repeats for ever.
  void Play(int fromFrame, int toFrame, int count);
  void Stop();
  void Seek(int frame);
  // While paused the control draws nothing new: Active and the last play request are kept and
  // taken up again when the pause ends.
  bool Paused() const { return FPaused; }
  void SetPaused(bool value);
  void Loaded() override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

private:
  void OpenFile();
  String FFileName;
  bool FActive = false;
  int FStartFrame = 1, FStopFrame = 0, FRepetitions = 0, FFrameCount = 0;
  bool FCenter = true;
  bool FTransparent = true;
  bool FOpen = false;
  bool FPaused = false;
  int FPlayFrom = 1, FPlayTo = 0, FPlayCount = 0;
};
