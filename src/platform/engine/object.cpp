#include "platform/engine/object.h"

#include <stdexcept>

void ThrowDeadHandle() { throw std::logic_error("An object that is missing or destroyed was used."); }
