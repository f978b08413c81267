// The controllers that talk to the outside services, with their content and their actions.
#include "scene/services_setup.h"

#include <algorithm>

#include "scene/screens.h"
#include "scene/stage.h"
#include "services/adjust_handler.h"
#include "services/delta_dna_handler.h"
#include "services/game_services_handler.h"
#include "services/ov_notifications_manager.h"
#include "services/pelk_analytics.h"
#include "services/pelk_kit.h"

namespace {

constexpr std::size_t kAppTokenLength = 12;
constexpr std::size_t kEventTokenLength = 6;

// A token passes only at its exact length and with nothing but a-z and 0-9: for a length of 6,
// "abc123" is accepted, "ABC123" and "abc12" are refused. The length test also catches an empty
// token, for which all_of alone would be true.
std::string ReadToken(const Row& row, const std::string& field, std::size_t length) {
  const auto isAllowed = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  std::string token = row.String(field.c_str());
  row.Require(token.size() == length && std::ranges::all_of(token, isAllowed),
              "\"" + field + "\" must be " + std::to_string(length) + " small letters or digits");
  return token;
}

void ReadAttribution(const Row& table) {
  AdjustHandler::appToken = ReadToken(table, "appToken", kAppTokenLength);
  const Row milestones = table.Child("milestones");
  // Milestones pairs each name with a pointer to the place of its token, so the loop writes
  // straight into AdjustHandler. A milestone added there needs a token of the same name in the
  // table.
  for (const auto& [name, token] : AdjustHandler::Milestones())
    *token = ReadToken(milestones, name, kEventTokenLength);
}

// Domain and Sdks are filled before the controller is added and PelkAnalytics starts, so both find
// them in place. Keep the reading first.
void BuildKit(Stage& stage) {
  const Row table = stage.content.Load("publisher_kit.json");
  PelkKit::Domain = table.String("domain");
  for (const Row& sdk : table.Rows("sdks")) {
    PelkKit::Sdks->push_back({sdk.Integer("id"), sdk.Flag("supported"), sdk.Flag("installed")});
  }
  stage.AddController<PelkKit>("PelkKit");
  PelkAnalytics::Start();
  BuildConsentPrompt(stage, table.String("rightsLink"));
}

void BuildReminders(Stage& stage) {
  auto& manager = stage.AddController<NotificationManager>("NotificationManager");
  ActionTable::Add("NotificationManager.RequestPermission", manager, &NotificationManager::RequestPermission);

  const Row table = stage.content.Load("reminders.json");
  auto& reminders = stage.AddController<OVNotificationsManager>("OVNotificationsManager");
  reminders.timeBeforeNotification = table.Integer("timeBeforeNotification");
  for (const Row& row : table.Rows("genericMessages")) {
    reminders.genericMessages.push_back({row.Key("title"), row.Key("message")});
  }
  // An empty list of messages is refused here, while the scene is built, and not when a reminder
  // is due.
  table.Require(!reminders.genericMessages.empty(), "there must be at least one reminder");
}

void BuildGameServices(Stage& stage) {
  auto& handler = stage.AddController<GameServicesHandler>("GameServicesHandler");
  ActionTable::Add("GameServicesHandler.ShowLeaderboards", handler, &GameServicesHandler::ShowLeaderboards);
  ActionTable::Add("GameServicesHandler.ShowAchievements", handler, &GameServicesHandler::ShowAchievements);
}

}  // namespace

// The order of these calls is also the order in which the controllers are created and started:
// DeltaDNAHandler, PelkKit, NotificationManager, OVNotificationsManager, then GameServicesHandler.
// Stage has added UIHandler and Master before them.
void BuildServices(Stage& stage) {
  stage.AddController<DeltaDNAHandler>("DeltaDNAHandler");
  ReadAttribution(stage.content.Load("attribution.json"));
  BuildKit(stage);
  BuildReminders(stage);
  BuildGameServices(stage);
  BuildFriendsMenu(stage);

  ActionTable::Add("Master.SendDDNAAdjustEvent", stage.master, &Master::SendDDNAAdjustEvent);
  ActionTable::Add("Master.PressPrivacyButton", stage.master, &Master::PressPrivacyButton);
  ActionTable::Add("Master.FacebookLoginButton", stage.master, &Master::FacebookLoginButton);
  ActionTable::Add("Master.OpenURL", stage.master, &Master::OpenURL);
}
