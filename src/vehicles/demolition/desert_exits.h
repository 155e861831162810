#pragma once

#include "platform/scene/component.h"

namespace rb {

// The three ways out of a run: another one, the menu and the city.
class DesertExits : public Component {
 public:
  static void Describe(Schema<DesertExits>& type);

  void restart();
  void garage();
  void CityButton_DemolitionProposal();

 private:
  void LoadScene_SameScene();
  void LoadScene_City();
  void Leave(std::string_view scene);

  Ref<Object> loadingScreen;
  bool leaving = false;  // a way out was taken; the others are shut until its scene loads
};

}  // namespace rb
