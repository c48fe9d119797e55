/*
 * The main window's set-up and life cycle. The binding table ties every form component and handler
 * to this class by name. The constructor fixes the program paths and live defaults and opens the
 * optional animation and sound files. FormCreate, inside one settings batch, loads the library,
 * copies the chip's BIOS state into the settings file, calibrates or restores the fan maxima, then
 * runs every loader and layout. FormClose releases the library and FormDestroy removes the tray
 * icon.
 */
#include "UMainForm.h"

#include <mmsystem.h>

#include <cstring>
#include <exception>

#include "Binding.h"
#include "FanUnits.h"
#include "LabelFit.h"
#include "RegionFile.h"
#include "SharedRecords.h"
#include "USaveLoadForm.h"

TMainForm* MainForm;

// The window-shape file, set by the constructor from ExeDir; FormCreate applies it before the
// library is loaded.
String RgnPath;
// Folder of the fan animations, ending in a backslash so that file names append directly.
String AviDir;
// 1 only when the constructor managed to open Warning.wav in the player, 0 otherwise.
int SoundAvailable;
// The chip's fan-table mode as the library reports it; 23 is the reduced table FormCreate handles.
// It stays 0 when the call gives no value.
int FanTableMode;
// The library's chip id, 0 when unread. On 0x1001, calibration treats fan 3 as watched but not
// driven.
int IcId;
int DutyShowPercent;
// FormCreate deletes any earlier bitmap before making its own; FanDisplayGlyph is freed again in
// FormDestroy.
TBitmap* StartUpGlyph;
TBitmap* FanDisplayGlyph;

