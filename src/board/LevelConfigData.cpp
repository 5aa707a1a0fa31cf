/*
 * Turns level layouts and the pass-type table from XML into records and back. Reading goes from
 * ReadAsset through Parse to a field-by-field check that throws LevelDataError at the first bad
 * value. The pass-type table is shared static state, filled once by LoadPassTypes and changed by
 * SetPassType, whereas layouts are read again on every request. Saving updates that table, then
 * writes both files through StringToFile into the streaming assets folder.
 */
#include "board/LevelConfigData.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "board/BubbleMap.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

namespace {

// Accepts a whole decimal integer or nothing: from_chars takes neither blanks nor a plus sign, so
// those are stripped first. " +12 " gives 12; "12x", an empty text and a number too large for int
// give nullopt.
std::optional<int> ParseInt(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Without the pointer check "12x" would pass as 12, since from_chars stops at the first
  // character it cannot use.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// A bad value is quoted only so far: a damaged file can hold one of megabytes.
std::string Quote(std::string_view text) {
  constexpr size_t kMax = 80;
  if (text.size() <= kMax) return std::string(text);
  return std::string(text.substr(0, kMax)) + "... (" + std::to_string(text.size()) + " characters)";
}

// Throws on malformed XML and also on a document without a root, so callers can use
// document_element() unchecked.
pugi::xml_document Parse(std::string_view text, std::string_view what, std::string_view source) {
  pugi::xml_document doc;
  // Cells and settings are plain numbers: no end-of-line or attribute normalisation needed.
  pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size(), pugi::parse_minimal | pugi::parse_escapes);
  if (!ok)
    throw LevelDataError(
        eng::Format("{0} {1}: {2} at offset {3}", what, source, ok.description(), static_cast<long long>(ok.offset)));
  if (!doc.document_element()) throw LevelDataError(eng::Format("{0} {1}: no root element", what, source));
  return doc;
}

std::string Save(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);  // no byte-order mark
  return out.str();
}

// An address that resolves to no file gives nullopt, which callers treat the same as an empty
// file.
std::optional<std::string> ReadAsset(const std::string& address) {
  auto path = eng::AssetPaths::Resolve(address, {".xml"});
  if (!path) return std::nullopt;
  return eng::AssetPaths::ReadFile(*path);
}

}  // namespace

// ---- pass-type table ----

LevelConfigData::PassTypes LevelConfigData::ParsePassTypes(std::string_view text, std::string_view source) {
  PassTypes table;
  pugi::xml_document doc = Parse(text, "pass-type table", source);
  // Counts entries from 1 for the error messages, as an entry without a readable level can only be
  // named by its position.
  int index = 0;
  for (pugi::xml_node node : doc.document_element().children("passType")) {
    ++index;
    pugi::xml_attribute levelAttr = node.attribute("level");
    if (!levelAttr)
      throw LevelDataError(eng::Format("pass-type table {0}: entry {1} has no level attribute", source, index));
    std::optional<int> level = ParseInt(levelAttr.value());
    if (!level)
      throw LevelDataError(eng::Format("pass-type table {0}: entry {1}: level \"{2}\" is not an integer", source, index,
                                       Quote(levelAttr.value())));
    std::optional<int> passType = ParseInt(node.text().get());
    if (!passType)
      throw LevelDataError(eng::Format("pass-type table {0}: level {1}: pass type \"{2}\" is not an integer", source,
                                       *level, Quote(node.text().get())));
    // A level listed twice is refused because GetPassType returns the first match and would
    // silently hide the second entry.
    for (auto& [l, p] : table)
      if (l == *level)
        throw LevelDataError(eng::Format("pass-type table {0}: level {1} is listed twice", source, *level));
    table.emplace_back(*level, *passType);
  }
  return table;
}

// A missing or empty file is published as an empty table, so later calls return at once. A broken
// file publishes nothing, so the next call reads it again.
std::string LevelConfigData::LoadPassTypes() {
  if (s_allPassTypes) return {};
  const std::string address = "LevelData/passType";
  std::optional<std::string> text = ReadAsset(address);
  if (!text || text->empty()) {
    s_allPassTypes = PassTypes{};
    return {};
  }
  try {
    s_allPassTypes = ParsePassTypes(*text, address);  // published only when whole
    return {};
  } catch (const LevelDataError& e) {
    return e.what();
  }
}

// Both paths take one frame, whether or not the table was already loaded. A broken table is only
// logged here; the routine still finishes, and GetPassType then answers 0.
eng::Routine LevelConfigData::Init() {
  if (s_allPassTypes) {
    co_await eng::NextFrame{};
    co_return;
  }
  std::string error = LoadPassTypes();
  if (!error.empty()) eng::Log::Error(error);
  co_await eng::NextFrame{};
}

// Gives 0 both when no table is loaded and when the level is not listed, so callers cannot tell
// these from a stored 0.
int LevelConfigData::GetPassType(int level) {
  if (!s_allPassTypes) return 0;
  for (auto& [l, p] : *s_allPassTypes)
    if (l == level) return p;
  return 0;
}

