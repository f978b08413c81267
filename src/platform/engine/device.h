// What the game may know of the device and ask of the running app.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/data_folder.h"

class Node;

// In the order of the device's language codes.
enum class Language {
  // clang-format off
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
  Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
  Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
  Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
  // clang-format on
};

std::string_view LanguageName(Language language);
std::optional<Language> LanguageFromName(std::string_view name);
// From a tag such as "de-DE".
Language LanguageOfLocale(std::string_view tag);

enum class DevicePlatform { Linux, Android, IPhone, MacOS };

std::string_view PlatformName(DevicePlatform platform);

struct DeviceFacts {
  std::string uniqueId;
  std::string locale = "en-US";
  std::string productName = "Orvia 2";
  DevicePlatform platform = DevicePlatform::Linux;
  bool debugBuild = false;
  // The game sees a phone whose pixels are the canvas's units, whatever the window's size.
  int screenWidth = 1080;
  int screenHeight = 1920;
  int safeAreaHeight = 1920;
  float dpi = 400;
};

// The engine's own reporting, which the player's consent switches.
struct ReportingSwitches {
  bool usageAnalytics = true;
  bool deviceStatistics = true;
  bool performanceReporting = true;
};

class Application {
 public:
  static const DeviceFacts& Device();
  static Language DeviceLanguage();
  static DataFolder& Data();
  static ReportingSwitches& Reporting();
  // A file of the content, by its path there; none when it is missing.
  static std::optional<std::string> TextAsset(std::string_view name);
  // The paths of the content's files below a folder of it.
  static std::vector<std::string> ListAssets(std::string_view folder);
  // How far a press moves, in canvas units, before it is a drag and no tap.
  static void SetDragThreshold(int units);
  // The quit callbacks run when the present frame or input ends.
  static void Quit();

  // The root of the present scene.
  static Node& SceneRoot();
  // Always shown, drawn over the scene and kept across scene loads; the home of the outside services.
  static Node& PersistentRoot();
};
