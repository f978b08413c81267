// Haptics, unless the player has switched them off.
#pragma once

#include "platform/engine/statics.h"
#include "platform/sdk/haptics.h"

class VibrationHandler {
 public:
  static constexpr const char* kSettingsKey = "VIBRATION_ON";

  static void Initialize();
  static void TriggerHaptic(HapticKind kind);
  static void PlayContinuous(float intensity, float sharpness, float duration);
  static void StopContinuous();

  inline static PerLaunch<bool> VibrationsOn{true};
  inline static PerLaunch<bool> Vibrating{false};
  // Both -1 while no continuous haptic runs.
  inline static PerLaunch<float> CurIntensity{-1};
  inline static PerLaunch<float> CurSharpness{-1};
};
