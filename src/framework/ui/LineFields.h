#pragma once
// The template fields every spline line reads: how its mesh is laid out, its width and its
// path points. C::line() names the core that holds them; each line adds its own field.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/LineMesh.h"

namespace Game::Framework {

// Reads "x,y[,z];x,y[,z];..." into out; false on the first part that is not a point.
bool ParsePointList(std::string_view text, std::vector<eng::Vector3>& out);

template <class C>
void DescribeLineFields(eng::FieldList<C>& f) {
  f.Custom("meshDisposition", [](C& c, std::string_view s, eng::FieldContext&, std::string& err) {
    if (s == "Continuous") c.line().meshDisposition = MeshDisposition::Continuous;
    else if (s == "Fragmented") c.line().meshDisposition = MeshDisposition::Fragmented;
    else {
      err = "unknown value '" + std::string(s) + "'";
      return false;
    }
    return true;
  });
  f.Custom("lineWidth", [](C& c, std::string_view s, eng::FieldContext&, std::string& err) {
    if (eng::FieldParse::ParseFloat(s, c.line().m_lineWidth)) return true;
    err = "cannot read '" + std::string(s) + "'";
    return false;
  });
  f.Custom("path", [](C& c, std::string_view s, eng::FieldContext&, std::string& err) {
    std::vector<eng::Vector3> pts;
    if (!ParsePointList(s, pts)) {
      err = "cannot read points '" + std::string(s) + "'";
      return false;
    }
    c.line().m_pathList = std::move(pts);
    return true;
  });
}

}  // namespace Game::Framework
