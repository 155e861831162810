/*
 * Passes addresses, texts, files and clips on to the player through notices and sheets, recording
 * each request with LocalState first. Saved copies and locally hosted clips share one folder and
 * one numbering, both through StoreUnderNewName. For clips the setting gifHost.host picks between
 * a real host and HostLocally, whose reply has the same kind of fields, so the caller's callback
 * need not know which one answered.
 */
#include "platform/services/sharing.h"

#include <algorithm>

#include "platform/base/main_thread.h"
#include "platform/data/journal.h"
#include "platform/input/clipboard.h"
#include "platform/services/local_state.h"
#include "platform/services/notices.h"
#include "platform/services/sheet.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/storage/text.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMailScheme = "mailto:";
constexpr std::string_view kStorePage = "market://details?id=";

// Made absolute because the path is shown to the player and put into file links, which must not
// depend on the working directory.
fs::path ClipFolder() { return fs::absolute(DataFolder()) / "clips"; }

// "clip-1.gif", "clip-2.gif" ...: the first that the folder does not hold. Empty when it cannot be written.
fs::path StoreUnderNewName(const fs::path& folder, const fs::path& extension, std::string_view bytes) {
  std::error_code error;
  for (int number = 1;; ++number) {
    const fs::path file = folder / fmt::format("clip-{}{}", number, extension.string());
    // With clip-1.gif and clip-2.gif present, the result is clip-3.gif. If the check itself fails,
    // `exists` returns false, so the loop ends and the write decides the outcome.
    if (!fs::exists(file, error)) return WriteWholeFile(file, bytes) ? file : fs::path();
  }
}

HttpReply HostLocally(const std::vector<FormPart>& form) {
  const auto file = std::ranges::find(form, "file", &FormPart::name);
  if (file == form.end() || LocalState::Fails("upload")) return {{}, "The clip was refused"};
  // The id is the name without its extension, "clip-3" for clip-3.gif. A failed write gives an
  // empty path, whose stem is empty too, and that is what the next line tests.
  const std::string id = StoreUnderNewName(ClipFolder(), ".gif", file->content).stem();
  if (id.empty()) return {{}, "The clip cannot be stored"};
  constexpr int kOk = 200;
  const Json meta = Json::MakeObject({{"status", kOk}, {"msg", "OK"}, {"response_id", id}});
  return {Json::MakeObject({{"data", Json::MakeObject({{"id", id}})}, {"meta", meta}}).Dump(), {}, kOk};
}

// What a player needs to read of an address, which the notice's narrow card shows whole: the mail's recipient, the
// store's page, or else the address itself.
std::pair<std::string, std::string> Describe(std::string_view address) {
  // Takes the whole text when `end` does not occur, since `find` then returns npos. The cut comes
  // before unescaping, so an escaped '&' or '?' inside the value does not end it early: "game&x=1"
  // gives "game".
  const auto before = [](std::string_view text, char end) { return text.substr(0, text.find(end)); };
  if (address.starts_with(kMailScheme))
    return {"Write to", UnescapeUrl(before(address.substr(kMailScheme.size()), '?'))};
  if (address.starts_with(kStorePage))
    return {"Find in the store", UnescapeUrl(before(address.substr(kStorePage.size()), '&'))};
  return {"Open this link", std::string(address)};
}

}  // namespace

void Links::Open(const std::string& address) {
  Journal::Note("links", address);
  LocalState::Record("links", address);
  const auto [title, text] = Describe(address);
  Notices::ShowCopyable(title, text, address);
}

void ShareSheet::ShareFile(const std::string& title, const File& file) {
  LocalState::Record("share",
                     fmt::format("{} {} \"{}\" \"{}\"", file.type, file.path.string(), file.subject, file.text));
  Sheet& sheet = Sheet::Open("share");
  sheet.SetText("Title", title);
  sheet.SetText("Subject", file.subject);
  sheet.SetText("Message", file.text);
  sheet.SetText("Path", file.path.string());
  // The path is captured by value because `file` is only a reference and may be gone when the
  // player presses a button. The bytes are read at that moment, not when the sheet opens.
  sheet.onChoice = [path = file.path](Sheet& dialog, const std::string&) {
    const auto bytes = ReadWholeFile(path);
    const fs::path copy = bytes ? StoreUnderNewName(ClipFolder(), path.extension(), *bytes) : fs::path();
    // Returns without closing, so the sheet stays up and the player can try again.
    if (copy.empty()) return Notices::Show("Not saved", "The disk is full or read-only.");
    Notices::ShowCopyable("Copy saved", copy.string());
    dialog.Close();
  };
}

void ShareSheet::ShareText(const std::string& text) {
  Journal::Note("links", text);
  LocalState::Record("share", "text/plain " + text);
  CopyToClipboard(text);
  Notices::ShowCopyable("Link copied", text);
}

void GifHost::Upload(std::vector<FormPart> form, Http::Callback done) {
  LocalState::Record("GIF host", "upload");
  const std::string host = Settings::Text("gifHost.host");
  if (!host.empty()) return Http::PostForm(host + "/v1/gifs", std::move(form), std::move(done));
  // The local answer also goes through the main thread's queue, and the form moves into the task
  // because it must outlive this call.
  MainThread::Post([form = std::move(form), done = std::move(done)] { done(HostLocally(form)); });
}

std::string GifHost::mediaAddress() {
  if (!Settings::Text("gifHost.host").empty()) return Settings::Text("gifHost.mediaAddress");
  return fmt::format("file://{}/", ClipFolder().string());
}

}  // namespace rb
