/*
 * Defines the shared records and mirror globals the header declares, all zero at start because
 * they have static storage, and the numeric helpers the loaders use. FormatNumber picks a format
 * by its code, and ConvertTemperature is built from the wrapping 32-bit helpers, so a wild value
 * from the settings file wraps instead of being undefined.
 */
#include "SharedRecords.h"

#include <climits>
#include <cmath>

_DEFAULT_SETTING DefaultSetting;
_NOW_SETTING NowSetting;

uint16_t FanEnableBits;
uint16_t FanVisibleBits;
uint16_t TempEnableBits;
uint16_t VoltEnableBits;

int FanTableOffset[3];
int FanStopWarnOn[3];
int PcBeepAlarmOn;
bool CaseOpenOn;
int TempWarnOn[3];
int BeepAlarmOn;
int InterfaceKind;
int PercentageFunction;
int OpenByBiosFunction;
int BiosMode;
int BiosFanMode;
int PWMFanControl;
int FanDisSegment[5];
int TDisBound[4];

int MaxFanRpm[3];

String FormatNumber(int code, double value) {
  switch (code) {
    case 1: return Format("%.2f", value);
    case 2: return Format("%2d", TruncToInt32(value));
    case 3: return Format("%3d", TruncToInt32(value));
    case 4: return Format("%4d", TruncToInt32(value));
    case 5: return Format("%.1f", value);
  }
  return String();
}

int ConvertTemperature(int value, int mode) {
  // 30 C: 30 * 9 = 270, 270 / 5 = 54, 54 + 32 = 86 F. At -1 C, -9 / 5 truncates to -1, which gives
  // 31 F.
  if (mode == 1) return Add32(Div32(Mul32(value, 9), 5), 32);
  if (mode == 2) return Div32(Mul32(Sub32(value, 32), 5), 9);
  return 0;
}

// Unsigned arithmetic wraps by definition; the conversion back keeps the low 32 bits.
int32_t Add32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Sub32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Mul32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

int32_t Div32(int32_t a, int32_t b) {
  if (b == 0) return 0;
  // In C++ this one quotient overflows and is undefined, so it is answered with the wrapped value
  // directly.
  if (a == INT32_MIN && b == -1) return INT32_MIN;
  return a / b;
}

int32_t MulDiv32(int32_t a, int32_t b, int32_t c) { return Div32(Mul32(a, b), c); }

