/*
 * Runs web requests with libcurl on worker threads and gives the replies to callbacks on the main
 * thread. Get and PostForm both go through Send, which starts a worker for Perform; Perform sets
 * up the request, and Transfer drives it until it ends or a stop is asked for. A Request reads its
 * limits from the settings as it is built, on the caller's thread, so the worker does not read
 * them.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "platform/base/main_thread.h"
#include "platform/net/workers.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

constexpr long kMostRedirects = 5;
constexpr std::chrono::milliseconds kPatience{250};  // enough for a server nearby
constexpr int kPollMilliseconds = 1000;

struct Request {
  std::string address;
  std::vector<FormPart> form;
  long timeoutMilliseconds = Settings::Integer("network.timeoutMilliseconds");
  size_t mostBytes = Settings::Integer("network.replyLimitBytes");
};

struct Download {
  std::string bytes;
  size_t mostBytes;
};

template <auto release, class T>
auto Owned(T* handle) {
  return std::unique_ptr<T, decltype(release)>(handle, release);
}

// Taking fewer bytes than were offered makes curl give up with CURLE_WRITE_ERROR, which Perform
// reports as too large. With a limit of 1000 and 900 held, a block of 200 is refused.
size_t Receive(char* data, size_t, size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  if (download.bytes.size() + count > download.mostBytes) return 0;
  download.bytes.append(data, count);
  return count;
}

// The host is cut out by curl's URL parser and compared whole, so a name that merely begins with
// "localhost" does not match. An address that cannot be parsed counts as remote.
bool IsThisMachine(const std::string& address) {
  const auto url = Owned<curl_url_cleanup>(curl_url());
  char* host = nullptr;
  if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
  // The string is copied before the temporary owner frees curl's buffer at the end of the
  // statement.
  const std::string name = Owned<curl_free>(host).get();
  return name == "127.0.0.1" || name == "localhost" || name == "[::1]";
}

void AddPart(curl_mime* form, const FormPart& part) {
  curl_mimepart* added = curl_mime_addpart(form);
  curl_mime_name(added, part.name.c_str());
  // curl copies the content, and the explicit size lets it hold zero bytes.
  curl_mime_data(added, part.content.data(), part.content.size());
  if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
  if (!part.contentType.empty()) curl_mime_type(added, part.contentType.c_str());
}

// The multi interface, because it can be woken: quitting must not wait for a server that has stalled.
CURLcode Transfer(CURL* easy, std::stop_token stop) {
  const auto multi = Owned<curl_multi_cleanup>(curl_multi_init());
  // Declared after `multi`, so it goes first: its destructor waits for a callback that is still
  // running, and the wake-up cannot touch a freed handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), easy);
  int running = 0;
  while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int left = 0;
  const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
  // No message means that the transfer did not finish, as after a stop.
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  // The easy handle belongs to the caller and must leave the multi handle before either is cleaned
  // up.
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpReply Perform(const Request& request, std::stop_token stop) {
  const auto easy = Owned<curl_easy_cleanup>(curl_easy_init());
  const auto form = Owned<curl_mime_free>(curl_mime_init(easy.get()));
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
  const bool isLocal = IsThisMachine(request.address);
  Download download{{}, request.mostBytes};
  set(CURLOPT_URL, request.address.c_str());
  set(CURLOPT_PROTOCOLS_STR, request.form.empty() || isLocal ? "http,https" : "https");
  set(CURLOPT_TIMEOUT_MS, request.timeoutMilliseconds);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // nor for a name look-up
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &download);
  if (isLocal) set(CURLOPT_PROXY, "");
  if (request.form.empty()) {
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A request that began over TLS may not be redirected to plain http.
    if (request.address.starts_with("https:")) set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  } else {
    for (const FormPart& part : request.form) AddPart(form.get(), part);
    set(CURLOPT_MIMEPOST, form.get());
  }

  const CURLcode result = Transfer(easy.get(), stop);
  if (result == CURLE_WRITE_ERROR) return {{}, "The reply is too large"};
  if (result != CURLE_OK) return {{}, curl_easy_strerror(result)};
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // Division keeps the first digit: 204 gives 2 and passes, 404 gives 4 and fails. The body of a
  // failed reply is dropped, but its status is kept.
  if (status / 100 != 2) return {{}, fmt::format("HTTP status {}", status), static_cast<int>(status)};
  return {std::move(download.bytes), {}, static_cast<int>(status)};
}

void Send(Request request, Http::Callback done) {
  if (request.address.empty() || !Network::IsReachable()) {
    const char* error = request.address.empty() ? "No address is set" : "The network is not reachable";
    // Even an immediate failure is posted, so the callback does not run inside the call to Get or
    // PostForm.
    MainThread::Post([done = std::move(done), error] { done({{}, error}); });
    return;
  }
  // The static makes this run once, before the first worker uses curl.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  Workers::Start(
      [request = std::move(request), done = std::move(done)](std::stop_token stop) mutable {
        HttpReply reply = Perform(request, stop);
        // Once a stop is asked for, the callback is dropped without an answer.
        if (stop.stop_requested()) return;
        MainThread::Post([done = std::move(done), reply = std::move(reply)] { done(reply); });
      },
      kPatience);
}

}  // namespace

void Http::Get(std::string address, Callback done) { Send({std::move(address), {}}, std::move(done)); }

void Http::PostForm(std::string address, std::vector<FormPart> form, Callback done) {
  Send({std::move(address), std::move(form)}, std::move(done));
}

bool Network::IsReachable() { return Settings::Flag("network.reachable"); }

}  // namespace rb
