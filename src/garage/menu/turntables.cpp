/*
 * Spins an object about its vertical axis, by itself when left alone and by the drag while the
 * pointer is held.
 */
#include "garage/menu/turntables.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace rb {

void Turntable::Describe(Schema<Turntable>& type) { type.Field("sensitivity", &Turntable::sensitivity); }

void rotateCar::Describe(Schema<rotateCar>& type) { type.Base<Turntable>(); }

void rotateGuns::Describe(Schema<rotateGuns>& type) { type.Base<Turntable>(); }

void rotateSkins::Describe(Schema<rotateSkins>& type) { type.Base<Turntable>(); }

void Turntable::Turn() {
  // Without this, a new press would turn the object by the whole distance from the last drag's
  // end.
  if (input::PointerPressed()) mouseReference = input::PointerPosition();
  float degrees = sensitivity;
  if (input::PointerHeld()) {
    const Vec2 mouseOffset = input::PointerPosition() - mouseReference;
    degrees *= -(mouseOffset.x + mouseOffset.y);
    mouseReference = input::PointerPosition();
  }
  object().Rotate({0, degrees, 0});
}

}  // namespace rb
