// The settings file's answers kept in memory for the reads of a batch (a poll, the start). An
// answer is kept with the file's stamp (where it lives, its size and its write time); each batch
// looks at the file once, as the profile functions open it, and gives the kept answers again
// while the stamp is the same. A file written within the last two seconds (the coarsest
// write-time step) is read every time; any write of ours forgets everything. So an edit to the
// file shows at the next batch, a write of ours reads back at once, and a file that is gone or
// cannot be opened is read as the profile functions read it. Reads outside a batch go to the file.
#pragma once

#include <vcl/vcl.h>

#include <functional>

namespace settingscopy {

// The answer for (section, key, default) of the file at `path`: kept, or what `read` gives.
String Text(const String& path, const String& section, const String& key, const String& defaultValue,
            const std::function<String()>& read);

// Every kept answer is dropped: the next reads go to the file.
void Forget();

}  // namespace settingscopy

// While one lives, reads of the settings file are answered from the kept copy.
class SettingsBatch {
public:
  SettingsBatch();
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
};
