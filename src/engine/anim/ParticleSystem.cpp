/*
 * Simulates and draws a pool of short-lived particles. Play resets the clock and random sequence
 * and emits the opening burst; Simulate then ages and moves the particles, drops the expired ones
 * and emits new ones while the emission clock runs. Draw turns each survivor into one quad,
 * deriving size and alpha from its age. Positions are kept in world or object space according to
 * worldSpace, and Emit and Draw have to agree on which.
 */
#include "engine/anim/ParticleSystem.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {
constexpr float kGravity = -9.81f;

// Shared while some component holds it, so its pixels never outlive the renderer.
std::shared_ptr<Sprite> Disc() {
  static std::weak_ptr<Sprite> cache;
  if (auto s = cache.lock()) return s;
  // A glow: bright core, soft edge, so sparkles and trails blend into each other.
  constexpr int kSize = 64;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* px = static_cast<Uint32*>(surface->pixels);
  float r = kSize * 0.5f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float d = std::sqrt((x + 0.5f - r) * (x + 0.5f - r) + (y + 0.5f - r) * (y + 0.5f - r)) / r;
      // Alpha falls from the centre to zero at the rim: at d = 0.75 it is 0.25^1.5 = 0.125, stored
      // as 31. Corner pixels lie beyond d = 1, where the power of a negative number would be NaN.
      float a = d >= 1 ? 0 : std::pow(1 - d, 1.5f);
      // The pitch is in bytes and may include row padding, so rows are stepped by pitch / 4
      // pixels, not by kSize.
      px[y * (surface->pitch / 4) + x] = (static_cast<Uint32>(a * 255.0f) << 24) | 0x00FFFFFFu;
    }
  auto s = Sprite::FromTexture(std::make_shared<Texture>(surface), "particle");
  s->pixelsPerUnit = 40;  // the glow spreads past a size of one unit; its bright core is about one
  cache = s;
  return s;
}
}  // namespace

// Copies the settings only; the copy starts with no particles, a zero clock and emission off.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer2D(o),
      duration(o.duration),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      gravityModifier(o.gravityModifier),
      rateOverTime(o.rateOverTime),
      burstCount(o.burstCount),
      maxParticles(o.maxParticles),
      shapeRadius(o.shapeRadius),
      directionDegrees(o.directionDegrees),
      spreadDegrees(o.spreadDegrees),
      endSizeFactor(o.endSizeFactor),
      fadeOut(o.fadeOut),
      worldSpace(o.worldSpace),
      sprite(o.sprite),
      seed(o.seed) {}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Clear();
  m_emitting = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Play() {
  Clear();
  // Reseeding makes each replay draw the same random sequence.
  m_rng.seed(seed);
  m_time = 0;
  m_emitDebt = 0;
  m_emitting = true;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  m_emitting = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Emit(int count) {
  Vector3 origin3 = worldSpace ? transform().position() : Vector3{};
  Vector2 origin{origin3.x, origin3.y};
  // At maxParticles the rest of the request is dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < maxParticles; ++i) {
    // With direction 90 and spread 360, a random 0.25 gives 90 - 90 = 0 degrees, straight right.
    float angle = (directionDegrees + (Random01() - 0.5f) * spreadDegrees) * kDeg2Rad;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    // The square root spreads particles evenly over the disc's area; without it they would crowd
    // the centre. A random 0.25 lands at half the radius, which encloses a quarter of the area.
    float r = shapeRadius * std::sqrt(Random01());
    float a2 = Random01() * 2 * kPi;
    Particle p;
    p.position = origin + Vector2{std::cos(a2), std::sin(a2)} * r;
    p.velocity = dir * (startSpeed * (0.6f + 0.4f * Random01()));
    // Lifetimes vary from 0.8 to 1.2 times the setting. The floor keeps Draw's division by
    // lifetime valid.
    p.lifetime = std::max(0.01f, startLifetime * (0.8f + 0.4f * Random01()));
    p.size = startSize;
    p.color = startColor;
    m_particles.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : m_particles) {
    p.age += dt;
    p.velocity.y += kGravity * gravityModifier * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, which frees their places under maxParticles.
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_emitting) return;
  float t = m_time + dt;
  // Only the part of the step inside duration emits: duration 1, time 0.9 and dt 0.3 count as 0.1
  // seconds.
  float emitTime = std::min(t, duration) - std::min(m_time, duration);
  // Fractions carry over between steps. At 20 per second and dt 0.016 each step adds 0.32, so the
  // fourth reaches 1.28, emits one and keeps 0.28.
  m_emitDebt += std::max(0.0f, emitTime) * rateOverTime;
  int n = static_cast<int>(m_emitDebt);
  m_emitDebt -= static_cast<float>(n);
  Emit(n);
  m_time = t;
  if (m_time >= duration) {
    if (loop && duration > 0) {
      m_time = std::fmod(m_time, duration);
      Emit(burstCount);
    } else {
      m_emitting = false;
    }
  }
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (!sprite && !m_disc) m_disc = Disc();
  const std::shared_ptr<Sprite>& s = sprite ? sprite : m_disc;
  if (!s->texture || m_particles.empty()) return;
  Matrix2D toWorld = worldSpace ? Matrix2D{} : transform().LocalToWorld();
  Matrix2D m = ctx.worldToScreen * toWorld;
  Vector2 unit = s->worldSize();
  for (const Particle& p : m_particles) {
    float life = p.age / p.lifetime;
    // Size moves linearly to endSizeFactor: size 0.2 with factor 0.2 is 0.12 at half life.
    float size = p.size * (1 + (endSizeFactor - 1) * life);
    Vector2 half = Vector2{unit.x * size, unit.y * size} * 0.5f;
    Color c = p.color;
    if (fadeOut) c.a *= 1 - life;
    Vector2 corners[4] = {
        m.MultiplyPoint(p.position + Vector2{-half.x, -half.y}), m.MultiplyPoint(p.position + Vector2{half.x, -half.y}),
        m.MultiplyPoint(p.position + Vector2{half.x, half.y}), m.MultiplyPoint(p.position + Vector2{-half.x, half.y})};
    ctx.renderer.DrawQuad(s->texture.get(), s->rect, corners, c);
  }
}

}  // namespace eng
