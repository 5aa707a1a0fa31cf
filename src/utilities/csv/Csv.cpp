/*
 * Checks a table's shape once, on construction, and then finds cells by id and column name. Find
 * searches the ids, then the column names, then compares the column's type, and only then looks at
 * the cell, so an unknown id is reported before any column problem.
 */
#include "utilities/csv/Csv.h"

#include <stdexcept>

#include "engine/core/Format.h"

namespace Game::Utilities {

namespace {
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n\v\f");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n\v\f");
  // For " ab " b is 1 and e is 2, which gives a length of 2.
  return s.substr(b, e - b + 1);
}
}  // namespace

const std::map<std::string, std::string>& Csv::typeDict() {
  static const std::map<std::string, std::string> dict = {
      {"bool", "Boolean"}, {"double", "Double"}, {"int", "Int32"}, {"string", "String"}, {"float", "Single"}};
  return dict;
}

Csv::Csv(Rows data) : m_data(std::move(data)) {
  if (m_data.size() < 2) {
    throw std::out_of_range(eng::Format("a table needs its name and type rows, it has {0} row(s)", m_data.size()));
  }
  // Must come before the reads of cell 0 below, which rely on each row having one.
  for (size_t i = 0; i < m_data.size(); ++i) {
    if (m_data[i].empty()) throw std::out_of_range(eng::Format("row {0} has no cells", i));
  }
  if (Trimmed(m_data[1][0]) != "string") throw std::invalid_argument("ids isn't string");
  m_keys.reserve(m_data.size());
  // Header rows are included, so an index in m_keys is also the row index in m_data; the first
  // data row is 2.
  for (const auto& row : m_data) m_keys.push_back(row[0]);
}

Csv::Cell Csv::Find(const std::string& id, const std::string& fieldName, const char* valueType) const {
  int row = -1;
  for (size_t i = 0; i < m_keys.size(); ++i) {
    if (m_keys[i] == id) {
      row = static_cast<int>(i);
      break;
    }
  }
  if (row < 0) throw std::invalid_argument(eng::Format("id:{0} is not exist!", id));
  const auto& names = m_data[0];
  int column = -1;
  // With a repeated column name the leftmost one wins.
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == fieldName) {
      column = static_cast<int>(i);
      break;
    }
  }
  if (column < 0) throw std::invalid_argument(eng::Format("name:{0} is not exist!", fieldName));
  const auto& types = m_data[1];
  if (static_cast<size_t>(column) >= types.size()) {
    throw std::out_of_range(eng::Format("the type row has no cell for column {0} ({1})", column, fieldName));
  }
  // A column typed "int" gives "Int32", which must equal the value type name passed in by Get.
  const auto type = typeDict().find(types[column]);
  if (type == typeDict().end()) {
    throw std::invalid_argument(eng::Format("typename:{0} typename is not exist!", types[column]));
  }
  if (type->second != valueType) throw std::invalid_argument(eng::Format("name:{0} type is not correct!", fieldName));
  const auto& cells = m_data[row];
  if (static_cast<size_t>(column) >= cells.size()) {
    throw std::out_of_range(eng::Format("row {0} ({1}) has no cell for column {2} ({3})", row, id, column, fieldName));
  }
  // The pointer leads into m_data, so the cell must not outlive the table.
  return {&cells[column], row, column};
}

}  // namespace Game::Utilities
