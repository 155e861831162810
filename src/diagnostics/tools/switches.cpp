/*
 * Offers developer switches for comparing costs, and a guard that keeps a component on. Describe
 * turns methods and static flags into named operations and values. The flags are static, so one
 * press changes them for every instance at once. The distance load reads its flag in each
 * repetition, and so follows a press by the next frame.
 */
#include "diagnostics/tools/switches.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"

namespace rb {

void testmaterial::Describe(Schema<testmaterial>& type) {
  type.Field("diffuse", &testmaterial::diffuse)
      .Field("specular", &testmaterial::specular)
      .Field("character_Renderer", &testmaterial::character_Renderer)
      .Field("meshco", &testmaterial::meshco)
      .Operation("Specu", &testmaterial::Specu)
      .Operation("Diff", &testmaterial::Diff)
      .Operation("Meshcol", &testmaterial::Meshcol)
      .Operation("MeshcolFalse", &testmaterial::MeshcolFalse);
  // Registers one flag with two operations, the first name setting it and the second clearing it:
  // animator_off makes isTestAnimatorOff true. The lambdas refer to the flag itself and are used
  // after Describe has returned, so a flag passed here must outlive them, as a static does.
  const auto addSwitch = [&type](const char* name, bool& flag, const char* set, const char* clear) {
    type.Static(name, flag);
    type.Operation(set, [&flag](testmaterial&) { flag = true; });
    type.Operation(clear, [&flag](testmaterial&) { flag = false; });
  };
  addSwitch("isTestAnimatorOff", isTestAnimatorOff, "animator_off", "animator_on");
  addSwitch("isTestQualityLow", isTestQualityLow, "quality_low", "quality_medium");
  addSwitch("isasorOff", isasorOff, "asor_off", "asor_on");
  addSwitch("isnavmeshOff", isnavmeshOff, "zombieOFF", "zombieON");
}

void testmaterial::Specu() { character_Renderer->material = specular; }
void testmaterial::Diff() { character_Renderer->material = diffuse; }
void testmaterial::Meshcol() { meshco->SetEnabled(true); }
void testmaterial::MeshcolFalse() { meshco->SetEnabled(false); }

void test_distance_sqrmag::Describe(Schema<test_distance_sqrmag>& type) {
  type.Field("playertrans", &test_distance_sqrmag::playertrans)
      .Field("whatevertrans", &test_distance_sqrmag::whatevertrans)
      .Shown("dist", &test_distance_sqrmag::dist)
      .Static("isSqrMag", isSqrMag)
      .Operation("SqrMag", &test_distance_sqrmag::SqrMag)
      .Operation("Distance", &test_distance_sqrmag::Distance);
}

void test_distance_sqrmag::OnFrame() {
  constexpr int kRepetitions = 101;
  for (int i = 0; i < kRepetitions; ++i) {
    // For a gap of (3, 0, 4) the dot product gives 25 and the length 5.
    const Vec3 gap = playertrans->position() - whatevertrans->position();
    // Volatile, or the compiler would drop the very work that is being measured.
    const volatile float result = isSqrMag ? glm::dot(gap, gap) : glm::length(gap);
    // The shown value takes true distances only; while squares are measured it keeps its last one.
    if (!isSqrMag) dist = result;
  }
}

void ScriptEnabler::Describe(Schema<ScriptEnabler>& type) {
  // An unbound reference is shown as an empty name.
  const auto shown = [](const ScriptEnabler& self) {
    return self.baseBehaviour ? self.baseBehaviour->type().name : "";
  };
  type.Property("baseBehaviour", shown, &ScriptEnabler::BindAnyComponent);
}

void ScriptEnabler::BindAnyComponent(const Json& reference) {
  // The predicate accepts every component, so the binding is not narrowed to one type.
  baseBehaviour = BindComponent(reference, [](Component&) { return true; });
}

}  // namespace rb