// Every component and handler of forms/MainForm.dfm, bound by name when the form loads.
const TFormBinding MainFormBindings[] = {
    VCL_COMPONENT(TMainForm, n),
    VCL_COMPONENT(TMainForm, LogoImage),
    VCL_COMPONENT(TMainForm, CPUSpeedTitleLabel),
    VCL_COMPONENT(TMainForm, CPUClockBevel),
    VCL_COMPONENT(TMainForm, CPUClockLabel),
    VCL_COMPONENT(TMainForm, CPUClockUnitLabel),
    VCL_COMPONENT(TMainForm, CPUTypeLabel),
    VCL_COMPONENT(TMainForm, MinLabel),
    VCL_COMPONENT(TMainForm, MaxLabel),
    VCL_COMPONENT(TMainForm, MemorySizeTitleLabel),
    VCL_COMPONENT(TMainForm, MemorySizeBevel),
    VCL_COMPONENT(TMainForm, MemorySizeLabel),
    VCL_COMPONENT(TMainForm, MemorySizeUnitLabel),
    VCL_COMPONENT(TMainForm, LeftRedEyeImage),
    VCL_COMPONENT(TMainForm, RightRedEyeImage),
    VCL_COMPONENT(TMainForm, ConvertWhichFanSpeedButton),
    VCL_COMPONENT(TMainForm, NextPageSpeedButton),
    VCL_COMPONENT(TMainForm, ConvertDegreeSpeedButton),
    VCL_COMPONENT(TMainForm, StartUpSpeedButton),
    VCL_COMPONENT(TMainForm, ConvertRpmTypeSpeedButton),
    VCL_COMPONENT(TMainForm, CompanyTitleLabel),
    VCL_COMPONENT(TMainForm, CompanyURLLabel),
    VCL_COMPONENT(TMainForm, Image1),
    VCL_COMPONENT(TMainForm, Notebook),
    VCL_COMPONENT(TMainForm, Page1Image),
    VCL_COMPONENT(TMainForm, NowTemperatureLabel),
    VCL_COMPONENT(TMainForm, NowFanSpeedAndControlLabel),
    VCL_COMPONENT(TMainForm, Page1VoltageLabel),
    VCL_COMPONENT(TMainForm, SystemMsgLabel),
    VCL_COMPONENT(TMainForm, Page1TempSignLabel),
    VCL_COMPONENT(TMainForm, DegreeSignImage),
    VCL_COMPONENT(TMainForm, DegreeCImage),
    VCL_COMPONENT(TMainForm, DegreeFImage),
    VCL_COMPONENT(TMainForm, Page1FanSignLabel),
    VCL_COMPONENT(TMainForm, VLine1Image),
    VCL_COMPONENT(TMainForm, HLine1Image),
    VCL_COMPONENT(TMainForm, HLine2Image),
    VCL_COMPONENT(TMainForm, ScrollMessage),
    VCL_COMPONENT(TMainForm, GPULabel),
    VCL_COMPONENT(TMainForm, TempBall1Image),
    VCL_COMPONENT(TMainForm, GPUBevel),
    VCL_COMPONENT(TMainForm, NowGPULabel),
    VCL_COMPONENT(TMainForm, GPUScaleBevel),
    VCL_COMPONENT(TMainForm, GPUScale1Shape),
    VCL_COMPONENT(TMainForm, GPUScale2Shape),
    VCL_COMPONENT(TMainForm, GPUScale3Shape),
    VCL_COMPONENT(TMainForm, GPUScale4Shape),
    VCL_COMPONENT(TMainForm, GPUScale5Shape),
    VCL_COMPONENT(TMainForm, GPUScale6Shape),
    VCL_COMPONENT(TMainForm, GPUScale7Shape),
    VCL_COMPONENT(TMainForm, GPUScale8Shape),
    VCL_COMPONENT(TMainForm, DRAMLabel),
    VCL_COMPONENT(TMainForm, TempBall2Image),
    VCL_COMPONENT(TMainForm, DRAMBevel),
    VCL_COMPONENT(TMainForm, NowDRAMLabel),
    VCL_COMPONENT(TMainForm, DRAMScaleBevel),
    VCL_COMPONENT(TMainForm, DRAMScale1Shape),
    VCL_COMPONENT(TMainForm, DRAMScale2Shape),
    VCL_COMPONENT(TMainForm, DRAMScale3Shape),
    VCL_COMPONENT(TMainForm, DRAMScale4Shape),
    VCL_COMPONENT(TMainForm, DRAMScale5Shape),
    VCL_COMPONENT(TMainForm, DRAMScale6Shape),
    VCL_COMPONENT(TMainForm, DRAMScale7Shape),
    VCL_COMPONENT(TMainForm, DRAMScale8Shape),
    VCL_COMPONENT(TMainForm, T3Label),
    VCL_COMPONENT(TMainForm, TempBall3Image),
    VCL_COMPONENT(TMainForm, T3Bevel),
    VCL_COMPONENT(TMainForm, NowT3Label),
    VCL_COMPONENT(TMainForm, T3ScaleBevel),
    VCL_COMPONENT(TMainForm, T3Scale1Shape),
    VCL_COMPONENT(TMainForm, T3Scale2Shape),
    VCL_COMPONENT(TMainForm, T3Scale3Shape),
    VCL_COMPONENT(TMainForm, T3Scale4Shape),
    VCL_COMPONENT(TMainForm, T3Scale5Shape),
    VCL_COMPONENT(TMainForm, T3Scale6Shape),
    VCL_COMPONENT(TMainForm, T3Scale7Shape),
    VCL_COMPONENT(TMainForm, T3Scale8Shape),
    VCL_COMPONENT(TMainForm, Fan1Label),
    VCL_COMPONENT(TMainForm, Fan1Animate),
    VCL_COMPONENT(TMainForm, NowFan1RpmBevel),
    VCL_COMPONENT(TMainForm, NowFan1SpeedLabel),
    VCL_COMPONENT(TMainForm, NowFan1TempSpeedLabel),
    VCL_COMPONENT(TMainForm, Fan2Label),
    VCL_COMPONENT(TMainForm, Fan2Animate),
    VCL_COMPONENT(TMainForm, NowFan2RpmBevel),
    VCL_COMPONENT(TMainForm, NowFan2SpeedLabel),
    VCL_COMPONENT(TMainForm, NowFan2TempSpeedLabel),
    VCL_COMPONENT(TMainForm, Fan3Label),
    VCL_COMPONENT(TMainForm, Fan3Animate),
    VCL_COMPONENT(TMainForm, NowFan3RpmBevel),
    VCL_COMPONENT(TMainForm, NowFan3SpeedLabel),
    VCL_COMPONENT(TMainForm, NowFan3TempSpeedLabel),
    VCL_COMPONENT(TMainForm, Vcc3Bevel),
    VCL_COMPONENT(TMainForm, NowVCC3Label),
    VCL_COMPONENT(TMainForm, VCC3Label),
    VCL_COMPONENT(TMainForm, VcoreBevel),
    VCL_COMPONENT(TMainForm, NowVcoreLabel),
    VCL_COMPONENT(TMainForm, VcoreLabel),
    VCL_COMPONENT(TMainForm, VddBevel),
    VCL_COMPONENT(TMainForm, NowVddLabel),
    VCL_COMPONENT(TMainForm, VddLabel),
    VCL_COMPONENT(TMainForm, Vdd2Bevel),
    VCL_COMPONENT(TMainForm, NowVdd2Label),
    VCL_COMPONENT(TMainForm, Vdd2Label),
    VCL_COMPONENT(TMainForm, V4Bevel),
    VCL_COMPONENT(TMainForm, NowV4Label),
    VCL_COMPONENT(TMainForm, V4Label),
    VCL_COMPONENT(TMainForm, V5Bevel),
    VCL_COMPONENT(TMainForm, NowV5Label),
    VCL_COMPONENT(TMainForm, V5Label),
    VCL_COMPONENT(TMainForm, V6Bevel),
    VCL_COMPONENT(TMainForm, NowV6Label),
    VCL_COMPONENT(TMainForm, V6Label),
    VCL_COMPONENT(TMainForm, V7Bevel),
    VCL_COMPONENT(TMainForm, NowV7Label),
    VCL_COMPONENT(TMainForm, V7Label),
    VCL_COMPONENT(TMainForm, V8Bevel),
    VCL_COMPONENT(TMainForm, NowV8Label),
    VCL_COMPONENT(TMainForm, V8Label),
    VCL_COMPONENT(TMainForm, VSB3Bevel),
    VCL_COMPONENT(TMainForm, NowVSB3Label),
    VCL_COMPONENT(TMainForm, VSB3Label),
    VCL_COMPONENT(TMainForm, VBATBevel),
    VCL_COMPONENT(TMainForm, NowVBATLabel),
    VCL_COMPONENT(TMainForm, VBATLabel),
    VCL_COMPONENT(TMainForm, Page2Image),
    VCL_COMPONENT(TMainForm, Page2ThrSetTitleLabel),
    VCL_COMPONENT(TMainForm, Page2VoltageTitleLabel),
    VCL_COMPONENT(TMainForm, ThrVCC3NameLabel),
    VCL_COMPONENT(TMainForm, ThrVCC3MaxBevel),
    VCL_COMPONENT(TMainForm, ThrVCC3MaxLabel),
    VCL_COMPONENT(TMainForm, ThrVCC3MaxEdit),
    VCL_COMPONENT(TMainForm, VCC3MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrVCC3MinBevel),
    VCL_COMPONENT(TMainForm, ThrVCC3MinLabel),
    VCL_COMPONENT(TMainForm, ThrVCC3MinEdit),
    VCL_COMPONENT(TMainForm, VCC3MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV1NameLabel),
    VCL_COMPONENT(TMainForm, ThrV1MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV1MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV1MaxEdit),
    VCL_COMPONENT(TMainForm, V1MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV1MinBevel),
    VCL_COMPONENT(TMainForm, ThrV1MinLabel),
    VCL_COMPONENT(TMainForm, ThrV1MinEdit),
    VCL_COMPONENT(TMainForm, V1MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV2NameLabel),
    VCL_COMPONENT(TMainForm, ThrV2MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV2MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV2MaxEdit),
    VCL_COMPONENT(TMainForm, V2MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV2MinBevel),
    VCL_COMPONENT(TMainForm, ThrV2MinLabel),
    VCL_COMPONENT(TMainForm, ThrV2MinEdit),
    VCL_COMPONENT(TMainForm, V2MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV3NameLabel),
    VCL_COMPONENT(TMainForm, ThrV3MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV3MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV3MaxEdit),
    VCL_COMPONENT(TMainForm, V3MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV3MinBevel),
    VCL_COMPONENT(TMainForm, ThrV3MinLabel),
    VCL_COMPONENT(TMainForm, ThrV3MinEdit),
    VCL_COMPONENT(TMainForm, V3MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV4NameLabel),
    VCL_COMPONENT(TMainForm, ThrV4MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV4MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV4MaxEdit),
    VCL_COMPONENT(TMainForm, V4MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV4MinBevel),
    VCL_COMPONENT(TMainForm, ThrV4MinLabel),
    VCL_COMPONENT(TMainForm, ThrV4MinEdit),
    VCL_COMPONENT(TMainForm, V4MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV5NameLabel),
    VCL_COMPONENT(TMainForm, ThrV5MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV5MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV5MaxEdit),
    VCL_COMPONENT(TMainForm, V5MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV5MinBevel),
    VCL_COMPONENT(TMainForm, ThrV5MinLabel),
    VCL_COMPONENT(TMainForm, ThrV5MinEdit),
    VCL_COMPONENT(TMainForm, V5MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV6NameLabel),
    VCL_COMPONENT(TMainForm, ThrV6MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV6MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV6MaxEdit),
    VCL_COMPONENT(TMainForm, V6MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV6MinBevel),
    VCL_COMPONENT(TMainForm, ThrV6MinLabel),
    VCL_COMPONENT(TMainForm, ThrV6MinEdit),
    VCL_COMPONENT(TMainForm, V6MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV7NameLabel),
    VCL_COMPONENT(TMainForm, ThrV7MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV7MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV7MaxEdit),
    VCL_COMPONENT(TMainForm, V7MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV7MinBevel),
    VCL_COMPONENT(TMainForm, ThrV7MinLabel),
    VCL_COMPONENT(TMainForm, ThrV7MinEdit),
    VCL_COMPONENT(TMainForm, V7MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrV8NameLabel),
    VCL_COMPONENT(TMainForm, ThrV8MaxBevel),
    VCL_COMPONENT(TMainForm, ThrV8MaxLabel),
    VCL_COMPONENT(TMainForm, ThrV8MaxEdit),
    VCL_COMPONENT(TMainForm, V8MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrV8MinBevel),
    VCL_COMPONENT(TMainForm, ThrV8MinLabel),
    VCL_COMPONENT(TMainForm, ThrV8MinEdit),
    VCL_COMPONENT(TMainForm, V8MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrVSB3NameLabel),
    VCL_COMPONENT(TMainForm, ThrVSB3MaxBevel),
    VCL_COMPONENT(TMainForm, ThrVSB3MaxLabel),
    VCL_COMPONENT(TMainForm, ThrVSB3MaxEdit),
    VCL_COMPONENT(TMainForm, VSB3MaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrVSB3MinBevel),
    VCL_COMPONENT(TMainForm, ThrVSB3MinLabel),
    VCL_COMPONENT(TMainForm, ThrVSB3MinEdit),
    VCL_COMPONENT(TMainForm, VSB3MinThrLabel),
    VCL_COMPONENT(TMainForm, ThrVBATNameLabel),
    VCL_COMPONENT(TMainForm, ThrVBATMaxBevel),
    VCL_COMPONENT(TMainForm, ThrVBATMaxLabel),
    VCL_COMPONENT(TMainForm, ThrVBATMaxEdit),
    VCL_COMPONENT(TMainForm, VBATMaxThrLabel),
    VCL_COMPONENT(TMainForm, ThrVBATMinBevel),
    VCL_COMPONENT(TMainForm, ThrVBATMinLabel),
    VCL_COMPONENT(TMainForm, ThrVBATMinEdit),
    VCL_COMPONENT(TMainForm, VBATMinThrLabel),
    VCL_COMPONENT(TMainForm, Page3Image),
    VCL_COMPONENT(TMainForm, Thr201HLineImage),
    VCL_COMPONENT(TMainForm, Page3ThrSetTitleLabel),
    VCL_COMPONENT(TMainForm, Page3TempTitleLabel),
    VCL_COMPONENT(TMainForm, Page31TempSignLabel),
    VCL_COMPONENT(TMainForm, Thr21DegreeSignImage),
    VCL_COMPONENT(TMainForm, Thr21DegreeCImage),
    VCL_COMPONENT(TMainForm, Thr21DegreeFImage),
    VCL_COMPONENT(TMainForm, Page3CPUNameLabel),
    VCL_COMPONENT(TMainForm, Thr2CPUMaxBevel),
    VCL_COMPONENT(TMainForm, Thr2CPUMaxLabel),
    VCL_COMPONENT(TMainForm, Thr2CPUMaxEdit),
    VCL_COMPONENT(TMainForm, CPUMaxThrLabel),
    VCL_COMPONENT(TMainForm, Page3DRAMNameLabel),
    VCL_COMPONENT(TMainForm, Thr2DRAMMaxBevel),
    VCL_COMPONENT(TMainForm, Thr2DRAMMaxLabel),
    VCL_COMPONENT(TMainForm, Thr2DRAMMaxEdit),
    VCL_COMPONENT(TMainForm, DRAMMaxThrLabel),
    VCL_COMPONENT(TMainForm, Page3T3NameLabel),
    VCL_COMPONENT(TMainForm, Thr2T3MaxBevel),
    VCL_COMPONENT(TMainForm, Thr2T3MaxLabel),
    VCL_COMPONENT(TMainForm, Thr2T3MaxEdit),
    VCL_COMPONENT(TMainForm, T3MaxThrLabel),
    VCL_COMPONENT(TMainForm, Page3FanTitleLabel),
    VCL_COMPONENT(TMainForm, Page3FanSignLabel),
    VCL_COMPONENT(TMainForm, Thr202HLineImage),
    VCL_COMPONENT(TMainForm, Thr203HLineImage),
    VCL_COMPONENT(TMainForm, Thr204HLineImage),
    VCL_COMPONENT(TMainForm, Thr205HLineImage),
    VCL_COMPONENT(TMainForm, Page3Fan1NameLabel),
    VCL_COMPONENT(TMainForm, Page32TempSignLabel),
    VCL_COMPONENT(TMainForm, Thr22DegreeSignImage),
    VCL_COMPONENT(TMainForm, Thr22DegreeCImage),
    VCL_COMPONENT(TMainForm, Thr22DegreeFImage),
    VCL_COMPONENT(TMainForm, Fan1TempFirstSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan1TempFirstSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan1TempFirstSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan1TempSecondSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan1TempSecondSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan1TempSecondSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan1TempThirdSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan1TempThirdSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan1TempThirdSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan1TempFourthSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan1TempFourthSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan1TempFourthSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan1SpeedFirstSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan1SpeedFirstSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan1SpeedFirstSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan1SpeedSecondSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan1SpeedSecondSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan1SpeedSecondSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan1SpeedThirdSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan1SpeedThirdSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan1SpeedThirdSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan1SpeedFourthSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan1SpeedFourthSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan1SpeedFourthSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan1SpeedFivethSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan1SpeedFivethSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan1SpeedFivethSectionValueEdit),
    VCL_COMPONENT(TMainForm, Thr207HLineImage),
    VCL_COMPONENT(TMainForm, Thr208HLineImage),
    VCL_COMPONENT(TMainForm, Thr209HLineImage),
    VCL_COMPONENT(TMainForm, Thr210HLineImage),
    VCL_COMPONENT(TMainForm, Page3Fan2NameLabel),
    VCL_COMPONENT(TMainForm, Page33TempSignLabel),
    VCL_COMPONENT(TMainForm, Thr23DegreeSignImage),
    VCL_COMPONENT(TMainForm, Thr23DegreeCImage),
    VCL_COMPONENT(TMainForm, Thr23DegreeFImage),
    VCL_COMPONENT(TMainForm, Fan2TempFirstSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan2TempFirstSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan2TempFirstSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan2TempSecondSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan2TempSecondSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan2TempSecondSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan2TempThirdSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan2TempThirdSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan2TempThirdSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan2TempFourthSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan2TempFourthSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan2TempFourthSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan2SpeedFirstSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan2SpeedFirstSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan2SpeedFirstSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan2SpeedSecondSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan2SpeedSecondSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan2SpeedSecondSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan2SpeedThirdSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan2SpeedThirdSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan2SpeedThirdSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan2SpeedFourthSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan2SpeedFourthSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan2SpeedFourthSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan2SpeedFivethSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan2SpeedFivethSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan2SpeedFivethSectionValueEdit),
    VCL_COMPONENT(TMainForm, Thr212HLineImage),
    VCL_COMPONENT(TMainForm, Thr213HLineImage),
    VCL_COMPONENT(TMainForm, Thr214HLineImage),
    VCL_COMPONENT(TMainForm, Thr215HLineImage),
    VCL_COMPONENT(TMainForm, Page3Fan3NameLabel),
    VCL_COMPONENT(TMainForm, Page34TempSignLabel),
    VCL_COMPONENT(TMainForm, Thr24DegreeSignImage),
    VCL_COMPONENT(TMainForm, Thr24DegreeCImage),
    VCL_COMPONENT(TMainForm, Thr24DegreeFImage),
    VCL_COMPONENT(TMainForm, Fan3TempFirstSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan3TempFirstSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan3TempFirstSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan3TempSecondSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan3TempSecondSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan3TempSecondSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan3TempThirdSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan3TempThirdSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan3TempThirdSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan3TempFourthSaperateValueBevel),
    VCL_COMPONENT(TMainForm, Fan3TempFourthSaperateValueLabel),
    VCL_COMPONENT(TMainForm, Fan3TempFourthSaperateValueEdit),
    VCL_COMPONENT(TMainForm, Fan3SpeedFirstSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan3SpeedFirstSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan3SpeedFirstSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan3SpeedSecondSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan3SpeedSecondSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan3SpeedSecondSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan3SpeedThirdSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan3SpeedThirdSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan3SpeedThirdSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan3SpeedFourthSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan3SpeedFourthSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan3SpeedFourthSectionValueEdit),
    VCL_COMPONENT(TMainForm, Fan3SpeedFivethSectionValueBevel),
    VCL_COMPONENT(TMainForm, Fan3SpeedFivethSectionValueLabel),
    VCL_COMPONENT(TMainForm, Fan3SpeedFivethSectionValueEdit),
    VCL_COMPONENT(TMainForm, CaseOpen),
    VCL_COMPONENT(TMainForm, BeepAlarm),
    VCL_COMPONENT(TMainForm, PCBeep),
    VCL_COMPONENT(TMainForm, Smart),
    VCL_COMPONENT(TMainForm, CPUTWarning),
    VCL_COMPONENT(TMainForm, SYSTWarning),
    VCL_COMPONENT(TMainForm, CPUFWarning),
    VCL_COMPONENT(TMainForm, SYSF1Warning),
    VCL_COMPONENT(TMainForm, SYSF2Warning),
    VCL_COMPONENT(TMainForm, FanDetectButton),
    VCL_COMPONENT(TMainForm, FanDetectLabel),
    VCL_COMPONENT(TMainForm, BiosModePict),
    VCL_COMPONENT(TMainForm, BiosModeLabel),
    VCL_COMPONENT(TMainForm, CoreClockSubVelmoraBitBtn),
    VCL_COMPONENT(TMainForm, CoreClockAddVelmoraBitBtn),
    VCL_COMPONENT(TMainForm, MainFormMinVelmoraBitBtn),
    VCL_COMPONENT(TMainForm, MainFormCloseVelmoraBitBtn),
    VCL_COMPONENT(TMainForm, MediaPlayer),
    VCL_COMPONENT(TMainForm, StampTimer),
    VCL_COMPONENT(TMainForm, DogEyesTimer),
    VCL_COMPONENT(TMainForm, MsgChangeTimer),
    VCL_COMPONENT(TMainForm, CaseOpenTime),
    VCL_COMPONENT(TMainForm, ImageList),
    VCL_COMPONENT(TMainForm, PopupMenu1),
    VCL_COMPONENT(TMainForm, Show_Velmora),
    VCL_COMPONENT(TMainForm, Close_Velmora),
    VCL_HANDLER(TMainForm, FormClose),
    VCL_HANDLER(TMainForm, FormCreate),
    VCL_HANDLER(TMainForm, FormDestroy),
    VCL_HANDLER(TMainForm, FormShow),
    VCL_HANDLER(TMainForm, MainFormImageMouseDown),
    VCL_HANDLER(TMainForm, LogoImageMouseUp),
    VCL_HANDLER(TMainForm, NextPageSpeedButtonClick),
    VCL_HANDLER(TMainForm, ConvertDegreeSpeedButtonClick),
    VCL_HANDLER(TMainForm, StartUpSpeedButtonClick),
    VCL_HANDLER(TMainForm, ConvertRpmTypeSpeedButtonClick),
    VCL_HANDLER(TMainForm, Page2ImageClick),
    VCL_HANDLER_AS(TMainForm, ThrVCC3MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrVCC3MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrVCC3MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrVCC3MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV1MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV1MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV1MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV1MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV2MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV2MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV2MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV2MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV3MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV3MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV3MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV3MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV4MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV4MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV4MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV4MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV5MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV5MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV5MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV5MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV6MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV6MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV6MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV6MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV7MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV7MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV7MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV7MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV8MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV8MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrV8MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrV8MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrVSB3MaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrVSB3MaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrVSB3MinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrVSB3MinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrVBATMaxLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrVBATMaxEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER_AS(TMainForm, ThrVBATMinLabelDblClick, VoltageLimitLabelDblClick),
    VCL_HANDLER_AS(TMainForm, ThrVBATMinEditKeyPress, VoltageLimitEditKeyPress),
    VCL_HANDLER(TMainForm, Page3ImageClick),
    VCL_HANDLER_AS(TMainForm, Thr2CPUMaxLabelDblClick, TemperatureMaxLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Thr2CPUMaxEditKeyPress, TemperatureMaxEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Thr2DRAMMaxLabelDblClick, TemperatureMaxLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Thr2DRAMMaxEditKeyPress, TemperatureMaxEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Thr2T3MaxLabelDblClick, TemperatureMaxLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Thr2T3MaxEditKeyPress, TemperatureMaxEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1TempFirstSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1TempFirstSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1TempSecondSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1TempSecondSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1TempThirdSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1TempThirdSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1TempFourthSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1TempFourthSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedFirstSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedFirstSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedSecondSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedSecondSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedThirdSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedThirdSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedFourthSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedFourthSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedFivethSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan1SpeedFivethSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2TempFirstSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2TempFirstSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2TempSecondSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2TempSecondSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2TempThirdSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2TempThirdSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2TempFourthSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2TempFourthSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedFirstSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedFirstSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedSecondSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedSecondSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedThirdSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedThirdSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedFourthSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedFourthSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedFivethSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan2SpeedFivethSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3TempFirstSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3TempFirstSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3TempSecondSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3TempSecondSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3TempThirdSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3TempThirdSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3TempFourthSaperateValueLabelDblClick, FanBoundaryLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3TempFourthSaperateValueEditKeyPress, FanBoundaryEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedFirstSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedFirstSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedSecondSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedSecondSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedThirdSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedThirdSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedFourthSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedFourthSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedFivethSectionValueLabelDblClick, FanSpeedLabelDblClick),
    VCL_HANDLER_AS(TMainForm, Fan3SpeedFivethSectionValueEditKeyPress, FanSpeedEditKeyPress),
    VCL_HANDLER(TMainForm, CaseOpenClick),
    VCL_HANDLER(TMainForm, BeepAlarmClick),
    VCL_HANDLER(TMainForm, PCBeepClick),
    VCL_HANDLER(TMainForm, SmartClick),
    VCL_HANDLER(TMainForm, CPUTWarningClick),
    VCL_HANDLER(TMainForm, SYSTWarningClick),
    VCL_HANDLER(TMainForm, CPUFWarningClick),
    VCL_HANDLER(TMainForm, SYSF1WarningClick),
    VCL_HANDLER(TMainForm, SYSF2WarningClick),
    VCL_HANDLER(TMainForm, FanDetectButtonClick),
    VCL_HANDLER(TMainForm, BiosModePictClick),
    VCL_HANDLER(TMainForm, CoreClockSubVelmoraBitBtnClick),
    VCL_HANDLER(TMainForm, CoreClockAddVelmoraBitBtnClick),
    VCL_HANDLER(TMainForm, MainFormMinVelmoraBitBtnClick),
    VCL_HANDLER(TMainForm, MainFormCloseVelmoraBitBtnClick),
    VCL_HANDLER(TMainForm, StampTimerTimer),
    VCL_HANDLER(TMainForm, DogEyesTimerTimer),
    VCL_HANDLER(TMainForm, MsgChangeTimerTimer),
    VCL_HANDLER(TMainForm, CaseOpenTimeTimer),
    VCL_HANDLER(TMainForm, Show_VelmoraClick),
    VCL_HANDLER(TMainForm, Close_VelmoraClick),
};
// Computed from the array itself, so an added binding is counted without further change.
const size_t MainFormBindingCount = sizeof MainFormBindings / sizeof MainFormBindings[0];

namespace {

// The first processor's description under HKEY_LOCAL_MACHINE. ShowCPUInfo reads the clock through
// the raw API and the name through TRegistry, which is given the path with a leading backslash.
const char* const kCpuKey = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

}  // namespace

// Sets the paths that FormCreate and the loaders read, the live defaults shown before any reading,
// and the optional animation and sound files.
TMainForm::TMainForm(TComponent* Owner) : TForm(Owner) {
  // Fills every component pointer named in MainFormBindings, so this call must come before any use
  // of a component below.
  LoadForm(this, MainFormBindings);

  // The library finds its driver and register map relative to the current directory.
  ExeDir = ExtractFilePath(ParamStr0());
  SetCurrentDir(ExeDir);
  // ExtractFilePath keeps the trailing backslash, so each name appends straight to ExeDir.
  IniPath = ExeDir + "Velmora.ini";
  RgnPath = ExeDir + "BmpRgn\\MainForm.rgn";
  AviDir = ExeDir + "AVI\\";

  // The animation is decoration: a file the control cannot play leaves it blank, said once.
  String normalFan = AviDir + "NormalFan.avi";
  // Three controls with the same failing file report it once, not three times.
  bool aviFailureShown = false;
  for (TAnimate* fan : {Fan1Animate, Fan2Animate, Fan3Animate}) {
    try {
      fan->SetFileName(normalFan);
    } catch (const EInvalidOperation&) {
      // The control is left with no file rather than with the name it could not open.
      fan->SetFileName("");
      // normalFan is the same for all three fans, so the one message covers every failure.
      if (!aviFailureShown) ShowMessage(Format("Cannot open AVI %s.", normalFan.c_str()));
      aviFailureShown = true;
    }
  }

  // No library yet. FormClose and CalibrateFans test this handle and do nothing while it is null.
  LibHandle = nullptr;
  DutyShowPercent = 1;
  SaveLoadMode = 0;
  // 1 is degrees C, as the record's comment defines.
  NowSetting.TempUnit = 1;
  NowSetting.Channel[0].Temp.Celsius[0] = 30;
  NowSetting.Channel[0].Temp.Celsius[1] = 30;
  // The last-reading field of VCC3, VIN1 and VIN2 in channel order, holding these values until a
  // reading replaces them.
  NowSetting.Voltage[0].Value = 3.3f;
  NowSetting.Voltage[1].Value = 1.7f;
  NowSetting.Voltage[2].Value = 2.4f;

  ScrollMessage->SetColor(static_cast<TColor>(0xC60905));

  // A temporary file object, released at the end of the statement; an absent or unreadable key
  // gives 3.
  InterfaceKind = TSettingsFile().Int("Interface", "IF", 3);

  // The alarm plays and stops the player only when it holds an open file.
  SoundAvailable = 0;
  String sound = ExeDir + "Sound\\Warning.wav";
  // With no wave output device or no file the player is never opened and SoundAvailable stays 0.
  if (waveOutGetNumDevs() >= 1 && FileExists(sound)) {
    try {
      MediaPlayer->SetFileName(sound);
      MediaPlayer->Open();
      // Set only after both calls returned, so a throw from either one leaves 0.
      SoundAvailable = 1;
    } catch (const std::exception&) {
      // No sound, nothing shown: the rest of the alarm works without it.
    }
  }

  ClearMessageList();
}



// ---- Life cycle

void TMainForm::FormCreate(TObject* Sender) {
  // One batch for the whole start: repeated reads of an unchanged file come from memory, and every
  // write of ours drops the kept answers (SettingsCopy.h). The batch ends when FormCreate returns,
  // on every path.
  SettingsBatch settings;
  // A missing region file ends set-up here, before the library is ever loaded.
  TWindowRegion::LoadFromFile(RgnPath, Width(), Height()).ApplyTo(Handle());

  // Every LibCall below needs the library. Terminate only asks the application to end, so the
  // return is what skips the rest of set-up.
  if (!LoadVelmoraLibrary()) {
    ShowMessage("DLL is not connected!!");
    Application->Terminate();
    return;
  }
  // Each result is stored only when the call gave one; otherwise the global keeps its earlier
  // value, 0 at program start.
  if (auto mode = LibCall(lib::GetNowICFanTableMode)) FanTableMode = *mode;
  if (auto id = LibCall(lib::GetNowICID)) IcId = *id;

  // Set again from the same ExeDir as in the constructor, before the first file object of this
  // method is made.
  IniPath = ExeDir + "Velmora.ini";
  // A file that cannot be written (read-only, full disk) is reported once; start-up goes on.
  TSettingsFile::ReportWriteFailuresOnce writeFailures;
  // Outside BIOS-function mode the user table never runs.
  BiosMode = 0;
  {
    // One file object for this block. It is gone before the loaders below run, and each of them
    // opens its own.
    TSettingsFile ini;
    // Only the exact text "1" turns the percentage function on; an absent key reads as "0".
    // FanDisplayPercent is set to 0 here so that the display toggle below can turn it into
    // percent.
    if (ini.Switch(kSpecial, "Percentage_Function", "0", "1")) {
      NowSetting.FanDisplayPercent = 0;
      ConvertRpmTypeSpeedButton->SetVisible(false);
      PercentageFunction = 1;
    }
    // The reduced table has no third and fourth boundary and no fourth and fifth section.
    if (FanTableMode == 23) {
      // Writes 1 into the four keys the reduced table lacks. WriteInt skips a key that already
      // reads "1", so a repeated start writes nothing.
      for (const char* key : {"TDisBound3", "TDisBound4", "FanDisSEGMENT4", "FanDisSEGMENT5"})
        ini.WriteInt(kSpecial, key, 1);
    }
    // Read after the forced writes, so the values read here and just below already include those
    // 1s.
    OpenByBiosFunction = ini.Int(kSpecial, "OpenByBiosFunction", 0);
    // Keys are 1-based: FanDisSEGMENT1..5 go to indexes 0..4 and TDisBound1..4 to 0..3. Absent
    // keys give 0.
    for (int i = 0; i < 5; ++i) FanDisSegment[i] = ini.Int(kSpecial, Format("FanDisSEGMENT%d", i + 1), 0);
    for (int i = 0; i < 4; ++i) TDisBound[i] = ini.Int(kSpecial, Format("TDisBound%d", i + 1), 0);

    // Only in BIOS-function mode are the chip's settings copied and the BIOS controls shown;
    // otherwise BiosMode keeps the 0 set above.
    if (OpenByBiosFunction) CaptureBiosSettings(ini);
    // Any non-zero ResetFanMaxCount asks for a measurement, and otherwise the stored counts go
    // back to the chip. Either way this happens before ReadFanMaxima asks for the speeds.
    if (ini.Int(kSpecial, "ResetFanMaxCount", 0) != 0) CalibrateFans(ini);
    else RestoreFanMaxCounts(ini);
    ReadFanMaxima();

    // Only the text "0", or an absent key, gives 0. Any other text, "00" or "1" alike, gives PWM
    // control 1.
    PWMFanControl = ini.Switch("Fan_ControlMode", "PWMFanControl", "0", "0") ? 0 : 1;
    CaptureBiosHysteresis(ini);
    if (OpenByBiosFunction) {
      ApplyChipFanTable();
      SetupWarningCheckBoxes();
    } else {
      LoadFanMessages();
    }

    // Checking the box from here runs its click handler, as every change of it does.
    BeepAlarmOn = ini.Switch("Fan_ControlMode", "BeepAlarm", "1", "1") ? 1 : 0;
    // BeepAlarmOn is set before the box, so the click handler that SetChecked triggers sees the
    // new value.
    BeepAlarm->SetChecked(BeepAlarmOn == 1);

    // The text "1" starts in Fahrenheit, by running the same handler as the button.
    if (ini.Switch("Temperature", "Mode", "0", "1")) ConvertDegreeSpeedButtonClick(Sender);
    // The toggle turns the RPM just set into percent; it runs even when the button is hidden.
    if (ini.Switch("Form_Layout", "FanDisplayMode", "1", "1")) {
      // Forced to 0 so that the toggle, which turns 0 into 1, always lands on percent, whatever
      // the Percentage_Function branch left.
      NowSetting.FanDisplayPercent = 0;
      ConvertRpmTypeSpeedButtonClick(Sender);
    }
    // Both core-clock buttons show only when VIDCtlDisplay is exactly "1", which is also the
    // default.
    bool coreClock = ini.Switch("Form_Layout", "VIDCtlDisplay", "1", "1");
    CoreClockSubVelmoraBitBtn->SetVisible(coreClock);
    CoreClockAddVelmoraBitBtn->SetVisible(coreClock);
  }

  // The display toggle above may already have made one; a new window makes its own.
  delete StartUpGlyph;
  StartUpGlyph = new TBitmap;
  delete FanDisplayGlyph;
  FanDisplayGlyph = new TBitmap;

  // The loaders run after the block above is closed, so they see every key it wrote. Their reads
  // still come from this batch while the file stands still.
  UpdateStartUpButton();
  LoadTemperatureSettings();
  LoadVoltageSettings();
  LoadFanSettings();
  LoadFanTempThresholds();
  LoadGeneralSettings();
  ReadVoltageEnableMask();
  LoadTemperatureEnable();
  LoadFanEnable();
  LoadAlarmOptions();
  LoadVoltageFontSizes();
  // Sets DefaultSetting.StampInterval and the poll timer, and reports an unusable value.
  LoadPollInterval();
  ShowCPUInfo();
  ShowMemorySize();
  LayoutVoltages();
  LayoutTemperatures();
  LayoutFans();
  HideUnusedFanTableCells();
  ApplyFanSpeedModes();
  EvaluateAlarms(0);

  // Seconds to milliseconds: a MsgTime of 5 gives 5000. Mul32 wraps instead of overflowing.
  MsgChangeTimer->SetInterval(static_cast<unsigned>(Mul32(DefaultSetting.MsgTime, 1000)));
}

// Copies the chip's present settings into the BIOS keys, from which "Bios Mode" loads them
// back. A value equal to the stored user value is the user table running, not the BIOS's.
void TMainForm::CaptureBiosSettings(TSettingsFile& ini) {
  // Only a call that answered 1 read the chip: anything else would store what it left behind.
  int config = 0;
  // Short-circuit order: the stored keys are read only after a good chip read. A value equal to
  // either stored copy is skipped. For example, with BiosConfigR 5 and USERConfigR 7, a chip
  // answering 7 writes nothing.
  if (LibCall(lib::GetConfigurationRegister, &config) == 1 && config != ini.Int(kSpecial, "BiosConfigR", 0) &&
      config != ini.Int(kSpecial, "USERConfigR", 0))
    ini.WriteInt(kSpecial, "BiosConfigR", config);

  int mode = 0;
  // Read once, before the fan loops. It is stored at the end only when this read answered 1.
  const bool modeRead = LibCall(lib::GetFanMode, &mode) == 1;

  for (int fan = 1; fan <= 3; ++fan) {
    uint16_t expected = 0;
    // Each fan's expected speed goes to ManualValue when its call answers 1; WriteInt skips a
    // value that is unchanged.
    if (LibCall(lib::GetLPCFanExpectSpeed, fan, &expected) == 1)
      ini.WriteInt(FanTableSection(fan), "ManualValue", expected);
  }

  BiosModePict->SetVisible(true);
  BiosModeLabel->SetVisible(true);
  FanDetectButton->SetVisible(true);
  FanDetectLabel->SetVisible(true);
  // An absent key means BIOS mode (1), and any non-zero value shows "Bios Mode".
  BiosMode = ini.Int(kSpecial, "BiosMode", 1);
  BiosModeLabel->SetCaption(BiosMode ? "Bios Mode" : "User Mode");

  // A fan's stored copy is rewritten whole when any of its nine values changed.
  for (int fan = 1; fan <= 3; ++fan) {
    int chip[9] = {};
    // A fan whose values the call did not return keeps its stored copy as it is.
    if (LibCall(lib::GetBiosFanAndTemperValue, fan, &chip[0], &chip[1], &chip[2], &chip[3], &chip[4], &chip[5],
                &chip[6], &chip[7], &chip[8]) != 1)
      continue;
    String section = FanTableSection(fan);
    // Indexes 0..3 are the four temperature thresholds (BiosTemperatureThr1..4) and 4..8 the five
    // speeds (BiosFanSpeed1..5). So i = 4 gives BiosFanSpeed1 and i = 8 gives BiosFanSpeed5.
    auto key = [](int i) { return i < 4 ? Format("BiosTemperatureThr%d", i + 1) : Format("BiosFanSpeed%d", i - 3); };
    bool same = true;
    // Stops at the first difference. Absent keys read as 0, so a chip answering nine zeros matches
    // an empty section and nothing is written.
    for (int i = 0; i < 9 && same; ++i) same = chip[i] == ini.Int(section, key(i), 0);
    if (!same)
      for (int i = 0; i < 9; ++i) ini.WriteInt(section, key(i), chip[i]);
  }

  // The same rule as for the configuration register: a mode equal to the user's or to the one
  // already stored is not written.
  if (modeRead && mode != ini.Int(kSpecial, "UserBiosMode_0x96", 0) && mode != ini.Int(kSpecial, "BiosFanMode_0x96", 0))
    ini.WriteInt(kSpecial, "BiosFanMode_0x96", mode);
  // Read back from the file, so a failed chip read keeps the last stored mode, or 0 when there is
  // none.
  BiosFanMode = ini.Int(kSpecial, "BiosFanMode_0x96", 0);
}

// Runs every fan at full speed once and stores what it measured (about five seconds);
// the key is cleared so that only this start pays for it. A measurement that did not happen
// stores nothing and keeps the request: the chip gets the stored counts and the next start
// measures again.
void TMainForm::CalibrateFans(TSettingsFile& ini) {
  // Without the library nothing is measured or restored, and the request stays in the file for the
  // next start.
  if (!LibHandle) return;
  // The count the library gives for a fan it did not find.
  const uint16_t kNoFan = 1023;
  uint16_t count[3] = {};
  if (LibCall(lib::ResetFanMaxCount, &count[0], &count[1], &count[2]) != 1) {
    RestoreFanMaxCounts(ini);
    return;
  }

  // Fan n's count is count[n - 1]. Every count is stored, the no-fan 1023 included.
  for (int fan = 1; fan <= 3; ++fan) ini.WriteInt(FanTableSection(fan), "MaxFanSpeedValue", count[fan - 1]);
  // Cleared only after the counts are written, so the next start restores them instead of
  // measuring again.
  ini.WriteInt(kSpecial, "ResetFanMaxCount", 0);

  // On chip 0x1001 fan 3 is watched but not driven: its table starts at its measured maximum.
  if (IcId == 0x1001 && count[2] != kNoFan && count[2] != 0)
    ini.WriteInt(FanTableSection(3), "FanSpeedRPM1", 1500000 / count[2]);

  // A fan is visible when found, and enabled when found except fan 3 on chip 0x1001. Example on
  // that chip: counts {300, 1023, 500} give Fan1..3 enabled 1, 0, 0 and visible 1, 0, 1, and fan
  // 3's FanSpeedRPM1 becomes 1500000 / 500 = 3000.
  for (int fan = 1; fan <= 3; ++fan) {
    bool present = count[fan - 1] != kNoFan;
    bool enabled = present && !(fan == 3 && IcId == 0x1001);
    ini.WriteInt("Fan_Enable", Format("Fan%d", fan), enabled ? 1 : 0);
    ini.WriteInt("Fan_Enable", Format("Fan%dVisible", fan), present ? 1 : 0);
  }

  int h12 = 0, h34 = 0;
  // Stored only when the call answered 1; otherwise the earlier hysteresis keys stay as they are.
  if (LibCall(lib::GetFanHysteresis, &h12, &h34) == 1) {
    ini.WriteInt(kSpecial, "BiosFan12Hyst", h12);
    ini.WriteInt(kSpecial, "BiosFan34Hyst", h34);
  }
}

// Gives the chip back the full-speed counts of the last calibration (0 when never measured,
// which the library keeps as "no fan"). A stored value no calibration reports counts as never
// measured: as a target count it would hold the fan still at "full speed".
void TMainForm::RestoreFanMaxCounts(TSettingsFile& ini) {
  for (int fan = 1; fan <= 3; ++fan) {
    // An absent key gives 0, which reaches the chip as no fan.
    const int stored = ini.Int(FanTableSection(fan), "MaxFanSpeedValue", 0);
    LibCall(lib::SetLPCMaxFanSpeed, fan, fanunits::IsFullSpeedCount(stored) ? stored : 0);
  }
}

// 1023 is the library's "no fan" count coming back as a speed: no maximum either. A read that
// failed gives the speed of the stored count, which the start has just given the chip.
void TMainForm::ReadFanMaxima() {
  TSettingsFile ini;
  for (int fan = 1; fan <= 3; ++fan) {
    int rpm = 0;
    // Statuses 1 and 2 count as a reading. Any other status falls back on the stored count,
    // converted to RPM.
    const int status = ReadMaxFanSpeed(fan, rpm);
    if (status != 1 && status != 2)
      rpm = fanunits::MaxCountToRpm(ini.Int(FanTableSection(fan), "MaxFanSpeedValue", 0));
    if (rpm == 1023) rpm = 0;
    MaxFanRpm[fan - 1] = rpm;
    // Both hold the same value: MaxFanRpm is the percent base and the record's MaxRpm is its copy.
    NowSetting.Channel[fan - 1].Fan.MaxRpm = rpm;
  }
}

// A poll that never fires would leave the monitor showing stale values with no sign of it:
// an unreadable interval, or one above an hour, is reported and, like one below a second,
// gives the default.
void TMainForm::LoadPollInterval() {
  const int kDefaultSeconds = 1;
  // Read as text rather than through Int, so that the message can quote what the file holds; an
  // absent key gives "1".
  String text = TSettingsFile().Text("Timer_Setting", "StampInterval", "1");
  int seconds = kDefaultSeconds;
  // Example: "abc" or 7200 is reported and gives 1 s, while "0" or "-5" give 1 s without a
  // message.
  if (!TryStrToInt(text, seconds) || seconds > kMaxTimerSeconds) {
    ShowMessage(Format("'%s' is not a valid integer value for StampInterval in [Timer_Setting] of %s; "
                       "the readings are taken every %d s.",
                       text.c_str(), IniPath.c_str(), kDefaultSeconds));
    seconds = kDefaultSeconds;
  }
  if (seconds < 1) seconds = kDefaultSeconds;
  DefaultSetting.StampInterval = seconds;
  // At most 3600 * 1000 = 3,600,000 ms, far inside 32 bits.
  StampTimer->SetInterval(static_cast<unsigned>(Mul32(DefaultSetting.StampInterval, 1000)));
}

void TMainForm::ShowCPUInfo() {
  HKEY key;
  // size goes in as the buffer's four bytes and comes back as the bytes stored.
  DWORD mhz = 0, type = 0, size = sizeof mhz;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCpuKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    CPUClockLabel->SetCaption("");
    return;
  }
  LONG read = RegQueryValueExA(key, "~MHz", nullptr, &type, reinterpret_cast<BYTE*>(&mhz), &size);
  // Closed before the checks, so neither return below leaves the key open.
  RegCloseKey(key);
  // A value of any other size is treated as unreadable, like a failed query, and leaves the clock
  // label empty.
  if (read != ERROR_SUCCESS || size != sizeof mhz) {
    CPUClockLabel->SetCaption("");
    return;
  }
  // The MHz in a four-wide field: 3400 stays "3400" and 800 becomes " 800".
  CPUClockLabel->SetCaption(FormatNumber(4, static_cast<int>(mhz)));
  CPUClockLabel->Font()->SetColor(clYellow);
  FitFigure(CPUClockLabel);

  {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // A key that does not open leaves the caption as the form had it; SingleSpaced still tidies
    // that caption.
    if (registry.OpenKeyReadOnly(String("\\") + kCpuKey))
      CPUTypeLabel->SetCaption(TrimLeft(registry.ReadString("ProcessorNameString")));
  }
  // Runs of blanks collapse to one and outer blanks go: "  A   B " becomes "A B".
  CPUTypeLabel->SetCaption(SingleSpaced(CPUTypeLabel->Caption()));

  // Centred between the hidden marker labels, whole however long the name.
  FitCentredLine(CPUTypeLabel, MinLabel->Left(), MaxLabel->Left() + MaxLabel->Width());
}

