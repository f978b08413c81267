// Counts the seconds spent in the app over all launches, and sends a heartbeat when no other event goes out.
#pragma once

#include "platform/engine/engine.h"

class HeartbeatManager {
 public:
  void Reset() { lastHeartbeatTime_ = Time::Game(); }
  void Check();

 private:
  double lastHeartbeatTime_ = 0;
};

class PelkAnalyticsApplication : public Component {
 public:
  inline static Handle<PelkAnalyticsApplication> instance;

  // In whole seconds; 0 while there is no instance.
  static int GetTotalTimeInApp();
  static void ResetHeartbeat();

 protected:
  void OnCreate() override { BecomeInstance(instance); }
  void OnShow() override;
  void OnStart() override { heartbeat_.Reset(); }
  void OnFrame() override;
  void OnHide() override { StoreTime(); }
  void OnPause() override { StoreTime(); }
  void OnResume() override { heartbeat_.Reset(); }
  void OnQuit() override { StoreTime(); }

 private:
  int WholeSeconds() const;
  void StoreTime() const;

  // A float would stop growing by a frame's time after a few days of play.
  double timeInApp_ = 0;
  std::string timeInAppKey_;
  HeartbeatManager heartbeat_;
};
