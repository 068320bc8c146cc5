/*
 * Binds C++ members to JSON so that scene data can set, read, copy and call them by name.
 * FieldCodec holds the conversion for one type, and the list codec builds on the codec of its
 * element. TypeBuilder wraps a member pointer and its codec into type-erased functions and stores
 * them in the TypeInfo that the Registry hands out. The macros at the end run this during static
 * initialisation, through a describe function written next to the type. Decoding reports misfits
 * as BindingError, and outer layers put the list index or argument number in front of the message.
 */
#pragma once

#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/checked_list.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/data/assets.h"
#include "platform/data/json_text.h"
#include "platform/data/registry.h"

namespace gallows {

// Names of an enumeration's values as scene files spell them. Specialise for each enum
// used in a field: `template <> struct gallows::EnumNames<Kind> { static inline const
// std::vector<std::string> names{"A", "B"}; };`. Without it the enum reads as a number.
template <class E>
struct EnumNames;

// Used for an enum without names. EnumNames is only declared, so the specialisation below drops
// out unless someone defines it with a names member.
template <class E, class = void>
struct HasEnumNames : std::false_type {};
// The EnumNames specialisation must be visible before the enum is first used as a field, since the
// answer is fixed at that point.
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::names)>> : std::true_type {};

// Gives JSON null for a null object.
Value encode_object_ref(const GameObject* object);

// A number that a float holds (a bigger one would read as infinity); throws BindingError.
float decode_float(const Value& v);

// How each field type reads from and writes to a JSON value. Decoding throws
// BindingError with the reason.
template <class T, class Enable = void>
struct FieldCodec;

