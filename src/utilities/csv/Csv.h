#pragma once
// A typed CSV table in memory: row 0 names the columns, row 1 types them, the rows after
// are data whose first cell is the row's id. Lookups check the id, the column and the
// column's type before converting the cell.
#include <map>
#include <string>
#include <vector>

#include "utilities/csv/CsvValue.h"

namespace Game::Utilities {

class Csv {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  // Throws std::invalid_argument "ids isn't string" when row 1 does not type the id column
  // as "string", std::out_of_range for a table without its two header rows or a row
  // without cells.
  explicit Csv(Rows data);

  // The cell of column fieldName in the first row whose id is id, as T (bool, double, int,
  // std::string or float, as the column's type says). Throws std::invalid_argument with the
  // table's messages, std::out_of_range for a row shorter than the column.
  template <class T>
  T Get(const std::string& id, const std::string& fieldName) const {
    const Cell cell = Find(id, fieldName, CsvValue<T>::kTypeName);
    return CsvValue<T>::Parse(*cell.text, cell.row, cell.column);
  }

  const Rows& data() const { return m_data; }
  const std::vector<std::string>& keys() const { return m_keys; }
  // The value type name ("Int32") of each column type name ("int").
  static const std::map<std::string, std::string>& typeDict();

 private:
  struct Cell {
    const std::string* text;
    int row;
    int column;
  };
  Cell Find(const std::string& id, const std::string& fieldName, const char* valueType) const;

  Rows m_data;
  std::vector<std::string> m_keys;
};

}  // namespace Game::Utilities
