// One main window for a suite, driven by hand: each test sets the settings file beside the
// program, the shared records and the globals itself, then calls the loaders or the layout and
// reads the controls. Independent of what FormCreate does: state is reset before every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Binding.h"
#include "SharedRecords.h"
#include "UMainForm.h"
#include "USetingDialogform.h"
#include "VelmoraDouble.h"

class MainFormFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // An empty settings file, zeroed records and globals, the check boxes unchecked, no clicks
  // and no message boxes counted. The library in use stays.
  void ResetState();
  // Replaces the settings file with this text.
  static void WriteIni(const std::string& text);
  // Loads a build of the test double ("" = the full one beside the suite) as the program's
  // library for this test; its call record starts empty.
  VelmoraDoubleState* UseLibrary(const char* variant = "");
  // Message box texts shown since the test began.
  static std::vector<std::string>& Boxes();
  // Clicks of the three check boxes whose handlers the loaders trigger.
  int smartClicks = 0, pcBeepClicks = 0, caseOpenClicks = 0;

private:
  HMODULE savedLibrary_ = nullptr;
  HMODULE loaded_ = nullptr;
  TNotifyEvent savedSmart_, savedPCBeep_, savedCaseOpen_;
};

// The names of the calls the double recorded, in order.
std::vector<std::string> CallNames(const VelmoraDoubleState* s);

// For suites whose code reaches into the setting dialog: it lives as long as the suite.
template <class Base>
class WithSettingDialog : public Base {
protected:
  static void SetUpTestSuite() {
    Base::SetUpTestSuite();
    if (!SettingDialogForm) Application->CreateForm(&SettingDialogForm);
  }
  static void TearDownTestSuite() {
    if (SettingDialogForm) SettingDialogForm->Free();
    SettingDialogForm = nullptr;
    Base::TearDownTestSuite();
  }
};
