#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class Material;
class Model;

// Dresses each bot of a template in a skin of its own, men's and women's alike, with a voice to match.
class RandomSkinOnStart : public Component {
 public:
  struct Skin {
    static void Describe(Schema<Skin>& type);
    Asset<Material> material;  // may be empty: the mesh's own colours
    Asset<Model> mesh;
    bool isFemale = false;
  };

  static void Describe(Schema<RandomSkinOnStart>& type);

  bool isFemale = false;

 private:
  void OnCreate() override;

  std::vector<Asset<AudioClip>> maleHurtClips, maleDeathClips;
  std::vector<Asset<AudioClip>> femaleHurtClips, femaleDeathClips;
  std::vector<Skin> skins;
};

}  // namespace rb
