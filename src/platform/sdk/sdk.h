// How the game reaches an outside service: `Sdk<Haptics>().Play(kind)`. Whoever assembles the app provides
// one implementation of each interface of this folder, for the length of a launch.
#pragma once

#include <stdexcept>

#include "platform/engine/statics.h"

template <class Service>
struct SdkSlot {
  inline static PerLaunch<Service*> service;
};

template <class Service>
void ProvideSdk(Service& service) {
  SdkSlot<Service>::service = &service;
}

template <class Service>
Service& Sdk() {
  Service* service = SdkSlot<Service>::service;
  if (service == nullptr) throw std::runtime_error("This outside service is not available.");
  return *service;
}
