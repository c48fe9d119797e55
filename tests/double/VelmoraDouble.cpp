// Test double of Velmora.dll. Which names a build exports is up to its .def file, so variants
// that lack chosen exports come from this one source.
#include "VelmoraDouble.h"

#include <type_traits>

namespace {

// The one control block of this module. As a namespace-scope object it starts zero-filled, so
// CallCount and ReplyCount begin at 0 before any VelmoraDoubleReset.
VelmoraDoubleState State;

template <class T>
int64_t Slot(T value) {
  // A pointer is stored as its address.
  if constexpr (std::is_pointer_v<T>) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    // A float is stored as its bit pattern, copied with memcpy. A plain conversion would cut a
    // rate of 20.5 down to 20.
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
  } else {
    // Integers are widened, so -1 stays -1 and an unsigned value stays non-negative.
    return static_cast<int64_t>(value);
  }
}

template <class T>
void WriteOut(T value, const double* out, int& next) {
  if constexpr (std::is_pointer_v<T>) {
    // Each pointer argument takes the next Out entry even when it is null. The pointers after it
    // then still get their own index, and non-pointer arguments take none.
    double v = out[next++];
    if (!value) return;
    using Target = std::remove_pointer_t<T>;
    // Integral targets pass through int64_t and then narrow modulo their width. Out 667.0 gives
    // 667 in a uint16_t, and 70000.0 gives 70000 - 65536 = 4464.
    if constexpr (std::is_floating_point_v<Target>) *value = static_cast<Target>(v);
    else *value = static_cast<Target>(static_cast<int64_t>(v));
  }
}

template <class First, class... Rest>
int32_t KeyOf(First first, Rest...) {
  // The first argument is the key when it is integral, such as a fan, channel or mask. An export
  // whose first argument is a pointer, like GetFanMode, gets key 0.
  if constexpr (std::is_integral_v<First>) return static_cast<int32_t>(first);
  else return 0;
}
// Exports without arguments pick this overload and get key 0.
inline int32_t KeyOf() { return 0; }

const VelmoraDoubleReply* FindReply(const char* name, int32_t key) {
  const VelmoraDoubleReply* any = nullptr;
  // Scans from the newest reply back, so later scripts override earlier ones. An exact key returns
  // at once, and only the newest kAnyKey reply is remembered. With [key 1, any, key 2], a call
  // with key 1 gets the oldest reply and key 3 gets the wildcard.
  for (int i = State.ReplyCount - 1; i >= 0; --i) {
    const VelmoraDoubleReply& r = State.Replies[i];
    if (std::strcmp(r.Name, name) != 0) continue;
    if (r.Key == key) return &r;
    if (r.Key == kAnyKey && !any) any = &r;
  }
  return any;
}

template <class... A>
int Answer(const char* name, A... args) {
  // Records only while slots remain, yet CallCount counts every call, so a test can tell that
  // calls went unrecorded.
  if (State.CallCount < VelmoraDoubleState::kCallCapacity) {
    VelmoraDoubleCall& call = State.Calls[State.CallCount];
    // The last byte is never written here. It keeps the zero from static initialisation or
    // VelmoraDoubleReset.
    std::strncpy(call.Name, name, sizeof call.Name - 1);
    call.Argc = sizeof...(A);
    // With no arguments the fold below is empty and i goes unused.
    [[maybe_unused]] int i = 0;
    ((call.Arg[i++] = Slot(args)), ...);
  }
  State.CallCount++;
  const VelmoraDoubleReply* reply = FindReply(name, KeyOf(args...));
  // With no matching reply, the export answers 1 and writes nothing.
  if (!reply) return 1;
  // Any nonzero result, 2 or negative included, writes the out-values. A result of 0 leaves them
  // untouched.
  if (reply->Result != 0) {
    [[maybe_unused]] int next = 0;
    (WriteOut(args, reply->Out, next), ...);
  }
  return reply->Result;
}

}  // namespace

// The C linkage keeps the names unmangled, so the .def file can export each under its plain name.
#define DOUBLE_EXPORT extern "C" int __cdecl

// The one export beyond the library's own names. VelmoraDoubleStateOf looks it up by this name.
extern "C" VelmoraDoubleState* __cdecl VelmoraDouble_State() { return &State; }

DOUBLE_EXPORT GetLPCHarloxICExistInfo() { return Answer("GetLPCHarloxICExistInfo"); }
DOUBLE_EXPORT GetNowICID() { return Answer("GetNowICID"); }
DOUBLE_EXPORT GetNowICFanTableMode() { return Answer("GetNowICFanTableMode"); }
DOUBLE_EXPORT Q64209ROnly() { return Answer("Q64209ROnly"); }
DOUBLE_EXPORT Get_CPU_Speed() { return Answer("Get_CPU_Speed"); }
DOUBLE_EXPORT Get_RAM_Size() { return Answer("Get_RAM_Size"); }

DOUBLE_EXPORT GetLPCFanSpeed(int fan, int* rpm) { return Answer("GetLPCFanSpeed", fan, rpm); }
DOUBLE_EXPORT GetLPCMaxFanSpeed(int fan, int* rpm) { return Answer("GetLPCMaxFanSpeed", fan, rpm); }
DOUBLE_EXPORT GetLPCFanExpectSpeed(int fan, uint16_t* value) { return Answer("GetLPCFanExpectSpeed", fan, value); }
DOUBLE_EXPORT GetLPCFanSpeedMode(int fan, int* mode) { return Answer("GetLPCFanSpeedMode", fan, mode); }
DOUBLE_EXPORT GetFanMode(int* value) { return Answer("GetFanMode", value); }
DOUBLE_EXPORT GetLPCDutyCycle(int fan, float* rate) { return Answer("GetLPCDutyCycle", fan, rate); }
DOUBLE_EXPORT GetFanHysteresis(int* fan12, int* fan34) { return Answer("GetFanHysteresis", fan12, fan34); }
DOUBLE_EXPORT GetConfigurationRegister(int* value) { return Answer("GetConfigurationRegister", value); }

