#pragma once
// The earlier recycling grid list, as a scene component whose geometry is set in the
// template instead of read from a grid layout. It shares the newer list's formulas and
// recycling; its content stays where the template put it until a full repaint, and it
// checks for movement every frame. The adapter must outlive its use here.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/IUIListAdapterOld.h"
#include "framework/ui/ListElementOld.h"
#include "framework/ui/ListGeometry.h"

namespace Game::Framework {

class UIGridListViewOld : public eng::Component {
  ENG_COMPONENT(UIGridListViewOld)

 public:
  UIGridListViewOld() = default;
  // A clone takes the template's fields; its cells are made anew.
  UIGridListViewOld(const UIGridListViewOld& o)
      : Component(o),
        scrollView(o.scrollView),
        itemNode(o.itemNode),
        top(o.top),
        bottom(o.bottom),
        spacingX(o.spacingX),
        spacingY(o.spacingY),
        horizontalCount(o.horizontalCount) {}

  // Set in the template.
  eng::Handle<eng::ScrollRect> scrollView;
  eng::Handle<eng::RectTransform> itemNode;
  float top = 0, bottom = 0, spacingX = 0, spacingY = 0;
  int horizontalCount = 1;

  // The component's own scroll view when none was set.
  eng::ScrollRect* ScrollView();
  void SetAdapter(IUIListAdapterOld* adapter);
  // Before the start only (afterwards it does nothing): the light repaint.
  void refresh();
  // After the start: back to the top, every cell refilled.
  void repaint();
  // Hides every cell; they stay for a later repaint.
  void clean();

  eng::RectTransform* view() const { return m_View.get(); }
  eng::RectTransform* content() const { return m_Content.get(); }
  const std::vector<std::unique_ptr<ListElementOld>>& items() const { return m_items; }
  int spawnCount() const { return currentSpawnCount; }
  float bufferZone() const { return m_bufferZone; }
  eng::Vector3 GetItemPosition(int index) const {
    return ListGeometry::ItemPosition(Geometry(), index, currentSpawnCount);
  }

  static void DescribeFields(eng::FieldList<UIGridListViewOld>& f);
  void OnCloned(const eng::CloneMap& map) override;

 protected:
  void Awake() override { initWidget(); }
  void Start() override;
  void Update() override;

 private:
  void initWidget();
  void init();
  void internalRepaint();
  void Resize(int n);
  void Place(ListElementOld& e, int index) { e.rectTransform()->SetLocalPosition(GetItemPosition(index)); }
  // Gives the element slot i of n data items: placed, then bound and shown, or hidden past n.
  void Repaint(ListElementOld& e, int i, int n);
  float ViewHeight() const { return m_View ? m_View->rect().height : 0; }
  ListGeometry::Grid Geometry() const {
    return {top, bottom, spacingX, spacingY, itemWidth, itemHeight, horizontalCount};
  }

  eng::Handle<eng::RectTransform> m_View;
  eng::Handle<eng::RectTransform> m_Content;
  int currentSpawnCount = 0;
  float lastContentPosY = 0;
  float itemHeight = 0, itemWidth = 0;
  float m_bufferZone = 0;
  std::vector<std::unique_ptr<ListElementOld>> m_items;
  int dataCount = 0;
  IUIListAdapterOld* adapter = nullptr;
  bool _isStart = false;
};

}  // namespace Game::Framework
