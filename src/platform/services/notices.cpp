#include "platform/services/notices.h"

#include "platform/base/main_thread.h"
#include "platform/input/clipboard.h"
#include "platform/scene/runtime.h"
#include "platform/services/sheet.h"
#include "platform/ui/button.h"
#include "platform/ui/input_router.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect.h"
#include "platform/ui/stage.h"

namespace rb {
namespace {

constexpr float kShownSeconds = 12;
constexpr float kButtonGap = 12;  // canvas units

// Raises a card at the foot of the screen above the buttons that it would hide, such as a row that grows along the
// foot on a narrow screen; it stays below the middle of the screen.
void ClearOfButtons(Object& card) {
  Rect& rect = *card.Get<Rect>();
  const float pixelsPerUnit = Placement::Of(card).pixelsPerUnit();
  const float highest = static_cast<float>(Runtime::Get().screenSize().y) / 2;
  for (bool moved = true; moved;) {
    moved = false;
    const Box2 mine = Placement::Of(card).OnScreen().Grown(kButtonGap * pixelsPerUnit);
    GetSystem<Stage>().ForEachShown([&](Object& object, const Placement& placement) {
      const Button* button = object.Get<Button>();
      if (moved || !button || !button->enabled() || &object.root() == &card.root()) return;
      const Box2 theirs = placement.OnScreen();
      const bool overlaps =
          glm::all(glm::lessThan(mine.low, theirs.high)) && glm::all(glm::lessThan(theirs.low, mine.high));
      if (!overlaps || theirs.high.y + mine.size().y > highest) return;
      rect.SetAnchoredPosition(rect.anchoredPosition() + Vec2(0, (theirs.high.y - mine.low.y) / pixelsPerUnit));
      moved = true;
    });
  }
}

Panel* TopScreen() {
  const std::vector<Panel*>& open = GetSystem<InputRouter>().openPanels;
  const auto top = std::ranges::find_if(open.rbegin(), open.rend(), &Panel::modal);
  return top == open.rend() ? nullptr : *top;
}

}  // namespace

void Notices::Show(std::string title, std::string text, std::string icon) {
  MainThread::Post([notice = Notice{std::move(title), std::move(text), false, {}, std::move(icon)}] {
    GetSystem<Notices>().waiting.push_back(notice);
  });
}

void Notices::ShowCopyable(std::string title, std::string text, std::string copied) {
  Notices& notices = GetSystem<Notices>();
  if (copied.empty()) copied = text;
  notices.waiting.push_front({std::move(title), std::move(text), true, std::move(copied)});
  notices.secondsLeft = 0;
}

void Notices::Frame() {
  if (shown) {
    secondsLeft -= Time::unscaledDelta();
    if (secondsLeft <= 0 || (givesWay && shownOver.get() != TopScreen())) shown->Close();
    return;
  }
  if (waiting.empty()) return;
  const Notice notice = std::move(waiting.front());
  waiting.pop_front();
  secondsLeft = kShownSeconds;
  shownOver = TopScreen();
  // Over a panel it stands on a shade of its own, above whatever comes up next; on a bare screen it gives way to a
  // screen that comes up, whose close button may lie under its own.
  givesWay = notice.copyable && !shownOver;
  Json with = Json::MakeObject({{"overPanel", shownOver != nullptr}});
  if (!notice.copyable) with.Set("icon", notice.icon);
  shown = Sheet::Open(notice.copyable ? "link_notice" : "notice", with);
  if (!shownOver) ClearOfButtons(*shown->object().FindDescendant("NoticeCard"));
  shown->SetText("Title", notice.title);
  shown->SetText("Message", notice.text);
  shown->onChoice = [text = notice.copied](Sheet& sheet, const std::string&) {
    CopyToClipboard(text);
    sheet.SetText("Title", "Copied");
  };
}

}  // namespace rb
