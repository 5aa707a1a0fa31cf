#pragma once
// Loads typed CSV tables from the built-in resources or the file system, maps their rows
// onto records declared with GAME_CSV_RECORD and writes lists of records back.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/TypeName.h"
#include "utilities/csv/Csv.h"
#include "utilities/csv/CsvRecord.h"

namespace Game::Utilities {

class CsvUtility {
 public:
  // Null, with the failure logged, when the text asset is missing or is not a table;
  // resource tables end their lines with "\r\n".
  static std::unique_ptr<Csv> GetCsvInResource(const std::string& filename);
  // Reads a UTF-8 file with any of the usual line endings; null, with the failure logged,
  // when the name is empty, the file is missing or it is not a table.
  static std::unique_ptr<Csv> GetCsvInStreaming(const std::string& filename);
  // Splits text into rows, skipping empty lines.
  static Csv::Rows SplitRows(const std::string& text, bool crlfOnly);

  // One record per data row, in row order; none for no table.
  template <class T>
  static std::optional<std::vector<T>> GetList(const Csv* csv) {
    if (!csv) return std::nullopt;
    std::vector<T> list;
    const auto& keys = csv->keys();
    for (size_t i = 2; i < keys.size(); ++i) list.push_back(GetObject<T>(*csv, keys[i]));
    return list;
  }

  // The record of row id; the first failing field is logged and the fields before it stay.
  template <class T>
  static T GetObject(const Csv& csv, const std::string& id) {
    T record{};
    try {
      CsvVisitFields(record, [&](const char* name, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (CsvValue<F>::kSupported) {
          field = csv.Get<F>(id, name);
        } else {
          field = F{};
        }
      });
    } catch (const std::exception& e) {
      eng::Log::Error(e.what());
    }
    return record;
  }

  // Rewrites the existing file with the list: the field names, their types, then a row per
  // record. Throws std::invalid_argument for an empty name, a missing file ("File not
  // exist!") or a cell holding a comma or a line break, before anything is written; the
  // file is replaced whole, so a failed write leaves the old one.
  template <class T>
  static bool Save(const std::string& filename, const std::vector<T>& list) {
    CheckSavePath(filename);
    Csv::Rows rows(2);
    T blank{};
    CsvVisitFields(blank, [&](const char* name, auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      rows[0].emplace_back(name);
      if constexpr (CsvValue<F>::kSupported) {
        rows[1].emplace_back(CsvValue<F>::kColumnType);
      } else {
        rows[1].push_back(Framework::TypeName::ShortOf(typeid(F)));
      }
    });
    for (const T& record : list) {
      auto& row = rows.emplace_back();
      CsvVisitFields(record, [&](const char*, const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (CsvValue<F>::kSupported) {
          row.push_back(CsvValue<F>::Format(field));
        } else {
          row.emplace_back();
        }
      });
    }
    WriteRows(filename, rows);
    return true;
  }

 private:
  static void CheckSavePath(const std::string& filename);
  static void WriteRows(const std::string& filename, const Csv::Rows& rows);
};

}  // namespace Game::Utilities
