#include "SettingsCopy.h"

#include <map>
#include <string>

namespace settingscopy {
namespace {

struct Stamp {
  DWORD volume = 0, indexHigh = 0, indexLow = 0, sizeHigh = 0, sizeLow = 0;
  FILETIME written{};
  bool operator==(const Stamp& o) const {
    return volume == o.volume && indexHigh == o.indexHigh && indexLow == o.indexLow && sizeHigh == o.sizeHigh &&
           sizeLow == o.sizeLow && written.dwLowDateTime == o.written.dwLowDateTime &&
           written.dwHighDateTime == o.written.dwHighDateTime;
  }
};

constexpr ULONGLONG kSettleTicks = 2 * 10000000ULL;  // two seconds in 100 ns steps

ULONGLONG Ticks(const FILETIME& t) { return (ULONGLONG(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

// The file opened as the profile functions open it, so it opens exactly when they can read it;
// while it is open nobody can lock it.
class OpenFile {
public:
  explicit OpenFile(const String& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~OpenFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // False when the file did not open or was written too recently for its stamp to tell.
  bool SettledStamp(Stamp& s) const {
    BY_HANDLE_FILE_INFORMATION info;
    if (handle_ == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle_, &info)) return false;
    s.volume = info.dwVolumeSerialNumber;
    s.indexHigh = info.nFileIndexHigh;
    s.indexLow = info.nFileIndexLow;
    s.sizeHigh = info.nFileSizeHigh;
    s.sizeLow = info.nFileSizeLow;
    s.written = info.ftLastWriteTime;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return Ticks(now) >= Ticks(s.written) + kSettleTicks;
  }

private:
  HANDLE handle_;
};

enum class Look { None, Kept, Direct };

struct Copy {
  std::string path;
  Stamp stamp;
  std::map<std::string, String> answers;
  Look look = Look::None;  // this batch's look at the file: answers kept, or read directly
};

Copy copy;
int batches = 0;

}  // namespace

String Text(const String& path, const String& section, const String& key, const String& defaultValue,
            const std::function<String()>& read) {
  if (batches == 0) return read();
  const bool same = copy.path == path.str();
  if (same && copy.look == Look::Direct) return read();
  const std::string id = section.str() + '\n' + key.str() + '\n' + defaultValue.str();
  if (same && copy.look == Look::Kept) {
    auto kept = copy.answers.find(id);
    if (kept != copy.answers.end()) return kept->second;
  }
  OpenFile file(path);
  Stamp stamp;
  const bool settled = file.SettledStamp(stamp);
  if (!settled || !same || !(copy.stamp == stamp)) copy.answers.clear();
  copy.path = path.str();
  copy.stamp = stamp;
  copy.look = settled ? Look::Kept : Look::Direct;
  if (settled) {
    auto kept = copy.answers.find(id);
    if (kept != copy.answers.end()) return kept->second;
  }
  // Read while the file is held open; kept only when it stood still meanwhile.
  String value = read();
  Stamp after;
  if (settled && file.SettledStamp(after) && after == stamp) copy.answers[id] = value;
  return value;
}

void Forget() {
  copy.answers.clear();
  copy.path.clear();
  copy.look = Look::None;
}

}  // namespace settingscopy

SettingsBatch::SettingsBatch() {
  if (settingscopy::batches++ == 0) settingscopy::copy.look = settingscopy::Look::None;
}

SettingsBatch::~SettingsBatch() {
  if (--settingscopy::batches == 0) settingscopy::copy.look = settingscopy::Look::None;
}
