/*
 * Holds three independent start-up tasks: subscribing to push messages, asking for consent, and
 * probing a server with one request. The first and last run as sequences, so their waits do not
 * block the frame. The probe leaves its result in a static flag, and its component survives scene
 * loads as a single copy.
 */
#include "services/config/listeners.h"

#include <fmt/ranges.h>

#include "garage/menu/garage.h"
#include "garage/menu/menu_settings.h"
#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/net/pending.h"
#include "platform/scene/schema.h"
#include "platform/services/push_messages.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/first_copy.h"

namespace rb {
namespace {

constexpr float kSubscribeDelay = 4;  // seconds

void OnTokenReceived(const std::string& /*token*/) { Log::Info("A registration token was received."); }

void OnMessageReceived(const PushMessages::Message& message) {
  Log::Info("Received a new message from orvik: {}", message.from);
  Log::Info("Data orvik: {}", message.data);
}

}  // namespace

void FirebaseMessaging::OnStart() { Run(Subscribe()); }

Sequence FirebaseMessaging::Subscribe() {
  co_await Seconds(kSubscribeDelay);
  PushMessages::SubscribeToToken(OnTokenReceived);
  PushMessages::SubscribeToMessages(OnMessageReceived);
}

void gdpr_script::OnStart() {
  // The test is for the key's presence, so whatever value is stored under it counts as acceptance.
  if (!Prefs::Has("GDPR_Accept")) garage::Instance->settings->Open_GDPR_Panel();
}

void serverConnector::Describe(Schema<serverConnector>& type) { type.Static("isNetDown", isNetDown); }

void serverConnector::OnCreate() { KeepFirstCopy(this, Instance); }

void serverConnector::OnStart() {
  const std::string server = Settings::Text("remoteFile.server");
  // With no server configured the address stays empty, instead of becoming a bare path.
  Run(Fetch(server.empty() ? server : server + Settings::Text("remoteFile.path")));
}

// The address is taken by value so that it lives in the coroutine's own frame; a reference to the
// temporary built in OnStart would dangle once that returned.
Sequence serverConnector::Fetch(std::string adShowsCounterURL) {
  const Pending<HttpReply> reply;
  Http::Get(adShowsCounterURL, reply);
  while (!reply) co_await NextFrame();
  // The body of the reply is ignored. An error raises the flag, and a good reply leaves it as it
  // was.
  if (!reply->error.empty()) isNetDown = true;
}

}  // namespace rb