// Accepts 3 and 3.0 but refuses 3.5.
template <>
struct FieldCodec<int> {
  static constexpr FieldKind kind = FieldKind::kInt;
  static Value encode(int v) { return v; }
  static void decode(int& out, const Value& v, RefResolver&) {
    // Whole numbers of every JSON form, as long as an int holds them: a bigger one must not
    // wrap round or reach an undefined conversion.
    const bool whole = v.is_number_integer() || v.is_number_unsigned() ||
                       (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
    // NaN fails the floor test because it is not equal to itself; infinity passes it and is
    // stopped by the range test.
    if (!whole) throw BindingError("expected an integer, got " + json_excerpt(v));
    // A double holds every int exactly, so both limits compare without rounding.
    const double value = v.get<double>();
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
      throw BindingError("expected an integer from -2147483648 to 2147483647, got " +
                         json_excerpt(v));
    // By now the value is known to fit, so neither cast can overflow.
    out = v.is_number_float() ? static_cast<int>(value) : static_cast<int>(v.get<int64_t>());
  }
};

// Narrowing from JSON's double happens in decode_float, which refuses what would become infinity.
template <>
struct FieldCodec<float> {
  static constexpr FieldKind kind = FieldKind::kFloat;
  static Value encode(float v) { return v; }
  static void decode(float& out, const Value& v, RefResolver&) { out = decode_float(v); }
};

// Shares kFloat with float, so the kind alone does not tell the two apart.
template <>
struct FieldCodec<double> {
  static constexpr FieldKind kind = FieldKind::kFloat;
  static Value encode(double v) { return v; }
  static void decode(double& out, const Value& v, RefResolver&) {
    if (!v.is_number()) throw BindingError("expected a number, got " + json_excerpt(v));
    out = v.get<double>();
    if (!std::isfinite(out)) throw BindingError("expected a finite number, got " + json_excerpt(v));
  }
};

// Numbers are not taken as truth values: 0 and 1 are refused.
template <>
struct FieldCodec<bool> {
  static constexpr FieldKind kind = FieldKind::kBool;
  static Value encode(bool v) { return v; }
  static void decode(bool& out, const Value& v, RefResolver&) {
    if (!v.is_boolean()) throw BindingError("expected true or false, got " + json_excerpt(v));
    out = v.get<bool>();
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr FieldKind kind = FieldKind::kString;
  static Value encode(const std::string& v) { return v; }
  static void decode(std::string& out, const Value& v, RefResolver&) {
    if (!v.is_string()) throw BindingError("expected a string, got " + json_excerpt(v));
    out = v.get<std::string>();
  }
};

// The last argument is the expected shape, such as "[x, y]", and appears only in error messages.
void decode_floats(const Value& v, float* out, size_t count, const char* what);

// Passing the address of x with a count of 2 relies on y lying directly behind x in Vec2.
template <>
struct FieldCodec<Vec2> {
  static constexpr FieldKind kind = FieldKind::kVec2;
  static Value encode(const Vec2& v) { return Value::array({v.x, v.y}); }
  static void decode(Vec2& out, const Value& v, RefResolver&) {
    decode_floats(v, &out.x, 2, "[x, y]");
  }
};

// As with Vec2, x, y and z must stay adjacent floats in this order.
template <>
struct FieldCodec<Vec3> {
  static constexpr FieldKind kind = FieldKind::kVec3;
  static Value encode(const Vec3& v) { return Value::array({v.x, v.y, v.z}); }
  static void decode(Vec3& out, const Value& v, RefResolver&) {
    decode_floats(v, &out.x, 3, "[x, y, z]");
  }
};

template <>
struct FieldCodec<Color> {
  static constexpr FieldKind kind = FieldKind::kColor;
  static Value encode(const Color& c) { return Value::array({c.r, c.g, c.b, c.a}); }
  // [r, g, b], [r, g, b, a] (0-1) or "#RRGGBB" / "#RRGGBBAA".
  static void decode(Color& out, const Value& v, RefResolver&);
};

// A name stands for its position in the list, so the names must follow the enum's values from 0
// without gaps. With names {"A", "B"}, "B" reads as 1 and 1 is written as "B".
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr FieldKind kind = FieldKind::kEnum;
  static std::vector<std::string> names() {
    if constexpr (HasEnumNames<E>::value) {
      return EnumNames<E>::names;
    } else {
      return {};
    }
  }
  static Value encode(E v) {
    const auto index = static_cast<long>(v);
    const auto n = names();
    // A value outside the list, or any value of an enum without names, is written as its number
    // instead.
    if (index >= 0 && static_cast<size_t>(index) < n.size()) return n[static_cast<size_t>(index)];
    return index;
  }
  static void decode(E& out, const Value& v, RefResolver&) {
    const auto n = names();
    if (v.is_string()) {
      for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] == v.get<std::string>()) {
          out = static_cast<E>(i);
          return;
        }
      }
      // An enum without names ends up here for every string, because the loop has nothing to
      // compare.
      throw BindingError("'" + v.get<std::string>() + "' is not one of the enum's names");
    }
    if (v.is_number_integer()) {
      const long index = v.get<long>();
      // The range can be checked only when names exist; without them the number is taken as it is.
      if (!n.empty() && (index < 0 || static_cast<size_t>(index) >= n.size()))
        throw BindingError("enum value " + std::to_string(index) + " is out of range");
      out = static_cast<E>(index);
      return;
    }
    throw BindingError("expected an enum name, got " + json_excerpt(v));
  }
};

// References need a resolver to turn JSON into an object, and a copy of their own so that clones
// point at each other.
template <>
struct FieldCodec<Ref<GameObject>> {
  static constexpr FieldKind kind = FieldKind::kObjectRef;
  static Value encode(const Ref<GameObject>& r) { return encode_object_ref(r.get()); }
  static void decode(Ref<GameObject>& out, const Value& v, RefResolver& resolver) {
    out = resolver.resolve_object(v);
  }
  static void copy(Ref<GameObject>& to, const Ref<GameObject>& from, const CloneMap& map) {
    // A target that was cloned too is replaced by its clone. Otherwise copy_of gives null and the
    // new reference keeps pointing at the original, outside the cloned group.
    GameObject* copy = map.copy_of(from.get());
    to = copy ? copy : from.get();
  }
};

// In JSON a component is named by its game object; the field's type T then says which component of
// that object is meant.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static constexpr FieldKind kind = FieldKind::kComponentRef;
  static Value encode(const Ref<T>& r) {
    T* target = r.get();
    return encode_object_ref(target ? &target->game_object() : nullptr);
  }
  static void decode(Ref<T>& out, const Value& v, RefResolver& resolver) {
    GameObject* object = resolver.resolve_object(v);
    // A null reference clears the field and is not an error, unlike an object that lacks the
    // component.
    if (!object) {
      out = nullptr;
      return;
    }
    T* component = object->get_component<T>();
    if (!component)
      throw BindingError("'" + object->path() + "' has no " +
                         detail::short_type_name(typeid(T).name()));
    out = component;
  }
  static void copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) {
    // The map is asked by the Component base pointer, so its answer has to be cast back to T.
    Component* copy = map.copy_of(static_cast<Component*>(from.get()));
    to = copy ? dynamic_cast<T*>(copy) : from.get();
  }
};

