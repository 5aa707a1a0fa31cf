/*
 * Turns template XML into a TemplateDocument and a document into live game objects. Load finds the
 * file and caches what Parse returns; Parse lets Reader check element and attribute names and copy
 * them into specs. BuildRoot then runs a Builder over one root: it creates nodes, sets fields,
 * collects references, resolves them once the tree exists, and finally applies the root's active
 * state. An <Instance> repeats load and build with a Builder of its own. Errors travel as
 * TemplateError, and the catch blocks destroy the partly built tree before passing them on.
 */
#include "engine/templates/Templates.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Names the reader accepts; the meaning of each lives in ApplyNodeAttributes. A name added here
// without a branch there would be accepted and then ignored. <Instance> uses this set too, plus
// "template".
const std::set<std::string, std::less<>> kNodeAttributes = {"name",  "active",   "anchors", "anchorMin", "anchorMax",
                                                            "pivot", "pos",      "size",    "offsetMin", "offsetMax",
                                                            "scale", "rotation", "tag",     "layer"};
const std::set<std::string, std::less<>> kObjectAttributes = {"name",     "active", "position", "scale",
                                                              "rotation", "tag",    "layer"};

struct Preset {
  const char* name;
  float minX, minY, maxX, maxY;
};
// Anchor corners as fractions of the parent, with y = 1 at the top. "top-stretch" runs from (0, 1)
// to (1, 1): full width, pinned to the top edge.
constexpr Preset kPresets[] = {
    {"top-left", 0, 1, 0, 1},       {"top", 0.5f, 1, 0.5f, 1},          {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},     {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottom-left", 0, 0, 0, 0},    {"bottom", 0.5f, 0, 0.5f, 0},       {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},        {"top-stretch", 0, 1, 1, 1},        {"middle-stretch", 0, 0.5f, 1, 0.5f},
    {"bottom-stretch", 0, 0, 1, 0}, {"stretch-left", 0, 0, 0, 1},       {"stretch-center", 0.5f, 0, 0.5f, 1},
    {"stretch-right", 1, 0, 1, 1}};

// Keyed by address as the caller wrote it. The transparent comparison lets a string_view be looked
// up without making a string first.
std::map<std::string, std::shared_ptr<const TemplateDocument>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const TemplateDocument>, std::less<>> s_cache;
  return s_cache;
}

// Copies the XML tree into the document it was given. The text must be the same buffer pugixml
// parsed, because line numbers come from offsets into it.
class Reader {
 public:
  Reader(std::string_view text, TemplateDocument& doc) : m_doc(doc) {
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') m_newlines.push_back(i);
  }

  int Line(const pugi::xml_node& n) const {
    auto off = static_cast<size_t>(std::max<ptrdiff_t>(0, n.offset_debug()));
    return 1 + static_cast<int>(std::lower_bound(m_newlines.begin(), m_newlines.end(), off) - m_newlines.begin());
  }
  [[noreturn]] void Fail(const pugi::xml_node& n, const std::string& msg) const {
    throw TemplateError(m_doc.Where(Line(n)) + msg);
  }

  // Deeper trees are refused before the reader's recursion can run out of stack.
  static constexpr int kMaxNesting = 100;

