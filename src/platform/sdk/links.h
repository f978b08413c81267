// Opens a link with the device.
#pragma once

#include <string>

class Links {
 public:
  virtual ~Links() = default;

  virtual void Open(const std::string& url) = 0;
};
