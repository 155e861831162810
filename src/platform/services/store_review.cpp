/*
 * Plays the store's two-step review locally: RequestFlow hands out a token, and LaunchFlow opens
 * the star sheet only for that token. Both answer through the main thread.
 */
#include "platform/services/store_review.h"

#include "platform/base/main_thread.h"
#include "platform/services/local_state.h"
#include "platform/services/notices.h"
#include "platform/services/sheet.h"

namespace rb {
namespace {

constexpr char kToken[] = "local-review";
constexpr int kStoreNotFound = -1;

}  // namespace

void StoreReview::RequestFlow(std::function<void(Request)> done) {
  LocalState::Record("review", "request");
  MainThread::Post([done = std::move(done)] {
    // The empty token of a failed request does not match in LaunchFlow, so no sheet opens for it.
    done(LocalState::Fails("review") ? Request{kStoreNotFound, ""} : Request{0, kToken});
  });
}

void StoreReview::LaunchFlow(const std::string& token, std::function<void()> done) {
  LocalState::Record("review", "launch");
  // `done` still runs, so a caller waiting for the flow is not left hanging.
  if (token != kToken) return MainThread::Post(std::move(done));
  MainThread::Post([done = std::move(done)] {
    Sheet& sheet = Sheet::Open("review");
    sheet.onChoice = [](Sheet& stars, const std::string& count) {
      LocalState::Record("review", count + " stars");
      Notices::Show("Thank you!", fmt::format("You gave {} of 5 stars.", count), "star");
      stars.Close();
    };
    // Tied to closing rather than to the choice, so it also runs when no stars are given.
    sheet.onClosed = done;
  });
}

}  // namespace rb
