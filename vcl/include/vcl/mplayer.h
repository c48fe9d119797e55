// Sound playback through the media control interface. The player draws nothing: the program
// keeps it hidden and drives it from code.
#pragma once

#include "vcl/controls.h"

class TMediaPlayer : public TGraphicControl {
public:
  explicit TMediaPlayer(TComponent* AOwner);
  ~TMediaPlayer() override;
  const String& FileName() const { return FFileName; }
  void SetFileName(const String& value) { FFileName = value; }
  // Each raises EMCIDeviceError with the device's message on failure.
  void Open();
  // Plays from the current position, from the start again once the end was reached.
  void Play();
  void Stop();
  void Close();
  bool IsOpen() const { return FDevice != 0; }

private:
  void Check(unsigned long error);
  String FFileName;
  unsigned FDevice = 0;
};
