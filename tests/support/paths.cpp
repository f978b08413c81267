/*
 * Builds paths from the folder of the running executable, which Linux gives through the link
 * /proc/self/exe.
 */
#include "support/paths.h"

#include <fcntl.h>

#include "platform/desktop/files.h"

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string ReadTestData(const std::string& name) {
  return OpenFile(ProgramFolder() / ORVIA_TEST_DATA / name, O_RDONLY).ReadAll();
}

std::filesystem::path SourceFolder() { return ProgramFolder() / ORVIA_TEST_DATA / "../../src"; }
