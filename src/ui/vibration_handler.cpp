/*
 * Plays single and continuous haptics behind one saved switch, which counts as on when nothing has
 * been saved. The strength last started is remembered so that repeated calls do not restart it.
 */
#include "ui/vibration_handler.h"

#include "platform/engine/settings.h"
#include "services/sdk_call.h"

void VibrationHandler::Initialize() { VibrationsOn = Settings::GetInt(kSettingsKey, 1) == 1; }

void VibrationHandler::TriggerHaptic(HapticKind kind) {
  if (VibrationsOn) TryQuietly([&] { Sdk<Haptics>().Play(kind); });
}

void VibrationHandler::PlayContinuous(float intensity, float sharpness, float duration) {
  if (!VibrationsOn) return;
  // Calling again with the same intensity and sharpness starts nothing, even if `duration`
  // differs. A changed strength stops the old haptic first.
  const bool differs = CurIntensity != intensity || CurSharpness != sharpness;
  if (Vibrating && differs) TryQuietly([] { Sdk<Haptics>().StopContinuous(); });
  if (!Vibrating || differs) {
    TryQuietly([&] { Sdk<Haptics>().StartContinuous(intensity, sharpness, duration); });
  }
  Vibrating = true;
  CurIntensity = intensity;
  CurSharpness = sharpness;
}

void VibrationHandler::StopContinuous() {
  if (!VibrationsOn) return;
  TryQuietly([] { Sdk<Haptics>().StopContinuous(); });
  Vibrating = false;
  CurIntensity = -1;
  CurSharpness = -1;
}
