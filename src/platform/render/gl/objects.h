#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>

#include "platform/render/bitmap.h"

namespace rb::gl {

// Owns one OpenGL object. Assets can outlive the window, and the context takes its objects with it.
class Handle {
 public:
  using Create = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Handle(Create create, Delete destroy);
  ~Handle();
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
  Delete destroy_;
};

struct Buffer : Handle {
  Buffer() : Handle(glGenBuffers, glDeleteBuffers) {}

  template <class List>
  void Fill(GLenum target, const List& list, GLenum usage = GL_STREAM_DRAW) const {
    glBindBuffer(target, *this);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof list[0]), list.data(), usage);
  }
};

// A vertex buffer and how to read it.
class Geometry {
 public:
  struct Attribute {
    GLint size;
    GLenum type;
    size_t offset;
    bool normalized = false;
  };

  Geometry(GLsizei stride, std::initializer_list<Attribute> attributes);
  void Bind(const Buffer& indices) const;

  Buffer vertices;

 private:
  Handle array{glGenVertexArrays, glDeleteVertexArrays};
};

struct Texture2d : Handle {
  Texture2d(glm::ivec2 pixels, GLenum format, int levels = 1);

  glm::ivec2 size;
};

// Something to draw into: a texture, with a depth buffer if asked. With several samples it can only be resolved.
class Target {
 public:
  Target(glm::ivec2 pixels, bool withDepth, int sampleCount = 0);

  Texture2d color;
  Handle frame{glGenFramebuffers, glDeleteFramebuffers};
  glm::ivec2 size;
  int samples;

 private:
  Handle depth{glGenRenderbuffers, glDeleteRenderbuffers};
  Handle sampled{glGenRenderbuffers, glDeleteRenderbuffers};
};

// A framebuffer, which may be the window's, and its size.
struct Canvas {
  Canvas() = default;
  Canvas(GLuint framebuffer, glm::ivec2 pixels) : frame(framebuffer), size(pixels) {}
  Canvas(const Target& target) : frame(target.frame), size(target.size) {}

  void Bind() const;
  void CopyTo(Canvas other, bool flip = false) const;  // scaled to fit
  Bitmap Read() const;                                 // the framebuffer's first row, its bottom, comes first

  GLuint frame = 0;
  glm::ivec2 size{0};
};

// Binds a framebuffer for drawing and reading, handing what was drawn into another over first.
void BindFrame(GLuint frame);

// Compiles and links, or throws with the driver's message. Programs last as long as the context.
GLuint Link(const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace rb::gl
