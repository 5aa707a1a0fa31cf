/*
 * Collects the asset addresses that config tables, XML templates and C++ sources mention, and
 * tells whether an address has a file behind it. FromTree picks a reader by each file's extension,
 * and the readers add the address and the place it was found to the caller's set. Wanted decides
 * what counts as an address, with looser rules for icon keys in JSON and for sprite or clip
 * attributes in XML. Resolves is a separate step that looks in the content roots; an address with
 * numbered holes such as {0} is matched there as a pattern.
 */
#include "assets/AddressScan.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/AssetPaths.h"

namespace fs = std::filesystem;

namespace {

// The closing slash keeps a value like "AudioMode" from passing as an address. FromSource repeats
// these names in its regex, so the two lists must change together.
const char* const kFolders[] = {"Sprites/", "Texture/", "Audio/", "Font/"};
const char* const kIconKeys[] = {"icon", "skillIcon", "bigIcon", "smallIcon", "fullIcon"};
const std::vector<std::string> kExtensions{".png", ".jpg", ".wav", ".ogg", ".ttf", ".ttc", ".otf"};

bool IsIconKey(const std::string& key) {
  for (const char* k : kIconKeys)
    if (key == k) return true;
  return false;
}

bool Wanted(const std::string& value) {
  return !value.empty() && value.back() != '/' && AddressScan::UnderContentFolder(value);
}

void WalkJson(const nlohmann::json& j, const std::string& key, const std::string& where,
              std::set<AddressScan::Ref>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) WalkJson(it.value(), it.key(), where, out);
  } else if (j.is_array()) {
    // Elements keep the array's own key, so both strings in "icon": ["a", "b"] are judged as
    // icons.
    for (const auto& e : j) WalkJson(e, key, where, out);
  } else if (j.is_string()) {
    const std::string v = j.get<std::string>();
    // Under an icon key any non-empty string is recorded, even one outside the content folders.
    if (Wanted(v) || (IsIconKey(key) && !v.empty())) out.insert({v, where + " \"" + key + "\""});
  }
}

std::string Lower(std::string s) {
  // The cast is needed because tolower is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Every address a content root holds, both with and without its extension.
const std::vector<std::string>& AllAddresses() {
  // Built on the first call and kept for the run, so roots or files added later are not seen. A
  // file Sprites/a.png gives "Sprites/a.png" and "Sprites/a".
  static std::vector<std::string> all = [] {
    std::vector<std::string> v;
    for (const auto& root : eng::AssetPaths::roots()) {
      std::error_code ec;
      if (!fs::is_directory(root, ec)) continue;
      for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
           it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        fs::path rel = fs::relative(it->path(), root, ec);
        v.push_back(rel.generic_string());
        v.push_back(rel.replace_extension().generic_string());
      }
    }
    return v;
  }();
  return all;
}

}  // namespace

bool AddressScan::UnderContentFolder(const std::string& value) {
  for (const char* f : kFolders)
    if (value.rfind(f, 0) == 0) return true;
  return false;
}

void AddressScan::FromJson(const std::string& text, const std::string& where, std::set<Ref>& out) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    // A table that does not parse leaves an entry in the results, so it cannot pass for one
    // without addresses.
    out.insert({"<unreadable table>", where});
    return;
  }
  WalkJson(j, "", where, out);
}

void AddressScan::FromXml(const std::string& text, const std::string& where, std::set<Ref>& out) {
  pugi::xml_document doc;
  if (!doc.load_string(text.c_str())) {
    out.insert({"<unreadable template>", where});
    return;
  }
  struct Walker : pugi::xml_tree_walker {
    const std::string* where;
    std::set<Ref>* out;
    bool for_each(pugi::xml_node& node) override {
      for (auto a : node.attributes()) {
        std::string v = a.value();
        std::string name = Lower(a.name());
        // "Builtin/..." sprites are shapes the UI toolkit draws itself, not files.
        bool named = (name.find("sprite") != std::string::npos || name.find("clip") != std::string::npos) &&
                     v.find('/') != std::string::npos && v.rfind("Builtin/", 0) != 0;
        // An attribute named spriteName with the value "Hall/Bg" is recorded although Hall is no
        // content folder; "Title" has no slash and is left out.
        if (Wanted(v) || (named && !v.empty() && v.back() != '/'))
          out->insert({v, *where + " <" + node.name() + " " + a.name() + ">"});
      }
      return true;
    }
  } walker;
  walker.where = &where;
  walker.out = &out;
  doc.traverse(walker);
}

