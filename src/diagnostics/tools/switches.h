#pragma once

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class MeshCollider;
class ModelRenderer;
struct Material;

// Buttons that swap a figure's material and switch a collider, to compare what each costs.
class testmaterial : public Component {
 public:
  static void Describe(Schema<testmaterial>& type);

  void Specu();
  void Diff();
  void Meshcol();
  void MeshcolFalse();

  // For a developer to test for a while, wherever he is measuring.
  static inline bool isTestAnimatorOff = false;
  static inline bool isTestQualityLow = false;
  static inline bool isnavmeshOff = false;
  static inline bool isasorOff = false;

 private:
  Asset<Material> diffuse;
  Asset<Material> specular;
  Ref<ModelRenderer> character_Renderer;
  Ref<MeshCollider> meshco;
};

// A load for the profiler: 101 distances in every frame, with or without the square root.
class test_distance_sqrmag : public Component {
 public:
  static void Describe(Schema<test_distance_sqrmag>& type);
  static float GetSqrDistXZ(Vec3 a, Vec3 b) { return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z); }

  void SqrMag() { isSqrMag = true; }
  void Distance() { isSqrMag = false; }

 private:
  void OnFrame() override;

  static inline bool isSqrMag = false;

  Ref<Object> playertrans;
  Ref<Object> whatevertrans;
  float dist = 0;
};

// Switches a component on again whenever something has switched it off.
class ScriptEnabler : public Component {
 public:
  static void Describe(Schema<ScriptEnabler>& type);

 private:
  void OnLateFrame() override { baseBehaviour->SetEnabled(true); }
  void BindAnyComponent(const Json& reference);

  Ref<Component> baseBehaviour;
};

}  // namespace rb
