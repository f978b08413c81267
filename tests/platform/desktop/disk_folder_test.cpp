/*
 * Checks on a real temporary folder that one DiskFolder finds what an earlier one wrote, and that
 * failures throw instead of passing for success.
 */
#include "platform/desktop/disk_folder.h"

#include <gtest/gtest.h>

#include "drive/temporary_folder.h"

TEST(DiskFolder, KeepsFilesAndTheDeviceIdForTheNextLaunch) {
  const TemporaryFolder parent;
  const auto path = parent.path() / "not/there/yet";
  // The length is given because a plain C string would end at the zero byte.
  const std::string bytes("a\0b", 3);
  std::string id;
  {
    DiskFolder folder(path);
    id = folder.DeviceId();
    folder.Write("save", "a much longer old save");
    folder.Replace("save", bytes);
    folder.Append("save", "c");
    folder.Write("gone", "x");
    folder.Remove("gone");
    folder.Remove("gone");
  }
  DiskFolder folder(path);
  EXPECT_EQ(folder.DeviceId(), id);
  EXPECT_EQ(folder.Read("save"), bytes + "c");
  // Three bytes replaced and one appended: nothing of the longer save is left.
  EXPECT_EQ(folder.Size("save"), 4U);
  EXPECT_EQ(folder.Read("gone"), std::nullopt);
  EXPECT_EQ(folder.Size("gone"), std::nullopt);
}

TEST(DiskFolder, ReportsAFailureInsteadOfPassingItOffAsAMissingFileOrASuccess) {
  const TemporaryFolder temporary;
  DiskFolder folder(temporary.path());
  std::filesystem::create_directory(temporary.path() / "folder");
  // Writes to /dev/full fail as on a full disk.
  std::filesystem::create_symlink("/dev/full", temporary.path() / "full");

  EXPECT_THROW(folder.Read("folder"), std::runtime_error);
  EXPECT_THROW(folder.Write("full", "bytes"), std::runtime_error);
  EXPECT_THROW(folder.Rename("missing", "save"), std::runtime_error);
}
