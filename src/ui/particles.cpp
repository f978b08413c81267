// The pools of cash and school particles, and the one-off effects.
#include <string>

#include "ui/ui_handler.h"
#include "ui/widgets/particle_kill.h"

namespace {

using Pool = std::vector<Handle<Node>>;

// The particles of a pool share one name, so a numbered slot gives each a path of its own.
Pool Gather(Node& holder) {
  Pool pool;
  for (const ParticleKill* kill : holder.GetAllInChildren<ParticleKill>(false)) {
    Node& particle = kill->node();
    particle.Hide();
    pool.emplace_back(particle);
    if (particle.parent() == &holder) particle.MoveUnder(holder.AddChild(std::to_string(pool.size())));
  }
  return pool;
}

// Gives the particle that moved; none when there was none to move.
Handle<Node> MoveFirst(Pool& from, Pool& to) {
  if (from.empty()) return nullptr;
  to.push_back(from.front());
  from.erase(from.begin());
  return to.back();
}

void Push(Pool& inactive, Pool& active) {
  if (const Handle<Node> particle = MoveFirst(inactive, active)) particle->Show();
}

}  // namespace

void UIHandler::FillParticlePools() {
  inactiveCashParticles = Gather(*cashParticles);
  inactiveSchoolParticles = Gather(*schoolParticles);
}

void UIHandler::PushCashParticle() { Push(inactiveCashParticles, activeCashParticles); }

void UIHandler::PushSchoolParticle() { Push(inactiveSchoolParticles, activeSchoolParticles); }

void UIHandler::PopCashParticle() { MoveFirst(activeCashParticles, inactiveCashParticles); }

void UIHandler::PopSchoolParticle() { MoveFirst(activeSchoolParticles, inactiveSchoolParticles); }

void UIHandler::PlayParticleSystem(ParticleEffect& particle) { particle.Play(); }

void UIHandler::Fireworks() { fireworks->Play(); }
