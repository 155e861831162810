/*
 * Picks one skin at random when the bot is created, puts its mesh and material on the figure's
 * model renderer, and hands BotHealth, where the bot has one, the hurt and death clips that match
 * the skin's sex.
 */
#include "multiplayer/bots/random_skin_on_start.h"

#include "multiplayer/bots/bot_health.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"

namespace rb {

void RandomSkinOnStart::Skin::Describe(Schema<Skin>& type) {
  type.Optional("material", &Skin::material).Field("mesh", &Skin::mesh).Optional("isFemale", &Skin::isFemale);
}

void RandomSkinOnStart::Describe(Schema<RandomSkinOnStart>& type) {
  type.Field("maleHurtClips", &RandomSkinOnStart::maleHurtClips)
      .Field("maleDeathClips", &RandomSkinOnStart::maleDeathClips)
      .Field("femaleHurtClips", &RandomSkinOnStart::femaleHurtClips)
      .Field("femaleDeathClips", &RandomSkinOnStart::femaleDeathClips)
      .Field("skins", &RandomSkinOnStart::skins)
      .Shown("isFemale", &RandomSkinOnStart::isFemale);
}

void RandomSkinOnStart::OnCreate() {
  const Ref<ModelRenderer> renderer = object().GetInChildren<ModelRenderer>(Inactive::kInclude);
  // A figure with no body to dress keeps its voice too.
  if (skins.empty() || !renderer) return;
  // Range leaves out its upper end, so with 4 skins the index runs from 0 to 3. An empty list is
  // turned away above, as it would leave nothing to index.
  const Skin& skin = skins[static_cast<size_t>(Random().Range(0, static_cast<int>(skins.size())))];
  renderer->material = skin.material;
  renderer->SetModel(skin.mesh);
  isFemale = skin.isFemale;
  if (BotHealth* health = Get<BotHealth>()) {
    health->SetVoice(isFemale ? femaleHurtClips : maleHurtClips, isFemale ? femaleDeathClips : maleDeathClips);
  }
}

}  // namespace rb
