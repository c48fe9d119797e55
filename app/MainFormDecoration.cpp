// The window's moving decoration, the three fan clips and the strip's scrolling, runs only while
// the window can be seen. Hidden in the notification area or minimised it pauses and, shown
// again, goes on from where it stood. Everything else goes on as before: the poll still chooses
// each clip and the alarm still sets the eyes and the strip's text and colour, so the window is
// right the moment it shows.
#include "UMainForm.h"

void TMainForm::WMShowWindow(TMessage& Message) {
  PauseDecoration(Message.WParam == 0 || IsIconic(Handle()));
  TForm::Dispatch(Message);
}

void TMainForm::PauseDecoration(bool paused) {
  for (TAnimate* clip : {Fan1Animate, Fan2Animate, Fan3Animate}) clip->SetPaused(paused);
  ScrollMessage->SetPause(paused);
}
