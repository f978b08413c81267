// Returns a pooled particle to its pool, `time` seconds after it was shown.
#pragma once

#include "platform/engine/engine.h"

class UIHandler;

// Its node's name says which pool it belongs to. In the scene each particle is a direct child of its pool's
// holder; UIHandler::FillParticlePools hides it and gives it a numbered slot there.
class ParticleKill : public Copyable<ParticleKill> {
 public:
  static constexpr const char* kCashParticle = "cashParticle";
  static constexpr const char* kSchoolParticle = "schoolParticle";

  Handle<UIHandler> ui;
  float time = 1;

 private:
  void OnShow() override;
  void Kill();
};
