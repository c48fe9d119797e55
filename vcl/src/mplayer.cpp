/*
 * Plays a media file through MCI command messages. Open closes any device already open, opens the
 * file (forcing the waveaudio type for .wav files), keeps the device id in FDevice and switches to
 * millisecond positions. Play and Stop require an open device, and a device id of zero means
 * nothing is open. Check turns any nonzero MCI result into an EMCIDeviceError carrying the
 * system's text.
 */
#include "vcl/mplayer.h"

#include <mmsystem.h>

TMediaPlayer::TMediaPlayer(TComponent* AOwner) : TGraphicControl(AOwner) {
  FWidth = 253;
  FHeight = 30;
}

TMediaPlayer::~TMediaPlayer() {
  // Sends the close directly and ignores its result rather than calling Close, whose Check could
  // throw out of the destructor.
  if (FDevice) mciSendCommandA(FDevice, MCI_CLOSE, MCI_WAIT, 0);
}

void TMediaPlayer::Check(unsigned long error) {
  if (!error) return;
  char text[256] = {};
  // Falls back to a fixed message when the system has no text for the code.
  if (!mciGetErrorStringA(error, text, sizeof text)) lstrcpynA(text, "Unknown MCI error", sizeof text);
  throw EMCIDeviceError(text);
}

void TMediaPlayer::Open() {
  Close();
  MCI_OPEN_PARMSA p = {};
  p.lpstrElementName = FFileName.c_str();
  DWORD flags = MCI_OPEN_ELEMENT | MCI_WAIT;
  if (SameText(ExtractFileExt(FFileName), ".wav")) {
    p.lpstrDeviceType = "waveaudio";
    flags |= MCI_OPEN_TYPE;
  }
  Check(mciSendCommandA(0, MCI_OPEN, flags, reinterpret_cast<DWORD_PTR>(&p)));
  FDevice = p.wDeviceID;
  MCI_SET_PARMS s = {};
  s.dwTimeFormat = MCI_FORMAT_MILLISECONDS;
  mciSendCommandA(FDevice, MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&s));
}

void TMediaPlayer::Play() {
  if (!FDevice) throw EMCIDeviceError("The device is not open");
  MCI_STATUS_PARMS length = {}, position = {};
  length.dwItem = MCI_STATUS_LENGTH;
  position.dwItem = MCI_STATUS_POSITION;
  // Once the position has reached the length, the device is rewound so a new Play starts over; if
  // either status query fails, play starts from the current position.
  if (!mciSendCommandA(FDevice, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&length)) &&
      !mciSendCommandA(FDevice, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&position)) &&
      position.dwReturn >= length.dwReturn)
    mciSendCommandA(FDevice, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, 0);
  MCI_PLAY_PARMS p = {};
  // Without MCI_WAIT the call returns while playback continues.
  Check(mciSendCommandA(FDevice, MCI_PLAY, 0, reinterpret_cast<DWORD_PTR>(&p)));
}

void TMediaPlayer::Stop() {
  if (!FDevice) throw EMCIDeviceError("The device is not open");
  Check(mciSendCommandA(FDevice, MCI_STOP, MCI_WAIT, 0));
}

void TMediaPlayer::Close() {
  if (!FDevice) return;
  MCIDEVICEID device = FDevice;
  // Cleared before the close so that, even if Check throws, the player counts as closed and a
  // later Open does not close the device again.
  FDevice = 0;
  Check(mciSendCommandA(device, MCI_CLOSE, MCI_WAIT, 0));
}
