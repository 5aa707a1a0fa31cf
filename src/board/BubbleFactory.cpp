/*
 * Keeps one generator per bubble id and uses it to supply both halves of a bubble: the logic
 * object and the pooled scene object it is bound to. Generators must be registered and their
 * templates prepared before bubbles are requested. MakeBoundBubble then joins the halves, and
 * ReleaseBubbleEntity hands the scene half back under the same id.
 */
#include "board/BubbleFactory.h"

#include "board/BubbleKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/adapter/Collision2DAdapter.h"

namespace Game {

BubbleFactory::BubbleFactory() = default;
BubbleFactory::~BubbleFactory() = default;

template <class T>
void BubbleFactory::Register(int id) {
  // A repeated id would replace the generator but stand in m_order twice, so its template would be
  // prepared twice; RegisterAll therefore clears both first.
  m_bubbleGeneratorDict[id] = std::make_unique<BubbleGeneratorOf<T>>();
  m_order.push_back(id);
}

void BubbleFactory::RegisterAll() {
  m_bubbleGeneratorDict.clear();
  m_order.clear();
  Register<BlueBubble>(1);
  Register<PurpleBubble>(2);
  Register<RedBubble>(3);
  Register<GreenBubble>(4);
  Register<YellowBubble>(5);
  Register<DragonBlueBubble>(6);
  Register<DragonPurpleBubble>(7);
  Register<DragonRedBubble>(8);
  Register<DragonGreenBubble>(9);
  Register<DragonYellowBubble>(10);
  Register<JiaBubble>(11);
  Register<JianBubble>(12);
  Register<LightningBubble>(13);
  Register<LeftArrowBubble>(15);
  Register<RightArrowBubble>(14);
  Register<LeftUpArrowBubble>(17);
  Register<RightUpArrowBubble>(16);
  Register<IceBubble>(18);
  Register<RandomBubble>(19);
  Register<StoneBubble>(20);
  Register<SpineBubble>(21);
  Register<BombBubble>(22);
  Register<RainbowBubble>(24);
  Register<FireBubble>(25);
  Register<CloudBubble>(26);
  Register<BossBubble>(27);
  Register<BossBodyBubble>(28);
  Register<ReboundBubbleH>(29);
  Register<ReboundBubbleLU>(30);
  Register<ReboundBubbleRU>(31);
  Register<TransparentBubble>(32);
}

eng::Routine BubbleFactory::InitFactoryBubbles() {
  RegisterAll();
  PrepareTemplates(m_order);
  co_return;
}

// Registers nothing itself: ids without a generator are passed over, so RegisterAll must have run
// before. The list is taken by value, so the coroutine owns its copy.
eng::Routine BubbleFactory::InitFactoryBubbles(std::vector<int> bubbleTypes) {
  PrepareTemplates(bubbleTypes);
  co_return;
}

void BubbleFactory::InitFactoryBubblesNow() {
  RegisterAll();
  PrepareTemplates(m_order);
}

void BubbleFactory::PrepareTemplates(const std::vector<int>& bubbleTypes) {
  // Each distinct template is loaded once; every kind still gets its own clone and pool.
  std::map<std::string, const eng::GameObject*> loaded;
  for (int id : bubbleTypes) {
    BubbleGenerator* gen = generator(id);
    if (!gen) continue;
    std::string name = gen->GetEntityTemplateName();
    std::string address = "Prefab/Bubble/" + name;
    // A failed load is stored as null too, so kinds that share the name do not ask for it again.
    if (!loaded.count(name)) loaded[name] = m_loader ? m_loader(address) : m_shelf.Load(address);
    const eng::GameObject* prefab = loaded[name];
    eng::GameObject* clone = nullptr;
    if (prefab) {
      clone = eng::GameObject::Instantiate(*prefab, m_bubbleContainer.get());
      // A template that lacks what binding finds would bind a bubble that never lands.
      if (std::string missing = MissingPart(id, *clone); !missing.empty())
        eng::Log::ErrorF("bubble template {0} lacks {1}", address, missing);
    } else {
      eng::Log::WarningF("prefab is null bubbleType: {1},path: {0}", address, id);
      // A bare object takes the template's place, so the generator still gets an entity; it
      // carries no physics parts for binding to find.
      clone = eng::GameObject::Create(name, m_bubbleContainer.get());
    }
    clone->SetName(name);
    clone->transform().SetLocalPosition({0, 0, 0});
    clone->transform().SetLocalScale({1, 1, 1});
    gen->InitEntity(clone);
  }
}

// Names the first part that is absent, or returns an empty string when none is. For kind 19, a
// template whose Body holds just Color1 to Color3 yields Body/Color4.
std::string BubbleFactory::MissingPart(int bubbleType, const eng::GameObject& entity) {
  const eng::Transform& t = entity.transform();
  // The boss and its bodies bind nothing: they never fall physically.
  if (bubbleType != 27 && bubbleType != 28) {
    if (!entity.GetComponent<eng::Rigidbody2D>()) return "Rigidbody2D";
    if (!entity.GetComponent<eng::CircleCollider2D>()) return "CircleCollider2D";
    if (!entity.GetComponent<Framework::Collision2DAdapter>()) return "Collision2DAdapter";
  }
  if (bubbleType >= 29 && bubbleType <= 31 && !t.Find("Body")) return "Body";
  if (bubbleType == 19)
    for (int n = 1; n <= 5; ++n)
      if (!t.Find("Body/Color" + std::to_string(n))) return "Body/Color" + std::to_string(n);
  return {};
}

BubbleGenerator* BubbleFactory::generator(int bubbleType) const {
  auto it = m_bubbleGeneratorDict.find(bubbleType);
  return it == m_bubbleGeneratorDict.end() ? nullptr : it->second.get();
}

BubblePtr BubbleFactory::GenerateBubble(int bubbleType) {
  // Zero asks for no bubble and is not logged, unlike an unknown id.
  if (bubbleType == 0) return nullptr;
  BubbleGenerator* gen = generator(bubbleType);
  if (!gen) {
    eng::Log::ErrorF("can not find bubble {0}", bubbleType);
    return nullptr;
  }
  return gen->GetBubble();
}

eng::GameObject* BubbleFactory::GenerateBubbleEntity(int bubbleType) {
  BubbleGenerator* gen = generator(bubbleType);
  if (!gen) return nullptr;
  eng::GameObject* node = gen->GenerateBubbleEntity();
  if (!node) {
    eng::Log::ErrorF("can not generate entity {0}", bubbleType);
    return nullptr;
  }
  // A falling bubble's object is moved under the drop container, so a reused one may have to come
  // back.
  if (eng::Transform* container = m_bubbleContainer.get(); container && node->transform().parent() != container)
    node->transform().SetParent(container, false);
  return node;
}

void BubbleFactory::ReleaseBubbleEntity(int bubbleType, eng::Transform* entity) {
  BubbleGenerator* gen = generator(bubbleType);
  if (!gen || !entity) return;
  // Tweens are dealt with before the object is pooled, or a shake could go on moving it after its
  // next use begins.
  if (s_completeTweens) s_completeTweens(entity->gameObject());
  gen->ReleaseBubbleEntity(&entity->gameObject());
}

void BubbleFactory::ReleaseFactoryBubbles() {
  // The generators are destroyed before the shelf that prefabs are loaded from is cleared; their
  // entries stay in the table.
  for (auto& [id, gen] : m_bubbleGeneratorDict) gen->Destroy();
  m_shelf.Clear();
}

BubblePtr BubbleFactory::MakeBoundBubble(int bubbleType) {
  BubblePtr b = GenerateBubble(bubbleType);
  if (!b) return nullptr;
  eng::GameObject* node = GenerateBubbleEntity(bubbleType);
  // A missing scene object is passed on as null: the bubble is still returned, and the base
  // reactions skip the steps that need a transform.
  b->Init(node ? &node->transform() : nullptr);
  return b;
}

}  // namespace Game
