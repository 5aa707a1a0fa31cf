#pragma once
// Text of template attributes to values: numbers, "x,y" vectors, "#RRGGBB[AA]" or "r,g,b[,a]"
// colours, booleans. Each returns false on text it cannot read.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng::FieldParse {

bool ParseFloat(std::string_view s, float& out);
bool ParseInt(std::string_view s, int& out);
bool ParseBool(std::string_view s, bool& out);
bool ParseFloats(std::string_view s, std::vector<float>& out);
bool ParseVector2(std::string_view s, Vector2& out);
bool ParseVector3(std::string_view s, Vector3& out);
bool ParseColor(std::string_view s, Color& out);
bool ParseRect(std::string_view s, Rect& out);
std::vector<std::string> SplitList(std::string_view s, char sep = '|');

}  // namespace eng::FieldParse
