#pragma once
// The template fields of a component class: name -> setter from attribute text. References
// to other objects ("Viewport/Content#RectTransform", relative to the component's node) are
// resolved after the whole template is built; asset fields load by address.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/FieldParse.h"

namespace eng {

class Sprite;
class Texture;

// Where a field is being set: the component's node and the template's root, and the list of
// reference resolutions to run once every node exists.
template <class>
struct IsHandle : std::false_type {};
template <class U>
struct IsHandle<Handle<U>> : std::true_type {};

struct FieldContext {
  GameObject* node = nullptr;
  GameObject* root = nullptr;
  std::vector<std::function<bool(std::string& error)>>* deferred = nullptr;

  // "a/b" below node; ".." climbs; "." or "" is node itself; "~/a" starts at the root.
  GameObject* FindNode(std::string_view path) const;
  // The component of that type name on g (or the first one castable to Want when empty).
  static Component* FindComponent(GameObject& g, std::string_view typeName);
};

// Loads used by asset fields (defined by the UI asset helper).
std::shared_ptr<Sprite> LoadSpriteAsset(std::string_view address);
std::shared_ptr<Texture> LoadTextureAsset(std::string_view address);

struct FieldInfo {
  std::string name;
  // Sets the field of c from text; false with error filled on failure.
  std::function<bool(Component& c, std::string_view text, FieldContext& ctx, std::string& error)> set;
};

template <class T>
class FieldList {
 public:
  template <class V>
  void Add(std::string name, V T::*member) {
    Push(std::move(name), [member](T& t, std::string_view s, FieldContext& ctx, std::string& err) {
      return SetValue(t.*member, s, ctx, err);
    });
  }
  template <class E>
  void Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> values) {
    Push(std::move(name), [member, values](T& t, std::string_view s, FieldContext&, std::string& err) {
      for (auto& [n, v] : values)
        if (n == s) {
          t.*member = v;
          return true;
        }
      err = "unknown value '" + std::string(s) + "'";
      return false;
    });
  }
  void Custom(std::string name, std::function<bool(T&, std::string_view, FieldContext&, std::string&)> fn) {
    Push(std::move(name), std::move(fn));
  }
  // The fields of a base class, described by its own DescribeFields.
  template <class B>
  void Inherit() {
    static_assert(std::is_base_of_v<B, T>);
    FieldList<B> base;
    B::DescribeFields(base);
    for (auto& f : std::move(base).Take()) m_fields.push_back(std::move(f));
  }
  std::vector<FieldInfo> Take() && { return std::move(m_fields); }

 private:
  void Push(std::string name, std::function<bool(T&, std::string_view, FieldContext&, std::string&)> fn) {
    m_fields.push_back(
        {std::move(name), [fn = std::move(fn)](Component& c, std::string_view s, FieldContext& ctx, std::string& err) {
           auto* t = dynamic_cast<T*>(&c);
           if (!t) {
             err = "wrong component";
             return false;
           }
           return fn(*t, s, ctx, err);
         }});
  }

  template <class V>
  static bool SetValue(V& v, std::string_view s, FieldContext& ctx, std::string& err) {
    bool ok = true;
    if constexpr (std::is_same_v<V, float>) ok = FieldParse::ParseFloat(s, v);
    else if constexpr (std::is_same_v<V, bool>) ok = FieldParse::ParseBool(s, v);
    else if constexpr (std::is_same_v<V, int>) ok = FieldParse::ParseInt(s, v);
    else if constexpr (std::is_same_v<V, std::string>) v = std::string(s);
    else if constexpr (std::is_same_v<V, Vector2>) ok = FieldParse::ParseVector2(s, v);
    else if constexpr (std::is_same_v<V, Vector3>) ok = FieldParse::ParseVector3(s, v);
    else if constexpr (std::is_same_v<V, Color>) ok = FieldParse::ParseColor(s, v);
    else if constexpr (std::is_same_v<V, Rect>) ok = FieldParse::ParseRect(s, v);
    else if constexpr (std::is_same_v<V, std::vector<std::string>>) v = FieldParse::SplitList(s);
    else if constexpr (std::is_same_v<V, std::shared_ptr<Sprite>>) {
      v = LoadSpriteAsset(s);
      if (!v) {
        err = "no sprite at address '" + std::string(s) + "'";
        return false;
      }
    } else if constexpr (std::is_same_v<V, std::shared_ptr<Texture>>) {
      v = LoadTextureAsset(s);
      if (!v) {
        err = "no texture at address '" + std::string(s) + "'";
        return false;
      }
    } else if constexpr (IsHandle<V>::value) {
      return SetReference(v, s, ctx, err);
    } else {
      static_assert(sizeof(V) == 0, "field type not supported by templates");
    }
    if (!ok) err = "cannot read '" + std::string(s) + "'";
    return ok;
  }

  template <class U>
  static bool SetReference(Handle<U>& h, std::string_view s, FieldContext& ctx, std::string&) {
    std::string text(s);
    Handle<U>* target = &h;
    FieldContext c = ctx;
    // The handle lives in the component, which stays put while the template is built.
    ctx.deferred->push_back([target, text, c](std::string& err) {
      auto hash = text.find('#');
      std::string path = text.substr(0, hash);
      std::string type = hash == std::string::npos ? std::string() : text.substr(hash + 1);
      GameObject* g = c.FindNode(path);
      if (!g) {
        err = "reference '" + text + "' finds no node";
        return false;
      }
      if constexpr (std::is_same_v<U, GameObject>) {
        *target = Handle<GameObject>(g);
        return true;
      } else {
        Component* comp =
            type.empty() ? static_cast<Component*>(g->GetComponent<U>()) : FieldContext::FindComponent(*g, type);
        U* u = dynamic_cast<U*>(comp);
        if (!u) {
          err = "reference '" + text + "' finds no " + (type.empty() ? std::string("matching component") : type);
          return false;
        }
        *target = Handle<U>(u);
        return true;
      }
    });
    return true;
  }

  std::vector<FieldInfo> m_fields;
};

}  // namespace eng
