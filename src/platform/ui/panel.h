#pragma once

#include "platform/ui/widget.h"

namespace rb {

// Something that opens over the game and waits for the player. It eases in and frees the mouse.
class Panel : public Widget {
 public:
  static void Describe(Schema<Panel>& type);

  void PaintBehind(const Brush& brush) const override;
  void Style(Brush& brush) const override;
  bool Catches(const Placement& placement, Vec2 pixel) const override { return modal || placement.Contains(pixel); }

  // Whether a screen that holds the player's attention is up, whatever opened it.
  static bool AnyModalOpen();

  bool modal = true;  // nothing behind it can be pressed
  bool blocksBack = false;
  bool hidesBelow = false;       // the panels before it under the same parent stay open but out of sight
  Color shade = colors::kClear;  // laid over the whole screen behind it
  float startScale = 0.88f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  double openedAt_ = 0;
};

// Fades everything below it at once.
class Group : public Widget {
 public:
  static void Describe(Schema<Group>& type);

  void Style(Brush& brush) const override;

  float alpha = 1;
};

// Keeps an object moving to catch the eye, in real time and only in the picture.
class Motion : public Widget {
 public:
  static void Describe(Schema<Motion>& type);

  void Style(Brush& brush) const override;

 private:
  void OnEnable() override { shownAt_ = Time::unscaledNow(); }

  bool pop_ = false;  // eases in when shown, as a panel does
  float period_ = 1;  // seconds, for the next three
  float pulse_ = 0;   // share of its size
  float blink_ = 0;   // share of its alpha
  Vec2 sway_{0};      // canvas units
  float spin_ = 0;    // degrees a second, clockwise
  Vec2 drift_{0};     // canvas units a second
  double shownAt_ = 0;
};

}  // namespace rb
