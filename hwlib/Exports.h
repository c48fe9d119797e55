// The exported functions of Velmora.dll: plain C names (fixed by Velmora.def), cdecl, one
// 32-bit slot per argument. Results: 1 done, 0 when a register access failed or the
// register map names no register for the call, unless a function says otherwise.
// Fans are numbered 1 to 3; out-values are written only when the call says so.
#pragma once
#include <stdint.h>

extern "C" {

// Identification and system queries.
int __cdecl GetNowICID(void);
int __cdecl GetNowICFanTableMode(void);
int __cdecl Q64209ROnly(void);
int __cdecl Get_CPU_Speed(void);  // MHz from the registry; 0 when unreadable
int __cdecl Get_RAM_Size(void);   // MiB of physical memory

// Fan readings. GetLPCMaxFanSpeed answers 2 when there is no valid full-speed count.
int __cdecl GetLPCFanSpeed(int fan, int* rpm);
int __cdecl GetLPCMaxFanSpeed(int fan, int* rpm);
int __cdecl GetLPCFanExpectSpeed(int fan, uint16_t* value);
int __cdecl GetLPCFanSpeedMode(int fan, int* mode);  // 0 table in speed unit, 1 in duty unit, 2 manual
int __cdecl GetFanMode(int* value);
int __cdecl GetLPCDutyCycle(int fan, float* rate);
int __cdecl GetFanHysteresis(int* fan12, int* fan34);
int __cdecl GetConfigurationRegister(int* value);  // 1 and value 0 when the chip has none

// Sensors.
int __cdecl GetLPCTemperatureValue(int channel, uint8_t* value);  // channels 1 to 4
int __cdecl GetLPC3VccVoltage(float* volts);
int __cdecl GetLPCVinVoltage(int input, float* volts);  // inputs 1 to 8
int __cdecl GetLPCVsbVoltage(float* volts);
int __cdecl GetLPCVbatVoltage(float* volts);
int __cdecl GetLPCVoltageEnableStatus(int* mask);  // bit 10 VCC3 .. bit 0 VBAT
int __cdecl GetCaseOpenStatus(int ignored, int* status);

// Fan modes, stop mode, expected value and full speed.
int __cdecl SetLPCFanSpeedMode(int fan, int mode);
int __cdecl SetFanMode(int value);
int __cdecl EnableStopRPMModeCount(int fan);
int __cdecl DisableStopRPMModeCount(int fan);
int __cdecl SetLPCFanControlMode(int fan, int mode);
int __cdecl SetLPCFanFolowTemperatureMode(int fan, int source);
int __cdecl SetLPCFanExpectSpeed(int fan, unsigned int value);
int __cdecl SetLPCFanSpeed(int fan);
int __cdecl SetLPCMaxFanSpeed(int fan, int count);
int __cdecl SetLPCDutyCycle(int fan, float rate);

// The chip's fan table.
int __cdecl SetLPCTemperatureThreshold(int fan, int b1, int b2, int b3, int b4);
int __cdecl SetLPCFanSpeedSectionValue(int fan, int p1, int p2, int p3, int p4, int p5);
int __cdecl SetBiosFanAndTemperValue(int fan, int b1, int b2, int b3, int b4, int s1, int s2, int s3, int s4,
                                     int s5);
int __cdecl GetBiosFanAndTemperValue(int fan, int* b1, int* b2, int* b3, int* b4, int* s1, int* s2, int* s3,
                                     int* s4, int* s5);

// Chip-wide registers and the case-open latch.
int __cdecl SetConfigurationRegister(int value);
int __cdecl SetFanHysteresis(int fan12, int fan34);
int __cdecl SetCaseOpenBeepStatusRegister(int on);
int __cdecl ClearCaseOpenStatusRegister(void);

// Full-speed calibration: counts of 1023 mark a missing or too slow fan.
int __cdecl ResetFanMaxCount(uint16_t* c1, uint16_t* c2, uint16_t* c3);
int __cdecl ResetFanMaxCountNoFullSpeed(int mask, uint16_t* c1, uint16_t* c2, uint16_t* c3);
int __cdecl SelectResetFanMaxCount(int mask, uint16_t* c1, uint16_t* c2, uint16_t* c3);

// PC speaker.
int __cdecl StartBeep(void);
int __cdecl StopBeep(void);

}  // extern "C"
