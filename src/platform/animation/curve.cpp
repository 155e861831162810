/*
 * Turns a text of keys into rising times with values and slopes, and reads the value at a time
 * between them. Parse closes a loop before it works out the slopes, because these depend on the
 * neighbours that closing adds. At changes nothing, so a parsed curve can be read in any order of
 * times.
 */
#include "platform/animation/curve.h"

#include "platform/animation/words.h"
#include "platform/base/error.h"

namespace rb {
namespace {

Vec4 ParseValue(std::string_view text, bool uniform) {
  const auto numbers = animation::Split(text, " ,");
  if (numbers.empty() || numbers.size() > 4) Fail("a key holds one to four numbers, not \"{}\"", text);
  if (uniform && numbers.size() == 1) return Vec4(animation::ParseNumber(numbers[0]));
  Vec4 value{0};
  for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = animation::ParseNumber(numbers[i]);
  return value;
}

bool TakeWord(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

}  // namespace

Curve Curve::Parse(std::string_view text, bool loop, bool uniform) {
  Curve curve;
  if (TakeWord(text, "linear")) curve.shape_ = Shape::kLinear;
  if (TakeWord(text, "step")) curve.shape_ = Shape::kStep;

  const auto keys = animation::Split(text, ";");
  if (keys.empty()) Fail("there are no keys");
  // A loop keeps one more gap for the way from the last key back to the first: two untimed keys
  // fall at 0 and 0.5, but at 0 and 1 without a loop. The lower bound of 1 keeps a single key from
  // dividing by 0.
  const auto gaps = static_cast<float>(loop ? keys.size() : std::max<size_t>(keys.size() - 1, 1));
  for (std::string_view key : keys) {
    float time = static_cast<float>(curve.keys_.size()) / gaps;
    if (const size_t colon = key.find(':'); colon != std::string_view::npos) {
      time = animation::ParseNumber(key.substr(0, colon));
      key.remove_prefix(colon + 1);
    }
    // Equal times are refused too, since FindSlopes and At divide by the time between neighbours.
    if (time < 0 || time > 1 || (!curve.keys_.empty() && time <= curve.keys_.back().time)) {
      Fail("the times of the keys must rise from 0 to 1");
    }
    curve.keys_.push_back({time, ParseValue(key, uniform)});
  }
  const bool wraps = loop && curve.keys_.back().time < 1;
  if (wraps) curve.CloseLoop();
  curve.FindSlopes(wraps);
  return curve;
}

// Repeats the last key before the start and the first after the end.
void Curve::CloseLoop() {
  // Copied before the inserts, which move the keys. Keys at 0 and 0.5 gain neighbours at -0.5 and
  // 1.
  const Key first = keys_.front(), last = keys_.back();
  keys_.insert(keys_.begin(), {last.time - 1, last.value});
  keys_.push_back({first.time + 1, first.value});
}

// The harmonic mean of the slopes on either side, and flat at a peak: a curve never swings past its keys.
void Curve::FindSlopes(bool loop) {
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    const Vec4 in = (keys_[i].value - keys_[i - 1].value) / (keys_[i].time - keys_[i - 1].time);
    const Vec4 out = (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    for (int axis = 0; axis < 4; ++axis) {
      const float product = in[axis] * out[axis];
      // Slopes of 1 and 3 give 1.5. The test for a positive product also keeps the sum from being
      // 0.
      keys_[i].slope[axis] = product > 0 ? 2 * product / (in[axis] + out[axis]) : 0;
    }
  }
  if (loop) {
    // Each added end key stands for a real one and takes its slope, so the seam is smooth.
    keys_.front().slope = keys_[keys_.size() - 2].slope;
    keys_.back().slope = keys_[1].slope;
  }
}

Vec4 Curve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  // Without keys the value is 0; before the first key, it is that key's.
  if (next == keys_.begin()) return keys_.empty() ? Vec4(0) : next->value;
  const Key& from = *(next - 1);
  if (next == keys_.end() || shape_ == Shape::kStep) return from.value;

  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  if (shape_ == Shape::kLinear) return Lerp(from.value, next->value, t);
  const float rest = 1 - t;
  // A cubic Hermite curve: the eased blend meets both values, and the slope term is 0 at either
  // end.
  return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + (from.slope * rest - next->slope * t) * (span * t * rest);
}

}  // namespace rb
