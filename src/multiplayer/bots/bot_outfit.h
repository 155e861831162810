#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class Model;

// Dresses each bot of a template in an outfit of its own, men's and women's alike, with a voice to match.
class BotOutfit : public Component {
 public:
  static void Describe(Schema<BotOutfit>& type);

  bool isFemale() const { return female; }

 private:
  void OnCreate() override;

  std::vector<Asset<Model>> maleOutfits;
  std::vector<Asset<Model>> femaleOutfits;
  std::vector<Asset<AudioClip>> femaleHurtClips;
  std::vector<Asset<AudioClip>> femaleDeathClips;
  bool female = false;
};

}  // namespace rb