// The code with its comments blanked out: an address in a comment is an example, not a load.
static std::string WithoutComments(const std::string& text) {
  // Blanks replace characters one for one and newlines stay, so the text keeps its length and its
  // lines.
  std::string out = text;
  enum { Code, Line, Block, Str, Chr } state = Code;
  for (size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    const char next = i + 1 < out.size() ? out[i + 1] : '\0';
    switch (state) {
      case Code:
        if (c == '/' && next == '/') state = Line, out[i] = ' ';
        else if (c == '/' && next == '*') state = Block, out[i] = ' ';
        else if (c == '"') state = Str;
        else if (c == '\'') state = Chr;
        break;
      case Line:
        if (c == '\n') state = Code;
        else out[i] = ' ';
        break;
      case Block:
        if (c == '*' && next == '/') state = Code, out[i] = out[i + 1] = ' ', ++i;
        else if (c != '\n') out[i] = ' ';
        break;
      case Str:
      case Chr:
        // Skipping the character after a backslash keeps \" from ending the string. A newline ends
        // a literal too, so an unpaired apostrophe, as in 1'000, stops counting at the line's end.
        if (c == '\\') ++i;
        else if ((state == Str && c == '"') || (state == Chr && c == '\'') || c == '\n') state = Code;
        break;
    }
  }
  return out;
}

void AddressScan::FromSource(const std::string& text, const std::string& where, std::set<Ref>& out) {
  // The folder must follow the opening quote directly, and a literal with an escape in it does not
  // match. For "Sprites/" + name the match is only "Sprites/", which Wanted drops for its closing
  // slash.
  static const std::regex literal(R"re("((?:Sprites|Texture|Audio|Font)/[^"\\\n]*)")re");
  const std::string code = WithoutComments(text);
  for (auto it = std::sregex_iterator(code.begin(), code.end(), literal); it != std::sregex_iterator(); ++it) {
    std::string v = (*it)[1].str();
    if (Wanted(v)) out.insert({v, where});
  }
}

void AddressScan::FromTree(const fs::path& dir, std::set<Ref>& out) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;
  for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& p = it->path();
    const std::string ext = p.extension().string();
    // Relative to the parent of dir, so the place starts with the scanned folder's name:
    // src/ui/A.cpp for dir /work/src.
    const std::string where = p.lexically_relative(dir.parent_path()).generic_string();
    if (ext == ".json" && p.parent_path().filename() == "ConfigData") FromJson(ReadAll(p), where, out);
    else if (ext == ".xml") FromXml(ReadAll(p), where, out);
    else if (ext == ".cpp" || ext == ".h") FromSource(ReadAll(p), where, out);
  }
}

bool AddressScan::Resolves(const std::string& address) {
  static const std::regex hole(R"(\{\d+\})");
  // Without a hole the address goes straight to the asset lookup; only digits in braces make a
  // hole, so {name} is taken literally.
  if (!std::regex_search(address, hole)) return eng::AssetPaths::Resolve(address, kExtensions).has_value();
  // Quote the fixed parts, let each hole stand for one path segment or part of one.
  std::string pattern;
  std::string rest = address;
  std::smatch m;
  while (std::regex_search(rest, m, hole)) {
    for (char c : m.prefix().str()) {
      if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
      pattern += c;
    }
    // "Sprites/Ball{0}" becomes Sprites/Ball[^/]+, which matches Sprites/Ball12 but neither
    // Sprites/Ball nor Sprites/Ball/12.
    pattern += "[^/]+";
    rest = m.suffix().str();
  }
  // What follows the last hole is still unquoted; without this step a fixed ending would be lost
  // and the whole-string match below would fail.
  for (char c : rest) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
    pattern += c;
  }
  const std::regex re(pattern);
  // One matching file is enough; this does not show that every number the hole can take has a
  // file.
  for (const auto& a : AllAddresses())
    if (std::regex_match(a, re)) return true;
  return false;
}
