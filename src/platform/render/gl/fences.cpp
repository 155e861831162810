#include "platform/render/gl/fences.h"

#include <GLES3/gl3.h>

#include <deque>
#include <utility>

namespace rb::gl::Fences {
namespace {

// Two syncs on each fence: the driver lets go of a sync's fence as soon as it is asked about it and finds it signalled,
// so one is asked and the other holds on.
struct Held {
  GLsync asked;
  GLsync holding;
};

bool software = false;
std::deque<Held> kept;  // oldest first

bool Finished(Held& batch) {
  if (!batch.asked) return true;
  if (glClientWaitSync(batch.asked, 0, 0) == GL_TIMEOUT_EXPIRED) return false;
  glDeleteSync(std::exchange(batch.asked, nullptr));
  return true;
}

}  // namespace

void UseFor(bool softwareDriver) { software = softwareDriver; }

bool used() { return software; }

size_t held() { return kept.size(); }

void HandOver() {
  if (!software) return;
  const GLsync asked = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);  // hands over, as a flush does
  kept.push_back({asked, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)});
  // Batches finish in order. All before the newest finished one may go.
  size_t finished = 0;
  while (finished < kept.size() && Finished(kept[finished])) ++finished;
  for (; finished > 1; --finished) {
    glDeleteSync(kept.front().asked);
    glDeleteSync(kept.front().holding);
    kept.pop_front();
  }
}

}  // namespace rb::gl::Fences
