// Every stored list of the player data: unreadable text is kept aside before defaults are
// built, and a list written by its owner reads back unchanged.
#include <gtest/gtest.h>

#include <functional>

#include "data/support/DataTest.h"

namespace {

using datatest::DataTest;

// Pairs a store key with the call that makes its owner read it. An owner with several lists, such
// as PetData or ShopData, appears once for each key.
struct ListCase {
  const char* key;
  std::function<void()> load;  // makes the owner, which reads the key
};

const ListCase kLists[] = {
    {"KeyLevelInfo", [] { Game::LevelData::instance(); }},      {"KEY_MAP", [] { Game::MapData::instance(); }},
    {"m_BubbleSkillList", [] { Game::GameData::instance(); }},  {"KEY_GOODS", [] { Game::GoodsData::instance(); }},
    {"m_ExchangeInfoList", [] { Game::ShopData::instance(); }}, {"m_SaleInfoList", [] { Game::ShopData::instance(); }},
    {"m_GiftList", [] { Game::GiftData::instance(); }},         {"KEY_PET", [] { Game::PetData::instance(); }},
    {"m_PetFightList", [] { Game::PetData::instance(); }},      {"m_PetBookList", [] { Game::PetData::instance(); }},
};

class StoredListTest : public DataTest {};

TEST_F(StoredListTest, UnreadableTextIsKeptAsideBeforeDefaultsAreBuilt) {
  // Four ways to be unreadable: text cut off in the middle, an object where a list belongs, fields
  // of the wrong type, and list entries that are not objects.
  const char* broken[] = {"[{\"id\": 1,", "{\"id\": 1}",
                          "[{\"id\": \"x\", \"level\": \"x\", \"count\": \"x\", \"unlock\": 3}]", "[1, [2]]"};
  for (const ListCase& c : kLists) {
    for (const char* text : broken) {
      // The owners go first, so that load() builds a new one and reads the text. Clearing the
      // store also removes the copy left by the previous text; otherwise the next copy would land
      // under a numbered key.
      ResetData();
      eng::PlayerPrefs::DeleteAll();
      eng::PlayerPrefs::SetString(c.key, text);
      // Clearing the log ensures that a line naming the key comes from this load.
      log.lines.clear();
      c.load();
      EXPECT_EQ(eng::PlayerPrefs::GetString(std::string(c.key) + ".unreadable"), text) << c.key;
      EXPECT_TRUE(log.Contains(c.key)) << c.key << " " << text;
    }
  }
}

TEST_F(StoredListTest, WhatAnOwnerWritesReadsBackTheSame) {
  auto* pets = Game::PetData::instance();
  pets->AddEge(500001, 2);
  pets->AddPet(300201)->energyTime = Now().Ticks();
  pets->ReceiveBookReward(300201);
  // The two Ege entries took ids 1 and 2, so 3 is the pet added after them, placed in the second
  // slot.
  pets->m_PetFightList[1] = 3;
  pets->Save();
  Game::GameData::instance()->GetBubbleSkill(3)->count = 11;
  Game::GameData::instance()->Save();
  Game::GiftData::instance()->AddGift(400003);
  Game::ShopData::instance()->AddExchangeCount(4, 2);
  Game::GoodsData::instance()->addGoods(150004, 7, Game::Enum::GoodsType::Normal);
  Game::GoodsData::instance()->save();
  Game::MapData::instance()->GetMapInfo(2)->unlock = true;
  Game::MapData::instance()->Save();
  Game::LevelData::instance()->GetLevelInfo(7).score = 777;
  Game::LevelData::instance()->Save();
  std::vector<std::string> before;
  for (const ListCase& c : kLists) before.push_back(eng::PlayerPrefs::GetString(c.key));

  Restart();
  // Each owner loads its text and is then saved without any change, so a field lost or altered in
  // reading shows up as a difference from the earlier text.
  for (const ListCase& c : kLists) c.load();
  Game::PetData::instance()->Save();
  Game::GameData::instance()->Save();
  Game::GiftData::instance()->Save();
  Game::ShopData::instance()->Save();
  Game::GoodsData::instance()->save();
  Game::MapData::instance()->Save();
  Game::LevelData::instance()->Save();
  for (size_t i = 0; i < std::size(kLists); ++i)
    EXPECT_EQ(eng::PlayerPrefs::GetString(kLists[i].key), before[i]) << kLists[i].key;
  // Equal text alone would not show that a list was set aside on the way; the absence of a copy
  // does.
  for (const ListCase& c : kLists) EXPECT_FALSE(eng::PlayerPrefs::HasKey(std::string(c.key) + ".unreadable")) << c.key;
}

TEST_F(StoredListTest, AValueOfTheWrongKindAndEveryEarlierCopyAreKept) {
  for (const ListCase& c : kLists) {
    std::string key = c.key;
    ResetData();
    eng::PlayerPrefs::DeleteAll();
    // The value is stored as a number, and the copy keeps it as the text "42".
    eng::PlayerPrefs::SetInt(key, 42);  // an integer where JSON text is kept
    c.load();
    EXPECT_EQ(eng::PlayerPrefs::GetString(key + ".unreadable"), "42") << key;

    // The store is deliberately not cleared here, so the first copy is still in place. The second
    // one must go to ".unreadable.2" and leave it alone.
    ResetData();
    eng::PlayerPrefs::SetString(key, "[{");
    c.load();
    EXPECT_EQ(eng::PlayerPrefs::GetString(key + ".unreadable"), "42") << key << " the first copy stays";
    EXPECT_EQ(eng::PlayerPrefs::GetString(key + ".unreadable.2"), "[{") << key;
  }
}

// The copy holds the whole original text, including the record that is still known, while the main
// key loses the unknown one.
TEST_F(StoredListTest, RecordsTheTablesNoLongerKnowAreKeptWholeBeforeTheyAreDropped) {
  struct StaleCase {
    const char* key;
    const char* text;  // one record the tables know, one they do not
    std::function<void()> load;
    std::function<void()> save;
  };
  const StaleCase cases[] = {
      {"KEY_PET", R"([{"id":4,"baseId":300101,"level":3,"qualityLevel":1},{"id":9,"baseId":999999,"level":2}])",
       [] { Game::PetData::instance(); }, [] { Game::PetData::instance()->Save(); }},
      {"KEY_GOODS", R"([{"id":150004,"count":7},{"id":987654,"count":3}])", [] { Game::GoodsData::instance(); },
       [] { Game::GoodsData::instance()->save(); }},
  };
  for (const StaleCase& c : cases) {
    ResetData();
    eng::PlayerPrefs::DeleteAll();
    eng::PlayerPrefs::SetString(c.key, c.text);
    log.lines.clear();
    c.load();
    c.save();
    std::string key = c.key;
    EXPECT_EQ(eng::PlayerPrefs::GetString(key + ".stale"), c.text) << key;
    EXPECT_NE(eng::PlayerPrefs::GetString(key), c.text) << key << " the unknown record is gone";
    EXPECT_TRUE(log.Contains(key + ".stale")) << key;

    // Later saves keep that one copy, never a second.
    ResetData();
    // This load reads the already trimmed text, finds no unknown record and so has no reason to
    // make another copy.
    c.load();
    c.save();
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(key + ".stale.2")) << key;
  }
}

}  // namespace
