/*
 * Puts the player on foot in A_MainMap with chosen prefs and sets up targets near him. StartArmed
 * turns a weapon and its ammunition into prefs and hands them to StartOnFoot, which clears the
 * zombies, places him and resets his rotation. AddDummy and AddPrefab add their offset to his
 * position at the time of the call, along the world's axes, so the offset does not turn with him.
 */
#include "support/on_foot_test.h"

#include "core/weapons/weapon_table.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {

void Dummy::Describe(Schema<Dummy>& type) { type.Base<BaseHealth>(); }

void Dummy::Bind() {
  // The children must already exist under these names, as AddDummy spawns them. Blood and plain
  // hits share one spray.
  hitParticles = bloodParticles = object().Find("Spray")->Get<Particles>();
  hitParticlesFlame = object().Find("Flame")->Get<Particles>();
  bloodStain = object().Find("Stain");
}

void Dummy::Death(std::string_view killerTag) {
  // Death only marks the dummy and leaves the object in the scene, so a test can still read killer
  // and the counts.
  isDead = true;
  killer = killerTag;
  object().SetTag("destroyed_zombie");
  object().SetLayer("HideInMap");
}

void OnFootTest::StartOnFoot(std::string_view morePrefs) {
  // The comma goes in only when more members follow, since the text has to stay valid JSON.
  Start("A_MainMap", fmt::format(R"({{"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass",
                                      "Pipe_Found": "pifo" {} {}}})",
                                 morePrefs.empty() ? "" : ",", morePrefs));
  Destroy(Named("CityZombies"));
  Run(0.2f);
  Do("place Arena_1");
  Player().SetRotation(kNoRotation);
  Run(1.5f);  // the camera comes round
}

void OnFootTest::RecordAndSaveAClip() {
  Do("tap name:BtnRec");
  Run(0.5f);
  Do("tap name:BtnRec");
  Do("tap name:BtnSave");
  ASSERT_TRUE(RunUntil([] { return Named("imageGIF").active(); }, 3));
}

void OnFootTest::StartArmed(int weapon, int ammo, std::string_view morePrefs) {
  // A number above kCount shares the last slot's unlock and active keys, while its ammunition
  // still goes by its own entry in the table.
  const int number = std::min(weapon, weapons::kCount);
  std::string prefs;
  // The save may hold another choice from an earlier start.
  if (std::filesystem::exists(dataFolder() / "prefs.db")) {
    // The run ends before its folder is removed. Everything in the folder goes, not just the
    // earlier choice of weapon.
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
  prefs += fmt::format(R"("{}": "u", "{}": "a")", weapons::UnlockKey(number), weapons::ActiveKey(number));
  if (weapons::Of(weapon).usesAmmo()) prefs += fmt::format(R"(, "{}": {})", weapons::Of(weapon).ammoKey, ammo);
  if (weapon == weapons::kAcidGun) prefs += R"(, "AcidGun": "acdg")";
  if (!morePrefs.empty()) prefs += fmt::format(", {}", morePrefs);
  StartOnFoot(prefs);
}

Dummy& OnFootTest::AddDummy(Vec3 offset, float health, std::string_view tag) {
  const Ref<Object> body = Spawn(R"({"name": "Dummy", "layer": "Shootable",
    "components": {"ModelRenderer": {"model": "skins/2"}, "CapsuleCollider": {"center": [0, 1, 0]}, "AudioSource": {}},
    "children": [{"prefab": "effects/hit_spray", "name": "Spray"}, {"prefab": "effects/hit_flame", "name": "Flame"},
                 {"name": "Stain"}]})");
  body->SetTag(tag);
  body->SetPosition(Player().position() + offset);
  return *body->Add<Dummy>([health](Dummy& dummy) {
    dummy.Bind();
    dummy.startingHealth = health;
  });
}

Object& OnFootTest::AddPrefab(std::string_view prefab, Vec3 offset, std::string_view with) {
  // The text of `with` goes in unquoted, so it must be a JSON value itself.
  Object& added = *Spawn(fmt::format(R"({{"name": "Added", "prefab": "{}", "with": {}}})", prefab, with));
  added.SetPosition(Player().position() + offset);
  return added;
}

}  // namespace rb
