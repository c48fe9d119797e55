// Profile-slot window: five named slots, created at start and opened by no control. It keeps
// only the slots' names, in the settings file; no slot's content is read or written.
#pragma once

#include <vcl/vcl.h>

class TSaveLoadForm : public TForm {
public:
  explicit TSaveLoadForm(TComponent* Owner);

  TPanel* Panel1;
  TImage* Image1;
  TBitBtn* SaveLoadBitBtn1;
  TBitBtn* SaveLoadBitBtn2;
  TBitBtn* SaveLoadBitBtn3;
  TBitBtn* SaveLoadBitBtn4;
  TBitBtn* SaveLoadBitBtn5;

  void FormShow(TObject* Sender);
  void SaveLoadBitBtn1Click(TObject* Sender);
  void SaveLoadBitBtn2Click(TObject* Sender);
  void SaveLoadBitBtn3Click(TObject* Sender);
  void SaveLoadBitBtn4Click(TObject* Sender);
  void SaveLoadBitBtn5Click(TObject* Sender);
  // k = 1 to 5.
  void SaveSlot(int k);
  void LoadSlot(int k);

private:
  TBitBtn* SlotButton(int k);
  void SlotClick(int k);
};

extern TSaveLoadForm* SaveLoadForm;
// 1: the slot buttons save, 0: they load (the main window sets 0 and nothing changes it).
extern int SaveLoadMode;
// The slot file chosen by the last load; nothing reads it.
extern String LoadedSlotPath;
