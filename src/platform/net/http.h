#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rb {

struct HttpReply {
  std::string body;
  std::string error;  // empty on success; never holds the address or anything that was sent
  int status = 0;     // of HTTP; 0 when no whole reply came
};

// One part of a multipart form: a file when it has a file name, else a text field.
struct FormPart {
  std::string name;
  std::string content;
  std::string fileName = {};
  std::string contentType = {};
};

// Web requests. Each runs on a worker, within the time and size limits of the settings, and answers on the main thread
// in a later frame. Any status but 2xx is an error.
class Http {
 public:
  using Callback = std::function<void(HttpReply)>;

  static void Get(std::string address, Callback done);
  // A form may carry a key, so it goes only over TLS or to this machine, and follows no redirect.
  static void PostForm(std::string address, std::vector<FormPart> form, Callback done);
};

class Network {
 public:
  // Every service has a local side, so this holds unless the setting "network.reachable" says otherwise.
  static bool IsReachable();
};

}  // namespace rb
