/*
 * Passes a life to the generic encoder and decoder, with PlayerData as the root record.
 */
#include "core/save/save_manager.h"

#include "core/save/nrbf/decoder.h"
#include "core/save/nrbf/encoder.h"
#include "core/save/saved_records.h"

namespace SaveManager {

std::string Encode(const PlayerData& data) { return Nrbf::Encode(data); }

PlayerData Decode(std::string_view bytes) {
  Nrbf::Decoder<PlayerData> decoder(bytes);
  PlayerData data = decoder.Run();
  // The gaps are not a visited member, so they are copied separately once Run has finished.
  data.gaps = decoder.gaps();
  return data;
}

}  // namespace SaveManager
