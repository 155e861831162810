#pragma once

#include <memory>

#include "platform/render/gl/surfaces.h"
#include "platform/render/quality.h"

namespace rb::gl {

// Turns a draw list into a picture.
class Painter {
 public:
  static Painter& Get();

  // Without `clear` the picture is drawn over what the canvas holds.
  void Paint(DrawList& list, Canvas canvas, const Quality& quality, bool clear = true);
  void PaintScreen(const Overlay& overlay, Canvas canvas, bool clear);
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
