/*
 * Owns the OpenGL state shared by the drawing code, and turns index ranges, sprites and interface
 * overlays into draw calls. SetScreen takes the interface first: it finds what changed, builds an
 * opaque cover, and redraws the changed parts of a picture kept between frames. DrawScreenCover
 * can then put that cover into the depth buffer, and DrawScreen lays the picture over a canvas.
 * Textures reach the driver on first use through Uploaded and CanvasOf, which keep the copy in the
 * texture itself. Much of the code relies on kMainUnit being the active texture unit, so whatever
 * switches units must switch back.
 */
#include "platform/render/gl/device.h"

#include <bit>
#include <cstddef>
#include <string_view>

#include "platform/render/gl/fences.h"
#include "platform/render/pattern.h"
#include "platform/render/texture.h"

namespace rb::gl {

// A picture has a texture of its own; a render target has the one that it draws into.
struct TextureCopy {
  std::unique_ptr<Texture2d> picture;
  // Kept on this side so that a change to a few rows can be carried down level by level without
  // reading anything back.
  std::vector<Bitmap> smaller;  // its mipmap's levels below the first
  std::unique_ptr<Target> target;
};

namespace {

// A longer side of 256 gives 9 levels, from 256 down to 1.
int LevelsFor(glm::ivec2 size) { return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))); }

// Rows [first, end) of the next smaller level, each texel the mean of the four above it, weighted by alpha so that
// clear texels do not darken an edge. Made here because a software driver would first compile a program to do it,
// which costs more than the work itself. Gives the rows of `smaller` that changed.
Texture::Rows Shrink(const Bitmap& image, Bitmap& smaller, Texture::Rows rows) {
  const glm::ivec2 size(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  // A new or wrongly sized level holds nothing usable, so all rows are made, whatever the caller
  // asked for.
  if (smaller.width != size.x || smaller.height != size.y) {
    smaller = Bitmap(size.x, size.y);
    rows = {0, image.height};
  }
  // Rounded outwards, since one row here draws on two above: rows 3 to 6 give 1 to 3. The min
  // matters for odd heights, where 5 rows shrink to 2 and not 3.
  const Texture::Rows changed{rows.first / 2, std::min((rows.end + 1) / 2, size.y)};
  for (int y = changed.first; y < changed.end; ++y) {
    for (int x = 0; x < size.x; ++x) {
      int sum[4] = {};
      for (int i = 0; i < 4; ++i) {
        // The min makes a side of one texel read that texel twice instead of running past the
        // edge.
        const Pixel& pixel =
            image.at(std::min(x * 2 + i % 2, image.width - 1), std::min(y * 2 + i / 2, image.height - 1));
        for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * pixel[3];
        sum[3] += pixel[3];
      }
      Pixel& mean = smaller.at(x, y);
      // One opaque red texel among three clear ones gives 255 * 255 / 255, full red, with alpha
      // 255 / 4 = 63. Four clear texels would divide by zero, hence the test.
      for (int channel = 0; channel < 3; ++channel)
        mean[channel] = static_cast<uint8_t>(sum[3] ? sum[channel] / sum[3] : 0);
      mean[3] = static_cast<uint8_t>(sum[3] / 4);
    }
  }
  return changed;
}

// Layer 0 is white, for faces without a texture.
void UploadPatterns() {
  // Expects the array texture to be bound to the active unit already, as the constructor does.
  const auto& all = Patterns::All();
  constexpr int kSize = Pattern::kSize;
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, LevelsFor({kSize, kSize}), GL_RGBA8, kSize, kSize,
                 static_cast<GLsizei>(all.size() + 1));
  const auto upload = [](const Bitmap& image, int layer) {
    Bitmap level = image, smaller;
    for (int index = 0;; ++index) {
      glTexSubImage3D(GL_TEXTURE_2D_ARRAY, index, 0, 0, layer, level.width, level.height, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                      level.pixels.data());
      if (level.width == 1 && level.height == 1) break;
      // After the swap, smaller holds the larger level, whose size never fits the next one, so
      // Shrink makes it anew.
      Shrink(level, smaller, {0, level.height});
      std::swap(level, smaller);
    }
  };
  upload(Bitmap(kSize, kSize, {255, 255, 255, 255}), 0);
  for (const Pattern& pattern : all) upload(pattern.image, pattern.layer);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

}  // namespace

Device& Device::Get() {
  // Never destroyed: at exit the driver may be gone before it.
  static Device& device = *new Device();
  return device;
}

