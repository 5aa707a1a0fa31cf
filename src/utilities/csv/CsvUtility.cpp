/*
 * Turns comma-separated text into rows of string cells and rows back into text. Both loaders get
 * the whole text first, pass it to SplitRows and build a Csv from the result; exceptions on the
 * way are caught there, logged and turned into a null pointer. Saving works the other way round:
 * its helpers let exceptions through to the caller.
 */
#include "utilities/csv/CsvUtility.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Format.h"
#include "utilities/FileReplacer.h"

namespace Game::Utilities {

namespace fs = std::filesystem;

namespace {

// Cuts at each comma and keeps empty cells, so "a,,b" gives "a", "" and "b", and "a," gives "a"
// and "". Columns thus keep their positions when a value is blank.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      cells.emplace_back(line.substr(start));
      return cells;
    }
    cells.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

}  // namespace

Csv::Rows CsvUtility::SplitRows(const std::string& text, bool crlfOnly) {
  std::string_view rest = text;
  // A byte order mark left in place would become part of the first cell and spoil that column's
  // name.
  if (!crlfOnly && rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
  Csv::Rows rows;
  size_t pieces = 0;
  while (true) {
    size_t end;
    size_t skip;
    if (crlfOnly) {
      end = rest.find("\r\n");
      skip = 2;
    } else {
      end = rest.find_first_of("\r\n");
      // A '\r' directly followed by '\n' is one break of two characters; a lone '\r' or '\n' is a
      // break of one.
      skip = (end != std::string_view::npos && rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n') ? 2
                                                                                                                    : 1;
    }
    const std::string_view line = rest.substr(0, end);
    ++pieces;
    if (!line.empty()) rows.push_back(SplitCells(line));
    // This must come before remove_prefix, because end is npos here and is no usable offset.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + skip);
  }
  // Counts pieces, not rows: "a,b\r\n" makes two, the second empty, and passes, while text without
  // "\r\n" makes one and is refused.
  if (crlfOnly && pieces < 2) throw std::invalid_argument("Not a valid csv file!");
  return rows;
}

std::unique_ptr<Csv> CsvUtility::GetCsvInResource(const std::string& filename) {
  try {
    const auto text = eng::AssetCatalogue::Load<std::string>(filename);
    if (!text) throw std::invalid_argument("Filepath error!");
    // Gives the asset back on every way out, including a throw from SplitRows. It is set up after
    // the null check, so it only releases what was loaded.
    struct Releaser {
      const std::shared_ptr<std::string>& asset;
      ~Releaser() { eng::AssetCatalogue::Release(asset); }
    } releaser{text};
    return std::make_unique<Csv>(SplitRows(*text, true));
  } catch (const std::exception& e) {
    eng::Log::Error(filename + "Unknown Exception" + e.what());
    return nullptr;
  }
}

std::unique_ptr<Csv> CsvUtility::GetCsvInStreaming(const std::string& filename) {
  try {
    if (filename.empty()) throw std::invalid_argument("Filename can't be null or empty!");
    if (!fs::exists(filename)) throw std::invalid_argument("File not exist!");
    std::ifstream in(filename, std::ios::binary);
    if (!in) throw std::runtime_error("the file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_unique<Csv>(SplitRows(text.str(), false));
  } catch (const std::exception& e) {
    eng::Log::Error(filename + "Unknown Exception :" + e.what());
    return nullptr;
  }
}

void CsvUtility::CheckSavePath(const std::string& filename) {
  if (filename.empty()) throw std::invalid_argument("Filename can't be null or empty!");
  if (!fs::exists(filename)) throw std::invalid_argument("File not exist!");
}

void CsvUtility::WriteRows(const std::string& filename, const Csv::Rows& rows) {
  // The format has no quoting: a comma or a line break would shift every cell after it.
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      // All cells are checked before any text is built, so a bad cell leaves the file untouched.
      // Indices in the message count from 0 and include the two header rows: the first record is
      // row 2.
      if (rows[r][c].find_first_of(",\r\n") != std::string::npos) {
        throw std::invalid_argument(
            eng::Format("cell row:{0},col:{1} ({2}) holds a comma or a line break: {3}", r, c, rows[0][c], rows[r][c]));
      }
    }
  }
  std::string text;
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) {
      if (c) text += ',';
      text += row[c];
    }
    text += "\r\n";
  }
  FileReplacer::Write(filename, text);
}

}  // namespace Game::Utilities
