#pragma once
// Finds the sprite, sound and font addresses that content and code name, and checks
// that each one has a file. Addresses with "{0}"-style holes match any file that fills
// the holes; literals that end in "/" are prefixes that code completes, and are skipped.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

class AddressScan {
 public:
  struct Ref {
    std::string address;
    std::string where;  // file (and key) that names it, for failure messages
    bool operator<(const Ref& o) const { return address < o.address || (address == o.address && where < o.where); }
  };

  // String values of a table: any value under a known content folder, and every
  // non-empty value of an icon column whatever it looks like.
  static void FromJson(const std::string& text, const std::string& where, std::set<Ref>& out);
  // Attribute values of a template under a known content folder, and non-empty
  // sprite or clip attributes except the toolkit's drawn "Builtin/" shapes.
  static void FromXml(const std::string& text, const std::string& where, std::set<Ref>& out);
  // String literals of source code under a known content folder; comments are skipped.
  static void FromSource(const std::string& text, const std::string& where, std::set<Ref>& out);

  // Walks a tree: *.json under ConfigData, *.xml anywhere, *.cpp and *.h.
  static void FromTree(const std::filesystem::path& dir, std::set<Ref>& out);

  // True when a file exists for the address under the content roots.
  static bool Resolves(const std::string& address);

  static bool UnderContentFolder(const std::string& value);
};
