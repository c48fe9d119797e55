/*
 * Test fixture that drives the app's main form. Suite setup installs a dialog hook that records
 * each message box text and answers OK, saves the ini file beside the test executable, and creates
 * and shows the form with its timers stopped; suite teardown undoes all three. Per-test SetUp
 * saves the library handle and three checkbox click handlers, swaps the handlers for counters, and
 * resets globals and controls through ResetState. TearDown restores them and frees any library
 * UseLibrary loaded.
 */
#include "MainFormFixture.h"

#include "FanDrive.h"

#include <fstream>
#include <iterator>

namespace {

// Texts of message boxes shown since the last ResetState, in order, appended by the dialog hook.
std::vector<std::string> boxes;
TDialogFunction oldDialog;
// Whether the ini existed at suite start; teardown rewrites savedIni if so, otherwise deletes the
// file.
bool hadIni = false;
std::string savedIni;

String SuiteFolder() { return ExtractFilePath(ParamStr0()); }

}  // namespace

std::vector<std::string>& MainFormFixture::Boxes() { return boxes; }

void MainFormFixture::SetUpTestSuite() {
  oldDialog = SetDialogFunction([](TDialogRequest& r) {
    boxes.push_back(r.Text.str());
    return IDOK;
  });
  ExeDir = SuiteFolder();
  IniPath = ExeDir + "Velmora.ini";
  std::ifstream in(IniPath.c_str(), std::ios::binary);
  hadIni = static_cast<bool>(in);
  // Reads the whole file as raw bytes so teardown can write it back unchanged.
  if (hadIni) savedIni.assign(std::istreambuf_iterator<char>(in), {});

  Application->SetTitle("Velmora");
  Application->CreateForm(&MainForm);
  MainForm->Show();
  // Nothing may change the controls behind a test's back.
  for (TTimer* t : {MainForm->StampTimer, MainForm->DogEyesTimer, MainForm->MsgChangeTimer, MainForm->CaseOpenTime})
    t->SetEnabled(false);
}

void MainFormFixture::TearDownTestSuite() {
  if (MainForm) MainForm->Free();
  MainForm = nullptr;
  delete FanDisplayGlyph;
  FanDisplayGlyph = nullptr;
  if (hadIni) WriteIni(savedIni);
  else DeleteFileA(IniPath.c_str());
  SetDialogFunction(oldDialog);
}

void MainFormFixture::SetUp() {
  savedLibrary_ = LibHandle;
  // Cleared so a test reaches no library unless it calls UseLibrary.
  LibHandle = nullptr;
  savedSmart_ = MainForm->Smart->OnClick;
  savedPCBeep_ = MainForm->PCBeep->OnClick;
  savedCaseOpen_ = MainForm->CaseOpen->OnClick;
  MainForm->Smart->OnClick = [this](TObject*) { ++smartClicks; };
  MainForm->PCBeep->OnClick = [this](TObject*) { ++pcBeepClicks; };
  MainForm->CaseOpen->OnClick = [this](TObject*) { ++caseOpenClicks; };
  ResetState();
}

void MainFormFixture::ResetState() {
  ExeDir = SuiteFolder();
  IniPath = ExeDir + "Velmora.ini";
  // Each test starts with the ini present but empty, not missing.
  WriteIni("");

  DefaultSetting = _DEFAULT_SETTING{};
  NowSetting = _NOW_SETTING{};
  NowSetting.TempUnit = 1;
  NowSetting.FanDisplayPercent = 1;
  FanEnableBits = FanVisibleBits = TempEnableBits = VoltEnableBits = 0;
  for (int i = 0; i < 3; ++i) FanTableOffset[i] = FanStopWarnOn[i] = MaxFanRpm[i] = 0;
  for (int& v : FanDisSegment) v = 0;
  for (int& v : TDisBound) v = 0;
  for (fandrive::FanDrive& d : fandrive::Fans) d = fandrive::FanDrive{};
  fandrive::Backoff = fandrive::ResendBackoff{};
  SilentPolls = 0;
  ChipSilenceTold = false;
  BiosHysteresisReadFailed = false;
  for (int& state : StopRpmState) state = 0;
  PcBeepAlarmOn = 0;
  CaseOpenOn = false;
  PercentageFunction = OpenByBiosFunction = BiosMode = BiosFanMode = 0;
  FanTableMode = 45;
  IcId = 0x1007;

  for (TCheckBox* box : {MainForm->Smart, MainForm->PCBeep, MainForm->CaseOpen}) box->SetChecked(false);
  MainForm->PCBeep->Show();
  MainForm->CaseOpen->Hide();
  smartClicks = pcBeepClicks = caseOpenClicks = 0;
  // A box a test left queued is not the next test's.
  MainForm->ShowNotices();
  boxes.clear();
}

void MainFormFixture::TearDown() {
  MainForm->Smart->OnClick = savedSmart_;
  MainForm->PCBeep->OnClick = savedPCBeep_;
  MainForm->CaseOpen->OnClick = savedCaseOpen_;
  // Frees the library UseLibrary loaded, then restores the handle saved in SetUp.
  if (loaded_) FreeLibrary(loaded_);
  LibHandle = savedLibrary_;
}

void MainFormFixture::WriteIni(const std::string& text) {
  std::ofstream out(IniPath.c_str(), std::ios::binary | std::ios::trunc);
  out << text;
}

VelmoraDoubleState* MainFormFixture::UseLibrary(const char* variant) {
  // An empty variant loads the dll beside the test executable; a variant "x" loads
  // VELMORA_DOUBLE_DIR + "x\\Velmora.dll".
  String folder = *variant ? String(VELMORA_DOUBLE_DIR) + variant + "\\" : SuiteFolder();
  // LOAD_WITH_ALTERED_SEARCH_PATH makes the dll's dependencies resolve from the dll's own folder
  // first.
  loaded_ = LoadLibraryExA((folder + "Velmora.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  EXPECT_NE(nullptr, loaded_) << folder.c_str();
  LibHandle = loaded_;
  VelmoraDoubleState* s = VelmoraDoubleStateOf(loaded_);
  // A null state is returned without a reset.
  if (s) VelmoraDoubleReset(s);
  return s;
}

std::vector<std::string> CallNames(const VelmoraDoubleState* s) {
  std::vector<std::string> names;
  // Stops at kCallCapacity even when CallCount is larger, so no read goes past the stored call
  // entries.
  for (int i = 0; i < s->CallCount && i < VelmoraDoubleState::kCallCapacity; ++i) names.push_back(s->Calls[i].Name);
  return names;
}