// Travels as the asset's name, with null for an empty reference.
template <class T>
struct FieldCodec<AssetRef<T>> {
  static constexpr FieldKind kind = FieldKind::kAssetRef;
  static Value encode(const AssetRef<T>& a) { return a.empty() ? Value(nullptr) : Value(a.name()); }
  static void decode(AssetRef<T>& out, const Value& v, RefResolver&) {
    if (v.is_null()) {
      out = AssetRef<T>();
      return;
    }
    if (!v.is_string()) throw BindingError("expected an asset name, got " + json_excerpt(v));
    AssetRef<T> ref(v.get<std::string>());
    // Looked up now so that a misspelt name fails while the scene is read; out is assigned only
    // after the entry is found.
    if (!ref.get())
      throw BindingError(std::string("there is no ") + T::kAssetKind + " entry named '" +
                         ref.name() + "'");
    out = std::move(ref);
  }
};

// Uses the codec's own copy where it has one, as references and lists do, and plain assignment
// otherwise. Code that copies fields should go through here, or references inside a clone would
// keep their old targets.
template <class T>
void codec_copy(T& to, const T& from, const CloneMap& map) {
  if constexpr (requires { FieldCodec<T>::copy(to, from, map); }) {
    FieldCodec<T>::copy(to, from, map);
  } else {
    to = from;
  }
}

// Shared by List and std::vector: it needs only iteration, push_back and a default constructor for
// the element.
template <class List, class T>
struct ListCodec {
  static constexpr FieldKind kind = FieldKind::kList;
  static constexpr FieldKind element_kind = FieldCodec<T>::kind;
  static Value encode(const List& list) {
    Value out = Value::array();
    for (const auto& item : list) out.push_back(FieldCodec<T>::encode(item));
    return out;
  }
  static void decode(List& out, const Value& v, RefResolver& resolver) {
    if (!v.is_array()) throw BindingError("expected a list, got " + json_excerpt(v));
    // Elements gather in a local list, so a bad one leaves the field's old contents untouched.
    List decoded;
    for (size_t i = 0; i < v.size(); ++i) {
      T item{};
      try {
        FieldCodec<T>::decode(item, v[i], resolver);
      } catch (const BindingError& e) {
        // Each level adds its own index, so a fault in a nested list reads like "[1]: [0]:
        // expected a number".
        throw BindingError("[" + std::to_string(i) + "]: " + e.what());
      }
      decoded.push_back(std::move(item));
    }
    out = std::move(decoded);
  }
  // Goes element by element so that references inside the list are remapped to their clones.
  static void copy(List& to, const List& from, const CloneMap& map) {
    List copied;
    for (const auto& item : from) {
      T c{};
      codec_copy(c, item, map);
      copied.push_back(std::move(c));
    }
    to = std::move(copied);
  }
};

template <class T>
struct FieldCodec<List<T>> : ListCodec<List<T>, T> {};
template <class T>
struct FieldCodec<std::vector<T>> : ListCodec<std::vector<T>, T> {};

