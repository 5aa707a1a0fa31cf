#!/usr/bin/env python3
"""Writes the C++ record classes, table classes and the registry of the 23
configuration tables into src/data/config from schema.py.

Run it after changing schema.py; its output is committed:
    python3 tools/tables/write_records.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from schema import TABLES, json_key, file_name  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "src", "data", "config")
NOTE = "// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.\n"

CPP_TYPE = {"int": "int32_t", "string": "std::string", "bool": "bool",
            "int[]": "std::vector<int32_t>", "RedDotType": "RedDotType"}
READER = {"int": "ReadInt", "string": "ReadString", "bool": "ReadBool",
          "int[]": "ReadIntArray", "RedDotType": "ReadRedDotType"}


def type_id(name):
    h = 0
    for c in name:
        h = (h * 31 + ord(c)) & 0xFFFFFFFF
    return h - (1 << 32) if h >= (1 << 31) else h


def getter_type(kind):
    t = CPP_TYPE[kind]
    return "const %s&" % t if kind in ("string", "int[]") else t


def arg_name(field):
    return json_key(field)


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def record_header(table, key, fields):
    rec = table + "Item"
    lines = ["#pragma once\n", NOTE,
             "// One row of the table \"%s\".\n" % file_name(table),
             "#include <cstdint>\n#include <memory>\n#include <string>\n#include <vector>\n\n",
             "#include <nlohmann/json_fwd.hpp>\n\n",
             "#include \"data/config/ConfigRecord.h\"\n",
             "#include \"data/config/ConfigTableBase.h\"\n",
             "#include \"data/config/RedDotType.h\"\n\n",
             "namespace cfg {\n\n",
             "class %s final : public ConfigRecord {\n public:\n" % rec,
             "  static constexpr int32_t ID = %d;  // TypeIdOf(\"%s\")\n" % (type_id(rec), rec),
             "  static constexpr const char* FILE_NAME = \"%s\";\n" % file_name(table),
             "  static constexpr const char* KEY_NAME = \"%s\";\n\n" % json_key(key),
             "  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.\n",
             "  explicit %s(const nlohmann::json& node);\n" % rec]
    args = ", ".join("%s %s" % (CPP_TYPE[k], arg_name(n)) for n, k in fields)
    lines.append("  %s%s(%s);\n\n" % ("explicit " if len(fields) == 1 else "", rec, args))
    lines.append("  static std::unique_ptr<%s> Deserialize%s(const nlohmann::json& node);\n" % (rec, rec))
    lines.append("  static std::unique_ptr<%s> Deserialize(const nlohmann::json& node) { return Deserialize%s(node); }\n\n" % (rec, rec))
    lines.append("  // No field refers to another table or holds a translatable text.\n")
    lines.append("  void Resolve(const TableMap&) {}\n  void TranslateText(const Translator&) {}\n\n")
    lines.append("  std::string ToString() const override;\n")
    lines.append("  int32_t GetTypeId() const override { return ID; }\n")
    lines.append("  int32_t Key() const { return m_%s; }\n\n" % key)
    for n, k in fields:
        lines.append("  %s %s() const { return m_%s; }\n" % (getter_type(k), n, n))
    lines.append("\n private:\n")
    for n, k in fields:
        init = "{}" if k in ("int", "bool") else ""
        if k == "RedDotType":
            init = "{RedDotType::None}"
        lines.append("  %s m_%s%s;\n" % (CPP_TYPE[k], n, init))
    lines.append("};\n\n}  // namespace cfg\n")
    return "".join(lines)


def record_source(table, key, fields):
    rec = table + "Item"
    out = ["#include \"data/config/%s.h\"\n\n" % rec, NOTE, "\n",
           "#include <nlohmann/json.hpp>\n\n",
           "#include \"data/config/ConfigReader.h\"\n\n",
           "namespace cfg {\n\n",
           "%s::%s(const nlohmann::json& node)\n" % (rec, rec)]
    inits = ["m_%s(ConfigReader::%s(node, \"%s\"))" % (n, READER[k], json_key(n)) for n, k in fields]
    out.append("    : " + ",\n      ".join(inits) + " {}\n\n")
    args = ", ".join("%s %s" % (CPP_TYPE[k], arg_name(n)) for n, k in fields)
    out.append("%s::%s(%s)\n" % (rec, rec, args))
    inits = []
    for n, k in fields:
        a = arg_name(n)
        inits.append("m_%s(%s)" % (n, "std::move(%s)" % a if k in ("string", "int[]") else a))
    out.append("    : " + ",\n      ".join(inits) + " {}\n\n")
    out.append("std::unique_ptr<%s> %s::Deserialize%s(const nlohmann::json& node) {\n" % (rec, rec, rec))
    out.append("  return std::make_unique<%s>(node);\n}\n\n" % rec)
    out.append("std::string %s::ToString() const {\n  std::string s = \"{ \";\n" % rec)
    for n, k in fields:
        if k == "int":
            v = "std::to_string(m_%s)" % n
        elif k == "string":
            v = "m_%s" % n
        elif k == "RedDotType":
            v = "RedDotTypeName(m_%s)" % n
        else:
            v = "ConfigReader::Text(m_%s)" % n
        out.append("  s += \"%s:\";\n  s += %s;\n  s += ',';\n" % (n, v))
    out.append("  s += '}';\n  return s;\n}\n\n}  // namespace cfg\n")
    return "".join(out)


def table_header(table):
    rec = table + "Item"
    return ("#pragma once\n" + NOTE +
            "// The table \"%s\": its records in file order and by key.\n" % file_name(table) +
            "#include \"data/config/ConfigTable.h\"\n#include \"data/config/%s.h\"\n\n" % rec +
            "namespace cfg {\n\n"
            "class %s final : public ConfigTable<%s> {\n public:\n" % (table, rec) +
            "  static constexpr const char* FILE_NAME = \"%s\";\n" % file_name(table) +
            "  using ConfigTable::ConfigTable;\n};\n\n}  // namespace cfg\n")


def tables_header():
    out = ["#pragma once\n", NOTE,
           "// The registry of all configuration tables, built at once from a loader.\n",
           "#include <functional>\n#include <memory>\n#include <string>\n\n",
           "#include <nlohmann/json.hpp>\n\n"]
    for t, _, _ in TABLES:
        out.append("#include \"data/config/%s.h\"\n" % t)
    out.append("\nnamespace cfg {\n\n")
    out.append("class Tables {\n public:\n")
    out.append("  // A table file name (\"itemconfig\") to the root of its JSON tree.\n")
    out.append("  using Loader = std::function<nlohmann::json(const std::string& file)>;\n\n")
    out.append("  // Builds every table in load order, then resolves them. The first fault\n")
    out.append("  // raises ConfigFormatError naming the file, and no registry exists.\n")
    out.append("  explicit Tables(const Loader& loader);\n")
    out.append("  Tables(const Tables&) = delete;\n  Tables& operator=(const Tables&) = delete;\n\n")
    out.append("  // The table files in load order.\n")
    out.append("  static constexpr const char* FILE_NAMES[] = {\n")
    for t, _, _ in TABLES:
        out.append("      \"%s\",\n" % file_name(t))
    out.append("  };\n\n")
    for t, _, _ in TABLES:
        out.append("  const cfg::%s& %s() const { return *m_%s; }\n" % (t, t, t))
    out.append("\n  void TranslateText(const Translator& translator);\n\n private:\n")
    for t, _, _ in TABLES:
        out.append("  std::unique_ptr<cfg::%s> m_%s;\n" % (t, t))
    out.append("};\n\n}  // namespace cfg\n")
    return "".join(out)


def tables_source():
    out = ["#include \"data/config/Tables.h\"\n\n", NOTE, "\n",
           "#include \"data/config/ConfigFormatError.h\"\n\n",
           "namespace cfg {\n\nnamespace {\n\n",
           "template <class T>\n",
           "std::unique_ptr<T> BuildTable(const Tables::Loader& loader, TableMap& map, const char* name) {\n",
           "  try {\n",
           "    auto table = std::make_unique<T>(loader(T::FILE_NAME));\n",
           "    map[name] = table.get();\n",
           "    return table;\n",
           "  } catch (ConfigFormatError& e) {\n",
           "    e.SetFile(T::FILE_NAME);\n",
           "    throw;\n",
           "  } catch (const nlohmann::json::exception& e) {\n",
           "    ConfigFormatError error(\"\", e.what());\n",
           "    error.SetFile(T::FILE_NAME);\n",
           "    throw error;\n",
           "  }\n}\n\n}  // namespace\n\n",
           "Tables::Tables(const Loader& loader) {\n  TableMap map;\n"]
    for t, _, _ in TABLES:
        out.append("  m_%s = BuildTable<cfg::%s>(loader, map, \"%s\");\n" % (t, t, t))
    for t, _, _ in TABLES:
        out.append("  m_%s->Resolve(map);\n" % t)
    out.append("}\n\nvoid Tables::TranslateText(const Translator& translator) {\n")
    for t, _, _ in TABLES:
        out.append("  m_%s->TranslateText(translator);\n" % t)
    out.append("}\n\n}  // namespace cfg\n")
    return "".join(out)


def main():
    os.makedirs(OUT, exist_ok=True)
    for table, key, fields in TABLES:
        write(os.path.join(OUT, table + "Item.h"), record_header(table, key, fields))
        write(os.path.join(OUT, table + "Item.cpp"), record_source(table, key, fields))
        write(os.path.join(OUT, table + ".h"), table_header(table))
    write(os.path.join(OUT, "Tables.h"), tables_header())
    write(os.path.join(OUT, "Tables.cpp"), tables_source())


if __name__ == "__main__":
    main()
