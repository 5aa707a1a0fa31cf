#include "play/LevelEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "play/AnimationEffectHandler.h"
#include "play/EffectIds.h"
#include "play/LevelScope.h"
#include "play/ParticleEffectHandler.h"

namespace Game {

namespace {
struct Row {
  int id;
  const char* name;
  bool particle;
  int ahead;
};
constexpr Row kRegistry[] = {
    {EffectIds::Bomb1, "Bomb1", false, 10},     {EffectIds::Pop, "Pop", false, 10},
    {EffectIds::PopIce, "PopIce", false, 10},   {EffectIds::Lightning, "Lightning", false, 1},
    {EffectIds::Arrow, "Arrow", false, 1},      {EffectIds::StarDrop, "StarDrop", false, 10},
    {EffectIds::PopDragon, "PopDragon", false, 10}, {EffectIds::PopBomb, "PopBomb", false, 10},
    {EffectIds::PopLightning, "PopLightning", false, 2}, {EffectIds::PopChain, "PopChain", false, 10},
    {EffectIds::RandomFog, "RandomFog", false, 10}, {EffectIds::BubbleShake, "BubbleShake", false, 10},
    {EffectIds::PopSpine, "PopSpine", false, 10}, {EffectIds::DirtFade, "DirtFade", false, 10},
    {EffectIds::PopLight, "PopLight", false, 10}, {EffectIds::PopStone, "PopStone", false, 10},
    {EffectIds::DragonFly, "DragonFly", false, 0}, {EffectIds::Cloud, "Cloud", true, 0},
    {EffectIds::Rebound, "Rebound", true, 0},
};
}  // namespace

LevelEffectController::LevelEffectController(eng::Transform* effectContainer) : m_effectContainer(effectContainer) {
  for (const Row& r : kRegistry) {
    eng::Transform* source = Template(r.name);
    if (r.particle) {
      m_effectHandlers[r.id] = std::make_unique<ParticleEffectHandler>(source, r.ahead);
    } else {
      m_effectHandlers[r.id] = std::make_unique<AnimationEffectHandler>(source, r.ahead);
    }
  }
  m_comboEffectHandler = std::make_unique<ComboEffectHandler>(Template("Combo"));
  m_dropEffectHandler = std::make_unique<DropEffectHandler>(effectContainer);
  m_starEffectHandler = std::make_unique<StarEffectHandler>(Template("Star"), Template("StarBg"));
  m_addSource = Template("Add2");
  m_delSource = Template("Del2");
}

LevelEffectController::~LevelEffectController() = default;

void LevelEffectController::SetPlaySfx(std::function<void(const std::string&)> playSfx) {
  m_playSfx = playSfx;
  m_comboEffectHandler->m_playSfx = playSfx;
  m_dropEffectHandler->m_playSfx = playSfx;
}

eng::Transform* LevelEffectController::Template(const char* name) {
  eng::Transform* t = m_effectContainer->Find(name);
  if (!t) t = &eng::GameObject::Create(name, m_effectContainer)->transform();
  t->gameObject().SetActive(false);
  return t;
}

eng::Transform* LevelEffectController::Root(bool isStatic) const {
  return isStatic || !m_bubbleContainer ? m_effectContainer : m_bubbleContainer;
}

eng::Vector3 LevelEffectController::ToLocal(eng::Transform* root, eng::Vector3 world) {
  return root->InverseTransformPoint(world);
}

void LevelEffectController::PlayEffect(bool isStatic, int type, eng::Vector3 position, eng::Vector3 rotation) {
  eng::Transform* root = Root(isStatic);
  eng::Vector3 local = ToLocal(root, position);
  if (type == EffectIds::Lightning) local.x = 0;
  if (m_onPlay) m_onPlay(type, local);
  m_effectHandlers.at(type)->PlayEffect(root, local, rotation);
}

void LevelEffectController::PlayEffect(eng::Transform* root, int type, eng::Vector3 position,
                                       eng::Vector3 rotation) {
  eng::Vector3 local = ToLocal(root, position);
  if (m_onPlay) m_onPlay(type, local);
  m_effectHandlers.at(type)->PlayEffect(root, local, rotation);
}

void LevelEffectController::PlayEffect(bool isStatic, int type, eng::Vector3 from, eng::Vector3 to,
                                       std::function<void()> end) {
  eng::Transform* root = Root(isStatic);
  if (m_onPlay) m_onPlay(type, ToLocal(root, from));
  m_effectHandlers.at(type)->PlayMoveEffect(root, ToLocal(root, from), ToLocal(root, to), std::move(end));
}

void LevelEffectController::PlayEffect(bool isStatic, int type, eng::Vector3 position, std::function<void()> mid) {
  eng::Transform* root = Root(isStatic);
  if (m_onPlay) m_onPlay(type, ToLocal(root, position));
  m_effectHandlers.at(type)->PlayEffect(root, ToLocal(root, position), eng::Vector3{}, std::move(mid));
}

void LevelEffectController::PlayEmitBubbleAddOrDelEffect(int type, eng::Vector3 from, eng::Vector3 to,
                                                         std::function<void()> end) {
  eng::Transform* source = type == EffectIds::Add2 ? m_addSource : m_delSource;
  eng::GameObject* token = eng::GameObject::Instantiate(source->gameObject(), source->parent());
  token->SetActive(true);
  token->transform().SetLocalScale({0, 0, 0});
  token->transform().SetPosition(from);
  eng::Log::InfoF("shot token from ({0}, {1})", from.x, from.y);
  eng::Vector3 mid = from + eng::Vector3{1, -1, 0};
  eng::Transform* t = &token->transform();
  auto seq = eng::Tweens::Sequence();
  seq->Insert(0, eng::DOScale(*t, 1.5f, 0.2f));
  seq->Insert(0.45f, eng::DOPath(*t, {from, mid, to}, 0.75f, eng::PathType::CatmullRom)->SetEase(eng::Ease::InQuad));
  seq->Insert(0.45f, eng::DOScale(*t, 1.25f, 0.5f));
  seq->Insert(0.95f, eng::DOScale(*t, 1.0f, 0.2f));
  eng::Handle<eng::GameObject> h(token);
  seq->OnComplete([h, end] {
    if (h) eng::Destroy(h.get());
    if (end) end();
  });
  LevelScope::Own(seq);
}

void LevelEffectController::PlayCombo(bool isStatic, int count, eng::Vector3 position) {
  eng::Vector3 local = isStatic ? m_effectContainer->InverseTransformVector(position)
                                : Root(false)->InverseTransformPoint(position);
  m_comboEffectHandler->PlayCombo(local + eng::Vector3{0, -1, 0}, count);
}

void LevelEffectController::PlayDropEffect(bool isStatic, int dropCount, eng::Vector3 position) {
  eng::Transform* root = Root(isStatic);
  m_dropEffectHandler->PlayDropEffect(root, dropCount, ToLocal(root, position));
}

}  // namespace Game

namespace Game {

void LevelEffectController::PlayStar(eng::Vector3 from, eng::Vector3 to, std::function<void()> end) {
  m_starEffectHandler->PlayEffect(from, to, std::move(end));
}

}  // namespace Game
