#pragma once
// The body of every table class: the records in file order and by key, built once
// from the file's top-level JSON array and never changed afterwards.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/config/ConfigFormatError.h"
#include "data/config/ConfigTableBase.h"

namespace cfg {

template <class Record>
class ConfigTable : public ConfigTableBase {
 public:
  using RecordType = Record;

  // Raises ConfigFormatError (with the record's index) on a non-array root, a
  // non-object element, a bad field or a duplicate key.
  explicit ConfigTable(const nlohmann::json& root) {
    if (!root.is_array())
      throw ConfigFormatError("", std::string("expected a top-level array, found ") + root.type_name());
    m_records.reserve(root.size());
    m_dataList.reserve(root.size());
    m_dataMap.reserve(root.size());
    int index = 0;
    for (const auto& node : root) {
      try {
        if (!node.is_object())
          throw ConfigFormatError("", std::string("expected an object, found ") + node.type_name());
        auto record = Record::Deserialize(node);
        auto [it, added] = m_dataMap.emplace(record->Key(), record.get());
        if (!added) throw ConfigFormatError(Record::KEY_NAME, "duplicate key " + std::to_string(record->Key()));
        m_dataList.push_back(record.get());
        m_records.push_back(std::move(record));
      } catch (ConfigFormatError& e) {
        e.SetIndex(index);
        throw;
      }
      ++index;
    }
  }

  const std::unordered_map<int32_t, const Record*>& DataMap() const { return m_dataMap; }
  const std::vector<const Record*>& DataList() const { return m_dataList; }

  // Null when the table has no such key.
  const Record* GetOrDefault(int32_t key) const {
    auto it = m_dataMap.find(key);
    return it == m_dataMap.end() ? nullptr : it->second;
  }

  // Throws std::out_of_range when the table has no such key.
  const Record& Get(int32_t key) const {
    auto it = m_dataMap.find(key);
    if (it == m_dataMap.end())
      throw std::out_of_range("no record with key " + std::to_string(key) + " in " + Record::FILE_NAME);
    return *it->second;
  }
  const Record& operator[](int32_t key) const { return Get(key); }

  void Resolve(const TableMap& tables) override {
    for (auto& r : m_records) r->Resolve(tables);
  }
  void TranslateText(const Translator& translator) override {
    for (auto& r : m_records) r->TranslateText(translator);
  }

 private:
  std::vector<std::unique_ptr<Record>> m_records;
  std::vector<const Record*> m_dataList;
  std::unordered_map<int32_t, const Record*> m_dataMap;
};

}  // namespace cfg
