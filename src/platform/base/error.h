#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace rb {

// A fault whose message is fit to show to a person.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFormatted(fmt::string_view format, fmt::format_args args);

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  ThrowFormatted(format, fmt::make_format_args(args...));
}

// Runs `work`; an Error that escapes gets `where` (a text, or a function that makes one) put before its message.
template <class Where, class Work>
decltype(auto) InContext(const Where& where, Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const Error& error) {
    if constexpr (std::is_invocable_v<Where>) {
      Fail("{}: {}", where(), error.what());
    } else {
      Fail("{}: {}", where, error.what());
    }
  }
}

}  // namespace rb