namespace detail {

// Gives the element of a list and the type itself for anything else, so describe treats Ref<X> and
// a list of Ref<X> alike. Only one list layer is removed.
template <class T>
struct ListElement {
  using type = T;
};
template <class T>
struct ListElement<List<T>> {
  using type = T;
};
template <class T>
struct ListElement<std::vector<T>> {
  using type = T;
};

// Fills in the static facts about a field. The requires tests ask the codec what it offers, so a
// new codec takes part by declaring element_kind or names.
template <class T>
void describe(FieldInfo& info) {
  using Codec = FieldCodec<T>;
  info.kind = Codec::kind;
  if constexpr (requires { Codec::element_kind; }) info.element_kind = Codec::element_kind;
  if constexpr (requires { Codec::names(); }) info.enum_names = Codec::names();
  using Element = typename ListElement<T>::type;
  // Applies to reference types, which expose what they point at as element_type; a plain int or
  // string leaves info.element_type alone.
  if constexpr (requires { typename Element::element_type; }) {
    using Target = typename Element::element_type;
    // An asset type names itself by its kind; other targets go by their class name.
    if constexpr (requires { Target::kAssetKind; }) {
      info.element_type = Target::kAssetKind;
    } else {
      info.element_type = short_type_name(typeid(Target).name());
    }
  }
}

template <class T>
T decode_argument(const Value& v, RefResolver& resolver, size_t index) {
  T value{};
  try {
    FieldCodec<T>::decode(value, v, resolver);
  } catch (const BindingError& e) {
    // The index counts from 0 but people count from 1, so index 0 is reported as "argument 1".
    throw BindingError("argument " + std::to_string(index + 1) + ": " + e.what());
  }
  return value;
}

// The index sequence pairs args[I] with the I-th parameter type. The caller must already have
// checked that args has that many entries, since args[I] is not checked here.
template <class C, class F, class... Args, size_t... I>
void call_with(C& owner, F fn, const std::vector<Value>& args, RefResolver& resolver,
               std::index_sequence<I...>) {
  // The tuple is complete before the method is called, so a bad argument stops the call without
  // side effects from it. decay_t lets a const std::string& parameter be decoded into a plain
  // string. With no parameters the tuple is empty and goes unused.
  [[maybe_unused]] auto decoded =
      std::make_tuple(decode_argument<std::decay_t<Args>>(args[I], resolver, I)...);
  (owner.*fn)(std::get<I>(decoded)...);
}

}  // namespace detail

// Declares a registered type's fields and actions. Members declared in a base class may
// be registered on the derived type.
template <class C>
class TypeBuilder {
 public:
  // Keeps only a reference, so info must outlive the builder. The stored functions capture member
  // pointers and never the builder, which may go once describe returns.
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  TypeBuilder& base(const char* name) {
    info_.base_name = name;
    return *this;
  }

