/*
 * Shows the log tail in a window that the open and close buttons toggle; opening hides the open
 * button and closing brings it back. While the window is active, Update polls the log's line
 * count, and Refresh rebuilds the whole text when the count has changed and scrolls to the bottom.
 * Missing handles are skipped.
 */
#include "framework/ui/Reporter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(Reporter);

void Reporter::DescribeFields(eng::FieldList<Reporter>& f) {
  f.Add("window", &Reporter::m_Window);
  f.Add("btnOpen", &Reporter::m_BtnOpen);
  f.Add("btnClose", &Reporter::m_BtnClose);
  f.Add("text", &Reporter::m_Text);
  f.Add("scroll", &Reporter::m_Scroll);
}

void Reporter::Start() {
  if (eng::Button* b = m_BtnOpen.get()) b->onClick.AddListener(ENG_METHOD(this, Open));
  if (eng::Button* b = m_BtnClose.get()) b->onClick.AddListener(ENG_METHOD(this, Close));
}

// An unset window counts as closed, which also stops Update from polling.
bool Reporter::isOpen() const { return m_Window && m_Window->activeSelf(); }

void Reporter::Open() {
  if (eng::GameObject* w = m_Window.get()) w->SetActive(true);
  if (eng::Button* b = m_BtnOpen.get()) b->gameObject().SetActive(false);
  // No real count equals this value, so the Refresh below rebuilds the text even if nothing was
  // logged since the last opening.
  m_shownCount = static_cast<size_t>(-1);
  Refresh();
}

void Reporter::Close() {
  if (eng::GameObject* w = m_Window.get()) w->SetActive(false);
  if (eng::Button* b = m_BtnOpen.get()) b->gameObject().SetActive(true);
}

void Reporter::Update() {
  if (!isOpen()) return;
  Refresh();
  // The content takes its new height on the layout pass after the text changed.
  if (m_followFrames > 0 && --m_followFrames >= 0)
    if (eng::ScrollRect* s = m_Scroll.get()) s->SetVerticalNormalizedPosition(0);
  m_followFrames = 2;
}

void Reporter::Refresh() {
  size_t count = eng::Log::lineCount();
  if (count == m_shownCount || !m_Text) return;
  m_shownCount = count;
  auto lines = eng::Log::Recent();
  // With 250 recent lines this starts at 150 and shows 150 to 249; with 40 it starts at 0, which
  // also avoids unsigned wrap-around.
  size_t first = lines.size() > kShownLines ? lines.size() - kShownLines : 0;
  std::string text;
  for (size_t i = first; i < lines.size(); ++i) {
    const char* tag = lines[i].first == eng::LogLevel::Error     ? "[E] "
                      : lines[i].first == eng::LogLevel::Warning ? "[W] "
                                                                 : "";
    if (!text.empty()) text += '\n';
    text += tag + lines[i].second;
  }
  m_Text->SetText(text);
  // The newest line is at the bottom; follow it.
  if (eng::ScrollRect* s = m_Scroll.get()) s->SetVerticalNormalizedPosition(0);
}

}  // namespace Game::Framework
