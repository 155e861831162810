/*
 * Wraps OpenGL objects in owners that create and delete them, and builds vertex layouts, textures,
 * render targets and shader programs on top. Constructors leave what they made bound, and code
 * such as the painter's shadow map goes on to set it up without binding again. Switching, copying
 * and reading framebuffers pass through the fences first, so a direct glBindFramebuffer elsewhere
 * would bypass that step.
 */
#include "platform/render/gl/objects.h"

#include "platform/base/error.h"
#include "platform/render/gl/fences.h"

#include "platform/render/window.h"

namespace rb::gl {

Handle::Handle(Create create, Delete destroy) : destroy_(destroy) {
  Window::RequireContext();
  create(1, &name);
}

Handle::~Handle() {
  if (Window::hasContext()) destroy_(1, &name);
}

// The vertex array records the buffer bound at each pointer call, so vertices can be refilled
// later without repeating this. Locations count up in list order and must match the shader's
// layout numbers.
Geometry::Geometry(GLsizei stride, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.normalized, stride,
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::Bind(const Buffer& indices) const {
  glBindVertexArray(array);
  // The index binding belongs to the vertex array, so it must follow the line above or it would
  // change whichever array was bound before.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

Texture2d::Texture2d(glm::ivec2 pixels, GLenum format, int levels)
    : Handle(glGenTextures, glDeleteTextures), size(pixels) {
  glBindTexture(GL_TEXTURE_2D, *this);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// With samples, the drawing goes to a renderbuffer and the colour texture is only one texel, so
// take the dimensions from size, not from color.size. Zero samples gives plain storage.
Target::Target(glm::ivec2 pixels, bool withDepth, int sampleCount)
    : color(sampleCount ? glm::ivec2(1) : pixels, GL_RGBA8), size(pixels), samples(sampleCount) {
  BindFrame(frame);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
  };
  if (withDepth) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (samples) {
    attach(sampled, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fail("The graphics driver cannot draw a picture of this size.");
  }
}

void BindFrame(GLuint frame) {
  if (Fences::used()) {
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // Binding the same framebuffer again makes no fence.
    if (static_cast<GLuint>(bound) != frame) Fences::HandOver();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
}

void Canvas::Bind() const {
  BindFrame(frame);
  glViewport(0, 0, size.x, size.y);
}

// The driver hands over what was drawn before a copy or a read, and the copy itself after it.
void Canvas::CopyTo(Canvas other, bool flip) const {
  Fences::HandOver();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.frame);
  // Flipping swaps the destination's vertical bounds: at 100 rows it runs from 100 to 0. OpenGL ES
  // takes a multisampled source only with equal bounds, so neither scaled nor flipped.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, flip ? other.size.y : 0, other.size.x, flip ? 0 : other.size.y,
                    GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
  Fences::HandOver();
}

Bitmap Canvas::Read() const {
  Bitmap image(size.x, size.y);
  Fences::HandOver();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  Fences::HandOver();
  return image;
}

GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
  const GLuint program = glCreateProgram();
  std::string messages;
  char message[2048];
  for (const auto& [stage, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource.c_str()}, {GL_FRAGMENT_SHADER, fragmentSource.c_str()}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // A failed compile is not acted on here: it makes the link fail, and the logs gathered so far
    // go into that error.
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    messages += message;
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while attached.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    Fail("The graphics driver refused a shader: {}{}", messages, message);
  }
  return program;
}

}  // namespace rb::gl
