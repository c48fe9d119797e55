// The program's application manifest: both builds' Velmora.exe carry one that asks Windows
// for administrator rights, since the library installs a kernel driver service. The 32-bit
// release is not run here, so its file is read as data.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

// Resource 1 of type RT_MANIFEST, the one Windows reads when it starts the program; empty
// when the file has none.
std::string ProgramManifest(const std::string& exe) {
  HMODULE image = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (!image) {
    ADD_FAILURE() << "cannot read " << exe << " (error " << GetLastError() << ")";
    return {};
  }
  std::string text;
  if (HRSRC found = FindResourceA(image, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const char* data = static_cast<const char*>(LockResource(LoadResource(image, found)));
    if (data) text.assign(data, SizeofResource(image, found));
  }
  FreeLibrary(image);
  return text;
}

TEST(ProgramManifest, BothBuildsAskForAdministratorRights) {
  const char* stage = std::getenv("VELMORA_STAGE");
  ASSERT_NE(stage, nullptr);
  for (const std::string& exe : {std::string(stage) + "\\Velmora.exe", std::string(VELMORA_RELEASE_EXE)}) {
    SCOPED_TRACE(exe);
    const std::string manifest = ProgramManifest(exe);
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"requireAdministrator\""), std::string::npos)
        << manifest;
  }
}

}  // namespace
