// The game services' stand-in. It signs in without a prompt, and keeps the completed achievements and the
// best scores in a file of the data folder. What it knows by name is authored in game_services.json.
#pragma once

#include <map>
#include <set>

#include "platform/engine/graphics.h"
#include "platform/local/stand_in.h"
#include "platform/sdk/game_services.h"

class LocalGameServices : public StandIn, public GameServices {
 public:
  explicit LocalGameServices(const StandInContext& context);

  bool IsSignedIn() const override { return signedIn_; }
  void SignIn(std::function<void(bool success)> done) override;
  void SubmitAchievement(std::string_view name, Submitted done) override;
  void SubmitScore(std::int64_t score, std::string_view board, Submitted done) override;
  void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> done) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

 private:
  // An achievement or a leaderboard.
  struct Listing {
    std::string name;
    std::string id;
    std::string title;
    Sprite icon;
  };
  // By platform id.
  struct Progress {
    std::set<std::string> completed;
    std::map<std::string, std::int64_t> bestScores;
  };

  void ReadListings();
  void ReadProgress();
  GameServicesError Keep(Progress progress);
  GameServicesError Complete(std::string_view name);
  GameServicesError Post(std::int64_t score, std::string_view board);
  void Report(GameServicesError error, Submitted done);
  // Gives the content of a scrolling list of that many rows.
  Node& OpenList(std::string name, std::string title, std::size_t rows);

  bool acceptsSignIn_;
  bool signedIn_ = false;
  std::vector<Listing> achievements_;
  std::vector<Listing> boards_;
  Progress progress_;
  Handle<Node> screen_;
};
