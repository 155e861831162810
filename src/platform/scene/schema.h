#pragma once

#include <tuple>

#include "platform/data/codec.h"
#include "platform/scene/calls.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type_info.h"

namespace rb {

// What a component, or a plain record used as a field, shows to data. Include this in the .cpp that holds Describe:
//   type.Field("fuse", &Trap::fuse).Field("blast", &Trap::blast).Operation("Disarm", &Trap::Disarm);
template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(info) {}

  // Takes over all that a base class describes.
  template <class B>
  Schema& Base() {
    static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Component, B>);
    const TypeInfo& base = TypeOf<B>();
    info_.base = &base;
    info_.fields.insert(info_.fields.end(), base.fields.begin(), base.fields.end());
    info_.staticResets.insert(info_.staticResets.end(), base.staticResets.begin(), base.staticResets.end());
    return *this;
  }

  // References (Ref, Asset, Prefab) must be given by the data; any other field keeps its initial value.
  template <class F, class Owner>
  Schema& Field(const char* name, F Owner::*member) {
    Optional(name, member);
    info_.fields.back().required = requires { requires Codec<F>::kRequired; };
    return *this;
  }

  // A reference that may stay empty.
  template <class F, class Owner>
  Schema& Optional(const char* name, F Owner::*member) {
    Shown(name, member);
    info_.fields.back().read = [member](void* owner, const Json& json) { Codec<F>::Read(json, Self(owner).*member); };
    if constexpr (kNumberCount < F >> 0) {
      info_.fields.back().numberCount = kNumberCount<F>;
      info_.fields.back().setNumbers = [member](void* owner, const Vec4& v) {
        Self(owner).*member = FromNumbers<F>(v);
      };
    }
    return *this;
  }

  // A field with a setter, which the loader (before the creation step) and animation go through.
  template <class Getter, class F, class Owner>
  Schema& Property(const char* name, Getter get, void (Owner::*set)(F)) {
    using Value = std::remove_cvref_t<F>;
    Shown(name, get);
    info_.fields.back().read = [set](void* owner, const Json& json) { (Self(owner).*set)(FromJson<Value>(json)); };
    if constexpr (kNumberCount < Value >> 0) {
      info_.fields.back().numberCount = kNumberCount<Value>;
      info_.fields.back().setNumbers = [set](void* owner, const Vec4& v) { (Self(owner).*set)(FromNumbers<Value>(v)); };
    }
    return *this;
  }

  // State (a member or a getter) that the driver's `find` shows and data cannot set.
  template <class Getter>
  Schema& Shown(const char* name, Getter get) {
    AddField(name).write = [get](const void* owner) {
      return ToJson(std::invoke(get, Self(const_cast<void*>(owner))));
    };
    return *this;
  }

  // A static that outlives scene loads. It is shown, and gets its first value back when a new run starts in the same
  // process, as in tests. Static Refs and Events need none of this.
  template <class F>
  Schema& Static(const char* name, F& variable) {
    AddField(name).write = [&variable](const void*) { return ToJson(variable); };
    info_.staticResets.push_back([&variable, first = variable] { variable = first; });
    return *this;
  }

  // Puts back, when a new run starts, a static that cannot be copied.
  Schema& AtNewRun(std::function<void()> reset) {
    info_.staticResets.push_back(std::move(reset));
    return *this;
  }

  // A method that data and the driver can call. Its parameters are anything that a field can be.
  template <class Result, class Owner, class... Params>
  Schema& Operation(const char* name, Result (Owner::*method)(Params...)) {
    return AddOperation<Params...>(name, method);
  }
  template <class Result, class Owner, class... Params>
  Schema& Operation(const char* name, Result (Owner::*method)(Params...) const) {
    return AddOperation<Params...>(name, method);
  }
  // For a family of operations made from a table.
  Schema& Operation(std::string name, std::function<void(T&)> call) {
    return AddOperation<>(std::move(name), std::move(call));
  }

 private:
  template <class F>
  static constexpr int kNumberCount = std::is_arithmetic_v<F>                           ? 1
                                      : std::same_as<F, Vec2>                           ? 2
                                      : std::same_as<F, Vec3>                           ? 3
                                      : std::same_as<F, Vec4> || std::same_as<F, Color> ? 4
                                                                                        : 0;
  template <class F>
  static F FromNumbers(const Vec4& v) {
    if constexpr (std::same_as<F, bool>) {
      return v.x >= 0.5f;
    } else if constexpr (std::is_arithmetic_v<F>) {
      return static_cast<F>(v.x);
    } else if constexpr (std::same_as<F, Color>) {
      return {v.r, v.g, v.b, v.a};
    } else {
      return F(v);
    }
  }

  static T& Self(void* owner) {
    using Stored = std::conditional_t<std::is_base_of_v<Component, T>, Component, T>;
    return *static_cast<T*>(static_cast<Stored*>(owner));
  }

  FieldInfo& AddField(const char* name) {
    info_.fields.emplace_back().name = name;
    return info_.fields.back();
  }

  template <class... Params, class Method>
  Schema& AddOperation(std::string name, Method method) {
    auto bind = [method]([[maybe_unused]] const Json& arguments) -> OperationInfo::Call {
      const auto values = [&]<size_t... I>(std::index_sequence<I...>) {
        return std::tuple<std::remove_cvref_t<Params>...>{FromJson<std::remove_cvref_t<Params>>(arguments[I])...};
      }
      (std::index_sequence_for<Params...>());
      return [method, values](Component& component) {
        std::apply([&](const auto&... value) { std::invoke(method, static_cast<T&>(component), value...); }, values);
      };
    };
    info_.operations.push_back({std::move(name), sizeof...(Params), std::move(bind)});
    return *this;
  }

  TypeInfo& info_;
};

