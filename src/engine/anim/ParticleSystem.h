#pragma once
// The particle emitter stand-in: emits soft discs (or a sprite) from its object for
// `duration` seconds (again and again when looping) at `rateOverTime` per second plus a
// burst at each start; each particle flies off at startSpeed inside the emission cone,
// falls with gravity × gravityModifier, shrinks towards endSizeFactor and fades out over
// its lifetime. Enabling the component restarts it when playOnAwake is set (so hiding
// and showing an effect replays it).
#include <memory>
#include <random>
#include <vector>

#include "engine/render/Renderer2D.h"

namespace eng {

class Sprite;

class ParticleSystem : public Renderer2D {
  ENG_COMPONENT(ParticleSystem)

 public:
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  float startLifetime = 0.6f;
  float startSpeed = 3;
  float startSize = 0.2f;
  Color startColor = Color::white();
  float gravityModifier = 0;
  float rateOverTime = 20;
  int burstCount = 0;
  int maxParticles = 200;
  float shapeRadius = 0;        // particles start anywhere within this disc
  float directionDegrees = 90;  // centre of the emission cone (90: up)
  float spreadDegrees = 360;    // width of the cone
  float endSizeFactor = 0.2f;
  bool fadeOut = true;
  bool worldSpace = true;          // particles stay where they were emitted when the object moves
  std::shared_ptr<Sprite> sprite;  // none: a soft disc
  unsigned seed = 1;

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& o);

  void Play();
  // Stops emitting; live particles finish their lives unless clear.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  void Simulate(float dt);
  bool isPlaying() const { return m_emitting || !m_particles.empty(); }
  bool isEmitting() const { return m_emitting; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  float time() const { return m_time; }

  struct Particle {
    Vector2 position, velocity;
    float age = 0, lifetime = 1, size = 0.2f;
    Color color;
  };
  const std::vector<Particle>& particles() const { return m_particles; }

  void Draw(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool WantsFrameCallbacks() const override { return true; }

 private:
  float Random01() { return std::uniform_real_distribution<float>(0, 1)(m_rng); }

  std::vector<Particle> m_particles;
  std::shared_ptr<Sprite> m_disc;
  std::mt19937 m_rng{1};
  float m_time = 0;
  float m_emitDebt = 0;
  bool m_emitting = false;
};

}  // namespace eng
