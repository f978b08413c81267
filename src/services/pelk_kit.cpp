/*
 * Starts ad mediation, turns its consent state into a GDPR status when it calls back, and then
 * announces once that consent is settled. SettleConsent is tried at the end of FinishStart and
 * again at each closing of the prompt.
 */
#include "services/pelk_kit.h"

#include "monetization/ad_mediation.h"
#include "services/pelk_gdpr.h"
#include "services/sdk_call.h"

namespace {

PelkGDPR::UserStatus StatusOf(Ads::ConsentDialogState state) {
  if (state == Ads::ConsentDialogState::Applies) return PelkGDPR::UserStatus::Applies;
  if (state == Ads::ConsentDialogState::DoesNotApply) return PelkGDPR::UserStatus::DoesNotApply;
  return PelkGDPR::UserStatus::Unknown;
}

}  // namespace

std::string PelkKit::Key(std::string_view name) { return *Domain + "." + std::string(name); }

void PelkKit::OnStart() {
  PelkGDPR::OnClosed->Subscribe(*this, [this] { SettleConsent(); });
  TryAndReport([this] { AdMediation::Initialize([kit = Handle<PelkKit>(this)] { kit->FinishStart(); }); });
}

void PelkKit::FinishStart() {
  // The status comes first, so that no service collects anything before the player has been asked.
  PelkGDPR::Status = StatusOf(AdMediation::ConsentState());
  Initialized = true;
  OnInitialized->Raise();
  PelkGDPR::HandleStatus();
  SettleConsent();
}

void PelkKit::SettleConsent() {
  // If HandleStatus has just opened the prompt, the first try stops here and OnClosed brings the
  // next. The flag keeps a prompt reopened later from raising the signal again.
  if (consentSettled_ || !Initialized || PelkGDPR::Active()) return;
  consentSettled_ = true;
  OnConsentSettled->Raise();
}