  // Reads one element and, by recursion, those below it. The caller must have checked that the
  // name is Node, Object or Instance, since any other name would be taken for an Instance. The
  // root is depth 1, so 100 levels pass and the 101st fails.
  TemplateNodeSpec ReadNode(const pugi::xml_node& n, int depth = 1) {
    if (depth > kMaxNesting) Fail(n, "elements nest deeper than " + std::to_string(kMaxNesting) + " levels");
    TemplateNodeSpec nodeDef;
    std::string_view el = n.name();
    nodeDef.kind = el == "Node"     ? TemplateNodeSpec::Kind::Node
                   : el == "Object" ? TemplateNodeSpec::Kind::Object
                                    : TemplateNodeSpec::Kind::Instance;
    nodeDef.line = Line(n);
    const auto& allowed = nodeDef.kind == TemplateNodeSpec::Kind::Object ? kObjectAttributes : kNodeAttributes;
    for (auto a : n.attributes()) {
      std::string_view key = a.name();
      if (!allowed.contains(key) && !(nodeDef.kind == TemplateNodeSpec::Kind::Instance && key == "template"))
        Fail(n, "unknown attribute '" + std::string(key) + "' of <" + std::string(el) + ">");
      nodeDef.attributes.emplace_back(a.name(), a.value());
    }
    if (auto* name = nodeDef.Attribute("name")) nodeDef.name = *name;
    if (nodeDef.kind == TemplateNodeSpec::Kind::Instance) {
      // Later code dereferences the template attribute without a check, both here in Builder and
      // in TemplateLint, and relies on this test.
      if (!nodeDef.Attribute("template")) Fail(n, "<Instance> needs a template address");
      if (n.first_child()) Fail(n, "<Instance> has no children or components of its own");
      return nodeDef;
    }
    // An instance has returned by now and may keep an empty name, which means that the name of its
    // template's root stands.
    if (nodeDef.name.empty()) nodeDef.name = nodeDef.kind == TemplateNodeSpec::Kind::Node ? "Node" : "Object";
    for (auto ch : n.children()) {
      // Skips text and other nodes that are not elements.
      if (ch.type() != pugi::node_element) continue;
      std::string_view cn = ch.name();
      if (cn == "Node" || cn == "Object" || cn == "Instance") {
        nodeDef.children.push_back(ReadNode(ch, depth + 1));
        continue;
      }
      // Whatever is not a node element must be a registered component.
      const auto* entry = ComponentRegistry::Instance().Find(cn);
      if (!entry) Fail(ch, "unknown element <" + std::string(cn) + ">");
      TemplateComponentSpec comp{std::string(cn), Line(ch), {}};
      // Field names are checked now, but their values stay text until Builder has a component to
      // set them on.
      for (auto a : ch.attributes()) {
        if (!entry->FindField(a.name()))
          Fail(ch, "unknown attribute '" + std::string(a.name()) + "' of <" + std::string(cn) + ">");
        comp.fields.emplace_back(a.name(), a.value());
      }
      if (ch.first_child() && ch.first_child().type() == pugi::node_element)
        Fail(ch, "component <" + std::string(cn) + "> cannot hold elements");
      nodeDef.components.push_back(std::move(comp));
    }
    return nodeDef;
  }

  void ReadDocument(const pugi::xml_document& xml) {
    pugi::xml_node root = xml.document_element();
    std::string_view rn = root.name();
    if (rn == "Scene") {
      m_doc.isScene = true;
      // The first attribute found throws, so <Scene> accepts none.
      for (auto a : root.attributes()) Fail(root, "unknown attribute '" + std::string(a.name()) + "' of <Scene>");
      for (auto ch : root.children()) {
        if (ch.type() != pugi::node_element) continue;
        std::string_view cn = ch.name();
        if (cn != "Node" && cn != "Object" && cn != "Instance")
          Fail(ch, "unknown element <" + std::string(cn) + "> in <Scene>");
        m_doc.roots.push_back(ReadNode(ch));
      }
    } else if (rn == "Node" || rn == "Object" || rn == "Instance") {
      m_doc.roots.push_back(ReadNode(root));
    } else {
      Fail(root, "unknown element <" + std::string(rn) + ">: a template's root is <Node>, <Object> or <Scene>");
    }
  }

 private:
  std::vector<size_t> m_newlines;  // offsets, for line numbers
  TemplateDocument& m_doc;
};

// Builds one tree. References are collected and resolved by the caller once the tree is whole.
class Builder {
 public:
  explicit Builder(const TemplateDocument& doc, int depth) : m_doc(doc), m_depth(depth) {}

