/*
 * Keeps the player's consent in the settings and combines it with the state of the GDPR prompt to
 * decide whether events go out, wait or are refused.
 */
#include "services/consent.h"

#include "platform/engine/engine.h"
#include "services/pelk_gdpr.h"

namespace {

constexpr std::string_view kAdsRevokedKey = "GDPRAdsConsentRevoked";
constexpr std::string_view kAnalyticsRevokedKey = "GDPRAnalyticsConsentRevoked";

}  // namespace

Consent Consent::Stored() {
  // The settings record refusals, so 0 means granted.
  return {.ads = Settings::GetInt(kAdsRevokedKey) == 0,
          .analytics = Settings::GetInt(kAnalyticsRevokedKey) == 0};
}

void Consent::Store() const {
  Settings::SetInt(kAdsRevokedKey, ads ? 0 : 1);
  Settings::SetInt(kAnalyticsRevokedKey, analytics ? 0 : 1);
}

bool MaySendEvent() {
  if (Settings::GetInt(kAnalyticsRevokedKey) == 0) return true;
  Log::Warning("Will not send event - user has opted out");
  return false;
}

bool AwaitsConsent() {
  if (PelkGDPR::Completed()) return false;
  return *PelkGDPR::Status == PelkGDPR::UserStatus::NotSet || PelkGDPR::MayApply();
}

// While the answer is awaited, MaySendEvent is not called, so no misleading opt-out warning is
// logged.
bool HasOptedOut() { return !AwaitsConsent() && !MaySendEvent(); }
