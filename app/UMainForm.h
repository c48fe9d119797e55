// Main window: the borderless skinned monitor window and its three notebook pages.
#pragma once

#include <vcl/vcl.h>

#include <cstdint>
#include <functional>

#include "ScrollMessage.h"
#include "SettingsFile.h"
#include "VelmoraBitBtn.h"

// The notification-area icon reports its mouse messages with this message.
constexpr UINT kTrayCallbackMessage = 0x8064;

class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* Owner);

    // One pointer per object of forms/MainForm.dfm, in file order, set by the
    // form loader by name. No member initialisers: they would run after a
    // base-class load and wipe what it bound.

    // On the window, below the notebook
    TImage* n;
    TImage* LogoImage;
    TLabel* CPUSpeedTitleLabel;
    TBevel* CPUClockBevel;
    TLabel* CPUClockLabel;
    TLabel* CPUClockUnitLabel;
    TLabel* CPUTypeLabel;
    TLabel* MinLabel;
    TLabel* MaxLabel;
    TLabel* MemorySizeTitleLabel;
    TBevel* MemorySizeBevel;
    TLabel* MemorySizeLabel;
    TLabel* MemorySizeUnitLabel;
    TImage* LeftRedEyeImage;
    TImage* RightRedEyeImage;
    TSpeedButton* ConvertWhichFanSpeedButton;
    TSpeedButton* NextPageSpeedButton;
    TSpeedButton* ConvertDegreeSpeedButton;
    TSpeedButton* StartUpSpeedButton;
    TSpeedButton* ConvertRpmTypeSpeedButton;
    TLabel* CompanyTitleLabel;
    TLabel* CompanyURLLabel;
    TImage* Image1;
    TNotebook* Notebook;

    // Page MainInfoPage
    TImage* Page1Image;
    TLabel* NowTemperatureLabel;
    TLabel* NowFanSpeedAndControlLabel;
    TLabel* Page1VoltageLabel;
    TLabel* SystemMsgLabel;
    TLabel* Page1TempSignLabel;
    TImage* DegreeSignImage;
    TImage* DegreeCImage;
    TImage* DegreeFImage;
    TLabel* Page1FanSignLabel;
    TImage* VLine1Image;
    TImage* HLine1Image;
    TImage* HLine2Image;
    TScrollMessage* ScrollMessage;
    TLabel* GPULabel;
    TImage* TempBall1Image;
    TBevel* GPUBevel;
    TLabel* NowGPULabel;
    TBevel* GPUScaleBevel;
    TShape* GPUScale1Shape;
    TShape* GPUScale2Shape;
    TShape* GPUScale3Shape;
    TShape* GPUScale4Shape;
    TShape* GPUScale5Shape;
    TShape* GPUScale6Shape;
    TShape* GPUScale7Shape;
    TShape* GPUScale8Shape;
    TLabel* DRAMLabel;
    TImage* TempBall2Image;
    TBevel* DRAMBevel;
    TLabel* NowDRAMLabel;
    TBevel* DRAMScaleBevel;
    TShape* DRAMScale1Shape;
    TShape* DRAMScale2Shape;
    TShape* DRAMScale3Shape;
    TShape* DRAMScale4Shape;
    TShape* DRAMScale5Shape;
    TShape* DRAMScale6Shape;
    TShape* DRAMScale7Shape;
    TShape* DRAMScale8Shape;
    TLabel* T3Label;
    TImage* TempBall3Image;
    TBevel* T3Bevel;
    TLabel* NowT3Label;
    TBevel* T3ScaleBevel;
    TShape* T3Scale1Shape;
    TShape* T3Scale2Shape;
    TShape* T3Scale3Shape;
    TShape* T3Scale4Shape;
    TShape* T3Scale5Shape;
    TShape* T3Scale6Shape;
    TShape* T3Scale7Shape;
    TShape* T3Scale8Shape;
    TLabel* Fan1Label;
    TAnimate* Fan1Animate;
    TBevel* NowFan1RpmBevel;
    TLabel* NowFan1SpeedLabel;
    TLabel* NowFan1TempSpeedLabel;
    TLabel* Fan2Label;
    TAnimate* Fan2Animate;
    TBevel* NowFan2RpmBevel;
    TLabel* NowFan2SpeedLabel;
    TLabel* NowFan2TempSpeedLabel;
    TLabel* Fan3Label;
    TAnimate* Fan3Animate;
    TBevel* NowFan3RpmBevel;
    TLabel* NowFan3SpeedLabel;
    TLabel* NowFan3TempSpeedLabel;
    TBevel* Vcc3Bevel;
    TLabel* NowVCC3Label;
    TLabel* VCC3Label;
    TBevel* VcoreBevel;
    TLabel* NowVcoreLabel;
    TLabel* VcoreLabel;
    TBevel* VddBevel;
    TLabel* NowVddLabel;
    TLabel* VddLabel;
    TBevel* Vdd2Bevel;
    TLabel* NowVdd2Label;
    TLabel* Vdd2Label;
    TBevel* V4Bevel;
    TLabel* NowV4Label;
    TLabel* V4Label;
    TBevel* V5Bevel;
    TLabel* NowV5Label;
    TLabel* V5Label;
    TBevel* V6Bevel;
    TLabel* NowV6Label;
    TLabel* V6Label;
    TBevel* V7Bevel;
    TLabel* NowV7Label;
    TLabel* V7Label;
    TBevel* V8Bevel;
    TLabel* NowV8Label;
    TLabel* V8Label;
    TBevel* VSB3Bevel;
    TLabel* NowVSB3Label;
    TLabel* VSB3Label;
    TBevel* VBATBevel;
    TLabel* NowVBATLabel;
    TLabel* VBATLabel;

    // Page VoltThresholdPage
    TImage* Page2Image;
    TLabel* Page2ThrSetTitleLabel;
    TLabel* Page2VoltageTitleLabel;
    TLabel* ThrVCC3NameLabel;
    TBevel* ThrVCC3MaxBevel;
    TLabel* ThrVCC3MaxLabel;
    TEdit* ThrVCC3MaxEdit;
    TLabel* VCC3MaxThrLabel;
    TBevel* ThrVCC3MinBevel;
    TLabel* ThrVCC3MinLabel;
    TEdit* ThrVCC3MinEdit;
    TLabel* VCC3MinThrLabel;
    TLabel* ThrV1NameLabel;
    TBevel* ThrV1MaxBevel;
    TLabel* ThrV1MaxLabel;
    TEdit* ThrV1MaxEdit;
    TLabel* V1MaxThrLabel;
    TBevel* ThrV1MinBevel;
    TLabel* ThrV1MinLabel;
    TEdit* ThrV1MinEdit;
    TLabel* V1MinThrLabel;
    TLabel* ThrV2NameLabel;
    TBevel* ThrV2MaxBevel;
    TLabel* ThrV2MaxLabel;
    TEdit* ThrV2MaxEdit;
    TLabel* V2MaxThrLabel;
    TBevel* ThrV2MinBevel;
    TLabel* ThrV2MinLabel;
    TEdit* ThrV2MinEdit;
    TLabel* V2MinThrLabel;
    TLabel* ThrV3NameLabel;
    TBevel* ThrV3MaxBevel;
    TLabel* ThrV3MaxLabel;
    TEdit* ThrV3MaxEdit;
    TLabel* V3MaxThrLabel;
    TBevel* ThrV3MinBevel;
    TLabel* ThrV3MinLabel;
    TEdit* ThrV3MinEdit;
    TLabel* V3MinThrLabel;
    TLabel* ThrV4NameLabel;
    TBevel* ThrV4MaxBevel;
    TLabel* ThrV4MaxLabel;
    TEdit* ThrV4MaxEdit;
    TLabel* V4MaxThrLabel;
    TBevel* ThrV4MinBevel;
    TLabel* ThrV4MinLabel;
    TEdit* ThrV4MinEdit;
    TLabel* V4MinThrLabel;
    TLabel* ThrV5NameLabel;
    TBevel* ThrV5MaxBevel;
    TLabel* ThrV5MaxLabel;
    TEdit* ThrV5MaxEdit;
    TLabel* V5MaxThrLabel;
    TBevel* ThrV5MinBevel;
    TLabel* ThrV5MinLabel;
    TEdit* ThrV5MinEdit;
    TLabel* V5MinThrLabel;
    TLabel* ThrV6NameLabel;
    TBevel* ThrV6MaxBevel;
    TLabel* ThrV6MaxLabel;
    TEdit* ThrV6MaxEdit;
    TLabel* V6MaxThrLabel;
    TBevel* ThrV6MinBevel;
    TLabel* ThrV6MinLabel;
    TEdit* ThrV6MinEdit;
    TLabel* V6MinThrLabel;
    TLabel* ThrV7NameLabel;
    TBevel* ThrV7MaxBevel;
    TLabel* ThrV7MaxLabel;
    TEdit* ThrV7MaxEdit;
    TLabel* V7MaxThrLabel;
    TBevel* ThrV7MinBevel;
    TLabel* ThrV7MinLabel;
    TEdit* ThrV7MinEdit;
    TLabel* V7MinThrLabel;
    TLabel* ThrV8NameLabel;
    TBevel* ThrV8MaxBevel;
    TLabel* ThrV8MaxLabel;
    TEdit* ThrV8MaxEdit;
    TLabel* V8MaxThrLabel;
    TBevel* ThrV8MinBevel;
    TLabel* ThrV8MinLabel;
    TEdit* ThrV8MinEdit;
    TLabel* V8MinThrLabel;
    TLabel* ThrVSB3NameLabel;
    TBevel* ThrVSB3MaxBevel;
    TLabel* ThrVSB3MaxLabel;
    TEdit* ThrVSB3MaxEdit;
    TLabel* VSB3MaxThrLabel;
    TBevel* ThrVSB3MinBevel;
    TLabel* ThrVSB3MinLabel;
    TEdit* ThrVSB3MinEdit;
    TLabel* VSB3MinThrLabel;
    TLabel* ThrVBATNameLabel;
    TBevel* ThrVBATMaxBevel;
    TLabel* ThrVBATMaxLabel;
    TEdit* ThrVBATMaxEdit;
    TLabel* VBATMaxThrLabel;
    TBevel* ThrVBATMinBevel;
    TLabel* ThrVBATMinLabel;
    TEdit* ThrVBATMinEdit;
    TLabel* VBATMinThrLabel;

    // Page TempFanThresholdPage
    TImage* Page3Image;
    TImage* Thr201HLineImage;
    TLabel* Page3ThrSetTitleLabel;
    TLabel* Page3TempTitleLabel;
    TLabel* Page31TempSignLabel;
    TImage* Thr21DegreeSignImage;
    TImage* Thr21DegreeCImage;
    TImage* Thr21DegreeFImage;
    TLabel* Page3CPUNameLabel;
    TBevel* Thr2CPUMaxBevel;
    TLabel* Thr2CPUMaxLabel;
    TEdit* Thr2CPUMaxEdit;
    TLabel* CPUMaxThrLabel;
    TLabel* Page3DRAMNameLabel;
    TBevel* Thr2DRAMMaxBevel;
    TLabel* Thr2DRAMMaxLabel;
    TEdit* Thr2DRAMMaxEdit;
    TLabel* DRAMMaxThrLabel;
    TLabel* Page3T3NameLabel;
    TBevel* Thr2T3MaxBevel;
    TLabel* Thr2T3MaxLabel;
    TEdit* Thr2T3MaxEdit;
    TLabel* T3MaxThrLabel;
    TLabel* Page3FanTitleLabel;
    TLabel* Page3FanSignLabel;
    TImage* Thr202HLineImage;
    TImage* Thr203HLineImage;
    TImage* Thr204HLineImage;
    TImage* Thr205HLineImage;
    TLabel* Page3Fan1NameLabel;
    TLabel* Page32TempSignLabel;
    TImage* Thr22DegreeSignImage;
    TImage* Thr22DegreeCImage;
    TImage* Thr22DegreeFImage;
    TBevel* Fan1TempFirstSaperateValueBevel;
    TLabel* Fan1TempFirstSaperateValueLabel;
    TEdit* Fan1TempFirstSaperateValueEdit;
    TBevel* Fan1TempSecondSaperateValueBevel;
    TLabel* Fan1TempSecondSaperateValueLabel;
    TEdit* Fan1TempSecondSaperateValueEdit;
    TBevel* Fan1TempThirdSaperateValueBevel;
    TLabel* Fan1TempThirdSaperateValueLabel;
    TEdit* Fan1TempThirdSaperateValueEdit;
    TBevel* Fan1TempFourthSaperateValueBevel;
    TLabel* Fan1TempFourthSaperateValueLabel;
    TEdit* Fan1TempFourthSaperateValueEdit;
    TBevel* Fan1SpeedFirstSectionValueBevel;
    TLabel* Fan1SpeedFirstSectionValueLabel;
    TEdit* Fan1SpeedFirstSectionValueEdit;
    TBevel* Fan1SpeedSecondSectionValueBevel;
    TLabel* Fan1SpeedSecondSectionValueLabel;
    TEdit* Fan1SpeedSecondSectionValueEdit;
    TBevel* Fan1SpeedThirdSectionValueBevel;
    TLabel* Fan1SpeedThirdSectionValueLabel;
    TEdit* Fan1SpeedThirdSectionValueEdit;
    TBevel* Fan1SpeedFourthSectionValueBevel;
    TLabel* Fan1SpeedFourthSectionValueLabel;
    TEdit* Fan1SpeedFourthSectionValueEdit;
    TBevel* Fan1SpeedFivethSectionValueBevel;
    TLabel* Fan1SpeedFivethSectionValueLabel;
    TEdit* Fan1SpeedFivethSectionValueEdit;
    TImage* Thr207HLineImage;
    TImage* Thr208HLineImage;
    TImage* Thr209HLineImage;
    TImage* Thr210HLineImage;
    TLabel* Page3Fan2NameLabel;
    TLabel* Page33TempSignLabel;
    TImage* Thr23DegreeSignImage;
    TImage* Thr23DegreeCImage;
    TImage* Thr23DegreeFImage;
    TBevel* Fan2TempFirstSaperateValueBevel;
    TLabel* Fan2TempFirstSaperateValueLabel;
    TEdit* Fan2TempFirstSaperateValueEdit;
    TBevel* Fan2TempSecondSaperateValueBevel;
    TLabel* Fan2TempSecondSaperateValueLabel;
    TEdit* Fan2TempSecondSaperateValueEdit;
    TBevel* Fan2TempThirdSaperateValueBevel;
    TLabel* Fan2TempThirdSaperateValueLabel;
    TEdit* Fan2TempThirdSaperateValueEdit;
    TBevel* Fan2TempFourthSaperateValueBevel;
    TLabel* Fan2TempFourthSaperateValueLabel;
    TEdit* Fan2TempFourthSaperateValueEdit;
    TBevel* Fan2SpeedFirstSectionValueBevel;
    TLabel* Fan2SpeedFirstSectionValueLabel;
    TEdit* Fan2SpeedFirstSectionValueEdit;
    TBevel* Fan2SpeedSecondSectionValueBevel;
    TLabel* Fan2SpeedSecondSectionValueLabel;
    TEdit* Fan2SpeedSecondSectionValueEdit;
    TBevel* Fan2SpeedThirdSectionValueBevel;
    TLabel* Fan2SpeedThirdSectionValueLabel;
    TEdit* Fan2SpeedThirdSectionValueEdit;
    TBevel* Fan2SpeedFourthSectionValueBevel;
    TLabel* Fan2SpeedFourthSectionValueLabel;
    TEdit* Fan2SpeedFourthSectionValueEdit;
    TBevel* Fan2SpeedFivethSectionValueBevel;
    TLabel* Fan2SpeedFivethSectionValueLabel;
    TEdit* Fan2SpeedFivethSectionValueEdit;
    TImage* Thr212HLineImage;
    TImage* Thr213HLineImage;
    TImage* Thr214HLineImage;
    TImage* Thr215HLineImage;
    TLabel* Page3Fan3NameLabel;
    TLabel* Page34TempSignLabel;
    TImage* Thr24DegreeSignImage;
    TImage* Thr24DegreeCImage;
    TImage* Thr24DegreeFImage;
    TBevel* Fan3TempFirstSaperateValueBevel;
    TLabel* Fan3TempFirstSaperateValueLabel;
    TEdit* Fan3TempFirstSaperateValueEdit;
    TBevel* Fan3TempSecondSaperateValueBevel;
    TLabel* Fan3TempSecondSaperateValueLabel;
    TEdit* Fan3TempSecondSaperateValueEdit;
    TBevel* Fan3TempThirdSaperateValueBevel;
    TLabel* Fan3TempThirdSaperateValueLabel;
    TEdit* Fan3TempThirdSaperateValueEdit;
    TBevel* Fan3TempFourthSaperateValueBevel;
    TLabel* Fan3TempFourthSaperateValueLabel;
    TEdit* Fan3TempFourthSaperateValueEdit;
    TBevel* Fan3SpeedFirstSectionValueBevel;
    TLabel* Fan3SpeedFirstSectionValueLabel;
    TEdit* Fan3SpeedFirstSectionValueEdit;
    TBevel* Fan3SpeedSecondSectionValueBevel;
    TLabel* Fan3SpeedSecondSectionValueLabel;
    TEdit* Fan3SpeedSecondSectionValueEdit;
    TBevel* Fan3SpeedThirdSectionValueBevel;
    TLabel* Fan3SpeedThirdSectionValueLabel;
    TEdit* Fan3SpeedThirdSectionValueEdit;
    TBevel* Fan3SpeedFourthSectionValueBevel;
    TLabel* Fan3SpeedFourthSectionValueLabel;
    TEdit* Fan3SpeedFourthSectionValueEdit;
    TBevel* Fan3SpeedFivethSectionValueBevel;
    TLabel* Fan3SpeedFivethSectionValueLabel;
    TEdit* Fan3SpeedFivethSectionValueEdit;
    TCheckBox* CaseOpen;
    TCheckBox* BeepAlarm;
    TCheckBox* PCBeep;
    TCheckBox* Smart;
    TCheckBox* CPUTWarning;
    TCheckBox* SYSTWarning;
    TCheckBox* CPUFWarning;
    TCheckBox* SYSF1Warning;
    TCheckBox* SYSF2Warning;
    TSpeedButton* FanDetectButton;
    TLabel* FanDetectLabel;
    TSpeedButton* BiosModePict;
    TLabel* BiosModeLabel;

    // On the window, above the notebook; then the non-visual components
    TVelmoraBitBtn* CoreClockSubVelmoraBitBtn;
    TVelmoraBitBtn* CoreClockAddVelmoraBitBtn;
    TVelmoraBitBtn* MainFormMinVelmoraBitBtn;
    TVelmoraBitBtn* MainFormCloseVelmoraBitBtn;
    TMediaPlayer* MediaPlayer;
    TTimer* StampTimer;
    TTimer* DogEyesTimer;
    TTimer* MsgChangeTimer;
    TTimer* CaseOpenTime;
    TImageList* ImageList;
    TPopupMenu* PopupMenu1;
    TMenuItem* Show_Velmora;
    TMenuItem* Close_Velmora;

    // Event handlers named in the form file, in order of first use there.
    // The window
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender);
    // On the window, below the notebook
    void ConvertDegreeSpeedButtonClick(TObject* Sender);
    void ConvertRpmTypeSpeedButtonClick(TObject* Sender);
    // Page TempFanThresholdPage
    void BeepAlarmClick(TObject* Sender);
    void PCBeepClick(TObject* Sender);
    void SmartClick(TObject* Sender);
    void CPUTWarningClick(TObject* Sender);
    void SYSTWarningClick(TObject* Sender);
    void CPUFWarningClick(TObject* Sender);
    void SYSF1WarningClick(TObject* Sender);
    void SYSF2WarningClick(TObject* Sender);
    void FanDetectButtonClick(TObject* Sender);
    void BiosModePictClick(TObject* Sender);
    // On the window, above the notebook; timers and tray menu
    void StampTimerTimer(TObject* Sender);
    void DogEyesTimerTimer(TObject* Sender);
    void MsgChangeTimerTimer(TObject* Sender);

    // Start-up (UMainForm.cpp)
    void ShowCPUInfo();
    void ShowMemorySize();
    static void SplitWords(const char* text, char words[64][128], int& count);
    // The CPU name as shown: its first 255 characters, words joined by single blanks.
    static String SingleSpaced(const String& text);
    void LoadPollInterval();
    void CaptureBiosSettings(TSettingsFile& ini);
    void CalibrateFans(TSettingsFile& ini);
    void RestoreFanMaxCounts(TSettingsFile& ini);
    void ReadFanMaxima();

    // The RPM/percent switch and the restore request of a second start.
    void ToggleFanDisplayMode();
    void WMSize(TMessage& Message);

    // Settings loaders (MainFormLoaders.cpp)
    void LoadFanEnable();
    void LoadFanMessages();
    void LoadAlarmOptions();
    void LoadVoltageFontSizes();
    void LoadTemperatureEnable();
    uint16_t ReadVoltageEnableMask();
    int ReadMaxFanSpeed(int fan, int& rpm);
    void LoadTemperatureThresholds(TSettingsFile& ini);
    void LoadTemperatureSettings();
    void LoadVoltageSettings();
    void LoadFanSettings();
    void ShowFanSpeedLabels();
    void LoadGeneralSettings();
    void LoadFanTempThresholds();

    // In-place editors (MainFormEditors.cpp). The form file's per-control handler names bind to
    // one member per editor kind, which finds its cell from Sender in the channel tables.
    void Page2ImageClick(TObject* Sender);
    void Page3ImageClick(TObject* Sender);
    void FanSpeedLabelDblClick(TObject* Sender);
    void FanSpeedEditKeyPress(TObject* Sender, char& Key);
    void FanBoundaryLabelDblClick(TObject* Sender);
    void FanBoundaryEditKeyPress(TObject* Sender, char& Key);
    void TemperatureMaxLabelDblClick(TObject* Sender);
    void TemperatureMaxEditKeyPress(TObject* Sender, char& Key);
    void VoltageLimitLabelDblClick(TObject* Sender);
    void VoltageLimitEditKeyPress(TObject* Sender, char& Key);
    void OpenValueEditor(TEdit* edit, TBevel* bevel, TLabel* label);
    void HidePage2Edits();
    void HidePage3Edits();
    // Fan n's validators and commits; each family forwards to one routine taking the fan.
    bool CheckFan1SpeedSection(int value, int section);
    bool CheckFan2SpeedSection(int value, int section);
    bool CheckFan3SpeedSection(int value, int section);
    bool CheckFan1TempThreshold(int value, int boundary);
    bool CheckFan2TempThreshold(int value, int boundary);
    bool CheckFan3TempThreshold(int value, int boundary);
    void SaveFan1SpeedSections();
    void SaveFan2SpeedSections();
    void SaveFan3SpeedSections();
    void SaveFan1TempThresholds();
    void SaveFan2TempThresholds();
    void SaveFan3TempThresholds();
    bool CheckFanSpeedSection(int fan, int value, int section);
    bool CheckFanTempThreshold(int fan, int value, int boundary);
    void SaveFanSpeedSections(int fan);
    void SaveFanTempThresholds(int fan);
    // The limit commits; `edited` is the label the user changed, the others keep what is stored.
    void SaveTemperatureThresholds(TLabel* edited);
    void SaveVoltageLimits(TLabel* edited);

    // Fan modes and detection (MainFormFanModes.cpp)
    void ApplyFanSpeedModes();
    void DriveFansAsSmartSays();
    void ResendLostFanSettings();
    void RecalcFanSpeedPercentages();
    void FanDetect(int mask);
    void ReloadFanLayout();
    // The poll's step of fan index 0..2, for the setting dialog's first look at it.
    void UpdateDialogFan(int index);

    // Chip fan table (MainFormChipTable.cpp)
    void ApplyChipFanTable();
    void CaptureBiosHysteresis(TSettingsFile& ini);
    void InitUserFanTable();
    void ConvertBiosFanTableToUser();

    // Sensor poll, fan, temperature and voltage display (MainFormPoll.cpp)
    bool UpdateFan(int fan);
    void UpdateFan1();
    void UpdateFan2();
    void UpdateFan3();
    void RaiseFanStopAlarms(const bool read[3]);
    void ResetFanStopAlarm(int fan);
    void ShowFanSpeed(int index);
    void TellUnmeasuredFans();
    void TellSilentChip();
    // A box the poll has to show waits until the poll is over, its timer on again; one at a time.
    void QueueNotice(const String& text);
    void ShowNotices();
    void ShowFanAnimation(int fan, int rpm, int max);
    void UpdateStopRpmMode(int fan);
    void ShowDialogFanPercent();
    void ShowDialogDutyCycle();
    static int ConvertNegativeTemperature(int magnitude);
    void UpdateTemperatures();
    void UpdateTemperatureScale(int t, int k);
    void UpdateVoltages();
    void RefreshPage3TempUnit();

    // Alarms, message ring and alarm switches (MainFormAlarms.cpp)
    void EvaluateAlarms(int kind);
    void UpdateSystemMessage(int kind);
    void ClearMessageList();
    void AddScrollMessage(const String& text);
    void SilenceSpeaker(bool stop);
    void ShowWarningBoxes(bool show);
    void StoreWarningBox(TCheckBox* box);
    void SetupWarningCheckBoxes();

    // Layout (MainFormLayout.cpp)
    void LayoutVoltages();
    void ShowVoltageWidgets(TLabel* value, TBevel* bevel, TLabel* name, bool show);
    void PlaceVoltageReading(int slot, TLabel* value, TBevel* bevel, TLabel* name);
    void PlaceVoltageLimitRow(int slot, TLabel* name, TLabel* maxValue, TBevel* maxBevel, TEdit* maxEdit, TLabel* maxCaption, TLabel* minValue, TBevel* minBevel, TEdit* minEdit, TLabel* minCaption);
    void LayoutTemperatures();
    void LayoutFans();
    void HideUnusedFanTableCells();
    void ResetTempColor();
    void SetRpmModeButton();
    void SetPercentModeButton();

    // Notification area, minimise and power (MainFormTray.cpp)
    void MainFormCloseVelmoraBitBtnClick(TObject* Sender);
    void MainFormMinVelmoraBitBtnClick(TObject* Sender);
    void Show_VelmoraClick(TObject* Sender);
    void Close_VelmoraClick(TObject* Sender);
    // Action 0 add, 1 modify (icon and tip), 2 delete; true when the shell accepted it.
    bool SetTrayIcon(int action);
    bool TrayIconHeld = false;  // the shell accepted the icon and it was not deleted since
    // The shell's "TaskbarCreated" broadcast after Explorer restarts: the icon is added again.
    void WndProc(TMessage& Message) override;
    void WMTrayNotify(TMessage& Message);
    void WMPowerBroadcast(TMessage& Message);
    void ResumeFanControl();

    // The fan clips and the strip's scrolling run only while the window can be seen (MainFormDecoration.cpp)
    void WMShowWindow(TMessage& Message);
    void PauseDecoration(bool paused);

    // Window chrome: drag, pages, logo, core clock and autostart (MainFormChrome.cpp)
    void MainFormImageMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void NextPageSpeedButtonClick(TObject* Sender);
    void LogoImageMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CoreClockAddVelmoraBitBtnClick(TObject* Sender);
    void CoreClockSubVelmoraBitBtnClick(TObject* Sender);
    // Direction 1 up, 0 down.
    void SetCoreVID(int direction);
    void UpdateStartUpButton();
    void StartUpSpeedButtonClick(TObject* Sender);
    void ShowStartUpGlyph(bool on);

    // Case-open watch (MainFormCaseOpen.cpp)
    void CaseOpenClick(TObject* Sender);
    void CaseOpenTimeTimer(TObject* Sender);
    // Adds bits to CaseOpenState; needs no window, so the password window calls it directly.
    static void SetCaseOpenFromStatus(int bits);

    // The restore request of a second start, power broadcasts and the tray icon's callback
    // go to their handlers and no further.
    BEGIN_MESSAGE_MAP
      VCL_MESSAGE_HANDLER(WM_SIZE, TMessage, WMSize)
      VCL_MESSAGE_HANDLER(WM_SHOWWINDOW, TMessage, WMShowWindow)
      VCL_MESSAGE_HANDLER(WM_POWERBROADCAST, TMessage, WMPowerBroadcast)
      VCL_MESSAGE_HANDLER(kTrayCallbackMessage, TMessage, WMTrayNotify)
    END_MESSAGE_MAP(TForm)
};