  // Creates the node, its components and then its children, depth first. A null root marks the top
  // of this template. An instance gets no root passed on, because its template is built as a tree
  // with a root of its own.
  GameObject* Build(const TemplateNodeSpec& nodeDef, Transform* parent, GameObject* root) {
    if (nodeDef.kind == TemplateNodeSpec::Kind::Instance) return BuildInstance(nodeDef, parent);
    GameObject* g = nodeDef.kind == TemplateNodeSpec::Kind::Node
                        ? GameObject::CreateWith<RectTransform>(nodeDef.name, parent)
                        : GameObject::Create(nodeDef.name, parent);
    if (!root) {
      // The root waits inactive until every node, field and reference is in place.
      g->SetActive(false);
      root = g;
      // Recorded before anything below can throw, so that the caller's catch can destroy the
      // unfinished tree.
      m_createdRoot = g;
    }
    // The root's active value is checked here but not applied, or the tree would wake half built.
    ApplyNodeAttributes(nodeDef, *g, g == root);
    for (auto& c : nodeDef.components) {
      const auto* entry = ComponentRegistry::Instance().Find(c.type);
      if (!entry) throw TemplateError(m_doc.Where(c.line) + "unknown element <" + c.type + ">");
      Component* comp = g->AttachComponent(entry->make());
      FieldContext ctx{g, root, &m_deferred};
      for (auto& [k, v] : c.fields) {
        const FieldInfo* f = entry->FindField(k);
        std::string err;
        if (!f) throw TemplateError(m_doc.Where(c.line) + "unknown attribute '" + k + "' of <" + c.type + ">");
        if (!f->set(*comp, v, ctx, err)) throw TemplateError(m_doc.Where(c.line) + c.type + "." + k + ": " + err);
        // Keeps the two lists the same length. If the setter added a fourth reference, the fourth
        // line becomes this component's; if it added none, nothing changes.
        m_deferredLines.resize(m_deferred.size(), c.line);
      }
    }
    for (auto& ch : nodeDef.children) Build(ch, &g->transform(), root);
    return g;
  }

  GameObject* createdRoot() const { return m_createdRoot; }

  // Must run after Build has returned, when nodes that come later in the file than the reference
  // exist too. A reference that fails is reported at the line of the component that holds it.
  void ResolveReferences() {
    for (size_t i = 0; i < m_deferred.size(); ++i) {
      std::string err;
      if (!m_deferred[i](err)) throw TemplateError(m_doc.Where(m_deferredLines[i]) + err);
    }
    m_deferred.clear();
    m_deferredLines.clear();
  }

 private:
  // Builds the inner template under parent, then lays the instance's own name and attributes over
  // its root. Inner references are resolved before that, against the inner tree.
  GameObject* BuildInstance(const TemplateNodeSpec& nodeDef, Transform* parent) {
    const std::string& address = *nodeDef.Attribute("template");
    // Parsing does not follow instances, so a template that contains itself loads without error
    // and is stopped here. The outermost document has depth 0, which allows 17 instances inside
    // one another.
    if (m_depth > 16) throw TemplateError(m_doc.Where(nodeDef.line) + "templates nest too deep at '" + address + "'");
    std::shared_ptr<const TemplateDocument> inner;
    try {
      inner = Templates::Load(address);
    } catch (const TemplateError& e) {
      // Puts the line of the <Instance> in front of the inner message, so a load error shows both
      // places.
      throw TemplateError(m_doc.Where(nodeDef.line) + "in template '" + address + "': " + e.what());
    }
    if (inner->roots.size() != 1)
      throw TemplateError(m_doc.Where(nodeDef.line) + "'" + address + "' is not a single-root template");
    Builder b(*inner, m_depth + 1);
    GameObject* g = nullptr;
    try {
      g = b.Build(inner->roots[0], parent, nullptr);
      b.ResolveReferences();
    } catch (...) {
      if (b.createdRoot()) DestroyImmediate(b.createdRoot());
      throw;
    }
    // Set when this instance is the root of its document. It comes before the attributes below,
    // which can still throw and leave the caller to clean up.
    if (!m_createdRoot) m_createdRoot = g;
    if (!nodeDef.name.empty()) g->SetName(nodeDef.name);
    // The parse result can be ignored: building the inner root has already refused an unreadable
    // value.
    bool innerActive = true;
    if (auto* a = inner->roots[0].Attribute("active")) FieldParse::ParseBool(*a, innerActive);
    ApplyNodeAttributes(nodeDef, *g, true);
    g->SetActive(innerActive);
    // The instance's own active value overrides that of the template's root.
    if (auto* a = nodeDef.Attribute("active")) {
      bool on = true;
      FieldParse::ParseBool(*a, on);
      g->SetActive(on);
    }
    return g;
  }

