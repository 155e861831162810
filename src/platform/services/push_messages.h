#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/system.h"

namespace rb {

// Push messages. Locally a message is a file {"from": text, "data": {text: text}} in the data folder's push_inbox/,
// which is delivered, and removed, once somebody listens. Subscriptions last for the run.
class PushMessages : public System {
 public:
  struct Message {
    std::string from;
    std::map<std::string, std::string> data;
  };

  static void SubscribeToToken(std::function<void(const std::string&)> handler);
  static void SubscribeToMessages(std::function<void(const Message&)> handler);
  // Remembered from one run to the next.
  static void SetTokenRegistrationEnabled(bool enabled);

  PushMessages();
  void BeginFrame() override;

 private:
  void DeliverInbox();

  std::filesystem::path inbox;
  std::vector<std::function<void(const std::string&)>> tokenHandlers;
  std::vector<std::function<void(const Message&)>> messageHandlers;
  bool tokenSent = false;
  double nextLook = 0;  // unscaled seconds
};

}  // namespace rb
