/*
 * Supplies the mailbox list with rows and fills each from the mail at its index. It borrows the
 * vector and passes mutable references, so a row can write its selection mark into the stored
 * mail. A new mode or vector shows once the list is painted again.
 */
#pragma once
// The mailbox list over the stored mails themselves, painted in the mailbox's mode.
#include <memory>
#include <vector>

#include "data/player/MailInfo.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/panels/MailListItem.h"
#include "screens/panels/MailViewState.h"

namespace Game {

class MailListAdapter : public Framework::UIListAdapter<MailListItem> {
 public:
  explicit MailListAdapter(Enum::MailViewState state) : m_State(state) {}

  void SetMailState(Enum::MailViewState state) { m_State = state; }
  void SetData(std::vector<MailInfo>* mails) { m_Data = mails; }
  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementUpdate(int index, MailListItem& item) override {
    // The range check covers a null list too: the count is then 0 and no index passes.
    if (index >= 0 && index < GetElementCount()) item.updateData(m_State, (*m_Data)[static_cast<size_t>(index)]);
  }
  void OnElementRepaint(int, MailListItem&) override {}
  std::unique_ptr<MailListItem> OnElementBind(eng::RectTransform* node) override {
    auto item = std::make_unique<MailListItem>();
    item->Init(node);
    return item;
  }

 private:
  Enum::MailViewState m_State;
  std::vector<MailInfo>* m_Data = nullptr;
};

}  // namespace Game