// Replaces the entry in place or appends a new one, which keeps the order of the table. Load the
// table beforehand: one started here counts as loaded, and LoadPassTypes then no longer reads the
// file.
void LevelConfigData::SetPassType(int level, int passType) {
  if (!s_allPassTypes) s_allPassTypes = PassTypes{};
  for (auto& [l, p] : *s_allPassTypes)
    if (l == level) {
      p = passType;
      return;
    }
  s_allPassTypes->emplace_back(level, passType);
}

// Writes the element and attribute names that ParsePassTypes looks up, so the two must change
// together.
std::string LevelConfigData::PassTypesToXml(const PassTypes& passTypes) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("allPassType");
  for (auto& [level, passType] : passTypes) {
    pugi::xml_node n = root.append_child("passType");
    n.append_attribute("level") = level;
    n.text() = passType;
  }
  return Save(doc);
}

// ---- layouts ----

LevelConfig LevelConfigData::ParseLevelData(std::string_view text, int level, std::string_view source) {
  LevelConfig config;
  config.level = level;
  // Empty text gives an empty layout with only the level set; it returns before Parse, which would
  // throw for want of a root element.
  if (text.empty()) return config;
  pugi::xml_document doc = Parse(text, "level layout", source);
  int row = 0;
  for (pugi::xml_node child : doc.document_element().children()) {
    // The parser keeps text nodes as well, so only elements are looked at.
    if (child.type() != pugi::node_element) continue;
    std::string_view tag = child.name();
    if (tag == "guanqiaTable") {
      // Rows are numbered by their order in the file; the id attribute that LevelDataToXml writes
      // is not read.
      ++row;
      if (row > BubbleMap::RowCount)
        throw LevelDataError(eng::Format("level layout {0}: more than {1} rows", source, BubbleMap::RowCount));
      std::vector<int> bubbles, chains;
      bubbles.reserve(BubbleMap::ColCount);
      chains.reserve(BubbleMap::ColCount);
      int cell = 0;
      for (pugi::xml_node c : child.children()) {
        if (c.type() != pugi::node_element) continue;
        // Cells too are placed by order, whatever their tag names. A row may hold fewer than
        // ColCount cells, and its vectors are then shorter.
        ++cell;
        if (cell > BubbleMap::ColCount)
          throw LevelDataError(
              eng::Format("level layout {0}: row {1}: more than {2} cells", source, row, BubbleMap::ColCount));
        std::optional<int> value = ParseInt(c.text().get());
        if (!value)
          throw LevelDataError(eng::Format("level layout {0}: row {1} cell {2}: \"{3}\" is not an integer", source, row,
                                           cell, Quote(c.text().get())));
        // Rows are counted from 1 here: row 2 is the grid's row 1, an odd row of 11 cells.
        if (cell == BubbleMap::ColCount && row % 2 == 0 && *value != 0)
          throw LevelDataError(
              eng::Format("level layout {0}: row {1} cell {2}: a shifted row holds 11 cells, found {3}", source, row,
                          cell, *value));
        // One number holds both ids: the last two digits are the bubble, the rest the chain. For
        // 1305 the bubble is 1305 % 100 = 5 and the chain 1305 - 5 = 1300.
        bubbles.push_back(*value % 100);
        chains.push_back(*value - *value % 100);
      }
      config.bubbleInfos.push_back(std::move(bubbles));
      config.chainInfos.push_back(std::move(chains));
    } else if (tag == "gameinfo") {
      for (pugi::xml_node s : child.children()) {
        if (s.type() != pugi::node_element) continue;
        std::string_view name = s.name();
        int* field = name == "passType"   ? &config.passType
                     : name == "fasheqiu" ? &config.fireBubbleCount
                     : name == "yixing"   ? &config.scoreLevel1
                     : name == "erxing"   ? &config.scoreLevel2
                     : name == "sanxing"  ? &config.scoreLevel3
                                          : nullptr;
        // Settings with other names are skipped before their value is parsed, so they may hold
        // text.
        if (!field) continue;
        std::optional<int> value = ParseInt(s.text().get());
        if (!value)
          throw LevelDataError(eng::Format("level layout {0}: gameinfo {1}: \"{2}\" is not an integer", source,
                                           std::string(name), Quote(s.text().get())));
        *field = *value;
      }
    }
  }
  // A file cut short must not load as a level without shots or stars.
  pugi::xml_node info = doc.document_element().child("gameinfo");
  // Checks presence only; the values themselves were checked in the loop above.
  if (!info) throw LevelDataError(eng::Format("level layout {0}: no gameinfo element", source));
  for (const char* required : {"passType", "fasheqiu", "yixing", "erxing", "sanxing"})
    if (!info.child(required))
      throw LevelDataError(eng::Format("level layout {0}: gameinfo has no {1}", source, required));
  return config;
}