  void Bad(const TemplateNodeSpec& nodeDef, const std::string& key, const std::string& value) const {
    throw TemplateError(m_doc.Where(nodeDef.line) + "cannot read " + key + "=\"" + value + "\"");
  }

  // Applies attributes in the order they are written. The root's active value is only checked,
  // since the caller sets it when the tree is complete.
  void ApplyNodeAttributes(const TemplateNodeSpec& nodeDef, GameObject& g, bool isRoot) {
    auto* rt = dynamic_cast<RectTransform*>(&g.transform());
    // Looked up before the loop because size may stand before or after anchors; a given size must
    // survive either order.
    bool sizeGiven = nodeDef.Attribute("size") != nullptr;
    for (auto& [k, v] : nodeDef.attributes) {
      Vector2 v2;
      Vector3 v3;
      if (k == "name" || k == "template") continue;
      if (k == "active") {
        bool on;
        if (!FieldParse::ParseBool(v, on)) Bad(nodeDef, k, v);
        if (!isRoot) g.SetActive(on);
      } else if (k == "tag") {
        g.tag = v;
      } else if (k == "layer") {
        if (!FieldParse::ParseInt(v, g.layer)) Bad(nodeDef, k, v);
      } else if (k == "scale") {
        if (!FieldParse::ParseVector3(v, v3)) Bad(nodeDef, k, v);
        // With two numbers, as in "2,2", z becomes 1 so that the depth is not scaled by a value
        // nobody wrote.
        if (v.find(',') == v.rfind(',')) v3.z = 1;
        g.transform().SetLocalScale(v3);
      } else if (k == "rotation") {
        float r;
        if (!FieldParse::ParseFloat(v, r)) Bad(nodeDef, k, v);
        g.transform().SetLocalEulerAngles({0, 0, r});
      } else if (k == "position") {
        if (!FieldParse::ParseVector3(v, v3)) Bad(nodeDef, k, v);
        g.transform().SetLocalPosition(v3);
      } else if (rt) {
        if (k == "anchors") {
          const Preset* p = nullptr;
          for (auto& pr : kPresets)
            if (v == pr.name) p = &pr;
          // The Rect only carries four numbers here: x and y are the minimum anchor, width and
          // height the maximum anchor, not a size.
          Rect r;
          if (p) r = {p->minX, p->minY, p->maxX, p->maxY};
          else if (!FieldParse::ParseRect(v, r)) Bad(nodeDef, k, v);
          rt->SetAnchors({r.x, r.y}, {r.width, r.height});
          // A stretched axis fills its anchors unless a size is given.
          if (!sizeGiven) {
            Vector2 sd = rt->sizeDelta();
            // For "top-stretch" x runs from 0 to 1, so the width delta becomes 0, while y is 1 at
            // both ends and the height stays as it was.
            if (r.x != r.width) sd.x = 0;
            if (r.y != r.height) sd.y = 0;
            rt->SetSizeDelta(sd);
          }
        } else if (k == "anchorMin" || k == "anchorMax" || k == "pivot" || k == "pos" || k == "size" ||
                   k == "offsetMin" || k == "offsetMax") {
          // The two offsets are just checked for readability in this loop; they take effect after
          // it.
          if (!FieldParse::ParseVector2(v, v2)) Bad(nodeDef, k, v);
          if (k == "anchorMin") rt->SetAnchorMin(v2);
          else if (k == "anchorMax") rt->SetAnchorMax(v2);
          else if (k == "pivot") rt->SetPivotRaw(v2);
          else if (k == "pos") rt->SetAnchoredPosition(v2);
          else if (k == "size") rt->SetSizeDelta(v2);
        }
      }
    }
    // Offsets last: they are relative to the anchors, pivot and size just set.
    if (rt) {
      Vector2 v2;
      if (auto* s = nodeDef.Attribute("offsetMin")) {
        FieldParse::ParseVector2(*s, v2);
        rt->SetOffsetMin(v2);
      }
      if (auto* s = nodeDef.Attribute("offsetMax")) {
        FieldParse::ParseVector2(*s, v2);
        rt->SetOffsetMax(v2);
      }
    }
  }

  const TemplateDocument& m_doc;
  int m_depth;
  GameObject* m_createdRoot = nullptr;
  std::vector<std::function<bool(std::string&)>> m_deferred;
  std::vector<int> m_deferredLines;
};

