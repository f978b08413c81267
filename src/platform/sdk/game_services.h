// The platform's game services: sign-in, achievements, leaderboards and the platform's own screens for them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class GameServicesError { None, AlreadySubmitted, NotSignedIn, NotFound, Storage };

std::string_view GameServicesErrorName(GameServicesError error);

struct PlatformAchievement {
  std::string id;
  bool completed = false;
};

// Achievements and boards are submitted by name; the service's settings map a name to its platform id.
class GameServices {
 public:
  using Submitted = std::function<void(bool success, GameServicesError error)>;

  virtual ~GameServices() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void SubmitAchievement(std::string_view name, Submitted done) = 0;
  virtual void SubmitScore(std::int64_t score, std::string_view board, Submitted done) = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};
