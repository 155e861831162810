/*
 * Rewrites its text from the static score in every frame.
 */
#include "core/score/score_label.h"

#include <fmt/format.h>

#include "platform/ui/text.h"

namespace rb {

void ScoreLabel::OnFrame() { Get<Text>()->SetText(fmt::format("Score: {}", score)); }

}  // namespace rb
