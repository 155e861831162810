#pragma once

#include <memory>

#include "platform/render/gl/surfaces.h"
#include "platform/render/quality.h"

namespace rb::gl {

// Turns a draw list into a picture.
class Painter {
 public:
  static Painter& Get();

  // Without `clear` the picture is drawn over what the canvas holds. With `covered` the world leaves out what the
  // interface given to SetScreen hides.
  void Paint(DrawList& list, Canvas canvas, const Quality& quality, bool clear = true, bool covered = false);
  // The interface for the next PaintScreen, sized for a canvas of `pixels`.
  void SetScreen(const Overlay& overlay, glm::ivec2 pixels);
  // With `world`, which is enlarged to fill the canvas under the interface.
  void PaintScreen(Canvas canvas, bool clear, const Texture2d* world = nullptr);
  // A picture on its own, with smooth edges and its top row first.
  Bitmap Snapshot(DrawList& list);

 private:
  void PaintLampMap(const DrawList& list, ViewBlock& block);
  void PaintShadowMap(const DrawList& list, ViewBlock& block);

  Surfaces surfaces;
  std::unique_ptr<Target> lampMap;
  SpriteList lampSplats;
  std::unique_ptr<Texture2d> shadowMap;
  Handle shadowFrame{glGenFramebuffers, glDeleteFramebuffers};
};

}  // namespace rb::gl
