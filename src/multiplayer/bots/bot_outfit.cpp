/*
 * Draws one outfit at random for the figure when it is created, and gives it the women's hurt and
 * death clips when the draw falls on a woman; otherwise the voice stays as it was.
 */
#include "multiplayer/bots/bot_outfit.h"

#include "multiplayer/bots/bot_health.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"

namespace rb {

void BotOutfit::Describe(Schema<BotOutfit>& type) {
  type.Field("maleOutfits", &BotOutfit::maleOutfits)
      .Field("femaleOutfits", &BotOutfit::femaleOutfits)
      .Field("femaleHurtClips", &BotOutfit::femaleHurtClips)
      .Field("femaleDeathClips", &BotOutfit::femaleDeathClips)
      .Shown("female", &BotOutfit::female);
}

void BotOutfit::OnCreate() {
  const size_t count = maleOutfits.size() + femaleOutfits.size();
  const Ref<ModelRenderer> renderer = Get<ModelRenderer>();
  // A figure with no body to dress keeps its voice too.
  if (count == 0 || !renderer) return;
  // One draw covers both lists as if joined: with 3 men's and 2 women's outfits, 4 means
  // femaleOutfits[1].
  const size_t pick = static_cast<size_t>(Random().Range(0, static_cast<int>(count)));
  female = pick >= maleOutfits.size();
  renderer->SetModel(female ? femaleOutfits[pick - maleOutfits.size()] : maleOutfits[pick]);
  if (female) {
    if (BotHealth* health = Get<BotHealth>()) health->SetVoice(femaleHurtClips, femaleDeathClips);
  }
}

}  // namespace rb
