// ParticleEffect: a burst of sprites, moved and painted.
#include <random>

#include "platform/engine/graphics.h"
#include "platform/engine/node.h"
#include "platform/engine/painter.h"
#include "platform/engine/statics.h"
#include "platform/engine/time.h"

namespace {

// Shares of a particle's life.
constexpr float kOpaqueAt = 0.12f;
constexpr float kFadesFrom = 0.55f;
// As a share of the burst's speed.
constexpr float kSlowest = 0.55f;

// Separate from the generator in random.cpp, so a burst takes no draws from the game's seeded
// sequence.
PerLaunch<std::minstd_rand> generator;

float Scatter(float min, float max) {
  return Lerp(min, max, static_cast<float>((*generator)()) / static_cast<float>(std::minstd_rand::max()));
}

}  // namespace

ParticleEffect::ParticleEffect(ParticleBurst burst, bool playsWhenShown)
    : burst_(std::move(burst)), playsWhenShown_(playsWhenShown) {}

// Adds to the particles still alive, so bursts overlap when this is called again early. A count of
// 0 or less adds none and never reaches the division by it.
void ParticleEffect::Play() {
  if (!node().IsShown()) return;
  const Rect source = node().LocalRect();
  for (int i = 0; i < burst_.count; ++i) {
    // With 4 particles over 0.2 seconds the delays are 0, 0.05, 0.1 and 0.15. A birth may thus lie
    // ahead of the clock, and PaintSelf passes over the particle until then.
    const float delay = burst_.emitSeconds * static_cast<float>(i) / static_cast<float>(burst_.count);
    const float heading = burst_.direction + Scatter(-0.5f, 0.5f) * burst_.spread;
    particles_.push_back({
        .birth = Time::Game() + delay,
        .origin = {Scatter(source.min.x, source.max.x), Scatter(source.min.y, source.max.y)},
        .velocity = Affine::Rotation(heading).xAxis * (Scatter(kSlowest, 1) * burst_.speed),
        .spin = Scatter(-burst_.spin, burst_.spin),
        .color = burst_.colors.empty() ? kWhite : burst_.colors[(*generator)() % burst_.colors.size()],
    });
  }
  RequestPaint();
}

bool ParticleEffect::IsPlaying() const { return !particles_.empty(); }

void ParticleEffect::OnShow() {
  if (playsWhenShown_) Play();
}

void ParticleEffect::OnFrame() {
  if (particles_.empty()) return;
  const double oldestBirth = Time::Game() - burst_.lifeSeconds;
  std::erase_if(particles_,
                [oldestBirth](const Particle& particle) { return particle.birth <= oldestBirth; });
  // Also asked for when the list has just become empty, so that the last particles vanish from the
  // canvas.
  RequestPaint();
}

void ParticleEffect::PaintSelf(Painter& painter, const PaintArea& area) const {
  if (particles_.empty()) return;
  // Without a picture a particle is a dot.
  const float radius = burst_.size / 2;
  Image image(burst_.sprite, burst_.sprite ? ImageMode::Fit : ImageMode::Sliced, radius);
  image.SetTurnsInSteps(true);
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(Time::Game() - particle.birth);
    if (age <= 0) continue;
    const float life = age / burst_.lifeSeconds;
    Affine pose = Affine::Rotation(particle.spin * age);
    // Worked out from the birth values alone, so nothing is advanced between frames and a skipped
    // frame does not alter the path. With gravity 800, an age of half a second puts the particle
    // 100 units lower.
    pose.origin = particle.origin + particle.velocity * age - Vec2{0, burst_.gravity * age * age / 2};
    // The second factor runs backwards from 1 to kFadesFrom: at a life of 0.775 it is 0.5.
    const float opacity = InverseLerp(0, kOpaqueAt, life) * InverseLerp(1, kFadesFrom, life);
    image.SetColor(particle.color);
    painter.PaintImage(image, {{{-radius, -radius}, {radius, radius}},
                               area.toCanvas * pose,
                               area.clip,
                               area.tint * kWhite.WithAlpha(opacity)});
  }
}