template <class T>
concept Described = requires(Schema<T>& type) {
  T::Describe(type);
};

template <class T>
TypeInfo& TypeOf() {
  static TypeInfo info = [] {
    TypeInfo described;
    if constexpr (Described<T>) {
      Schema<T> schema(described);
      T::Describe(schema);
    }
    return described;
  }();
  return info;
}

// A record with a Describe of its own. `FromJson<Record>(Assets::ReadData("config/cars"))` reads one from a file.
template <class T>
requires(std::is_class_v<T>&& Described<T> && !std::is_base_of_v<Component, T>) struct Codec<T> {
  static void Read(const Json& json, T& record) { TypeOf<T>().Read(json, &record); }
  static Json Write(const T& record) { return TypeOf<T>().Write(&record); }
};

// These look names up from the object whose data is being read (see reference.h).
Object& BindObject(const Json& reference);
Component& BindComponent(const Json& reference, bool (*fits)(Component&));

template <class T>
struct Codec<Ref<T>> {
  static constexpr bool kRequired = true;
  static void Read(const Json& json, Ref<T>& ref) {
    if constexpr (std::same_as<T, Object>) {
      ref = BindObject(json);
    } else {
      ref = static_cast<T*>(&BindComponent(json, [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }));
    }
  }
  static Json Write(const Ref<T>& ref) {
    if constexpr (std::same_as<T, Object>) {
      return ref ? Json(ref->path()) : Json();
    } else {
      return ref ? Json(static_cast<Component&>(*ref).object().path()) : Json();
    }
  }
};

template <>
struct Codec<Prefab> {
  static constexpr bool kRequired = true;
  static void Read(const Json& json, Prefab& prefab);
  static Json Write(const Prefab& prefab);
};

template <>
struct Codec<Calls> {
  static void Read(const Json& json, Calls& calls);
  static Json Write(const Calls& calls);
};

template <>
struct Codec<LayerMask> {
  static void Read(const Json& json, LayerMask& mask);
  static Json Write(LayerMask mask);
};

}  // namespace rb
