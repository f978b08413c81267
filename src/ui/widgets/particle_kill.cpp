#include "ui/widgets/particle_kill.h"

#include "ui/ui_handler.h"

void ParticleKill::OnShow() {
  // A particle is shown again when its screen is, and must still go back only once.
  if (!IsInvoking("Kill")) Invoke("Kill", time, [this] { Kill(); });
}

void ParticleKill::Kill() {
  if (node().name() == kCashParticle) ui->PopCashParticle();
  if (node().name() == kSchoolParticle) ui->PopSchoolParticle();
  node().Hide();
}
