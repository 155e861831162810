#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace rb {

class Animator;
class Image;

// Promotes the maker's other games in the pause menus of the city and the desert.
class CrossPromo : public Component {
 public:
  static constexpr int kTiles = 3;
  static constexpr int kGames = 4;

  static void Describe(Schema<CrossPromo>& type);

  // For the opening of the pause menu: puts three of the four games on the tiles, at random.
  void CrossPromo_Draw();
  // For the same moment: folds the frame away once the player has visited all of its games.
  void FoldFrameIfAllVisited();

  void CrossPromo_Redirect(int tile);
  // The frame's direct buttons, and the one that folds and unfolds it.
  void KRQ_GP();
  void HDZ_GP();
  void SPQ_GP();
  void Animator_Crosspromo_Down();

 private:
  void OnCreate() override;

  std::array<Ref<Image>, kTiles> cp_placeholder;
  std::array<Sprite, kGames> cp_images;
  Ref<Animator> crosspromo_pause;
  std::array<int, kTiles> cp_match{};  // the game on each tile
};

// The menu's icons of two of those games. Each is hidden once the player has visited its page.
class KRQ_ad : public Component {
 public:
  static void Describe(Schema<KRQ_ad>& type);

  void KRQ_GP();
  void SPQ_GP();

 private:
  void OnStart() override;

  Ref<Object> krq_icon;
  Ref<Object> spq_icon;
};

// Opens the maker's page in a social network.
class FB_Like_Button : public Component {
 public:
  static void Describe(Schema<FB_Like_Button>& type);
  void Like_Button();
};

}  // namespace rb