// Rebuilds the text from SplitWords' pieces with single spaces. Only the first 255 characters and
// at most 64 words survive, each word cut to 127 characters.
String TMainForm::SingleSpaced(const String& text) {
  // 64 slots of 128 bytes, 8192 bytes on the stack, matching SplitWords' limits.
  char words[64][128];
  int count = 0;
  SplitWords(text.c_str(), words, count);
  String joined;
  for (int i = 0; i < count; ++i) {
    if (i > 0) joined += " ";
    joined += words[i];
  }
  return joined;
}

void TMainForm::SplitWords(const char* text, char words[64][128], int& count) {
  char buffer[256];
  // strncpy stops after 255 characters, and the next line ends a text that filled them.
  std::strncpy(buffer, text, 255);
  buffer[255] = '\0';
  count = 0;
  // Only spaces separate words, so a tab stays inside a word. Words after the 64th are dropped.
  // Example: "  a  bc " gives count 2, "a" and "bc".
  for (const char* p = buffer; *p && count < 64;) {
    while (*p == ' ') ++p;
    const char* start = p;
    while (*p && *p != ' ') ++p;
    size_t length = static_cast<size_t>(p - start);
    // Happens only when spaces run to the end of the text, leaving nothing after them.
    if (length == 0) break;
    // A longer piece keeps its first 127 characters: a slot has room for no more.
    if (length > 127) length = 127;
    std::memcpy(words[count], start, length);
    words[count][length] = '\0';
    ++count;
  }
}