  template <class M, class B>
  TypeBuilder& field(const char* name, M B::*member) {
    // For a member inherited from a base, &Derived::x has the base as its class, so B is deduced
    // apart from C and checked here.
    static_assert(std::is_base_of_v<B, C>);
    FieldInfo f;
    f.name = name;
    detail::describe<M>(f);
    // The owner arrives as void* and is cast straight to C, so callers must pass the address of
    // the C object itself; a pointer to another base could be off.
    f.get = [member](const void* owner) {
      return Value(FieldCodec<M>::encode(static_cast<const C*>(owner)->*member));
    };
    f.set = [member](void* owner, const Value& v, RefResolver& resolver) {
      FieldCodec<M>::decode(static_cast<C*>(owner)->*member, v, resolver);
    };
    // Goes through codec_copy so that references are remapped when an object is cloned.
    f.copy = [member](void* to, const void* from, const CloneMap& map) {
      codec_copy(static_cast<C*>(to)->*member, static_cast<const C*>(from)->*member, map);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A static member of a holder type.
  template <class M>
  TypeBuilder& field(const char* name, M* static_member) {
    FieldInfo f;
    f.name = name;
    // The functions below ignore their owner argument, so it may be null. No copy is set, because
    // every instance shares the one value.
    f.is_static = true;
    detail::describe<M>(f);
    f.get = [static_member](const void*) { return Value(FieldCodec<M>::encode(*static_member)); };
    f.set = [static_member](void*, const Value& v, RefResolver& resolver) {
      FieldCodec<M>::decode(*static_member, v, resolver);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field read and written through member functions (derived or checked values).
  template <class Getter, class Setter>
  TypeBuilder& property(const char* name, Getter getter, Setter setter) {
    using M = std::decay_t<decltype((std::declval<const C&>().*getter)())>;
    // M is the getter's return type without reference and const, and the getter must be callable
    // on a const object.
    FieldInfo f;
    f.name = name;
    detail::describe<M>(f);
    f.get = [getter](const void* owner) {
      return Value(FieldCodec<M>::encode((static_cast<const C*>(owner)->*getter)()));
    };
    // Passing nullptr as the setter marks the property read-only. It still gets a set function,
    // which throws, and no copy function.
    if constexpr (std::is_same_v<Setter, std::nullptr_t>) {
      f.read_only = true;
      // Holds its own copy of the name, because the function outlives this call.
      f.set = [name = std::string(name)](void*, const Value&, RefResolver&) {
        throw BindingError(name + " cannot be set");
      };
    } else {
      f.set = [setter](void* owner, const Value& v, RefResolver& resolver) {
        // Decoded into a local first, so the setter runs only with a value that fits its type.
        M value{};
        FieldCodec<M>::decode(value, v, resolver);
        (static_cast<C*>(owner)->*setter)(value);
      };
      // Copying also goes through the setter, so whatever it checks or derives applies to clones
      // too.
      f.copy = [getter, setter](void* to, const void* from, const CloneMap& map) {
        M value{};
        codec_copy(value, (static_cast<const C*>(from)->*getter)(), map);
        (static_cast<C*>(to)->*setter)(value);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class Getter>
  TypeBuilder& read_only(const char* name, Getter getter) {
    return property(name, getter, nullptr);
  }

  // Two overloads are needed because a const member function has a different pointer type. The
  // return type R is deduced only to match; the result of a call is dropped.
  template <class R, class B, class... Args>
  TypeBuilder& action(const char* name, R (B::*fn)(Args...)) {
    return add_action<B, decltype(fn), Args...>(name, fn);
  }
  template <class R, class B, class... Args>
  TypeBuilder& action(const char* name, R (B::*fn)(Args...) const) {
    return add_action<B, decltype(fn), Args...>(name, fn);
  }

 private:
  template <class B, class F, class... Args>
  TypeBuilder& add_action(const char* name, F fn) {
    static_assert(std::is_base_of_v<B, C>);
    ActionInfo a;
    a.name = name;
    // Lists the kind of each parameter in order, so the expected arguments can be read without
    // calling.
    a.arguments = {FieldCodec<std::decay_t<Args>>::kind...};
    a.call = [fn, name = std::string(name)](void* owner, const std::vector<Value>& args,
                                            RefResolver& resolver) {
      // The count must match exactly: default arguments of the C++ method do not apply, and
      // call_with indexes args without a check of its own.
      if (args.size() != sizeof...(Args)) {
        throw BindingError(name + " takes " + std::to_string(sizeof...(Args)) + " argument(s), " +
                           std::to_string(args.size()) + " given");
      }
      detail::call_with<C, F, Args...>(*static_cast<C*>(owner), fn, args, resolver,
                                       std::index_sequence_for<Args...>{});
    };
    info_.actions.push_back(std::move(a));
    return *this;
  }

  TypeInfo& info_;
};

// Returns true only so that a static variable can be initialised with it, which is how
// GALLOWS_REGISTER gets it to run.
template <class T>
bool register_component_type(const char* name, void (*describe)(TypeBuilder<T>&)) {
  TypeInfo& info = Registry::instance().add_type(std::type_index(typeid(T)), name);
  // An abstract type, or one without a default constructor, gets no create function here but is
  // still described.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(make_component<T>()); };
  }
  TypeBuilder<T> builder(info);
  describe(builder);
  return true;
}

// Holders have static fields only, so no create function is set.
template <class T>
bool register_holder_type(const char* name, void (*describe)(TypeBuilder<T>&)) {
  TypeInfo& info = Registry::instance().add_holder(std::type_index(typeid(T)), name);
  TypeBuilder<T> builder(info);
  describe(builder);
  return true;
}

}  // namespace gallows

// Registers a component type under its class name, as scene files spell it:
//   GALLOWS_REGISTER(Guimanager) { type.field("panels", &Guimanager::panels); }
#define GALLOWS_REGISTER(Type)                                                   \
  static void gallows_describe_##Type(::gallows::TypeBuilder<Type>& type);       \
  [[maybe_unused]] static const bool gallows_registered_##Type =                 \
      ::gallows::register_component_type<Type>(#Type, &gallows_describe_##Type); \
  static void gallows_describe_##Type([[maybe_unused]] ::gallows::TypeBuilder<Type>& type)

// Registers a static holder: a type with static fields only.
#define GALLOWS_REGISTER_HOLDER(Type)                                         \
  static void gallows_describe_##Type(::gallows::TypeBuilder<Type>& type);    \
  [[maybe_unused]] static const bool gallows_registered_##Type =              \
      ::gallows::register_holder_type<Type>(#Type, &gallows_describe_##Type); \
  static void gallows_describe_##Type([[maybe_unused]] ::gallows::TypeBuilder<Type>& type)