// The one main window; handlers that walk its components reach it through this.
extern TMainForm* MainForm;

// The form file's names and what each binds to (UMainForm.cpp).
extern const TFormBinding MainFormBindings[];
extern const size_t MainFormBindingCount;

// Module state of the main window's unit.
extern String RgnPath;         // ExeDir + "BmpRgn\MainForm.rgn"
extern String AviDir;          // ExeDir + "AVI\"
extern int SoundAvailable;     // 1 when the warning sound is open in the media player
extern int FanTableMode;       // the chip's table mode; 23 = two boundaries, three sections
extern int IcId;               // the chip ID
extern int DutyShowPercent;    // duty cycle shown in percent (always 1)
// Poll and display state (MainFormPoll.cpp); index 0 = fan or channel 1.
extern int FanStopCount[3];     // polls in a row with the fan stopped
extern int StopRpmState[3];     // 1 while the poll has put the fan in stop-RPM mode
extern int PollCount;           // polls since the idle message last advanced
extern int TempNegative[3];     // 1 when the channel's last reading was below 0 C
extern bool UnmeasuredFanSeen;   // a turning fan had no full speed to show a percentage of
extern bool UnmeasuredFansTold;  // the user was told so in this run
extern int SilentPolls;          // polls in a row in which no reading of the chip answered
extern bool ChipSilenceTold;     // the user was told so since the chip last answered
// How the fans' full speed gets measured, fitted to what the window shows now.
String FanMeasureAdvice();
// Chip fan table state (MainFormChipTable.cpp).
extern bool BiosHysteresisReadFailed;  // the last read of the BIOS's hysteresis answered no value

