#include "platform/services/notices.h"

#include "platform/base/main_thread.h"
#include "platform/input/clipboard.h"
#include "platform/services/sheet.h"

namespace rb {
namespace {

constexpr float kShownSeconds = 12;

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
    if (secondsLeft <= 0) shown->Close();
    return;
  }
  if (waiting.empty()) return;
  const Notice notice = std::move(waiting.front());
  waiting.pop_front();
  secondsLeft = kShownSeconds;
  shown = Sheet::Open(notice.copyable ? "link_notice" : "notice");
  shown->SetText("Title", notice.title);
  shown->SetText("Message", notice.text);
  shown->onChoice = [text = notice.text](Sheet& sheet, const std::string&) {
    CopyToClipboard(text);
    sheet.SetText("Title", "Copied");
  };
}

}  // namespace rb
