/*
 * Fills an achievement row from its live record and its config row, and handles a tap on it.
 * OnBind finds the widgets once, SetData can then be called again whenever the row shows another
 * record, and OnReceiveClick acts on the record given last. Claiming goes through
 * AchievementSystem, and the refresh event afterwards tells the list to redraw.
 */
#include "screens/panels/AchievementItem.h"

#include "data/config/ConfigDataManager.h"
#include "data/system/AchievementSystem.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/constant/ColorConst.h"
#include "framework/event/AchievementListRefreshEvent.h"
#include "framework/event/EventManager.h"
#include "framework/i18n/I18n.h"
#include "screens/panels/ItemIcon.h"

namespace Game {

namespace {

const eng::Color kWhite{1, 1, 1, 1};

}  // namespace

void AchievementItem::OnBind() {
  eng::Transform* root = transform();
  btn = eng::Handle<eng::Button>(root->gameObject().GetComponent<eng::Button>());
  if (btn) btn->onClick.AddListener(ENG_METHOD(this, OnReceiveClick));
  m_TextDes = Child<eng::Text>("TextDes");
  m_TextLevel = Child<eng::Text>("TextLevel");
  m_TextName = Child<eng::Text>("TextName");
  m_TextReward = Child<eng::Text>("TextReward");
  m_ImageReward = Child<eng::Image>("Icon");
  m_Icon.Bind(m_ImageReward.get());
  m_TextProgress = Child<eng::Text>("TextProgress");
  m_SliderProgress = Child<eng::Slider>("Slider");
  m_TextState = Child<eng::Text>("TextState");
  m_TabBg = Child<Framework::Tab>("TabBg");
}

float AchievementItem::Progress(int value, int target) {
  if (target <= 0) return 1.0f;
  // The casts avoid integer division, which would turn 3 of 10 into 0 instead of 0.3. A value of
  // 12 against 10 is capped at 1.
  float p = static_cast<float>(value) / static_cast<float>(target);
  return p < 1.0f ? p : 1.0f;
}

// Keeps a pointer to the record, not a copy, so the record must stay at the same address while
// this row can be tapped. The pointer is set before the config lookup: with no config row the old
// texts stay, but a tap already acts on the new record.
void AchievementItem::SetData(AchievementInfo& data) {
  m_Data = &data;
  const auto& tables = *Framework::ConfigDataManager::Instance().tables;
  const cfg::AchievementConfigItem* row = tables.AchievementConfig().GetOrDefault(data.id);
  if (!row) return;
  using Framework::I18n;
  int firstCount = row->RewardCount().empty() ? 0 : row->RewardCount().front();
  if (m_TextReward) m_TextReward->SetText(eng::Format("x{0}", firstCount));
  if (m_TextLevel) m_TextLevel->SetText(eng::Format("LV.{0}", row->Level()));
  if (m_TextName) m_TextName->SetText(I18n::GetValue(row->Name()));
  std::string des = I18n::GetValue(row->Des());
  // The translated description is itself the format string: {0} takes the target value and {1} the
  // extra parameter, which is passed only when it is not 0.
  if (m_TextDes)
    m_TextDes->SetText(row->Param() != 0 ? eng::Format(des, row->Value(), row->Param())
                                         : eng::Format(des, row->Value()));
  // Done means reached but not yet collected, so it gets the claim label; Receive means already
  // collected and shows as completed. Any other state shows as not completed. Only a Done row is
  // drawn in white with its tab background active.
  bool done = data.state == Enum::AchievementState::Done;
  const char* stateKey = done ? "领取" : data.state == Enum::AchievementState::Receive ? "已完成" : "未完成";
  if (m_TextState) {
    m_TextState->SetText(I18n::GetValue(stateKey));
    m_TextState->gameObject().SetActive(true);
  }
  eng::Color tint = done ? kWhite : Framework::ColorConst::gray;
  for (eng::Text* t : {m_TextDes.get(), m_TextName.get(), m_TextLevel.get()})
    if (t) t->SetColor(tint);
  if (m_TabBg) m_TabBg->SetActive(done);
  if (!row->RewardItem().empty() && tables.ItemConfig().GetOrDefault(row->RewardItem().front()))
    ItemIcon::Load(m_Icon, row->RewardItem().front());
  // Set without notifying, so filling the row does not fire the slider's change listeners. The
  // text below shows the raw value, which can exceed the target while the bar stops at full.
  if (m_SliderProgress) m_SliderProgress->SetValueWithoutNotify(Progress(data.value, row->Value()));
  if (m_TextProgress) m_TextProgress->SetText(eng::Format("{0}/{1}", data.value, row->Value()));
}

void AchievementItem::OnReceiveClick() {
  if (!m_Data) return;
  using Enum::AchievementState;
  if (m_Data->state != AchievementState::Done) {
    ToastSystem::instance()->Show(
        Framework::I18n::GetValue(m_Data->state == AchievementState::Receive ? "已完成" : "未完成"));
    return;
  }
  // The claim is given the reward icon's world position, or the origin if the row has no icon.
  eng::Vector3 from = m_ImageReward ? m_ImageReward->transform().position() : eng::Vector3{};
  AchievementSystem::instance()->DoneAchievement(*m_Data, from);
  // Posted after the claim, so that listeners read the updated state and counts.
  Framework::EventManager::instance()->Post(Event::AchievementListRefreshEvent{});
}

}  // namespace Game