// Needs a current OpenGL context, because it queries the driver and sets state that later drawing
// counts on.
Device::Device()
    : spriteGeometry(sizeof(SpriteList::Corner), {{3, GL_FLOAT, offsetof(SpriteList::Corner, position)},
                                                  {2, GL_FLOAT, offsetof(SpriteList::Corner, shape)},
                                                  {4, GL_FLOAT, offsetof(SpriteList::Corner, color)}}),
      overlayGeometry(sizeof(Overlay::Point), {{3, GL_FLOAT, offsetof(Overlay::Point, position)},
                                               {2, GL_FLOAT, offsetof(Overlay::Point, uv)},
                                               {4, GL_UNSIGNED_BYTE, offsetof(Overlay::Point, color), true}}),
      screenGeometry(sizeof(Overlay::Point), {{3, GL_FLOAT, offsetof(Overlay::Point, position)},
                                              {2, GL_FLOAT, offsetof(Overlay::Point, uv)},
                                              {4, GL_UNSIGNED_BYTE, offsetof(Overlay::Point, color), true}}) {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
  Fences::UseFor(software);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // Colours are premultiplied: alpha 1 replaces what is there, and alpha 0 adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The patterns stay bound to a unit of their own, out of the way of the textures bound while
  // drawing.
  glActiveTexture(GL_TEXTURE0 + kPatternUnit);
  glBindTexture(GL_TEXTURE_2D_ARRAY, patterns);
  UploadPatterns();
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
  SetView({});
}

