#pragma once

#include <functional>
#include <string>

namespace rb {

// The store's review flow. The local one is a sheet of five stars, whose answer stays in the data folder.
class StoreReview {
 public:
  struct Request {
    int error = 0;  // 0: none
    std::string token;
  };

  static void RequestFlow(std::function<void(Request)> done);
  // `done` runs when the sheet has closed, and is not told how.
  static void LaunchFlow(const std::string& token, std::function<void()> done);
};

}  // namespace rb
