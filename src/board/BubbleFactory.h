#pragma once
// Turns bubble kind ids into bubble objects and pooled scene objects: one generator per
// kind, each with a hidden template clone under the bubble container.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleGenerator.h"
#include "board/TemplateShelf.h"
#include "engine/core/Routine.h"

namespace Game {

class BubbleFactory {
 public:
  // Loads a template by address ("Prefab/Bubble/BlueBubble"); null when missing. Without
  // one the factory reads the template files; a kind whose template is missing gets an
  // empty stand-in node after the warning.
  using TemplateLoader = std::function<const eng::GameObject*(const std::string& address)>;

  BubbleFactory();
  ~BubbleFactory();

  eng::Handle<eng::Transform> m_bubbleContainer;
  void SetBubbleContainer(eng::Transform* container) { m_bubbleContainer = container; }
  void SetTemplateLoader(TemplateLoader loader) { m_loader = std::move(loader); }

  // Registers every kind and prepares its pool. Must complete before any other call.
  eng::Routine InitFactoryBubbles();
  eng::Routine InitFactoryBubbles(std::vector<int> bubbleTypes);
  // The same at once, for tools and tests.
  void InitFactoryBubblesNow();

  // A new, unbound bubble of the kind; null for 0 or an unknown kind (logged).
  BubblePtr GenerateBubble(int bubbleType);
  // A pooled scene object of the kind under the container, scale 1.04; null when unknown.
  eng::GameObject* GenerateBubbleEntity(int bubbleType);
  // Completes the object's tweens and returns it to its kind's pool.
  void ReleaseBubbleEntity(int bubbleType, eng::Transform* entity);
  void ReleaseFactoryBubbles();
  // GenerateBubble then bind to GenerateBubbleEntity.
  BubblePtr MakeBoundBubble(int bubbleType);

  BubbleGenerator* generator(int bubbleType) const;
  std::vector<int> RegisteredTypes() const { return m_order; }
  // Completes a scene object's running tweens; the tween facility installs it.
  static inline std::function<void(eng::GameObject&)> s_completeTweens;
  // What the kind's binding needs and the template lacks ("Rigidbody2D", "Body"...);
  // empty when the template is complete.
  static std::string MissingPart(int bubbleType, const eng::GameObject& entity);

 private:
  void RegisterAll();
  void PrepareTemplates(const std::vector<int>& bubbleTypes);
  template <class T>
  void Register(int id);

  std::map<int, std::unique_ptr<BubbleGenerator>> m_bubbleGeneratorDict;
  std::vector<int> m_order;
  TemplateLoader m_loader;
  TemplateShelf m_shelf;
};

}  // namespace Game
