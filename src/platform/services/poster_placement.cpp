#include "platform/services/poster_placement.h"

#include "platform/base/main_thread.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"

namespace rb {

void PosterPlacement::Describe(Schema<PosterPlacement>& type) {
  type.Field("poster", &PosterPlacement::poster)
      .Field("filled", &PosterPlacement::filled)
      .Field("leftEmpty", &PosterPlacement::leftEmpty);
}

// A frame later, so that the game has had its chance to switch the placements off.
void PosterPlacement::OnStart() {
  MainThread::Post([self = Ref(this)] {
    if (self && self->running()) self->Fill();
  });
}

void PosterPlacement::Fill() {
  if (!Settings::Flag("ads.posters")) return leftEmpty.Fire();
  poster->Show();
  filled.Fire();
}

}  // namespace rb
