/*
 * Shows five slot buttons whose captions come from the settings file, and turns a click into a
 * save or a load according to SaveLoadMode. Each showing rebuilds every caption: the stored name
 * under the slot's key when the slot's file exists, otherwise the empty marker. Saving asks for a
 * name and writes only that key. Loading only checks the caption and records the slot's file path.
 * Both close the window on success and leave it open on refusal.
 */
#include "USaveLoadForm.h"

#include "SettingsFile.h"

TSaveLoadForm* SaveLoadForm;
// Zero-initialized, so the buttons load until something sets 1.
int SaveLoadMode;
String LoadedSlotPath;

namespace {

const char* const kSlotSection = "SaveLoadSlotName";
// The empty marker: the default caption, and the value SaveSlot and LoadSlot compare captions
// against.
const char* const kEmpty = "Empty";

// Paths from the program's own folder, whatever IniPath says.
String SlotFile(int k) { return ExeDir + Format("Configuration\\slot%d.cfg", k); }
String SettingsPath() { return ExeDir + "Velmora.ini"; }
// k = 3 gives the key "Slot3".
String SlotKey(int k) { return Format("Slot%d", k); }

}  // namespace

static const TFormBinding SaveLoadFormBindings[] = {
    VCL_COMPONENT(TSaveLoadForm, Panel1),
    VCL_COMPONENT(TSaveLoadForm, Image1),
    VCL_COMPONENT(TSaveLoadForm, SaveLoadBitBtn1),
    VCL_COMPONENT(TSaveLoadForm, SaveLoadBitBtn2),
    VCL_COMPONENT(TSaveLoadForm, SaveLoadBitBtn3),
    VCL_COMPONENT(TSaveLoadForm, SaveLoadBitBtn4),
    VCL_COMPONENT(TSaveLoadForm, SaveLoadBitBtn5),
    VCL_HANDLER(TSaveLoadForm, FormShow),
    VCL_HANDLER(TSaveLoadForm, SaveLoadBitBtn1Click),
    VCL_HANDLER(TSaveLoadForm, SaveLoadBitBtn2Click),
    VCL_HANDLER(TSaveLoadForm, SaveLoadBitBtn3Click),
    VCL_HANDLER(TSaveLoadForm, SaveLoadBitBtn4Click),
    VCL_HANDLER(TSaveLoadForm, SaveLoadBitBtn5Click),
};

TSaveLoadForm::TSaveLoadForm(TComponent* Owner) : TForm(Owner) {
  LoadForm(this, SaveLoadFormBindings);
  LoadedSlotPath = "";
}

TBitBtn* TSaveLoadForm::SlotButton(int k) {
  TBitBtn* const buttons[5] = {SaveLoadBitBtn1, SaveLoadBitBtn2, SaveLoadBitBtn3, SaveLoadBitBtn4, SaveLoadBitBtn5};
  // k must be 1 to 5; k = 1 maps to SaveLoadBitBtn1.
  return buttons[k - 1];
}

// A slot shows its stored name only while its slot file exists.
void TSaveLoadForm::FormShow(TObject* /*Sender*/) {
  TSettingsFile ini(SettingsPath());
  for (int k = 1; k <= 5; ++k)
    SlotButton(k)->SetCaption(FileExists(SlotFile(k)) ? ini.Text(kSlotSection, SlotKey(k), kEmpty) : String(kEmpty));
}

void TSaveLoadForm::SaveLoadBitBtn1Click(TObject* /*Sender*/) { SlotClick(1); }
void TSaveLoadForm::SaveLoadBitBtn2Click(TObject* /*Sender*/) { SlotClick(2); }
void TSaveLoadForm::SaveLoadBitBtn3Click(TObject* /*Sender*/) { SlotClick(3); }
void TSaveLoadForm::SaveLoadBitBtn4Click(TObject* /*Sender*/) { SlotClick(4); }
void TSaveLoadForm::SaveLoadBitBtn5Click(TObject* /*Sender*/) { SlotClick(5); }

void TSaveLoadForm::SlotClick(int k) {
  // Any other mode value makes the click do nothing.
  if (SaveLoadMode == 1) SaveSlot(k);
  else if (SaveLoadMode == 0) LoadSlot(k);
}

// Only the name is stored; the captions catch up at the next showing.
void TSaveLoadForm::SaveSlot(int k) {
  String current = SlotButton(k)->Caption();
  // A slot marked empty offers a blank name rather than the marker.
  if (current == kEmpty) current = "";
  String name = InputBox("Save Name", "What is your save name?", current);
  if (name.IsEmpty()) {
    MessageDlg("Save file name can not be empty!!", mtError, TMsgDlgButtons() << mbOK, 0);
    return;
  }
  TSettingsFile(SettingsPath()).WriteText(kSlotSection, SlotKey(k), name);
  Close();
}

void TSaveLoadForm::LoadSlot(int k) {
  // Set before the check, so an empty slot still leaves its path here.
  LoadedSlotPath = SlotFile(k);
  if (SlotButton(k)->Caption() == kEmpty) {
    MessageDlg("Nothing be loaded!!", mtWarning, TMsgDlgButtons() << mbOK, 0);
    return;
  }
  Close();
}