void TMainForm::ShowMemorySize() {
  // A library call that gives no value shows 0.
  MemorySizeLabel->SetCaption(FormatNumber(4, LibCall(lib::Get_RAM_Size).value_or(0)));
  MemorySizeLabel->Font()->SetColor(clYellow);
  FitFigure(MemorySizeLabel);
}

void TMainForm::FormShow(TObject* /*Sender*/) {
  // Each skinned button starts from its leave picture, also after a trip to the tray.
  for (int i = 0; i < ComponentCount(); ++i)
    if (Components(i)->ClassName() == "TVelmoraBitBtn") static_cast<TControl*>(Components(i))->Perform(CM_MOUSELEAVE, 0, 0);
  // The fan animations start stopped each time the window shows, and the poll is enabled again,
  // also after a trip to the tray.
  Fan1Animate->Stop();
  Fan2Animate->Stop();
  StampTimer->SetEnabled(true);
}

// Releasing the library stops and deletes the driver service.
void TMainForm::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/) {
  // Without the library there is nothing to silence or release.
  if (!LibHandle) return;
  SilenceSpeaker(true);
  // In user mode (BiosMode 0) each fan's stop-RPM counting is turned off before the library goes.
  if (BiosMode == 0)
    for (int fan = 1; fan <= 3; ++fan) LibCall(lib::DisableStopRPMModeCount, fan);
  ReleaseVelmoraLibrary();
}

