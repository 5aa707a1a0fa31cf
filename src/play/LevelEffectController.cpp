/*
 * Turns effect requests from the board into calls on pooled handlers. The constructor builds one
 * handler for each registry row and separate handlers for combos, drops, stars and shot tokens. A
 * PlayEffect call finds a root transform, converts the world position into that root's local
 * space, reports it through m_onPlay and passes it to the handler stored under the id. The bubble
 * container arrives later through InitBubbleContainer, and until then scrolling effects play under
 * the effect container.
 */
#include "play/LevelEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/AnimationEffectHandler.h"
#include "play/EffectIds.h"
#include "play/LevelScope.h"
#include "play/ParticleEffectHandler.h"
#include "play/ReboundBubbleEffectHandler.h"

namespace Game {

namespace {
enum class Kind { Animation, Particle, Shatter };
struct Row {
  int id;
  const char* name;
  Kind kind;
  int ahead;
};
// PlayEffect and handler() look ids up with at(), which throws std::out_of_range for an id without
// a row here. The name is the child looked up under the effect container, and ahead goes unchanged
// to the handler's constructor.
constexpr Row kRegistry[] = {
    {EffectIds::Bomb1, "Bomb1", Kind::Animation, 10},
    {EffectIds::Pop, "Pop", Kind::Animation, 10},
    {EffectIds::PopIce, "PopIce", Kind::Animation, 10},
    {EffectIds::Lightning, "Lightning", Kind::Animation, 1},
    {EffectIds::Arrow, "Arrow", Kind::Animation, 1},
    {EffectIds::StarDrop, "StarDrop", Kind::Animation, 10},
    {EffectIds::PopDragon, "PopDragon", Kind::Animation, 10},
    {EffectIds::PopBomb, "PopBomb", Kind::Animation, 10},
    {EffectIds::PopLightning, "PopLightning", Kind::Animation, 2},
    {EffectIds::PopChain, "PopChain", Kind::Animation, 10},
    {EffectIds::RandomFog, "RandomFog", Kind::Animation, 10},
    {EffectIds::BubbleShake, "BubbleShake", Kind::Animation, 10},
    {EffectIds::PopSpine, "PopSpine", Kind::Animation, 10},
    {EffectIds::DirtFade, "DirtFade", Kind::Animation, 10},
    {EffectIds::PopLight, "PopLight", Kind::Animation, 10},
    {EffectIds::PopStone, "PopStone", Kind::Animation, 10},
    {EffectIds::DragonFly, "DragonFly", Kind::Animation, 0},
    {EffectIds::Cloud, "Cloud", Kind::Particle, 0},
    {EffectIds::Rebound, "Rebound", Kind::Shatter, 0},
};
}  // namespace

// effectContainer must not be null, because Template searches it at once. It is stored in the
// initialiser list so that Template can already read it in the loop.
LevelEffectController::LevelEffectController(eng::Transform* effectContainer) : m_effectContainer(effectContainer) {
  for (const Row& r : kRegistry) {
    eng::Transform* source = Template(r.name);
    switch (r.kind) {
      case Kind::Animation: m_effectHandlers[r.id] = std::make_unique<AnimationEffectHandler>(source, r.ahead); break;
      case Kind::Particle: m_effectHandlers[r.id] = std::make_unique<ParticleEffectHandler>(source, r.ahead); break;
      case Kind::Shatter: m_effectHandlers[r.id] = std::make_unique<ReboundBubbleEffectHandler>(source, r.ahead); break;
    }
  }
  m_comboEffectHandler = std::make_unique<ComboEffectHandler>(Template("Combo"));
  m_dropEffectHandler = std::make_unique<DropEffectHandler>(effectContainer);
  m_starEffectHandler = std::make_unique<StarEffectHandler>(Template("Star"), Template("StarBg"));
  m_addEffectHandler = std::make_unique<AddOrDelEffectHandler>(Template("Add2"));
  m_delEffectHandler = std::make_unique<AddOrDelEffectHandler>(Template("Del2"));
}

LevelEffectController::~LevelEffectController() = default;

// The combo and drop handlers have their own callback members, so assigning m_playSfx directly
// would leave them with the old one.
void LevelEffectController::SetPlaySfx(std::function<void(const std::string&)> playSfx) {
  m_playSfx = playSfx;
  m_comboEffectHandler->m_playSfx = playSfx;
  m_dropEffectHandler->m_playSfx = playSfx;
}

eng::Transform* LevelEffectController::Template(const char* name) {
  eng::Transform* container = m_effectContainer.get();
  eng::Transform* t = container->Find(name);
  if (!t) t = &eng::GameObject::Create(name, container)->transform();
  // Found or newly created, the source is switched off, so it does not show in the scene itself.
  t->gameObject().SetActive(false);
  return t;
}

// Falls back to the effect container when the bubble container is unset or gone. The result is
// null once the effect container is gone too, so callers check it before converting positions.
eng::Transform* LevelEffectController::Root(bool isStatic) const {
  eng::Transform* bubbles = m_bubbleContainer.get();
  return isStatic || !bubbles ? m_effectContainer.get() : bubbles;
}

eng::Vector3 LevelEffectController::ToLocal(eng::Transform* root, eng::Vector3 world) {
  return root->InverseTransformPoint(world);
}

// Without a root the level's scene is going away: nothing shows, what waits on it still runs.
void LevelEffectController::PlayEffect(bool isStatic, int type, eng::Vector3 position, eng::Vector3 rotation) {
  eng::Transform* root = Root(isStatic);
  if (!root) return;
  eng::Vector3 local = ToLocal(root, position);
  // Done after the conversion, so x is zeroed in the root's space: a local (2.4, -3, 0) plays at
  // (0, -3, 0), and m_onPlay sees that value.
  if (type == EffectIds::Lightning) local.x = 0;
  if (m_onPlay) m_onPlay(type, local);
  m_effectHandlers.at(type)->PlayEffect(root, local, rotation);
}

// The caller picks the root here, so no layer is chosen and the local x is kept for all types.
void LevelEffectController::PlayEffect(eng::Transform* root, int type, eng::Vector3 position, eng::Vector3 rotation) {
  if (!root) return;
  eng::Vector3 local = ToLocal(root, position);
  if (m_onPlay) m_onPlay(type, local);
  m_effectHandlers.at(type)->PlayEffect(root, local, rotation);
}

void LevelEffectController::PlayEffect(bool isStatic, int type, eng::Vector3 from, eng::Vector3 to,
                                       std::function<void()> end) {
  eng::Transform* root = Root(isStatic);
  if (!root) {
    // The callback runs inside this call, so callers must be ready for it before PlayEffect
    // returns.
    if (end) end();
    return;
  }
  if (m_onPlay) m_onPlay(type, ToLocal(root, from));
  // Both ends are converted at the start, so the path is fixed relative to the root. m_onPlay was
  // told the start point alone.
  m_effectHandlers.at(type)->PlayMoveEffect(root, ToLocal(root, from), ToLocal(root, to), std::move(end));
}

void LevelEffectController::PlayEffect(bool isStatic, int type, eng::Vector3 position, std::function<void()> mid) {
  eng::Transform* root = Root(isStatic);
  if (!root) {
    if (mid) mid();
    return;
  }
  if (m_onPlay) m_onPlay(type, ToLocal(root, position));
  m_effectHandlers.at(type)->PlayEffect(root, ToLocal(root, position), eng::Vector3{}, std::move(mid));
}

// Any type other than Add2 goes to the delete handler. Positions are passed on unconverted, and
// m_onPlay is not told.
void LevelEffectController::PlayEmitBubbleAddOrDelEffect(int type, eng::Vector3 from, eng::Vector3 to,
                                                         std::function<void()> end) {
  (type == EffectIds::Add2 ? m_addEffectHandler : m_delEffectHandler)->PlayEffect(from, to, std::move(end));
}

void LevelEffectController::PlayCombo(bool isStatic, int count, eng::Vector3 position) {
  eng::Transform* root = Root(isStatic);
  if (!root) return;
  eng::Vector3 local = isStatic ? root->InverseTransformVector(position) : root->InverseTransformPoint(position);
  // The offset is applied after the conversion, in the root's units: a local (1, 7, 0) shows the
  // combo at (1, 6, 0).
  m_comboEffectHandler->PlayCombo(local + eng::Vector3{0, -1, 0}, count);
}

void LevelEffectController::PlayDropEffect(bool isStatic, int dropCount, eng::Vector3 position) {
  eng::Transform* root = Root(isStatic);
  if (!root) return;
  m_dropEffectHandler->PlayDropEffect(root, dropCount, ToLocal(root, position));
}

}  // namespace Game

namespace Game {

// There is no root check here, so running end is left entirely to the star handler.
void LevelEffectController::PlayStar(eng::Vector3 from, eng::Vector3 to, std::function<void()> end) {
  m_starEffectHandler->PlayEffect(from, to, std::move(end));
}

}  // namespace Game
