// The ordered list of missions, their button in the top bar and their menu.
#pragma once

#include <string>
#include <vector>

#include "core/records/rewards.h"
#include "platform/engine/engine.h"

class PulseColorUI;
class TMPColorPulse;

class MissionSystem : public Component {
 public:
  static constexpr const char* kClaimCountKey = "MISSION_CLAIM_COUNT";

  inline static Handle<MissionSystem> instance;

  // Reports a deed, such as "work". Does nothing in a scene without missions.
  static void LogAction(const std::string& action);
  static Orvia::Mission* GetCurMission();

  // The first one that is not yet collected, or none; `index` is then -1.
  Orvia::Mission* GetCurrentMission();
  Orvia::Mission* GetCurrentMission(int& index);
  void LoadMissions(const std::vector<Orvia::Mission>& saved);
  void ClaimMissionReward();
  // Pays at once, and offers an ad that pays once more.
  void ClaimDoubleMissionReward();
  void RecordMissionClaim();
  void UpdateButtonText();
  void UpdateMissionMenu();

  // The list never grows or moves after start-up.
  std::vector<Orvia::Mission> missions;
  // Whether deeds also count for missions whose turn has not come.
  bool retroactiveProgress = false;

  Handle<Text> mainButtonText;
  Handle<Image> mainButtonProgFill;
  Color mainButtonProgColor;
  Handle<PulseColorUI> mainButtonProgPulser;
  // On until a mission is first shown unfinished: it marks a reward that was waiting at launch.
  Handle<TMPColorPulse> mainButtonTextPulse;

  Handle<Node> missionMenuObject;
  Handle<Text> missionNameText, missionProgressText, missionRewardText;
  Handle<Image> missionProgFill;
  Handle<Button> missionClaimButton, missionDoubleClaimButton;
  Handle<Image> missionClaimButtonImage, missionDoubleClaimButtonImage;
  Handle<PulseColorUI> missionClaimButtonImagePulse, missionDoubleClaimButtonImagePulse;

 private:
  void OnCreate() override;
  void OnStart() override;

  void CompleteAction(const std::string& action);
  void Claim(bool offerDouble);
  void EnableClaimButtons(bool enabled);
  void RefreshAfterProgress();
};
