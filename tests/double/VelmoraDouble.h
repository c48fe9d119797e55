// Test double of Velmora.dll: every export of the real library with the same argument widths.
// It records each call and answers from a script held in a control block that tests reach
// through the double's own export VelmoraDouble_State.
//
// Answers: the latest reply whose Name matches and whose Key equals the call's first integer
// argument (0 when the export has none), else the latest for that name with Key kAnyKey; with
// neither the export answers 1 and writes nothing. A reply writes Out[0], Out[1], ... through
// the export's pointer arguments in order, each at its own width, unless its Result is 0
// (a failed call leaves out-values alone, as the library does).
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

constexpr int32_t kAnyKey = INT32_MIN;

struct VelmoraDoubleCall {
  char Name[40];
  int32_t Argc;
  // Integers as passed, pointers as their address, a float as its 32-bit pattern.
  int64_t Arg[10];
};

struct VelmoraDoubleReply {
  char Name[40];
  int32_t Key;
  int32_t Result;
  double Out[9];
};

struct VelmoraDoubleState {
  static constexpr int kCallCapacity = 4096;
  static constexpr int kReplyCapacity = 128;
  int32_t CallCount;  // every call, also beyond the capacity
  VelmoraDoubleCall Calls[kCallCapacity];
  int32_t ReplyCount;
  VelmoraDoubleReply Replies[kReplyCapacity];
};

// The control block of a loaded double (nullptr when `module` is no double).
inline VelmoraDoubleState* VelmoraDoubleStateOf(HMODULE module) {
  FARPROC f = module ? GetProcAddress(module, "VelmoraDouble_State") : nullptr;
  if (!f) return nullptr;
  return reinterpret_cast<VelmoraDoubleState* (*)()>(reinterpret_cast<void (*)()>(f))();
}

// Forgets calls and replies.
inline void VelmoraDoubleReset(VelmoraDoubleState* s) { std::memset(s, 0, sizeof *s); }

// Adds a reply, which wins over earlier ones for the same name and key.
inline VelmoraDoubleReply& VelmoraDoubleScript(VelmoraDoubleState* s, const char* name, int32_t key, int32_t result) {
  if (s->ReplyCount == VelmoraDoubleState::kReplyCapacity) s->ReplyCount--;  // a full script reuses its last slot
  VelmoraDoubleReply& r = s->Replies[s->ReplyCount++];
  std::memset(&r, 0, sizeof r);
  std::strncpy(r.Name, name, sizeof r.Name - 1);
  r.Key = key;
  r.Result = result;
  return r;
}
