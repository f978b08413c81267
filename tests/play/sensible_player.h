// Someone who wants to get on in life, follows the missions, and neither pays nor watches a rewarded ad.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "play/bot.h"
#include "play/routines.h"

class SensiblePlayer {
 public:
  enum class Career { Honest, Criminal };
  static constexpr double kBusinessPrice = 10000;
  static constexpr const char* kMajor = "Computing";

  explicit SensiblePlayer(TestGame& game, Career career = Career::Honest)
      : bot(game), routines(game, bot), game_(game), career_(career) {}

  // Throws when that takes more than `minutes` of further play.
  void PlayUntil(const std::function<bool()>& done, double minutes);
  void PlayFor(double minutes);

  Bot bot;
  Routines routines;
  // Each new job, degree, belonging, upgrade and hire, and each claimed mission.
  std::vector<Note> novelties;
  // The claimed missions alone.
  std::vector<Note> claims;
  // What arrests and deaths at work have taken.
  double losses = 0;

 private:
  void Step();
  // In the order of their priority. Each tells whether it acted.
  bool FollowMission();
  bool TakeBetterJob();
  bool ImproveComfort();
  bool TrainForNextJob();
  bool LieLow();
  bool GrowBusiness();
  bool Study();
  bool Splurge();
  void Work();

  bool HireSomeone();
  bool Train(const std::string& equipment);
  bool Learn(Orvia::ItemData::SkillType skill, double missing);
  bool Furnish(const std::string& name, double budget);
  bool Suits(const Orvia::Job& job) const;
  bool Enjoy(const std::string& novelty);
  Master& master() const { return game_.master(); }

  TestGame& game_;
  Career career_;
};
