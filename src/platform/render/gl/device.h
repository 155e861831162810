#pragma once

#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/objects.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_tiles.h"

namespace rb::gl {

// What all passes share: the programs, the common buffers and the counters.
class Device {
 public:
  static Device& Get();  // makes the context if there is none

  void SetView(const ViewBlock& block);
  // Draws faces of `geometry`, whose vertices come in fours.
  void DrawQuads(const Geometry& geometry, size_t first, size_t count, size_t instances = 1);
  void DrawIndexed(size_t first, size_t count, size_t instances = 1);
  // Hands what has been drawn to a software driver's filling threads.
  void Flush();
  void DrawSprites(const SpriteList& sprites, unsigned kind);
  void DrawOverlay(const Overlay& overlay, const Mat4& toClip);

  // The interface over the whole picture. Its opaque plain shapes, laid into the depth buffer before the world in the
  // depth range [0, kScreenDepth], keep the world under them from being shaded. The interface itself is kept in a
  // picture of its own, drawn again only where it changes, and laid over the world where it has shapes.
  static constexpr float kScreenDepth = 1.0f / 16;
  void SetScreen(const Overlay& overlay, glm::ivec2 pixels);
  void DrawScreenCover();
  // Over the canvas, or over `under`, enlarged to fill it.
  void DrawScreen(Canvas canvas, const Texture2d* under = nullptr);

  Shaders shaders;
  DrawCounts counts;
  bool software = false;  // the processor does the drawing

 private:
  Device();

  size_t unflushed = 0;  // indices drawn since the last flush
  Buffer viewBlock;
  Buffer quadIndices;
  size_t quadCapacity = 0;
  Geometry spriteGeometry;
  Geometry overlayGeometry;
  Buffer overlayIndices;
  struct ScreenBatch {
    const Overlay::Batch* batch;
    uint32_t firstCover, coverCount;
  };
  void RedrawScreenPicture();
  const Overlay* screen = nullptr;
  Mat4 screenToClip{1};
  std::vector<Overlay::Point> screenPoints;
  std::vector<uint32_t> screenIndices;  // all of them, then the cover's
  std::vector<ScreenBatch> screenBatches;
  bool covering = false;  // the cover is large enough to be worth its depth test
  Geometry screenGeometry;
  ScreenTiles screenTiles;
  std::unique_ptr<Target> screenPicture;
  Buffer screenIndexBuffer;
  Handle patterns{glGenTextures, glDeleteTextures};
};

// The two triangles of a face.
inline void AppendQuad(std::vector<uint32_t>& indices, uint32_t face) {
  for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(face * 4 + corner);
}

// The texture's copy in the driver, made or brought up to date. It is left bound.
const Texture2d& Uploaded(const Texture& texture);
Canvas CanvasOf(const Texture& target);

}  // namespace rb::gl
