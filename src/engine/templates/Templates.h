#pragma once
// Templates by address: every view, object template and scene is an XML file
// <address>.ui.xml under a content root ("Prefab/View/StartView" is
// assets/Prefab/View/StartView.ui.xml, "Scene/Main" is assets/Scene/Main.ui.xml).
//
//   <Node name="StartView" anchors="stretch">            a UI node (RectTransform)
//     <Image sprite="Builtin/RoundRect" type="Sliced" color="#FFFFFFFF"/>
//     <Node name="BtnStart" anchors="bottom" pos="0,200" size="360,110">
//       <Button targetGraphic=".#Image"/>                references: path#Type from this node
//     </Node>
//     <Instance template="Prefab/Sample/Item" name="Item"/>
//   </Node>
//
// Node attributes: name, active, anchors (a preset: top-left top top-right left center right
// bottom-left bottom bottom-right stretch top-stretch middle-stretch bottom-stretch
// stretch-left stretch-center stretch-right, or "minX,minY,maxX,maxY"), anchorMin, anchorMax,
// pivot, pos, size, offsetMin, offsetMax, scale, rotation, tag, layer. <Object> takes name,
// active, position, scale, rotation, tag, layer. Unknown elements and attributes are errors
// naming the file and line. Built trees wake only once complete, with every reference set.
#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/TemplateDocument.h"

namespace eng {

class GameObject;
class Transform;

class Templates {
 public:
  static constexpr const char* kExtension = ".ui.xml";

  // Parsed and cached; throws TemplateError when missing or malformed.
  static std::shared_ptr<const TemplateDocument> Load(std::string_view address);
  static std::shared_ptr<const TemplateDocument> Parse(std::string_view xml, std::string file,
                                                       std::string address = {});
  static bool Exists(std::string_view address);
  static void ClearCache();

  // Builds the template's single root under parent (a scene root when null). Throws
  // TemplateError; nothing is left behind when building fails.
  static GameObject* Instantiate(std::string_view address, Transform* parent = nullptr);
  static GameObject* Instantiate(const TemplateDocument& doc, Transform* parent = nullptr);
  // Builds every root of a scene template into the active scene.
  static void BuildScene(const TemplateDocument& doc);

  // Makes SceneManager build scenes from templates: "Main" and "Scene/Main" both read
  // Scene/Main.ui.xml.
  static void InstallSceneBuilder();
};

}  // namespace eng
