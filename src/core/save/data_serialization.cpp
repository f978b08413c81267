/*
 * Writes a life to disk through drafts and reads it back. A save first puts the encoded life and a
 * copy of the last save into ".tmp" files, and only then renames them over the real ones. The set
 * of damaged names ties loading to saving: a failed load adds a name, and the next save neither
 * copies that file into the backup nor replaces it, but moves it aside.
 */
#include "core/save/data_serialization.h"

#include "core/save/save_manager.h"

namespace SaveManager {
namespace {

std::string DraftName(const std::string& name) { return name + ".tmp"; }

// The next bytes of a file, on the disk beside it. Unless it takes the file's place, it is removed again.
class Draft {
 public:
  explicit Draft(std::string name) : name_(std::move(name)) {}
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  // An exception that left a destructor while another is unwinding would end the program, so a
  // failed removal is swallowed.
  ~Draft() {
    try {
      if (onDisk_) Application::Data().Remove(DraftName(name_));
    } catch (const std::exception&) {
      // The failure that left it here is already on its way, and the next draft overwrites it.
    }
  }

  void Write(std::string_view bytes) {
    // Set before the write, so that a draft that was only half written is removed too.
    onDisk_ = true;
    Application::Data().Write(DraftName(name_), bytes);
  }

  void Commit() {
    // Without a written draft this does nothing, and the real file stays. If the rename throws,
    // the flag is still set and the destructor removes the draft.
    if (onDisk_) Application::Data().Rename(DraftName(name_), name_);
    onDisk_ = false;
  }

 private:
  std::string name_;
  bool onDisk_ = false;
};

void WarnAboutBackup(const std::exception& failure) {
  Log::Warning(std::string("The backup was not renewed. ") + failure.what());
}

}  // namespace

std::string DataSerialization::GetPathForFileName(const std::string& fileName) {
  return Application::Data().Path() + "/" + fileName;
}

bool DataSerialization::FileExists(const std::string& fileName) {
  return Application::Data().Size(fileName).has_value();
}

bool DataSerialization::FileBackupExists(const std::string& fileName) {
  return FileExists(GetBackupName(fileName));
}

void DataSerialization::DeleteFile(const std::string& fileName) {
  DataFolder& folder = Application::Data();
  folder.RemoveSetAside(fileName);
  folder.Remove(DraftName(fileName));
  folder.Remove(fileName);
}

void DataSerialization::BinarySave(const std::string& fileName, const PlayerData* data) {
  if (data == nullptr) return;
  const std::string backupName = GetBackupName(fileName);
  Draft save(fileName);
  Draft backup(backupName);
  save.Write(Encode(*data));
  // A last save that is missing, empty, damaged or unreadable gives no bytes, and then the older
  // backup is kept.
  if (const std::string last = ReadForBackup(fileName); !last.empty()) backup.Write(last);

  MoveAsideIfDamaged(backupName);
  MoveAsideIfDamaged(fileName);
  // The previous save's bytes are already in the backup's draft, so this rename may replace them.
  save.Commit();
  // The life is saved now, whatever becomes of the backup.
  try {
    backup.Commit();
  } catch (const std::exception& failure) {
    WarnAboutBackup(failure);
  }
}

std::string DataSerialization::ReadForBackup(const std::string& name) {
  if (damaged_->contains(name)) return {};
  try {
    return Application::Data().Read(name).value_or("");
  } catch (const std::exception& failure) {
    WarnAboutBackup(failure);
    return {};
  }
}

void DataSerialization::MoveAsideIfDamaged(const std::string& name) {
  if (!damaged_->contains(name)) return;
  if (FileExists(name)) Application::Data().SetAside(name);
  // Comes last: if moving the file throws, the name stays marked and the next save tries again.
  damaged_->erase(name);
}

std::optional<PlayerData> DataSerialization::BinaryLoad(const std::string& fileName, bool fromBackup) {
  try {
    const std::string bytes = ReadForLoad(fromBackup ? GetBackupName(fileName) : fileName);
    if (!bytes.empty()) return Decode(bytes);
  } catch (const std::exception& failure) {
    Log::Warning(std::string("Error loading save file. ") + failure.what());
    // Refused reads and undecodable bytes both end here; a missing or empty file does not, and is
    // not marked.
    MarkDamaged(fileName, fromBackup);
  }
  return std::nullopt;
}

std::string DataSerialization::ReadForLoad(const std::string& name) {
  try {
    return Application::Data().Read(name).value_or("");
  } catch (const std::exception&) {
    hadDiskError_ = true;
    throw;
  }
}

void DataSerialization::MarkDamaged(const std::string& fileName, bool backup) {
  damaged_->insert(backup ? GetBackupName(fileName) : fileName);
}

}  // namespace SaveManager
