/*
 * Stores two consent answers and a completed flag as 0 or 1 in Settings, and puts one prompt in
 * front of them. HandleStatus or Show opens the window, the buttons and toggles record an answer
 * and then raise its signal, and Complete records the flag before it hides the window and raises
 * the closing signals. The getters read Settings on each call, so a listener already sees the new
 * value when its signal arrives.
 */
#include "services/pelk_gdpr.h"

#include "services/pelk_kit.h"

namespace {

constexpr const char* kCompleted = "gdpr.completed";
constexpr const char* kAnalytics = "gdpr.analytics";
constexpr const char* kAds = "gdpr.ads";

bool Recorded(const char* field) { return Settings::GetInt(PelkKit::Key(field)) != 0; }

void Record(const char* field, bool value) { Settings::SetInt(PelkKit::Key(field), value ? 1 : 0); }

bool BothGranted() { return Recorded(kAnalytics) && Recorded(kAds); }

// Both are on record before anyone hears of either, so that a grant is never taken for half a refusal.
void AnswerBoth(bool granted) {
  Record(kAnalytics, granted);
  Record(kAds, granted);
  PelkGDPR::OnAnalyticsConsentUpdated->Raise();
  PelkGDPR::OnAdConsentUpdated->Raise();
  PelkGDPR::Complete();
}

}  // namespace

bool PelkGDPR::Active() { return Singleton && Singleton->window->IsActive(); }

void PelkGDPR::SetWaiting(bool waiting) { Layer->SetActive(!waiting); }

bool PelkGDPR::MayApply() { return *Status == UserStatus::Applies || *Status == UserStatus::Unknown; }

bool PelkGDPR::AwaitsAnswer() { return MayApply() && !Completed(); }

bool PelkGDPR::Completed() { return Recorded(kCompleted); }

bool PelkGDPR::AnalyticsConsentGranted() { return Recorded(kAnalytics); }

bool PelkGDPR::AdConsentGranted() { return Recorded(kAds); }

void PelkGDPR::HandleStatus() {
  // Both consents are granted here without a prompt. This works before any copy of the prompt
  // exists, because Complete touches the window only if it was open.
  if (*Status == UserStatus::DoesNotApply) Accept();
  if (*Status == UserStatus::Unknown) OnGDPRAppliesUnknown->Raise();
  // Completion alone is not enough: a player who completed the prompt but refused either consent
  // is asked again.
  if (*Status == UserStatus::Applies && !(Completed() && BothGranted())) {
    Show();
    // Show has picked a panel of its own; this swaps it for the first one, and OnOpen is not
    // raised twice because the window is already active.
    Singleton->ShowPrompt(kFirstTimePanel);
  }
}

void PelkGDPR::Show() {
  if (!Singleton) Singleton = Instantiate(*Template, *Layer);
  Singleton->ShowPrompt(BothGranted() ? kAllGrantedPanel : kChoicesPanel);
}

void PelkGDPR::ShowPrompt(int index) {
  const Handle<Node>& chosen = panels.at(index);
  for (const Handle<Node>& panel : panels) panel->SetActive(panel == chosen);
  choices->SetActive(index != kFirstTimePanel);
  analyticsToggle->SetOn(AnalyticsConsentGranted());
  adsToggle->SetOn(AdConsentGranted());

  // Changing the panel is no second opening: the banner would forget that it had been showing.
  if (window->IsActive()) return;
  window->Show();
  OnOpen->Raise();
}

void PelkGDPR::Accept() { AnswerBoth(true); }

void PelkGDPR::Refuse() { AnswerBoth(false); }

void PelkGDPR::Choose() { Singleton->ShowPrompt(kChoicesPanel); }

void PelkGDPR::Complete() {
  // Read before the window is hidden; afterwards Active() could no longer tell whether OnClosed is
  // due.
  const bool wasOpen = Active();
  Record(kCompleted, true);
  if (wasOpen) Singleton->window->Hide();
  OnCompleted->Raise();
  if (wasOpen) OnClosed->Raise();
}

void PelkGDPR::SetAnalyticsConsent(bool granted) {
  Record(kAnalytics, granted);
  OnAnalyticsConsentUpdated->Raise();
}

void PelkGDPR::SetAdConsent(bool granted) {
  Record(kAds, granted);
  OnAdConsentUpdated->Raise();
}

void PelkGDPR::OnCreate() {
  analyticsToggle->onChanged.Subscribe(SetAnalyticsConsent);
  adsToggle->onChanged.Subscribe(SetAdConsent);
}

void PelkGDPR::Relink(const Relinker& relink) { relink(window, panels, choices, analyticsToggle, adsToggle); }
