#pragma once

#include "platform/ui/rect.h"

namespace rb {

// Lines up its shown children in rows. They keep their sizes; their places are its business.
class Layout : public Component {
 public:
  static void Describe(Schema<Layout>& type);

  // It does this by itself in every frame; call it when the places are needed sooner.
  void Arrange();

  int columns = 0;  // children in each row: 1 makes a column, 0 a single row
  Vec2 gap{16};     // canvas units
  Anchor align = Anchor::kCenter;
  bool fitsHeight = false;  // makes its own Rect as high as its rows, as a scroll list's content needs

 private:
  void OnEnable() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }

  std::vector<Rect*> items_;
};

}  // namespace rb
