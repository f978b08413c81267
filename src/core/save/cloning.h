// Deep copies, made the way a save is: written to a stream and read back.
#pragma once

#include "core/save/nrbf/decoder.h"
#include "core/save/nrbf/encoder.h"
#include "core/save/saved_records.h"

namespace SystemExtensions {

class Cloning {
 public:
  // Of a saved record, a list or a map. The copy has only the members that a save would keep.
  template <class T>
  static T DeepClone(const T& source) {
    return Nrbf::Decode<T>(Nrbf::Encode(source));
  }
};

}  // namespace SystemExtensions
