#pragma once

#include <cstddef>

namespace rb::gl::Fences {

// A software driver fills what has been drawn on threads of its own, batch by batch, and each of its threads signals
// the batch's fence once done. The driver may free a fence that it finds signalled while the last thread is still
// letting go of it, which then writes into freed memory. So each batch is handed over here and its fence held until a
// later batch is seen to be finished: the threads take the batches in turn, so by then they are done with it.
void UseFor(bool softwareDriver);
bool used();
size_t held();  // fences not yet let go of

// Hands what has been drawn to a software driver's threads. Also done before anything that makes the driver hand it
// over by itself, such as switching, copying or reading pictures, changing a texture or showing the frame, so that
// no batch goes unheld. Nothing with a graphics card.
void HandOver();

}  // namespace rb::gl::Fences
