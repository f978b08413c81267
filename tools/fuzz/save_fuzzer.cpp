// Feeds arbitrary bytes to the save file's reader. Start it on a folder that holds a copy of a save:
//   build/fuzz/orvia-fuzz -max_total_time=600 -malloc_limit_mb=64 corpus/
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/save/nrbf/format.h"
#include "core/save/save_manager.h"
#include "core/save/soundness.h"

namespace {

using namespace SaveManager;

std::optional<PlayerData> TryDecode(std::string_view bytes) {
  try {
    return Decode(bytes);
  } catch (const Nrbf::BadStream&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::optional<PlayerData> data = TryDecode({reinterpret_cast<const char*>(bytes), size});
  if (!data) return 0;

  // Whatever was read must survive being saved and read again.
  const std::string saved = Encode(*data);
  if (Encode(Decode(saved)) != saved) std::abort();
  try {
    PrepareForPlay(*data);
  } catch (const std::runtime_error&) {
    // An unusable life is a sound answer.
  }
  return 0;
}
