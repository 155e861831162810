#pragma once

#include <deque>
#include <string>

#include "platform/scene/ref.h"
#include "platform/scene/system.h"

namespace rb {

class Panel;
class Sheet;

// Short messages at the foot of the screen while play goes on, or in its middle over a panel, one at a time. Each can
// be dismissed, and goes by itself.
class Notices : public System {
 public:
  // Shown from the next frame on, so it may be called while the systems are still being made. `icon` names a glyph of
  // the icon font.
  static void Show(std::string title, std::string text, std::string icon = "warning");
  // With a button that copies `copied`, the text itself unless given. It answers a tap, so it takes the place of
  // whatever is showing, and gives way to the next screen that comes up.
  static void ShowCopyable(std::string title, std::string text, std::string copied = {});

  void Frame() override;

 private:
  struct Notice {
    std::string title;
    std::string text;
    bool copyable = false;
    std::string copied;
    std::string icon = "warning";
  };

  std::deque<Notice> waiting;
  Ref<Sheet> shown;
  Ref<Panel> shownOver;   // the screen on top when the notice came up
  bool givesWay = false;  // to another screen coming up
  float secondsLeft = 0;
};

}  // namespace rb
