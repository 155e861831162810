#include "world/camp/camp_sounds.h"

#include "core/prefs/pref_arrays.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "world/farm/farm_quest.h"

namespace rb {
namespace {

constexpr float kFirstBark = 3, kBarkPeriod = 25;  // seconds

}  // namespace

void TriggerSurvivorsApplause::Describe(Schema<TriggerSurvivorsApplause>& type) {
  type.Field("cheered", &TriggerSurvivorsApplause::cheered);
}

void TriggerSurvivorsApplause::OnCreate() { audioSource = Get<AudioSource>(); }

void TriggerSurvivorsApplause::Touched() {
  if (doOnce || !FarmQuest::Instance || !FarmQuest::Instance->findTheSurvivorsAchievementController->IsCompleted()) {
    return;
  }
  doOnce = true;
  audioSource->Play();
  // Its word sends him to Hob with the news; once Hob has it, the camp only cheers.
  if (!PrefArrays::GetBool("SurvivorsFoundFarmerDialogShown")) cheered.Fire();
}

void survivorsDogBark::Describe(Schema<survivorsDogBark>& type) {
  type.Operation("Dog_Bark", &survivorsDogBark::Dog_Bark);
}

void survivorsDogBark::OnStart() {
  dogSurvivors = Get<Animator>();
  CallEvery("Dog_Bark", kFirstBark, kBarkPeriod, &survivorsDogBark::Dog_Bark);
}

// The bark itself gives it voice, from the dog's own sound source.
void survivorsDogBark::Dog_Bark() { dogSurvivors->SetTrigger("DoBark"); }

}  // namespace rb
