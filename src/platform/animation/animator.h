#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"

namespace rb {

class JointFollower;

// Plays a state machine's clips on its object: on the joints of the model here or below, on other objects and their
// fields, and as calls of operations. Disabling it holds it where it is; deactivating the object takes it back to the
// default states, with its flags and numbers kept. See docs/content/animation.md.
class Animator : public Component {
 public:
  static void Describe(Schema<Animator>& type);
  Animator();
  ~Animator() override;

  // Parameters that the machine does not have are ignored, and read as 0.
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  // Every layer sees a trigger once, in the next frame that the animator runs; it does not wait for a taker.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }

  // These two throw when no layer has the state. `time` runs from 0 to 1; `fade` is a part of the state's length.
  void Play(std::string_view state, float time = 0);
  void CrossFade(std::string_view state, float fade);
  // During a fade, the state is the one that is fading in.
  std::string_view state(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const { return state(layer) == name; }
  // Seconds, at normal speed.
  float StateLength(int layer = 0) const;
  float StateTime(int layer = 0) const;

  // Plays `clip` wherever the machine names `slot`; an empty one restores the machine's own. Unknown slots are ignored.
  void Override(std::string_view slot, Asset<AnimationClip> clip);
  // The clip that now plays for `slot`, or null.
  const AnimationClip* ClipOf(std::string_view slot) const;

  float speed = 1;

 private:
  friend class JointFollower;
  struct Parts;

  void OnLoaded() override;
  void OnEnable() override;
  void OnLateFrame() override;
  void Prefetch() const override;
  void OnDisable() override;

  // For calls in data.
  void FireTrigger(const std::string& name) { SetTrigger(name); }
  void PlayFromStart(const std::string& name) { Play(name); }

  Parts& parts() const;
  void Rewind();
  void RewindIfHiddenWhileHeld();
  void BindDrives(const AnimationClip* clip);
  void MeasureMovement(float seconds);
  void WriteObjects();
  void MoveFollowers();
  void AddFollower(JointFollower& follower);

  // What each frame reads first, beside `speed`.
  std::unique_ptr<Parts> parts_;
  bool unscaled_ = false;                         // runs while time stands still, for panels
  bool scatter_ = false;                          // loops start at a point of their own, so that a crowd is out of step
  Json machine_, clip_, overrides_, parameters_;  // as the data gave them
  Ref<Object> model_;  // holds the ModelRenderer, when that is not the first one here or below
};

}  // namespace rb