void Device::SetView(const ViewBlock& block) {
  // Replaces the whole block, then binds the buffer to the shaders' view slot.
  viewBlock.Fill(GL_UNIFORM_BUFFER, std::span(&block, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, viewBlock);
}

void Device::DrawIndexed(size_t first, size_t count, size_t instances) {
  // A software driver prepares triangles on this thread and fills them on others only once they are flushed: handed
  // over in portions, they are filled while the next are prepared.
  constexpr size_t kPortion = 3600 * 3;
  for (size_t done = 0; done < count;) {
    // For a software driver, 24000 indices with nothing pending go out as 10800, 10800 and 2400,
    // and the 2400 left over shorten the next call's first portion to 8400. Pending indices stay
    // below kPortion here because reaching it flushes, so the subtraction cannot wrap. Instanced
    // draws go out whole. Counts must be multiples of 3, or a triangle would be split.
    const size_t part =
        software && instances == 1 ? std::min(count - done, std::max(kPortion - unflushed, size_t{3})) : count - done;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>((first + done) * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    ++counts.calls;
    counts.triangles += static_cast<int>(part / 3 * instances);
    done += part;
    unflushed += part * instances;
    if (software && unflushed >= kPortion) Flush();
  }
}

void Device::Flush() {
  software ? Fences::HandOver() : glFlush();
  unflushed = 0;
}

void Device::DrawQuads(const Geometry& geometry, size_t first, size_t count, size_t instances) {
  if (count == 0) return;
  // In OpenGL the index buffer binding belongs to the vertex array, so the geometry is bound
  // before the indices are filled.
  geometry.Bind(quadIndices);
  if (first + count > quadCapacity) {
    // Rounding up to a power of two keeps refills rare: needing 300 quads makes room for 512. The
    // indices depend on the quad's number alone, so all geometries can share them.
    quadCapacity = std::bit_ceil(first + count);
    std::vector<uint32_t> indices;
    for (uint32_t face = 0; face < quadCapacity; ++face) AppendQuad(indices, face);
    quadIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
  }
  // Six indices make a quad: first 10 and count 4 draw indices 60 to 83.
  DrawIndexed(first * 6, count * 6, instances);
}

void Device::DrawSprites(const SpriteList& sprites, unsigned kind) {
  if (sprites.corners.empty()) return;
  shaders.Use(kind);
  spriteGeometry.vertices.Fill(GL_ARRAY_BUFFER, sprites.corners);
  DrawQuads(spriteGeometry, 0, sprites.corners.size() / 4);
}

void Device::DrawOverlay(const Overlay& overlay, const Mat4& toClip) {
  if (overlay.batches().empty()) return;
  overlayGeometry.vertices.Fill(GL_ARRAY_BUFFER, overlay.points());
  // Bound before the fill for the same reason as in DrawQuads.
  overlayGeometry.Bind(overlayIndices);
  overlayIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, overlay.indices());
  for (const Overlay::Batch& batch : overlay.batches()) {
    // Also leaves the texture bound on the active unit, where the shader reads it.
    if (batch.texture) Uploaded(*batch.texture);
    const auto& program = shaders.Use(Shaders::kOverlay | (batch.texture ? Shaders::kMainTexture : 0u));
    glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &toClip[0][0]);
    if (batch.clipped) {
      // Scissors take whole pixels; rounding both edges, rather than a corner and a size, lets
      // neighbouring clips meet without a gap.
      const glm::ivec2 low = glm::round(batch.clip.low), high = glm::round(batch.clip.high);
      glEnable(GL_SCISSOR_TEST);
      glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    DrawIndexed(batch.first, batch.count);
    glDisable(GL_SCISSOR_TEST);
  }
}

void Device::SetScreen(const Overlay& overlay, glm::ivec2 pixels) {
  // The overlay is kept by pointer, as are its batches below, so it must outlive their use and its
  // list of batches must not be rebuilt until the next call.
  screen = &overlay;
  // Maps pixels to -1..1: on a picture 1920 wide, x 0 goes to -1, 960 to 0 and 1920 to 1.
  screenToClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(2.0f / Vec2(pixels), 1));
  screenBatches.clear();
  covering = false;
  if (!screenPicture || screenPicture->size != pixels) {
    // Making a target changes the bound framebuffer, so the caller's is noted here and bound again
    // afterwards.
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    screenPicture = std::make_unique<Target>(pixels, false);
    // Laid over the window pixel for pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    BindFrame(bound);
    // The new picture holds nothing yet, so what was remembered of the old one must not count as
    // drawn.
    screenTiles.Forget();
  }
  screenTiles.Update(overlay, pixels);
  // An empty interface still needs the redraw, which clears what was shown before.
  if (overlay.batches().empty()) return RedrawScreenPicture();
  // Shapes add their points in turn, so a point's place in the list says how near its shape lies. The cover lies half
  // a step behind the shape itself, which thus passes the depth test where shapes beneath fail it.
  const auto count = static_cast<float>(overlay.points().size() + 1);
  // Smaller is nearer. With three points count is 4: the shapes get 0.5, 0 and -0.5, and their
  // covers 0.75, 0.25 and -0.25, each behind its own point but in front of the one before.
  const auto nearness = [count](size_t point, float behind) {
    return 1 - 2 * (static_cast<float>(point) + 1 - behind) / count;
  };
  screenPoints = overlay.points();
  for (size_t i = 0; i < screenPoints.size(); ++i) screenPoints[i].position.z = nearness(i, 0);
  const std::vector<uint32_t>& indices = overlay.indices();
  // The overlay's own indices come first and unchanged, so a batch's range holds in this buffer
  // too; those of the cover follow.
  screenIndices = indices;
  std::vector<Overlay::Point> coverPoints;
  float coverArea = 0;
  const auto opaque = [&](uint32_t point) {
    const Overlay::Point& corner = overlay.points()[point];
    return corner.color[3] == 255 && corner.uv.x < -1000;  // plain, not an image whose texels may be clear
  };
  for (const Overlay::Batch& batch : overlay.batches()) {
    ScreenBatch& entry =
        screenBatches.emplace_back(ScreenBatch{&batch, static_cast<uint32_t>(screenIndices.size()), 0});
    for (uint32_t i = batch.first; i + 2 < batch.first + batch.count; i += 3) {
      // One corner that is not opaque rules out the whole triangle, as it would hide a world that
      // should show through.
      if (!opaque(indices[i]) || !opaque(indices[i + 1]) || !opaque(indices[i + 2])) continue;
      const Vec2 a(overlay.points()[indices[i]].position), b(overlay.points()[indices[i + 1]].position),
          c(overlay.points()[indices[i + 2]].position);
      // Half the cross product: corners (0, 0), (10, 0) and (0, 4) add 20. Overlaps count twice
      // and clipped parts count in full, so the sum is an estimate.
      coverArea += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      for (int corner = 0; corner < 3; ++corner) {
        Overlay::Point point = overlay.points()[indices[i + corner]];
        point.position.z = nearness(indices[i + corner], 0.5f);
        // Cover points will follow the overlay's own: with 100 of those and 6 cover points so far,
        // the next is 106. That is why they are gathered apart and joined on after the loop, while
        // screenPoints keeps its size.
        screenIndices.push_back(static_cast<uint32_t>(screenPoints.size() + coverPoints.size()));
        coverPoints.push_back(point);
      }
      entry.coverCount += 3;
    }
  }
  // A depth test on every shape costs more than a little cover saves.
  constexpr float kLeastCover = 0.03f;  // of the picture
  // On a picture of 1920 by 1080 the cover must exceed 62208 pixels.
  covering = coverArea > kLeastCover * static_cast<float>(pixels.x * pixels.y);
  screenPoints.insert(screenPoints.end(), coverPoints.begin(), coverPoints.end());
  screenGeometry.vertices.Fill(GL_ARRAY_BUFFER, screenPoints);
  screenGeometry.Bind(screenIndexBuffer);
  screenIndexBuffer.Fill(GL_ELEMENT_ARRAY_BUFFER, screenIndices);
  RedrawScreenPicture();
}

