// Starts the outside services under the player's consent, and keeps them up to date with it.
#include <utility>

#include "core/master.h"
#include "platform/sdk/app_analytics.h"
#include "services/adjust_handler.h"
#include "services/consent.h"
#include "services/delta_dna_handler.h"
#include "services/facebook_handler.h"
#include "services/pelk_analytics.h"
#include "services/pelk_gdpr.h"
#include "services/pelk_kit.h"
#include "services/sdk_call.h"

namespace {

PerLaunch<bool> sdksStarted{false};

void SwitchReporting(bool analytics) {
  Application::Reporting() = {
      .usageAnalytics = analytics, .deviceStatistics = analytics, .performanceReporting = analytics};
  Master::TrySetFirebaseConsent(analytics);
  Master::SendHeldFirebaseEvents();
}

void PushConsent(Consent consent) {
  FacebookHandler::SetConsent(consent.ads, consent.analytics);
  AdjustHandler::SetConsent(consent.analytics);
  DeltaDNAHandler::SetConsent(consent.ads, consent.analytics);
  SwitchReporting(consent.analytics);
}

// The last sink to join, if it joins at all.
void JoinAppAnalytics(const std::string& status) {
  if (status == AppAnalytics::kAvailable) {
    PelkAnalytics::JoinLate(Master::LogFirebaseEvent);
    PelkAnalytics::OnLogEventUA->Subscribe(Master::LogFirebaseEvent);
  } else {
    Log::Error("Could not resolve the app-analytics dependencies: " + status);
  }
  PelkAnalytics::StopHoldingForLateSinks();
}

}  // namespace

void Master::StartSdks() {
  // A second start would register every sink again, and so send every event twice.
  if (std::exchange(*sdksStarted, true)) return;
  HandleGDPR();
  PushConsent(Consent::Stored());

  PelkAnalytics::JoinLate(LogFBEvent);
  PelkAnalytics::OnLogEventUA->Subscribe(LogUAEventAdjust);

  FacebookHandler::Init();
  AdjustHandler::Init(AttributionEnvironment::Production);
  DeltaDNAHandler::Init();

  SwitchReporting(Consent::Stored().analytics);
  bool checking = false;
  TryAndReport([&checking] {
    Sdk<AppAnalytics>().CheckDependencies(JoinAppAnalytics);
    checking = true;
  });
  // A check that could not even begin will never answer, and no sink joins late.
  if (!checking) PelkAnalytics::StopHoldingForLateSinks();
}

void Master::HandleGDPR() {
  PelkGDPR::OnCompleted->Subscribe(UpdateConsentStatus);
  PelkGDPR::OnAnalyticsConsentUpdated->Subscribe(UpdateConsentStatus);
  PelkGDPR::OnAdConsentUpdated->Subscribe(UpdateConsentStatus);
  if (!PelkGDPR::AwaitsAnswer()) return;

  UpdateConsentStatus();
  PelkGDPR::Show();
  PelkGDPR::Singleton->ShowPrompt(PelkGDPR::kFirstTimePanel);
}

void Master::UpdateConsentStatus() {
  const Consent consent = {.ads = PelkGDPR::AdConsentGranted(),
                           .analytics = PelkGDPR::AnalyticsConsentGranted()};
  consent.Store();
  PushConsent(consent);
}

void Master::TrySetFirebaseConsent(bool hasAnalyticsConsent) {
  TryQuietly([hasAnalyticsConsent] { Sdk<AppAnalytics>().SetCollectionEnabled(hasAnalyticsConsent); });
}

Sequence Master::PrivacyButtonCheck() {
  // The kit is initialised only once the ads SDK is.
  while (!PelkKit::Initialized) co_await NextFrame();
  privacyButton->SetActive(PelkGDPR::MayApply());
}

void Master::PressPrivacyButton() {
  PelkGDPR::Show();
  PelkGDPR::Singleton->ShowPrompt(PelkGDPR::kChoicesPanel);
}