// An empty file is handled like a missing one. missingIsEmpty covers just these two cases: a file
// with broken content still throws.
LevelConfig LevelConfigData::GetLevelData(int level, bool missingIsEmpty) {
  const std::string address = eng::Format("LevelData/guanqiaTable_{0}", level);
  std::optional<std::string> text = ReadAsset(address);
  if (!text || text->empty()) {
    if (missingIsEmpty) {
      LevelConfig empty;
      empty.level = level;
      return empty;
    }
    throw LevelDataError(eng::Format("level layout {0}: missing or empty", address));
  }
  return ParseLevelData(*text, level, address);
}

std::shared_ptr<LevelDataRequest> LevelConfigData::GetLevelDataAsync(int level, bool missingIsEmpty) {
  return std::make_shared<LevelDataRequest>(level, missingIsEmpty);
}

// Mirrors ParseLevelData: the row and gameinfo tags must match the names tested there, or a saved
// level will not load again.
std::string LevelConfigData::LevelDataToXml(const LevelConfig& config) {
  pugi::xml_document doc;
  pugi::xml_node root = doc.append_child("person");
  for (size_t r = 0; r < config.bubbleInfos.size(); ++r) {
    pugi::xml_node row = root.append_child("guanqiaTable");
    row.append_attribute("id") = static_cast<int>(r + 1);
    const auto& bubbles = config.bubbleInfos[r];
    for (size_t c = 0; c < bubbles.size(); ++c) {
      // The chain grid may be smaller than the bubble grid; a cell without a chain entry counts as
      // 0. Adding the two ids undoes the split made on reading: 1300 + 5 = 1305.
      int chain = r < config.chainInfos.size() && c < config.chainInfos[r].size() ? config.chainInfos[r][c] : 0;
      row.append_child(("cos_" + std::to_string(c + 1)).c_str()).text() = chain + bubbles[c];
    }
  }
  pugi::xml_node info = root.append_child("gameinfo");
  info.append_child("passType").text() = config.passType;
  info.append_child("fasheqiu").text() = config.fireBubbleCount;
  info.append_child("yixing").text() = config.scoreLevel1;
  info.append_child("erxing").text() = config.scoreLevel2;
  info.append_child("sanxing").text() = config.scoreLevel3;
  return Save(doc);
}

// ---- files ----

void LevelConfigData::SetStreamingAssetsPath(std::string path) {
  const std::string packaged = eng::AssetPaths::PackagedDir();
  // The packaged folder must stay a root even when it stops being the save folder, so only another
  // folder is removed.
  if (s_streamingAssets != packaged) eng::AssetPaths::RemoveRoot(s_streamingAssets);
  s_streamingAssets = std::move(path);
  // Put in front so that saved levels are found before packaged ones; the packaged folder is not
  // added a second time.
  if (s_streamingAssets != packaged) eng::AssetPaths::AddRootFront(s_streamingAssets);
}

// Creates the folder as a side effect, and throws if that fails.
std::string LevelConfigData::GetPath() {
  std::string path = s_streamingAssets + "/LevelData";
  std::filesystem::create_directories(path);
  return path;
}

// With no table loaded this writes an empty one.
void LevelConfigData::SaveAllPassTypes() {
  if (!s_allPassTypes) s_allPassTypes = PassTypes{};
  StringToFile(PassTypesToXml(*s_allPassTypes), GetPath() + "/passType.xml");
}

// The level's pass type is stored twice, in the table and in its layout, and both are written
// here. The two files are replaced one after the other, so a failure on the second leaves the
// first already changed.
void LevelConfigData::SaveLevelData(const LevelConfig& levelData) {
  SetPassType(levelData.level, levelData.passType);
  SaveAllPassTypes();
  StringToFile(LevelDataToXml(levelData), GetPath() + "/guanqiaTable_" + std::to_string(levelData.level) + ".xml");
}

// Throws on failure. Until the rename succeeds the target file keeps its old content.
void LevelConfigData::StringToFile(const std::string& content, const std::string& filename) {
  if (filename.empty()) throw std::invalid_argument("filename Can not be null or Empty!");
  // Placed beside the target so that the rename stays within one folder.
  const std::string temp = filename + ".tmp";
  {
    // The enclosing block closes the stream before the rename. Binary mode keeps line ends as they
    // are in content.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + temp);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Forces buffered bytes out, so a full disk shows in the check below rather than going
    // unnoticed when the stream closes.
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temp);
  }
  std::error_code ec;
  // The error_code form does not throw, which leaves room to delete the temporary file first.
  std::filesystem::rename(temp, filename, ec);
  if (ec) {
    std::filesystem::remove(temp);  // the old file stays as it was
    throw std::filesystem::filesystem_error("cannot replace " + filename, ec);
  }
}

// Returns the bytes unchanged, with no newline conversion; a file that cannot be opened throws.
std::string LevelConfigData::FileToString(const std::string& filename) {
  if (filename.empty()) throw std::invalid_argument("filename Can not be null or Empty!");
  std::ifstream in(filename, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + filename);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace Game
