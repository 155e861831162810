/*
 * Passes the saved clip on, either as a file through the share sheet or as a link once it has been
 * uploaded. ShareGIF starts a sequence that waits for the file, reads it and picks the way by
 * ShareType. TestPlatformLevel stores its verdict on the system in Prefs, where the saving code
 * looks before it shows the share buttons.
 */
#include <algorithm>

#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/net/pending.h"
#include "platform/services/sharing.h"
#include "platform/storage/device.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/storage/text.h"
#include "services/gif/gif_element.h"

namespace rb::Quorvane::ClipGif {
namespace {

void ShareAsFile(const std::string& path, const std::string& text) {
  ShareSheet::ShareFile("Share", {.path = path, .type = "image/gif", .subject = "Harrow Dash", .text = text});
}

}  // namespace

// The first element ever created decides for good.
void GIFElement::TestPlatformLevel() const {
  if (Prefs::Has("SHARE_Above_API24") || Prefs::Has("SHARE_Below_API24")) return;
  const std::string system = Device::operatingSystem();
  const std::array disabled = {&DisabledApiLevel24, &DisabledApiLevel25, &DisabledApiLevel26, &DisabledApiLevel27,
                               &DisabledApiLevel28, &DisabledApiLevel29, &DisabledApiLevel30};
  // A level left empty names none.
  const auto names = [&](const std::string* level) { return !level->empty() && system.find(*level) != system.npos; };
  // Matches by substring, so a system string containing "API-28" is caught by DisabledApiLevel28.
  if (std::ranges::any_of(disabled, names)) {
    Prefs::SetString("SHARE_Above_API24", "shapi");
  } else {
    Prefs::SetString("SHARE_Below_API24", "shapis");
  }
}

void GIFElement::ShareGIF(ShareType shareType) { Run(loadGifFromFile(streamingGif, shareType)); }

// Takes the path by value: the sequence outlives the call, and a new save changes streamingGif
// meanwhile.
Sequence GIFElement::loadGifFromFile(std::string imagePath, ShareType shareType) {
  while (!workerIsDone) co_await NextFrame();
  const std::optional<std::string> imgBytes = ReadWholeFile(imagePath);
  if (!imgBytes) co_return;
  if (shareType == ShareType::Whatsapp) {
    ShareAsFile(imagePath, "");
  } else if (shareType != ShareType::Native) {
    // Whatsapp was dealt with above, so this is Facebook or Twitter; ShareText gets the link once
    // the upload has answered.
    Run(UploadContribution(*imgBytes, ShareSheet::ShareText));
  } else if (imgBytes->empty()) {
    Log::Info("Image bytes array is null");
  } else {
    ShareAsFile(imagePath, Settings::Text("links.sharedGamePage"));
  }
}

Sequence GIFElement::UploadContribution(std::string bytes, std::function<void(const std::string& link)> callback) {
  const Pending<HttpReply> reply;
  GifHost::Upload(
      {{"api_key", Settings::Text("gifHost.apiKey")}, {"file", std::move(bytes), "clipgif.gif", "image/gif"}}, reply);
  while (!reply) co_await NextFrame();
  // A body that does not parse becomes an empty Json, so the one test below covers a broken reply
  // and a missing id alike.
  const Json id = Json::TryParse(reply->body).value_or(Json())["data"]["id"];
  // The id becomes part of a link, so anything but a plain name is turned down.
  if (id.isString() && IsPlainName(id.AsString())) {
    callback(GifHost::mediaAddress() + EscapeUrl(id.AsString()) + ".gif");
  } else {
    Log::Warning("The clip was not uploaded: {}", reply->error.empty() ? "the reply holds no usable id" : reply->error);
  }
}

}  // namespace rb::Quorvane::ClipGif
