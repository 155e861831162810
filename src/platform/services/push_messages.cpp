/*
 * Hands a made-up token to its subscribers and turns .json files in the push_inbox folder into
 * messages. BeginFrame drives both, and each waits for a handler of its kind, so files stay in the
 * folder until someone subscribes to messages.
 */
#include "platform/services/push_messages.h"

#include <random>
#include <set>

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/services/local_state.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

constexpr char kRegistering[] = "push.registering";
constexpr double kSecondsBetweenLooks = 2;

// Text comes without quotes, other values as their JSON: the number 5 becomes "5".
std::string AsText(const Json& value) { return value.isString() ? value.AsString() : value.Dump(); }

}  // namespace

void PushMessages::SubscribeToToken(std::function<void(const std::string&)> handler) {
  GetSystem<PushMessages>().tokenHandlers.push_back(std::move(handler));
}

void PushMessages::SubscribeToMessages(std::function<void(const Message&)> handler) {
  GetSystem<PushMessages>().messageHandlers.push_back(std::move(handler));
}

void PushMessages::SetTokenRegistrationEnabled(bool enabled) { LocalState::Set(kRegistering, enabled); }

PushMessages::PushMessages() : inbox(DataFolder() / "push_inbox") {}

void PushMessages::BeginFrame() {
  // The token goes out once, to the handlers present in that frame; one that subscribes later gets
  // none.
  if (!tokenSent && !tokenHandlers.empty() && LocalState::Flag(kRegistering, true)) {
    tokenSent = true;
    const std::string token = fmt::format("local-{:08x}", std::random_device()());
    for (const auto& handler : tokenHandlers) handler(token);
  }
  if (messageHandlers.empty() || Time::unscaledNow() < nextLook) return;
  nextLook = Time::unscaledNow() + kSecondsBetweenLooks;
  if (std::error_code error; fs::is_directory(inbox, error)) DeliverInbox();
}

void PushMessages::DeliverInbox() {
  std::error_code error;
  // Gathered before any file is renamed or removed, so the folder does not change while it is
  // being read. The set also sorts the paths, so 01.json is delivered before 02.json.
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator(inbox, error)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const fs::path& file : files) {
    const auto json = Json::TryParse(ReadWholeFile(file).value_or(""));
    if (!json || !(*json)["from"].isString()) {
      // The new extension keeps the file out of later looks.
      fs::rename(file, fs::path(file).replace_extension(".bad"), error);
      if (!error) Log::Warning("push_inbox/{} is not a message and was set aside", file.filename().string());
      continue;
    }
    if (!fs::remove(file, error)) continue;  // or it would arrive again and again
    Message message{(*json)["from"].AsString(), {}};
    // Without a data object the message is still delivered, with its data empty.
    if (const Json& data = (*json)["data"]; data.isObject()) {
      for (const auto& [key, value] : data.members()) message.data[key] = AsText(value);
    }
    for (const auto& handler : messageHandlers) handler(message);
  }
}

}  // namespace rb
