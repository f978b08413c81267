// The device's haptics.
#pragma once

enum class HapticKind {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
  None,
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticKind kind) = 0;
  // The duration is in seconds.
  virtual void StartContinuous(float intensity, float sharpness, float duration) = 0;
  virtual void StopContinuous() = 0;
};
