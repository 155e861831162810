#pragma once

#include "platform/render/model_renderer.h"

namespace rb {

// The first jointed model at or below an enemy: its body, as opposed to what it carries.
inline Ref<ModelRenderer> FindFigure(const Object& enemy) {
  for (const Ref<ModelRenderer>& model : enemy.GetAllInChildren<ModelRenderer>(Inactive::kInclude)) {
    if (!model->pose().empty()) return model;
  }
  return {};
}

}  // namespace rb
