/*
 * Runs a drawing in OpenGL's feedback mode and sorts the resulting stream of floats into lines,
 * polygons and a count of bitmaps. The buffer is registered before the mode is switched, and
 * switching back to GL_RENDER yields the number of values written. Reader then walks that many
 * values, and each token decides how many more belong to its record.
 */
#include "tests/zrgl/support/Feedback.h"

#include <stdexcept>

namespace {

constexpr GLsizei bufferSize = 1 << 20;

class Reader {
public:
  explicit Reader(const std::vector<GLfloat>& values) : values(values) {}
  bool done() const { return at >= values.size(); }
  GLfloat next() {
    if (done()) throw std::runtime_error("feedback buffer ends inside a record");
    return values[at++];
  }
  Vertex3 vertex() {
    const double x = next(), y = next();
    return {x, y, next()};
  }

private:
  const std::vector<GLfloat>& values;
  std::size_t at = 0;
};

} // namespace

Feedback captureFeedback(const std::function<void()>& draw) {
  std::vector<GLfloat> buffer(bufferSize);
  glFeedbackBuffer(bufferSize, GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint count = glRenderMode(GL_RENDER);
  // A negative count means that the records did not fit into the buffer.
  if (count < 0) throw std::runtime_error("feedback buffer overflow");
  buffer.resize(static_cast<std::size_t>(count));
  Feedback result;
  result.values = count;
  Reader reader(buffer);
  while (!reader.done()) {
    const auto token = static_cast<GLint>(reader.next());
    if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      const Vertex3 a = reader.vertex();
      result.lines.push_back({a, reader.vertex()});
    } else if (token == GL_POLYGON_TOKEN) {
      // The token is followed by the vertex count, then by the vertices.
      std::vector<Vertex3> polygon(static_cast<std::size_t>(reader.next()));
      for (Vertex3& v : polygon) v = reader.vertex();
      result.polygons.push_back(polygon);
    } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
               token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
      result.bitmaps += token == GL_BITMAP_TOKEN;
      // The position is read only to reach the next token.
      reader.vertex();
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      reader.next();
    } else {
      throw std::runtime_error("unknown feedback token");
    }
  }
  return result;
}
