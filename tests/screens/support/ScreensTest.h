#pragma once
// A fresh game for screen tests: the data layer of DataTest (own store, committed tables,
// local clock), the view roots the view manager expects, and the language tables read from
// assets/I18n. Views come from their real templates.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/support/DataTest.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/AssetPaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/i18n/I18n.h"
#include "framework/i18n/I18nLanguage.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIManager.h"
#include "TestPaths.h"

namespace screentest {

inline std::shared_ptr<Game::Framework::I18nLanguage> LanguageTable(const std::string& code) {
  std::ifstream in(std::string(BUBBLES_ASSETS_DIR) + "/I18n/" + code + ".json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto table = std::make_shared<Game::Framework::I18nLanguage>();
  table->m_textAsset = std::make_shared<std::string>(text.str());
  table->Init();
  return table;
}

class ScreensTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("Canvas", &engineObject->transform());
    canvas->AddComponent<eng::Canvas>();
    viewRoot = eng::GameObject::CreateWith<eng::RectTransform>("ViewRoot", &canvas->transform());
    Stretch(viewRoot);
    auto* mask = eng::GameObject::CreateWith<eng::RectTransform>("Mask", &viewRoot->transform());
    mask->AddComponent<eng::Image>()->SetColor(eng::Color{0, 0, 0, 0.6f});
    Stretch(mask);
    mask->SetActive(false);
    auto* panel = eng::GameObject::CreateWith<eng::RectTransform>("Panel", &canvas->transform());
    eng::GameObject::CreateWith<eng::RectTransform>("ViewRootMenu", &panel->transform());
    UseLanguage("en");
    Step();
    ui = Game::Framework::UIManager::instance();
  }
  void TearDown() override {
    Game::Framework::SpriteSlot::SetLoader(nullptr);
    Game::Framework::I18n::SetCurrent(nullptr);
    DataTest::TearDown();
  }

  void UseLanguage(const std::string& code) {
    Game::Framework::I18n::SetCurrent(LanguageTable(code));
    Game::Framework::I18n::onLanguageUpdate.Invoke();
  }

  static void Stretch(eng::GameObject* go) {
    auto& rt = static_cast<eng::RectTransform&>(go->transform());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
  }

  // Loads the view from its template and returns it as T.
  template <class T>
  T* Load(const std::string& name) {
    ui->LoadView(name);
    return ui->GetView<T>(name);
  }

  // Sound effects asked of the device so far, by clip address.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> out;
    for (const auto& r : eng::AudioDevice::Instance().records())
      if (r.what == "effect") out.push_back(r.clip);
    return out;
  }

  eng::GameObject* viewRoot = nullptr;
  Game::Framework::UIManager* ui = nullptr;
};

}  // namespace screentest