// Builds one root as a whole: the tree, then its references, then its active state. On failure the
// partial tree is destroyed and the error goes on to the caller.
GameObject* BuildRoot(const TemplateDocument& doc, const TemplateNodeSpec& nodeDef, Transform* parent) {
  Builder b(doc, 0);
  GameObject* root = nullptr;
  try {
    root = b.Build(nodeDef, parent, nullptr);
    b.ResolveReferences();
  } catch (...) {
    if (b.createdRoot()) DestroyImmediate(b.createdRoot());
    throw;
  }
  bool active = true;
  if (auto* a = nodeDef.Attribute("active")) FieldParse::ParseBool(*a, active);
  // Switching the root on comes last, so components wake with their references set. BuildInstance
  // has already done this for an instance.
  if (nodeDef.kind != TemplateNodeSpec::Kind::Instance) root->SetActive(active);
  return root;
}

}  // namespace

// Does not touch the cache. The specs hold copies of the strings, so the result outlives both the
// XML text and the pugixml document.
std::shared_ptr<const TemplateDocument> Templates::Parse(std::string_view xml, std::string file, std::string address) {
  auto doc = std::make_shared<TemplateDocument>();
  doc->file = std::move(file);
  doc->address = std::move(address);
  pugi::xml_document x;
  auto result = x.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    auto off = static_cast<size_t>(std::max<ptrdiff_t>(0, result.offset));
    // Counts newlines up to the error offset, which is held within the text so the count cannot
    // run past its end.
    int line = 1 + static_cast<int>(std::count(xml.begin(), xml.begin() + std::min(off, xml.size()), '\n'));
    throw TemplateError(doc->Where(line) + result.description());
  }
  Reader(xml, *doc).ReadDocument(x);
  return doc;
}

// Looks for the file without parsing it, so a malformed template exists too and fails later in
// Load.
bool Templates::Exists(std::string_view address) { return AssetPaths::Resolve(address, {kExtension}).has_value(); }

std::shared_ptr<const TemplateDocument> Templates::Load(std::string_view address) {
  auto& cache = Cache();
  if (auto it = cache.find(address); it != cache.end()) return it->second;
  auto path = AssetPaths::Resolve(address, {kExtension});
  if (!path)
    throw TemplateError(std::string(address) + kExtension + ":0: no template at address '" + std::string(address) +
                        "'");
  auto text = AssetPaths::ReadFile(*path);
  if (!text) throw TemplateError(*path + ":0: cannot read the file");
  auto doc = Parse(*text, *path, std::string(address));
  // Reached only after a successful parse; a failed load is tried again on the next call.
  cache.emplace(std::string(address), doc);
  return doc;
}

// Documents still held through a shared_ptr live on, but raw pointers into cached ones, such as
// those TemplateLint keeps during a check, do not.
void Templates::ClearCache() { Cache().clear(); }

GameObject* Templates::Instantiate(std::string_view address, Transform* parent) {
  // The temporary shared_ptr lasts until the call returns, which keeps the document alive for the
  // whole build.
  return Instantiate(*Load(address), parent);
}

GameObject* Templates::Instantiate(const TemplateDocument& doc, Transform* parent) {
  if (doc.roots.size() != 1) throw TemplateError(doc.Where(1) + "not a single-root template");
  return BuildRoot(doc, doc.roots[0], parent);
}

// Each root is complete and has its active state before the next is begun. If a later root throws,
// the earlier ones remain.
void Templates::BuildScene(const TemplateDocument& doc) {
  for (auto& r : doc.roots) BuildRoot(doc, r, nullptr);
}

void Templates::InstallSceneBuilder() {
  SceneManager::SetBuilder([](Scene& scene) {
    // A name without a slash gets the "Scene/" prefix; one with a slash is taken as a full
    // address.
    std::string address = scene.name().find('/') == std::string::npos ? "Scene/" + scene.name() : scene.name();
    // False reports that there is no template for this scene; a template that exists but is broken
    // throws instead.
    if (!Exists(address)) return false;
    BuildScene(*Load(address));
    return true;
  });
}

}  // namespace eng