void TMainForm::FormDestroy(TObject* /*Sender*/) {
  delete FanDisplayGlyph;
  FanDisplayGlyph = nullptr;
  // NIM_DELETE also clears TrayIconHeld, so a later TaskbarCreated broadcast no longer adds the
  // icon back.
  SetTrayIcon(2);
}

// ---- The RPM/percent switch and the restore request

void TMainForm::ConvertRpmTypeSpeedButtonClick(TObject* /*Sender*/) {
  // The flip comes first, so the fan settings and thresholds are reloaded with the new
  // FanDisplayPercent.
  ToggleFanDisplayMode();
  LoadFanSettings();
  LoadFanTempThresholds();
  ResetTempColor();
}

void TMainForm::ToggleFanDisplayMode() {
  // Only 0 and 1 flip. Any other value is left as it is, with no caption or button change.
  if (NowSetting.FanDisplayPercent == 1) {
    NowSetting.FanDisplayPercent = 0;
    Page1FanSignLabel->SetCaption("( RPM )");
    Page3FanSignLabel->SetCaption("( RPM )");
    SetRpmModeButton();
  } else if (NowSetting.FanDisplayPercent == 0) {
    NowSetting.FanDisplayPercent = 1;
    Page1FanSignLabel->SetCaption("( % )");
    Page3FanSignLabel->SetCaption("( % )");
    SetPercentModeButton();
  }
}

// A second start asks the running window to come back.
void TMainForm::WMSize(TMessage& Message) {
  if (Message.WParam == SIZE_RESTORED) Application->Restore();
  // Decoration pauses while the window is minimised or hidden and resumes otherwise. The
  // HandleAllocated test keeps Handle() from creating a window just to check it.
  if (HandleAllocated()) PauseDecoration(IsIconic(Handle()) || !IsWindowVisible(Handle()));
}
