// The publisher kit's consent prompt, and the record of the player's answers.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

class PelkGDPR : public Copyable<PelkGDPR> {
 public:
  enum class UserStatus { NotSet, Applies, DoesNotApply, Unknown };

  static constexpr int kFirstTimePanel = 0;
  static constexpr int kAllGrantedPanel = 1;
  static constexpr int kChoicesPanel = 2;

  inline static PerLaunch<UserStatus> Status{UserStatus::NotSet};
  inline static Handle<PelkGDPR> Singleton;
  // Authored: the prompt's template, and the layer on which the first Show makes its copy.
  inline static Handle<PelkGDPR> Template;
  inline static Handle<Node> Layer;

  inline static PerLaunch<Signal<>> OnCompleted;
  inline static PerLaunch<Signal<>> OnAnalyticsConsentUpdated;
  inline static PerLaunch<Signal<>> OnAdConsentUpdated;
  inline static PerLaunch<Signal<>> OnOpen;
  inline static PerLaunch<Signal<>> OnClosed;
  inline static PerLaunch<Signal<>> OnGDPRAppliesUnknown;

  // The prompt is open, or waits to be.
  static bool Active();
  // While it waits, the prompt stays off the screen, and all that needs its answer waits with it.
  static void SetWaiting(bool waiting);
  // The status is Applies or Unknown.
  static bool MayApply();
  // Consent may be needed, and the player has never completed the prompt.
  static bool AwaitsAnswer();
  static bool Completed();
  static bool AnalyticsConsentGranted();
  static bool AdConsentGranted();

  // Acts on the status that the kit has learned.
  static void HandleStatus();
  static void Show();
  void ShowPrompt(int index);

  // The prompt's buttons.
  static void Accept();
  static void Refuse();
  static void Choose();
  static void Complete();

  // Holds the panels, and is shown while the prompt is open.
  Handle<Node> window;
  std::vector<Handle<Node>> panels;
  // Shown with every panel but the first.
  Handle<Node> choices;
  Handle<Toggle> analyticsToggle;
  Handle<Toggle> adsToggle;

 protected:
  void OnCreate() override;
  void Relink(const Relinker& relink) override;

 private:
  static void SetAnalyticsConsent(bool granted);
  static void SetAdConsent(bool granted);
};
