/*
 * Builds sheets from prefabs, fills their widgets by name and passes button presses to the
 * callbacks that the opener sets. Open and Close bracket a sheet's life: each calls Cover, which
 * keeps a count shared by all sheets and holds the game still while it is above zero.
 */
#include "platform/services/sheet.h"

#include "platform/scene/blueprint.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

Ref<Object> Make(std::string_view prefab, Object* parent, const Json& with = {}) {
  const std::string name = fmt::format("services/{}", prefab);
  // Without parameters the prefab is taken by name; with them a blueprint is read for this one
  // object.
  if (with.isNull()) return Instantiate(Prefab(name), parent);
  return Instantiate(Prefab(std::make_shared<const Blueprint>(ReadPrefab(name, with))), parent);
}

}  // namespace

void Sheet::Describe(Schema<Sheet>& type) {
  type.Static("covering", covering)
      .Field("coversGame", &Sheet::coversGame)
      .Operation("Choose", &Sheet::Choose)
      .Operation("Close", &Sheet::Close);
}

Sheet& Sheet::Open(std::string_view prefab, const Json& with) {
  const Ref<Object> object = Make(prefab, nullptr, with);
  KeepAcrossScenes(*object);
  Sheet& sheet = *object->Get<Sheet>();
  sheet.Cover(+1);
  return sheet;
}

void Sheet::SetText(std::string_view widget, std::string_view text) { Widget(widget).Get<Text>()->SetText(text); }

void Sheet::SetIcon(std::string_view image, std::string_view icon) {
  Widget(image).Get<Image>()->SetSprite(Sprite(fmt::format("icon:{}", icon)));
}

void Sheet::SetFill(std::string_view image, float amount) { Widget(image).Get<Image>()->fillAmount = amount; }

void Sheet::ShowOnly(std::string_view group, int index) {
  const Object& parent = Widget(group);
  // With three children, index 4 shows child 1. An empty group never enters the loop, so there is
  // no division by zero.
  for (int i = 0; i < parent.childCount(); ++i) parent.child(i)->SetActive(i == index % parent.childCount());
}

Sheet& Sheet::AddRow(std::string_view list, std::string_view prefab) {
  return *Make(prefab, &Widget(list))->Get<Sheet>();
}

void Sheet::Choose(const std::string& choice) {
  if (onChoice) onChoice(*this, choice);
}

void Sheet::Close() {
  // A second Close must stop here, or the sheet would be taken off `covering` twice.
  if (object().doomed()) return;
  Destroy(object());
  object().Hide();
  // Comes before `onClosed`, so that the handler finds this sheet no longer counted and can open
  // another.
  Cover(-1);
  if (onClosed) onClosed();
}

// With two covering sheets open, closing one leaves the count at 1 and time stays suspended.
// `coversGame` must not change while a sheet is open, or its +1 and -1 would not match.
void Sheet::Cover(int change) {
  if (!coversGame) return;
  covering += change;
  Time::SetSuspended(covering > 0);
  // Closing the last sheet while in the background lets time go on but keeps the application
  // paused.
  Runtime::Get().SetApplicationPaused(covering > 0 || Runtime::Get().inBackground());
}

Object& Sheet::Widget(std::string_view name) {
  const Ref<Object> widget = object().FindDescendant(name);
  if (!widget) Fail("{} has no widget \"{}\"", object().name(), name);
  return *widget;
}

}  // namespace rb
