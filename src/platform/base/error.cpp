/*
 * Formats the message and throws it as an Error, for Fail.
 */
#include "platform/base/error.h"

namespace rb {

void ThrowFormatted(fmt::string_view format, fmt::format_args args) { throw Error(fmt::vformat(format, args)); }

}  // namespace rb
