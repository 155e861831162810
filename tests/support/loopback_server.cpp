/*
 * Runs a small HTTP server on a thread of its own that answers GET and POST requests with one
 * stored status and body. The test and the handlers share that answer and the last request under
 * one mutex. One condition variable carries news both ways: that a request has come in, and that
 * the answer has changed.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace rb {

struct LoopbackServer::Inside {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // The empty list drops the form of the request before, so lastRequest never mixes two.
    last = {request.path, {}};
    for (const auto& [name, part] : request.files)
      last.form.push_back({name, part.content, part.filename, part.content_type});
    changed.notify_all();
    // The wait gives up the mutex, so Answer can get in and end a stall. With any status but
    // kStall it goes straight on.
    changed.wait(lock, [this] { return status != kStall; });
    response.status = status;
    response.set_content(body, "application/json");
  }

  httplib::Server server;
  int port = server.bind_to_any_port("127.0.0.1");
  std::mutex mutex;
  std::condition_variable changed;
  int status = 200;
  std::string body;
  Request last;
  std::jthread thread;
};

LoopbackServer::LoopbackServer() : inside(std::make_unique<Inside>()) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    inside->Handle(request, response);
  };
  inside->server.Get(".*", handle).Post(".*", httplib::Server::Handler(handle));
  inside->thread = std::jthread([this] { inside->server.listen_after_bind(); });
  while (!inside->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A handler still held by kStall would keep the server's thread from ending, and join would wait
  // for it forever.
  Answer(500);
  inside->server.stop();
  inside->thread.join();
}

void LoopbackServer::Answer(int status, std::string body) {
  const std::scoped_lock lock(inside->mutex);
  inside->status = status;
  inside->body = std::move(body);
  inside->changed.notify_all();
}

std::string LoopbackServer::address() const { return "http://127.0.0.1:" + std::to_string(inside->port); }

LoopbackServer::Request LoopbackServer::lastRequest() const {
  const std::scoped_lock lock(inside->mutex);
  return inside->last;
}

void LoopbackServer::AwaitRequest() const {
  std::unique_lock lock(inside->mutex);
  inside->changed.wait(lock, [this] { return !inside->last.path.empty(); });
}

}  // namespace rb
