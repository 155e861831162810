/*
 * Two checks a bot makes for itself: one may show its torch after a random delay, the other
 * removes the bot if it overlaps something when it is switched on.
 */
#include "multiplayer/bots/spawn_checks.h"

#include "enemies/spawning/respawner.h"
#include "multiplayer/bots/bot_spawner.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {

void BotTorchActivator::Describe(Schema<BotTorchActivator>& type) {
  type.Field("torch", &BotTorchActivator::torch)
      .Field("torchProbability", &BotTorchActivator::torchProbability)
      .Field("maxDelay", &BotTorchActivator::maxDelay);
}

void BotTorchActivator::OnStart() {
  if (!Random().Chance(torchProbability)) return;
  CallAfter("LightTorch", Random().Range(0.f, maxDelay), [this] {
    if (torch) torch->Show();
  });
}

void DestroyBotInsideObject::Describe(Schema<DestroyBotInsideObject>&) {}

void DestroyBotInsideObject::OnEnable() {
  // Triggers are left out, or every sound zone would swallow bots.
  const std::vector<Ref<Collider>> touching = OverlapSphere(position(), 0, LayerMask::All(), Triggers::kIgnore);
  // One hit is put down to the bot's own collider; a second means it stands in something else.
  if (touching.size() <= 1) return;
  // Both managers are told while the object still exists; it is destroyed last.
  if (BotSpawner::Instance) BotSpawner::Instance->RemoveBot(object());
  if (Respawner::Instance) Respawner::Instance->RemoveBotFromEnabler(object());
  Destroy(object());
  Log::Info("Destroyed bot inside collider");
}

}  // namespace rb
