// What the rest of the game needs of loading, besides Master::Load.
#pragma once

class Master;

namespace SaveManager {

// The setting that counts completed loads.
inline constexpr const char* kSessionsKey = "SESSIONS";

// After a failed load: the backup's life, or a new one when the backup fails too. Nothing stays of what the
// failed load restored, or of what has happened since.
void LoadBackupOrNewLife(Master& master);

}  // namespace SaveManager
