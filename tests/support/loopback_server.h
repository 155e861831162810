#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace rb {

// A web server on this machine that gives one answer to every request.
class LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::vector<FormPart> form;  // by name
  };
  static constexpr int kStall = 0;  // as a status: never answer

  LoopbackServer();
  ~LoopbackServer();

  void Answer(int status, std::string body = "");
  std::string address() const;
  Request lastRequest() const;
  // Blocks until a request has come in.
  void AwaitRequest() const;

 private:
  struct Inside;
  std::unique_ptr<Inside> inside;
};

}  // namespace rb
