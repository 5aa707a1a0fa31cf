/*
 * Turns the text of a line's path field into points, stopping at the first part it cannot read.
 */
#include "framework/ui/LineFields.h"

namespace Game::Framework {

// On false, out still holds the points read before the bad part.
bool ParsePointList(std::string_view text, std::vector<eng::Vector3>& out) {
  out.clear();
  for (const std::string& part : eng::FieldParse::SplitList(text, ';')) {
    eng::Vector3 v;
    eng::Vector2 v2;
    if (eng::FieldParse::ParseVector3(part, v)) out.push_back(v);
    else if (eng::FieldParse::ParseVector2(part, v2)) out.push_back({v2.x, v2.y, 0});
    else return false;
  }
  return true;
}

}  // namespace Game::Framework
