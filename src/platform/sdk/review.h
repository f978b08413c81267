// The store's in-app review prompt. Whether the player sees it is the store's decision.
#pragma once

#include <functional>
#include <string>

struct ReviewFlow {
  // Empty when there is a ticket.
  std::string error;
  std::string ticket;
};

class Review {
 public:
  virtual ~Review() = default;

  virtual void RequestFlow(std::function<void(const ReviewFlow&)> done) = 0;
  virtual void LaunchFlow(const std::string& ticket, std::function<void()> done) = 0;
};
