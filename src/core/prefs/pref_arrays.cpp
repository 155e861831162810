/*
 * Packs arrays of flags and of strings into single preference strings and unpacks them again. Both
 * formats open with a Base64 part whose first byte tells the kind, so a key read as the wrong sort
 * of array is noticed. Flags lie wholly inside that part, as a count and packed bits; strings keep
 * only their lengths there, and their joined text follows a bar. Whatever the readers cannot
 * decode is logged and comes back empty, not as the fallback.
 */
#include "core/prefs/pref_arrays.h"

#include <cstdint>
#include <optional>

#include "platform/base/log.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"

namespace rb {
namespace {

// The kinds are part of the saved format: with other numbers, arrays already stored would be
// rejected.
constexpr uint8_t kBoolArrayKind = 2;
constexpr uint8_t kStringArrayKind = 3;
constexpr size_t kBoolHeaderBytes = 5;  // the kind, then the count in little-endian order
// Flags beyond the stored bytes read as false, so the stored length does not bound the count. No array comes near this.
constexpr uint32_t kMostFlags = 1 << 16;
// Each length is stored in one byte of the header.
constexpr size_t kLongestString = 255;
// Even an empty array has its kind byte, and Base64 turns one byte into four characters.
constexpr size_t kShortestBase64 = 4;

template <class T>
std::vector<T> Corrupt(std::string_view key) {
  Log::Warning("Corrupt preference file for {}", key);
  return {};
}

}  // namespace

bool PrefArrays::SetBool(std::string_view key, bool value) {
  Prefs::SetInt(key, value);
  return true;
}

// Only a stored 1 reads as true; any other number is false.
bool PrefArrays::GetBool(std::string_view key, bool fallback) { return Prefs::GetInt(key, fallback) == 1; }

// Eight flags share a byte, lowest bit first. Ten flags take 5 + 2 = 7 bytes, and flag 9 is bit 1
// of byte 6.
bool PrefArrays::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  std::vector<uint8_t> bytes(kBoolHeaderBytes + (values.size() + 7) / 8);
  bytes[0] = kBoolArrayKind;
  // Lowest byte first: a count of 300 is written as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) bytes[1 + i] = static_cast<uint8_t>(values.size() >> (8 * i));
  for (size_t i = 0; i < values.size(); ++i) bytes[kBoolHeaderBytes + i / 8] |= values[i] << (i % 8);
  Prefs::SetString(key, EncodeBase64(bytes));
  return true;
}

std::vector<bool> PrefArrays::GetBoolArray(std::string_view key, bool fallback, int size) {
  if (!Prefs::Has(key)) return std::vector<bool>(size, fallback);
  const auto bytes = DecodeBase64(Prefs::GetString(key));
  // Must come before the kind and the count are read, since a shorter value does not hold them.
  if (!bytes || bytes->size() < kBoolHeaderBytes) return Corrupt<bool>(key);
  if (bytes->front() != kBoolArrayKind) {
    Log::Warning("{} is not a boolean array", key);
    return {};
  }
  uint32_t count = 0;
  for (int i = 0; i < 4; ++i) count |= uint32_t{(*bytes)[1 + i]} << (8 * i);
  const size_t storedFlags = (bytes->size() - kBoolHeaderBytes) * 8;
  // Stops a damaged count from claiming a huge vector. With two bytes of flags, 16 are stored: a
  // count of 20 passes and its last four read false, while 70000 is refused.
  if (count > storedFlags && count > kMostFlags) return Corrupt<bool>(key);

  std::vector<bool> values(count);
  for (size_t i = 0; i < count && i < storedFlags; ++i) values[i] = (*bytes)[kBoolHeaderBytes + i / 8] >> (i % 8) & 1;
  return values;
}

// The strings "ab" and "" give the header bytes 3, 2, 0 and the text "ab". Nothing is stored until
// every length has passed, so a refusal leaves the key's earlier value in place.
bool PrefArrays::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::vector<uint8_t> header = {kStringArrayKind};
  std::string joined;
  for (const std::string& value : values) {
    const size_t length = CountTextUnits(value);
    if (length > kLongestString) {
      Log::Warning("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    header.push_back(static_cast<uint8_t>(length));
    joined += value;
  }
  // Base64 never contains a bar, so the first one ends the header even when the strings hold bars
  // of their own.
  Prefs::SetString(key, EncodeBase64(header) + "|" + joined);
  return true;
}

std::vector<std::string> PrefArrays::GetStringArray(std::string_view key, std::string_view fallback, int size) {
  if (!Prefs::Has(key)) return std::vector<std::string>(size, std::string(fallback));
  const std::string stored = Prefs::GetString(key);
  const size_t bar = stored.find('|');
  if (bar == std::string::npos || bar < kShortestBase64) return Corrupt<std::string>(key);
  const auto header = DecodeBase64(std::string_view(stored).substr(0, bar));
  if (!header || header->empty()) return Corrupt<std::string>(key);
  if (header->front() != kStringArrayKind) {
    Log::Warning("{} is not a string array", key);
    return {};
  }
  std::vector<std::string> values;
  std::string_view rest = std::string_view(stored).substr(bar + 1);
  // Byte 0 is the kind; each later byte is the length of one string.
  for (size_t i = 1; i < header->size(); ++i) {
    const std::string_view value = FirstTextUnits(rest, (*header)[i]);
    // A shorter piece means that the text ran out before the header's lengths did.
    if (CountTextUnits(value) != (*header)[i]) return Corrupt<std::string>(key);
    values.emplace_back(value);
    // Moves on by bytes, of which a string can have more than it has text units.
    rest.remove_prefix(value.size());
  }
  return values;
}

}  // namespace rb