// Depth only.
void Device::DrawScreenCover() {
  if (!covering) return;
  // Colour writes are off only within this method and come back at its end. Blending stays off and
  // depth writes stay on for what follows. The depth test must already be on, since OpenGL writes
  // no depth without it.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  screenGeometry.Bind(screenIndexBuffer);
  // Squeezes the cover into the nearest slice of the depth range, in front of what is drawn beyond
  // kScreenDepth.
  glDepthRangef(0, kScreenDepth);
  glUniformMatrix4fv(shaders.Use(Shaders::kOverlay).matrix, 1, GL_FALSE, &screenToClip[0][0]);
  for (const ScreenBatch& entry : screenBatches) {
    const Overlay::Batch& batch = *entry.batch;
    if (entry.coverCount == 0) continue;
    // The cover must be clipped like its batch, or it would hide the world where the shape itself
    // is not seen.
    if (batch.clipped) {
      const glm::ivec2 low = glm::round(batch.clip.low), high = glm::round(batch.clip.high);
      glEnable(GL_SCISSOR_TEST);
      glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    DrawIndexed(entry.firstCover, entry.coverCount);
    glDisable(GL_SCISSOR_TEST);
  }
  // Back to the full range, or later drawing would land in the interface's slice.
  glDepthRangef(0, 1);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Cleared and drawn again where the interface changed, each shape blended over those before it. This comes before the
// world, which a software driver prepares while it fills this.
void Device::RedrawScreenPicture() {
  const std::vector<Overlay::Area>& changed = screenTiles.changed();
  if (changed.empty()) return;
  // The picture stays bound on return, so whoever draws next has to bind a canvas of their own.
  Canvas(*screenPicture).Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  for (const Overlay::Area& area : changed) {
    const glm::ivec2 low(area.low), high(area.high);
    // A clear obeys the scissor, so the unchanged parts of the picture survive.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (!screenBatches.empty()) screenGeometry.Bind(screenIndexBuffer);
  for (size_t i = 0; i < screenBatches.size(); ++i) {
    const Overlay::Batch& batch = *screenBatches[i].batch;
    // Reaches run parallel to the batches, so both lists must come from the same overlay.
    const Overlay::Area reach = screenTiles.reach()[i];
    bool prepared = false;
    for (const Overlay::Area& area : changed) {
      const Vec2 low = glm::max(area.low, reach.low), high = glm::min(area.high, reach.high);
      if (low.x >= high.x || low.y >= high.y) continue;
      // Texture and shader are set up once per batch, at the first changed area it touches; a
      // batch that touches none costs no call.
      if (!std::exchange(prepared, true)) {
        if (batch.texture) Uploaded(*batch.texture);
        const auto& program = shaders.Use(Shaders::kOverlay | (batch.texture ? Shaders::kMainTexture : 0u));
        glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &screenToClip[0][0]);
      }
      // Widened to whole pixels, so that partly covered ones are drawn too: 12.4 to 17.6 becomes
      // 12 to 18.
      const glm::ivec2 from = glm::floor(low), to = glm::ceil(high);
      glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
      DrawIndexed(batch.first, batch.count);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  // Hands the work over at once, so that a software driver can fill it while the next drawing is
  // prepared.
  Flush();
}

void Device::DrawScreen(Canvas canvas, const Texture2d* under) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  canvas.Bind();
  std::vector<Overlay::Point> corners;
  const Vec2 size(screenPicture->size);
  const auto addArea = [&](Overlay::Area area) {
    // Goes round the area corner by corner, as DrawQuads expects four points to a quad. Dividing
    // by the size turns pixels into texture coordinates.
    for (const Vec2 corner : {area.low, Vec2(area.low.x, area.high.y), area.high, Vec2(area.high.x, area.low.y)})
      corners.push_back({Vec3(corner, 0), corner / size, {255, 255, 255, 255}});
  };
  // With a picture beneath, one quad over the whole screen reads both textures and replaces what
  // is there, hence no blending. Without one, just the areas that show something are blended over
  // the canvas.
  if (under) {
    addArea({Vec2(0), size});
    glActiveTexture(GL_TEXTURE0 + kScreenUnit);
    glBindTexture(GL_TEXTURE_2D, screenPicture->color);
    // Switched back at once, so the bind below and later uploads use the main unit.
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, *under);
    glDisable(GL_BLEND);
  } else {
    for (const Overlay::Area& area : screenTiles.shown()) addArea(area);
    if (corners.empty()) return;
    glBindTexture(GL_TEXTURE_2D, screenPicture->color);
    glEnable(GL_BLEND);
  }
  const auto& program = shaders.Use(under ? Shaders::kEnlarged : Shaders::kPicture);
  glUniformMatrix4fv(program.matrix, 1, GL_FALSE, &screenToClip[0][0]);
  overlayGeometry.vertices.Fill(GL_ARRAY_BUFFER, corners);
  DrawQuads(overlayGeometry, 0, corners.size() / 4);
  // Blending is left on in both cases, whichever way was taken.
  glEnable(GL_BLEND);
}

const Texture2d& Uploaded(const Texture& texture) {
  if (texture.kind() == Texture::Kind::kTarget) {
    // A target sampled before anything was drawn into it gets its canvas here, cleared to opaque
    // black.
    if (!texture.copy) CanvasOf(texture);
    glBindTexture(GL_TEXTURE_2D, texture.copy->target->color);
    return texture.copy->target->color;
  }
  const Bitmap& image = texture.image();
  const glm::ivec2 size(image.width, image.height);
  const bool mipmapped = texture.kind() != Texture::Kind::kSheet;
  Texture::Rows rows = texture.TakeChangedRows();
  // With no copy, or one of another size, everything is made afresh and all rows count as changed.
  if (!texture.copy || texture.copy->picture->size != size) {
    texture.copy = std::make_shared<TextureCopy>();
    texture.copy->picture = std::make_unique<Texture2d>(size, GL_RGBA8, mipmapped ? LevelsFor(size) : 1);
    // Patterns tile and keep hard texel edges. The parameters go to the texture that is bound, so
    // they must be set before another bind.
    if (texture.kind() == Texture::Kind::kPattern) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    rows = {0, size.y};
  }
  glBindTexture(GL_TEXTURE_2D, *texture.copy->picture);
  if (rows.end > rows.first) {
    Fences::HandOver();  // a texture in use is changed only once what uses it has been handed over
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, size.x, rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.at(0, rows.first));
  }
  std::vector<Bitmap>& smaller = texture.copy->smaller;
  if (mipmapped) smaller.resize(LevelsFor(size) - 1);
  // Each level passes on the rows it changed: 8 to 12 become 4 to 6, then 2 to 3, 1 to 2 and 0 to
  // 1. With nothing changed the loop does not start, and it ends early if the range runs empty.
  for (size_t level = 0; level < smaller.size() && rows.end > rows.first; ++level) {
    rows = Shrink(level == 0 ? image : smaller[level - 1], smaller[level], rows);
    glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), 0, rows.first, smaller[level].width,
                    rows.end - rows.first, GL_RGBA, GL_UNSIGNED_BYTE, &smaller[level].at(0, rows.first));
  }
  return *texture.copy->picture;
}

Canvas CanvasOf(const Texture& target) {
  if (!target.copy) {
    // Called for its effect: the device sets up the shared OpenGL state before the first target is
    // made.
    Device::Get();
    GLint bound = 0;
    // Uploaded may come here in the middle of drawing, so the framebuffer in use is put back after
    // the new one is cleared.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    target.copy = std::make_shared<TextureCopy>();
    target.copy->target = std::make_unique<Target>(target.size(), false);
    glClearBufferfv(GL_COLOR, 0, std::array{0.0f, 0.0f, 0.0f, 1.0f}.data());
    BindFrame(bound);
  }
  return *target.copy->target;
}

}  // namespace rb::gl