DOUBLE_EXPORT GetLPCTemperatureValue(int channel, uint8_t* value) {
  return Answer("GetLPCTemperatureValue", channel, value);
}
DOUBLE_EXPORT GetLPC3VccVoltage(float* volts) { return Answer("GetLPC3VccVoltage", volts); }
DOUBLE_EXPORT GetLPCVccVoltage(float* volts) { return Answer("GetLPCVccVoltage", volts); }
DOUBLE_EXPORT GetLPCVinVoltage(int input, float* volts) { return Answer("GetLPCVinVoltage", input, volts); }
DOUBLE_EXPORT GetLPCVsbVoltage(float* volts) { return Answer("GetLPCVsbVoltage", volts); }
DOUBLE_EXPORT GetLPCVbatVoltage(float* volts) { return Answer("GetLPCVbatVoltage", volts); }
DOUBLE_EXPORT GetLPCVoltageEnableStatus(int* mask) { return Answer("GetLPCVoltageEnableStatus", mask); }
// The first integer is the script key, as for any other export.
DOUBLE_EXPORT GetCaseOpenStatus(int ignored, int* status) { return Answer("GetCaseOpenStatus", ignored, status); }

DOUBLE_EXPORT SetLPCFanSpeedMode(int fan, int mode) { return Answer("SetLPCFanSpeedMode", fan, mode); }
DOUBLE_EXPORT SetFanMode(int value) { return Answer("SetFanMode", value); }
DOUBLE_EXPORT EnableStopRPMModeCount(int fan) { return Answer("EnableStopRPMModeCount", fan); }
DOUBLE_EXPORT DisableStopRPMModeCount(int fan) { return Answer("DisableStopRPMModeCount", fan); }
DOUBLE_EXPORT SetLPCFanControlMode(int fan, int mode) { return Answer("SetLPCFanControlMode", fan, mode); }
DOUBLE_EXPORT SetLPCFanFolowTemperatureMode(int fan, int source) {
  return Answer("SetLPCFanFolowTemperatureMode", fan, source);
}
DOUBLE_EXPORT SetLPCFanExpectSpeed(int fan, unsigned value) { return Answer("SetLPCFanExpectSpeed", fan, value); }
DOUBLE_EXPORT SetLPCFanSpeed(int fan) { return Answer("SetLPCFanSpeed", fan); }
DOUBLE_EXPORT SetLPCMaxFanSpeed(int fan, int count) { return Answer("SetLPCMaxFanSpeed", fan, count); }
// The rate is recorded as its 32-bit pattern, not as a number.
DOUBLE_EXPORT SetLPCDutyCycle(int fan, float rate) { return Answer("SetLPCDutyCycle", fan, rate); }

DOUBLE_EXPORT SetLPCTemperatureThreshold(int fan, int b1, int b2, int b3, int b4) {
  return Answer("SetLPCTemperatureThreshold", fan, b1, b2, b3, b4);
}
DOUBLE_EXPORT SetLPCFanSpeedSectionValue(int fan, int p1, int p2, int p3, int p4, int p5) {
  return Answer("SetLPCFanSpeedSectionValue", fan, p1, p2, p3, p4, p5);
}
DOUBLE_EXPORT SetBiosFanAndTemperValue(int fan, int b1, int b2, int b3, int b4, int s1, int s2, int s3, int s4,
                                       int s5) {
  return Answer("SetBiosFanAndTemperValue", fan, b1, b2, b3, b4, s1, s2, s3, s4, s5);
}
// Nine pointers take Out[0] through Out[8], which fills Out exactly.
DOUBLE_EXPORT GetBiosFanAndTemperValue(int fan, int* b1, int* b2, int* b3, int* b4, int* s1, int* s2, int* s3,
                                       int* s4, int* s5) {
  return Answer("GetBiosFanAndTemperValue", fan, b1, b2, b3, b4, s1, s2, s3, s4, s5);
}

DOUBLE_EXPORT SetConfigurationRegister(int value) { return Answer("SetConfigurationRegister", value); }
DOUBLE_EXPORT SetFanHysteresis(int fan12, int fan34) { return Answer("SetFanHysteresis", fan12, fan34); }
DOUBLE_EXPORT SetCaseOpenBeepStatusRegister(int on) { return Answer("SetCaseOpenBeepStatusRegister", on); }
DOUBLE_EXPORT ClearCaseOpenStatusRegister() { return Answer("ClearCaseOpenStatusRegister"); }

// The first argument is a pointer, so the key is 0 and c1 to c3 receive Out[0] to Out[2].
DOUBLE_EXPORT ResetFanMaxCount(uint16_t* c1, uint16_t* c2, uint16_t* c3) {
  return Answer("ResetFanMaxCount", c1, c2, c3);
}
// Here the mask is integral, so it is the key.
DOUBLE_EXPORT ResetFanMaxCountNoFullSpeed(int mask, uint16_t* c1, uint16_t* c2, uint16_t* c3) {
  return Answer("ResetFanMaxCountNoFullSpeed", mask, c1, c2, c3);
}
DOUBLE_EXPORT SelectResetFanMaxCount(int mask, uint16_t* c1, uint16_t* c2, uint16_t* c3) {
  return Answer("SelectResetFanMaxCount", mask, c1, c2, c3);
}

DOUBLE_EXPORT StartBeep() { return Answer("StartBeep"); }
DOUBLE_EXPORT StopBeep() { return Answer("StopBeep"); }
