// The consent prompt. Refusing and accepting are twin buttons, on every panel.
#include "scene/services_setup.h"
#include "scene/stage.h"
#include "scene/theme.h"
#include "services/pelk_gdpr.h"

namespace {

// Where the purposes start. A panel's title ends at 140 + 80 = 220 and its text at 220 + 8 + 156 =
// 384, so a longer text needs a larger value here.
constexpr float kPurposesTop = 400;
constexpr float kPurposeHeight = 220;
constexpr float kLinkHeight = theme::kTarget;

// Adds a panel that holds just a title and a text, from the key with "_TITLE" and "_TEXT". The
// purposes and twin buttons hang on the page instead, so they stay when the panel changes.
Node& AddPanel(Node& page, std::string name, const std::string& key) {
  Node& panel = page.AddChild(std::move(name));
  const Text& title = theme::Words(panel, key + "_TITLE", Top(80, 140), theme::TitleStyle().Centered());
  theme::Words(panel, key + "_TEXT", Below(title.node(), 156, 8), theme::BodyStyle().Centered());
  return panel;
}

// Shared by the purpose cards and the toggles, so that each toggle covers its card. Index 0 starts
// at 400 and index 1 at 636.
Placement PurposePlacement(int index) {
  return Top(kPurposeHeight, kPurposesTop + static_cast<float>(index) * (kPurposeHeight + 16));
}

// The right inset of 128 leaves room for the toggle's box, which takes 80 at 32 from the edge.
void AddPurpose(Node& page, int index, std::string name, const Sprite& icon, const std::string& key) {
  Node& purpose = theme::Card(page, std::move(name), PurposePlacement(index));
  theme::Icon(purpose, "icon", icon, Left(96, 28));
  Node& texts = purpose.AddChild("texts", Fill().Inset(148, 30, 128, 16));
  const Text& heading = theme::Words(texts, key, Top(60), theme::HeadingStyle());
  theme::Words(texts, key + "_TEXT", FillBelow(heading.node(), 0), theme::CaptionStyle().AtTop());
}

// Takes the taps on its whole purpose.
Toggle& AddToggle(Node& choices, int index, std::string name) {
  Node& area = choices.AddChild(std::move(name), PurposePlacement(index));
  Node& box = theme::Panel(area, "box", Right(80, 32).Height(80), theme::kMutedInk, 20).node();
  // Leaves a border of 4 from the box visible; the checkmark covers the box entirely.
  theme::Panel(box, "face", Fill(4), kWhite, 16);
  Node& checkmark = theme::Panel(box, "checkmark", Fill(), theme::kDeepTeal, 20).node();
  theme::Icon(checkmark, "icon", "glyph/check", Fill(14));
  checkmark.Hide();
  auto& toggle = area.Add<Toggle>();
  toggle.checkmark = checkmark;
  return toggle;
}

// Renames the button after creating it, since WordButton takes no name here.
void AddButton(Node& parent, std::string name, const std::string& key, const char* action,
               const Placement& placement, theme::Tone tone) {
  theme::WordButton(parent, key, Action(action), placement, tone).node().SetName(std::move(name));
}

}  // namespace

// Builds the prompt once as a template, with its window hidden, and hands it to PelkGDPR along
// with the layer for it.
void BuildConsentPrompt(Stage& stage, const std::string& rightsLink) {
  using theme::Tone;
  auto& prompt = stage.templates.AddChild("consentPrompt").Add<PelkGDPR>();
  Node& window = theme::Panel(prompt.node(), "window", Fill(), theme::kDim, 0).node();
  window.Hide();
  window.Add<TapGuard>();
  prompt.window = window;

  Node& card =
      theme::Panel(window, "card", Fill().Inset(theme::kMargin, 0).Height(1380), theme::kPaper, 40).node();
  Node& page = card.AddChild("page", Fill().Inset(40, 44, 40, 16));
  theme::Icon(page, "icon", "ui/privacy", Top(130));
  AddPurpose(page, 0, "analytics", "ui/chart", "CONSENT_ANALYTICS");
  AddPurpose(page, 1, "ads", "ui/video", "CONSENT_ADS");

  Node& firstTime = AddPanel(page, "firstTime", "CONSENT_FIRST");
  // Initializers run from left to right, so the panels join the page in the order of the list.
  prompt.panels = {firstTime, AddPanel(page, "allGranted", "CONSENT_GRANTED"),
                   AddPanel(page, "choose", "CONSENT_CHOICES")};
  // Added after the purposes, so the toggles lie over the cards and receive the taps. They share
  // one parent and can be shown or hidden together.
  Node& choices = page.AddChild("choices");
  prompt.choices = choices;
  prompt.analyticsToggle = AddToggle(choices, 0, "analyticsToggle");
  prompt.adsToggle = AddToggle(choices, 1, "adsToggle");

  // The single button sits just above the rights link, and the twins one button and a gap higher.
  const Placement lower = Bottom(theme::kButtonHeight, kLinkHeight + 8);
  const Placement twins = lower.Moved(0, theme::kButtonHeight + theme::kGap);
  AddButton(page, "consentRefuse", "CONSENT_REFUSE", "PelkGDPR.Refuse", twins.Column(0, 2, theme::kGap),
            Tone::Primary);
  AddButton(page, "consentAccept", "CONSENT_ACCEPT", "PelkGDPR.Accept", twins.Column(1, 2, theme::kGap),
            Tone::Primary);
  // This button and the one for done take the same place, each under its own parent, so only one
  // of those parents should be shown at a time.
  AddButton(firstTime, "consentChoose", "CONSENT_CHOOSE", "PelkGDPR.Choose", lower, Tone::Secondary);
  AddButton(choices, "consentDone", "CONSENT_DONE", "PelkGDPR.Complete", lower, Tone::Secondary);
  // A text turned into a link: the button is added to the text's own node and passes the address
  // on as the action's argument.
  theme::Words(page, "CONSENT_RIGHTS", Bottom(kLinkHeight).Width(560),
               theme::BodyStyle().Colored(theme::kDeepBlue).Centered(), "OpenURL")
      .node()
      .Add<Button>(Action("Master.OpenURL", rightsLink));

  PelkGDPR::Template = prompt;
  PelkGDPR::Layer = stage.consent;
  // These operations are registered without an object, so they do not depend on the template built
  // here.
  ActionTable::Add("PelkGDPR.Accept", PelkGDPR::Accept);
  ActionTable::Add("PelkGDPR.Refuse", PelkGDPR::Refuse);
  ActionTable::Add("PelkGDPR.Choose", PelkGDPR::Choose);
  ActionTable::Add("PelkGDPR.Complete", PelkGDPR::Complete);
}
