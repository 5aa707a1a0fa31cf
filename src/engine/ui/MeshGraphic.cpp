/*
 * Turns lists of vertices, triangle indices, colours and texture coordinates into the mesh a
 * graphic draws. Templates fill the lists through DescribeFields and code fills them through
 * SetMesh; OnPopulateMesh then rebuilds the vertices from them and from the current rectangle.
 * Triangle indices point into the vertex list and are checked on both ways in, so a template has
 * to give its vertices before its triangles.
 */
#include "engine/ui/MeshGraphic.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(MeshGraphic);

namespace {
template <class T, class F>
bool ParseList(std::string_view s, std::vector<T>& out, F&& parse) {
  // Clearing first makes a field that is set again replace its list. A part that fails to parse
  // stops the loop, and the parts before it stay in the list.
  out.clear();
  for (auto& part : FieldParse::SplitList(s, ';')) {
    T v;
    if (!parse(part, v)) return false;
    out.push_back(v);
  }
  return true;
}
}  // namespace

void MeshGraphic::DescribeFields(FieldList<MeshGraphic>& f) {
  f.Inherit<Graphic>();
  f.Custom("vertices", [](MeshGraphic& m, std::string_view s, FieldContext&, std::string& err) {
    if (ParseList(s, m.m_vertices, [](const std::string& p, Vector2& v) { return FieldParse::ParseVector2(p, v); }))
      return true;
    err = "vertices are 'x,y;x,y;...'";
    return false;
  });
  f.Custom("triangles", [](MeshGraphic& m, std::string_view s, FieldContext&, std::string& err) {
    std::vector<float> v;
    // Indices are read as floats and must come in threes: "0,1,2,2,3,0" is two triangles, while
    // five numbers are refused.
    if (!FieldParse::ParseFloats(s, v) || v.size() % 3 != 0) {
      err = "triangles are index triples";
      return false;
    }
    m.m_triangles.clear();
    for (float x : v) {
      // With four vertices the indices 0 to 3 pass and 4 is refused.
      if (x < 0 || x >= static_cast<float>(m.m_vertices.size())) {
        err = "triangle index out of range (give vertices first)";
        return false;
      }
      m.m_triangles.push_back(static_cast<int>(x));
    }
    return true;
  });
  f.Custom("colors", [](MeshGraphic& m, std::string_view s, FieldContext&, std::string& err) {
    if (ParseList(s, m.m_colors, [](const std::string& p, Color& c) { return FieldParse::ParseColor(p, c); }))
      return true;
    err = "colors are '#RRGGBB;#RRGGBB;...'";
    return false;
  });
  f.Custom("uvs", [](MeshGraphic& m, std::string_view s, FieldContext&, std::string& err) {
    if (ParseList(s, m.m_uvs, [](const std::string& p, Vector2& v) { return FieldParse::ParseVector2(p, v); }))
      return true;
    err = "uvs are 'u,v;u,v;...'";
    return false;
  });
  f.Add("texture", &MeshGraphic::m_texture);
  f.Add("normalized", &MeshGraphic::m_normalized);
}

void MeshGraphic::SetMesh(std::vector<Vector2> vertices, std::vector<int> triangles, std::vector<Color> colors,
                          std::vector<Vector2> uvs) {
  // A bad index would read outside the vertex list when drawn: refuse the whole mesh.
  for (int i : triangles)
    if (i < 0 || i >= static_cast<int>(vertices.size())) {
      Log::Warning("MeshGraphic: triangle index out of range; mesh ignored");
      ClearMesh();
      return;
    }
  // Drops an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
  triangles.resize(triangles.size() / 3 * 3);
  m_vertices = std::move(vertices);
  m_triangles = std::move(triangles);
  m_colors = std::move(colors);
  m_uvs = std::move(uvs);
}

void MeshGraphic::ClearMesh() {
  m_vertices.clear();
  m_triangles.clear();
  m_colors.clear();
  m_uvs.clear();
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = GetPixelAdjustedRect();
  // A normalized vertex is scaled into the rectangle: x = 0.25 in one that starts at -50 and is
  // 100 wide lands at -25. Colour and coordinate lists may be shorter than the vertex list.
  for (size_t i = 0; i < m_vertices.size(); ++i)
    vh.AddVert(
        m_normalized ? Vector2{r.x + m_vertices[i].x * r.width, r.y + m_vertices[i].y * r.height} : m_vertices[i],
        (i < m_colors.size() ? m_colors[i] : Color::white()) * m_Color, i < m_uvs.size() ? m_uvs[i] : Vector2{});
  // Adding 2 to i, not subtracting it from the unsigned size, keeps an empty list from wrapping
  // round.
  for (size_t i = 0; i + 2 < m_triangles.size(); i += 3)
    vh.AddTriangle(m_triangles[i], m_triangles[i + 1], m_triangles[i + 2]);
}

}  // namespace eng
