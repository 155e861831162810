#pragma once

namespace rb {

// What a quality level buys.
struct Quality {
  static constexpr int kLowest = 0, kLow = 1, kHigh = 2, kDefault = 3;

  static void SetLevel(int level);  // takes effect with the next picture
  static int level();
  static const Quality& current();

  float resolution;    // of the world, as a share of the window; the interface is always sharp
  float viewDistance;  // as a share of a perspective camera's far plane
  float smallestFace;  // pixels; smaller faces are left out
  int localLights;
  bool sunShadows;
  bool smoothEdges;  // where a graphics card does the drawing
};

}  // namespace rb
