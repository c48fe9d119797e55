// Records and module state that the main window, the poll and the setting dialog share.
// All zero (strings empty) at program start; the loaders fill them from the settings file.
#pragma once

#include <vcl/vcl.h>

#include <cstdint>

// One fan: animation thresholds, the fan table and its name.
struct _FAN_SPEED {
  int AnimRpm[4];       // Max, Turbo, Normal, Silent thresholds in RPM
  int AnimPercent[4];   // the same thresholds in percent
  int CurveRpm[5];      // fan-table speed sections in RPM
  int CurvePercent[5];  // the sections in percent
  int CurveTemp[4];     // section boundaries in degrees C
  int MaxRpm;           // NowSetting only: the percent base, a copy of MaxFanRpm
  int WaitForZeroTime;  // polls with the fan stopped before its alarm
  int NamePosOffset;    // x shift of the fan's group on the first page
  String Name;
};

// One temperature channel (so spelled). The first record's arrays hold all three channels.
struct _TEMPEATURE {
  int Celsius[3];     // DefaultSetting: the alarm maxima of channels 1..3
  int Fahrenheit[3];  // NowSetting: the Fahrenheit values last shown
  int NamePosOffset;
  String Name;
};

// One voltage channel; channel order VCC3, VIN1..VIN8, VSB3, VBAT.
struct _VOLTAGE {
  float Max;    // volts
  float Value;  // NowSetting: the last scaled reading
  float Min;
  String Name;
};

struct _COMPANY {
  String Title;
  String URL;
  String LogoFile;  // never assigned
  String Name;
};

// Fan n with temperature channel n: the records interleave them in this order.
struct _CHANNEL_SETTING {
  _FAN_SPEED Fan;
  _TEMPEATURE Temp;
};

constexpr int kVoltageCount = 11;

// The longest period either timer takes from the settings file, in seconds: an hour is far
// below where seconds times 1000 would wrap.
constexpr int kMaxTimerSeconds = 3600;

// What the settings file configures.
struct _DEFAULT_SETTING {
  _CHANNEL_SETTING Channel[3];  // fan 1, temperature 1, fan 2, ...
  _VOLTAGE Voltage[kVoltageCount];
  int StampInterval;  // poll period in seconds
  _COMPANY Company;
  float VoltFactor[kVoltageCount];
  int MsgTime;  // seconds per message step
};

// Live values and display state, in the same channel layout.
struct _NOW_SETTING {
  _CHANNEL_SETTING Channel[3];
  _VOLTAGE Voltage[kVoltageCount];
  int TempUnit;  // 1 degrees C, 2 degrees F
  struct {
    int State;  // animation class shown: 1 Max, 2 Turbo, 3 Normal, 4 Silent or stopped
    int Prev;   // the class of the poll before
  } AnimState[3];
  int FanDisplayPercent;  // 1 fan speeds in percent, 0 in RPM
  int SelectedFan;        // 0..2: the fan chosen in the setting dialog
};

extern _DEFAULT_SETTING DefaultSetting;
extern _NOW_SETTING NowSetting;

// Channel masks: fans and temperature channels 1, 2, 3 are bits 4, 2, 1 (ChannelBit);
// voltages VCC3 .. VBAT are bits 10 .. 0 (VoltageBit, index in channel order).
constexpr uint16_t ChannelBit(int channel) { return static_cast<uint16_t>(8 >> channel); }
constexpr uint16_t VoltageBit(int index) { return static_cast<uint16_t>(0x400 >> index); }

extern uint16_t FanEnableBits;
extern uint16_t FanVisibleBits;
extern uint16_t TempEnableBits;
extern uint16_t VoltEnableBits;

// Globals that mirror single settings (index 0 = fan or channel 1).
extern int FanTableOffset[3];
extern int FanStopWarnOn[3];
extern int PcBeepAlarmOn;
extern bool CaseOpenOn;
extern int TempWarnOn[3];
extern int BeepAlarmOn;
extern int InterfaceKind;
extern int PercentageFunction;
extern int OpenByBiosFunction;
extern int BiosMode;
extern int BiosFanMode;
extern int PWMFanControl;
extern int FanDisSegment[5];
extern int TDisBound[4];

// Each fan's measured maximum in RPM, 0 for no fan: the base of every percent.
extern int MaxFanRpm[3];

// The text of a number: 1 "%.2f", 2 "%2d", 3 "%3d", 4 "%4d", 5 "%.1f"; codes 2 to 4 first cut the
// value toward zero. Any other code gives "".
String FormatNumber(int code, double value);

// Whole degrees: mode 1 C to F (v * 9 / 5 + 32), mode 2 F to C ((v - 32) * 5 / 9), else 0.
// 32-bit arithmetic truncating toward zero: -1 C is 31 F, 100 F is 37 C.
int ConvertTemperature(int value, int mode);

// Integer arithmetic on values from the settings file, as 32-bit signed code computes it but
// without undefined behaviour: overflow wraps, a zero divisor gives 0.
int32_t Add32(int32_t a, int32_t b);
int32_t Sub32(int32_t a, int32_t b);
int32_t Mul32(int32_t a, int32_t b);
int32_t Div32(int32_t a, int32_t b);  // truncates toward zero; INT_MIN / -1 wraps to INT_MIN
int32_t MulDiv32(int32_t a, int32_t b, int32_t c);  // Div32(Mul32(a, b), c)
