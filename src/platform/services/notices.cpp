#include "platform/services/notices.h"

#include "platform/base/main_thread.h"
#include "platform/input/clipboard.h"
#include "platform/services/sheet.h"
#include "platform/ui/input_router.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect.h"

namespace rb {
namespace {

constexpr float kShownSeconds = 12;
constexpr float kFootGap = 24;  // canvas units

Panel* TopScreen() {
  const std::vector<Panel*>& open = GetSystem<InputRouter>().openPanels;
  const auto top = std::ranges::find_if(open.rbegin(), open.rend(), &Panel::modal);
  return top == open.rend() ? nullptr : *top;
}

}  // namespace

void Notices::Show(std::string title, std::string text) {
  MainThread::Post(
      [notice = Notice{std::move(title), std::move(text)}] { GetSystem<Notices>().waiting.push_back(notice); });
}

void Notices::ShowCopyable(std::string title, std::string text) {
  Notices& notices = GetSystem<Notices>();
  notices.waiting.push_front({std::move(title), std::move(text), true});
  notices.secondsLeft = 0;
}

void Notices::Frame() {
  if (shown) {
    secondsLeft -= Time::unscaledDelta();
    // A screen that comes up after a link's notice, or again from under another, has its close button under the
    // notice's.
    if (secondsLeft <= 0 || (givesWay && shownOver.get() != TopScreen())) shown->Close();
    return;
  }
  if (waiting.empty()) return;
  const Notice notice = std::move(waiting.front());
  waiting.pop_front();
  secondsLeft = kShownSeconds;
  givesWay = notice.copyable;
  shownOver = TopScreen();
  shown = Sheet::Open(notice.copyable ? "link_notice" : "notice");
  // A bare screen keeps controls in its top corners, where the card's buttons would land; a panel keeps its close
  // button at its own top corner, clear of the card, and its main buttons low down.
  if (!shownOver) {
    Rect& card = *shown->object().FindDescendant("Card")->Get<Rect>();
    card.anchor = Anchor::kBottom;
    card.SetAnchoredPosition({0, kFootGap});
  }
  shown->SetText("Title", notice.title);
  shown->SetText("Message", notice.text);
  shown->onChoice = [text = notice.text](Sheet& sheet, const std::string&) {
    CopyToClipboard(text);
    sheet.SetText("Title", "Copied");
  };
}

}  // namespace rb