// Alarm state (MainFormAlarms.cpp).
constexpr int kMessageSlots = 21;
extern bool TempAlarm[3];
extern bool VoltAlarm[11];
extern bool FanStopAlarm[3];
extern bool PcBeepToggle;       // the speaker is on in this blink phase
extern String MessageList[kMessageSlots];
extern int MessageWriteIndex;
extern int MessageReadIndex;
extern int IdleMessageIndex;
// An alarm sounds only while the sound or the speaker switch is on.
bool AlarmSwitchOn();

// While one lives (a poll), each idle text is read from the settings file once, however often
// the poll shows the quiet state; the next poll reads the file again.
class PollIdleTexts {
public:
  PollIdleTexts();
  ~PollIdleTexts();
  PollIdleTexts(const PollIdleTexts&) = delete;
  PollIdleTexts& operator=(const PollIdleTexts&) = delete;
  // Idle text `index` (0..2): from the live poll's copy, or read now.
  static String Read(TSettingsFile& ini, int index);

private:
  String texts_[3];
  bool read_[3] = {};
  PollIdleTexts* outer_;
};

// The warning sound: every play and stop goes through one function, which answers false when
// the device failed. The production one drives the main window's media player; tests swap it.
enum class AlarmSound { Play, Stop };
using AlarmSoundFunction = std::function<bool(AlarmSound)>;
// Installs `f` (empty: the media player again), with no failure remembered, and gives back the
// one it replaced.
AlarmSoundFunction SetAlarmSoundFunction(AlarmSoundFunction f);

extern TBitmap* StartUpGlyph;     // scratch glyphs taken from the image list
extern TBitmap* FanDisplayGlyph;

// Fan modes (MainFormFanModes.cpp)
extern bool SmartFirstCall;   // the next SmartClick is the first outside BIOS-function mode

// Case-open watch (MainFormCaseOpen.cpp): what the password left for this run. Bits are only
// added and never stored, so every run starts watching again.
constexpr int kCaseOpenIgnored = 2;
constexpr int kCaseOpenDisabled = 4;
extern int CaseOpenState;
