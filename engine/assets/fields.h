/*
 * Binds the C++ members of a component to named settings in data. Fields::add turns a member
 * pointer into a FieldInfo whose apply and value functions hide the member's type: FieldReader,
 * chosen by that type, converts data into the member, and FieldWriter converts it back and
 * describes its shape. Readers return false on a mismatch and may leave a more exact text in
 * FieldContext::error. References to objects cannot be looked up while the tree is still being
 * built, so their readers store the path and queue a DeferredRef; whoever runs the build must run
 * that queue afterwards.
 */
#pragma once
// Settings of a component type, declared once: they give data loading, clear errors for
// unknown or mistyped fields, and a list for tools.
//
//   static void fields(engine::Fields<GunScript>& f) {
//     f.add("m_damage", &GunScript::m_damage).add("ShootingRate", &GunScript::ShootingRate);
//   }
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/data_value.h"
#include "engine/assets/object_ref.h"
#include "engine/assets/resource_kind.h"
#include "engine/core/math.h"

namespace engine {

class Component;
class Object;

// A reference resolved once the whole tree is built; dropped if its component is removed first.
struct DeferredRef {
  const Component* owner = nullptr;
  std::function<void()> resolve;
};

// Where a setting is being applied, for references and error messages.
struct FieldContext {
  Object* root = nullptr;  // the template instance being built; null when only checking
  std::vector<DeferredRef>* deferred = nullptr;  // reference resolution after the build
  const Component* owner = nullptr;  // the component whose setting this is
  std::string error;  // set by a reader that fails
};

// Names for enum values in data files ("MOVE_WAYPOINTS"); numbers are accepted too.
template <class E>
struct EnumNames {
  // Enums without a TREADFIRE_ENUM_NAMES line land here, and their readers and writers use plain
  // numbers.
  static constexpr bool defined = false;
};
// Use it at global scope, after the enum and before a setting of that type is added, since a
// specialization must come before its first use. Entries are pairs such as {"IDLE", Mode::Idle};
// the names are kept as views, so they should be literals.
#define TREADFIRE_ENUM_NAMES(Enum, ...)                                          \
  template <>                                                                    \
  struct engine::EnumNames<Enum> {                                              \
    static constexpr bool defined = true;                                        \
    static constexpr std::string_view type_name = #Enum;                         \
    static const std::vector<std::pair<std::string_view, Enum>>& names() {       \
      static const std::vector<std::pair<std::string_view, Enum>> n = {__VA_ARGS__}; \
      return n;                                                                  \
    }                                                                            \
  };

Object* resolve_object_path(Object* root, std::string_view path);

// Without a definition here, adding a member of an unsupported type fails to compile. A
// specialization supplies expected, the phrase for messages, and read, which returns whether the
// value was taken.
template <class T, class Enable = void>
struct FieldReader;

template <>
struct FieldReader<bool> {
  static constexpr const char* expected = "a boolean";
  static bool read(const DataValue& v, bool& out, FieldContext&) {
    if (v.kind == DataValue::Kind::Bool) { out = v.boolean; return true; }
    // 0 and 1 are accepted as integers; 2 or 1.0 is refused.
    if (v.kind == DataValue::Kind::Int && (v.integer == 0 || v.integer == 1)) { out = v.integer != 0; return true; }
    return false;
  }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static constexpr const char* expected = "an integer";
  static bool read(const DataValue& v, T& out, FieldContext& ctx) {
    using Limits = std::numeric_limits<T>;
    if (v.kind == DataValue::Kind::Float) {
      // Ranges compared as doubles first: casting an out-of-range real is undefined.
      if (v.real != std::floor(v.real)) return false;
      // The upper bound is max + 1 with a strict <, because the largest 64-bit integers round up
      // as doubles: for int64_t both max and max + 1 become 2^63, which is refused. For int32_t
      // the bound is 2147483648, so 2147483647 passes.
      if (!(v.real >= double(Limits::min()) && v.real < double(Limits::max()) + 1.0)) return out_of_range(v, ctx);
      out = T(v.real);
      return true;
    }
    if (v.kind != DataValue::Kind::Int) return false;
    // The unsigned side tests for a negative first, since -1 cast to uint64_t would be a huge
    // number. For uint8_t 255 fits and 256 does not.
    bool fits = std::is_signed_v<T> ? v.integer >= int64_t(Limits::min()) && v.integer <= int64_t(Limits::max())
                                    : v.integer >= 0 && uint64_t(v.integer) <= uint64_t(Limits::max());
    if (!fits) return out_of_range(v, ctx);
    out = T(v.integer);
    return true;
  }
  static bool out_of_range(const DataValue& v, FieldContext& ctx) {
    ctx.error = "a whole number in " + std::to_string(std::numeric_limits<T>::min()) + ".." +
                std::to_string(std::numeric_limits<T>::max()) + ", not " +
                (v.kind == DataValue::Kind::Int ? std::to_string(v.integer) : std::to_string(v.real));
    return false;
  }
};

template <class T>
struct FieldReader<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static constexpr const char* expected = "a number";
  static bool read(const DataValue& v, T& out, FieldContext&) {
    if (!v.is_number()) return false;
    // Parsed data holds no real beyond float range, as convert refuses those, so narrowing to
    // float loses precision at most.
    out = T(v.number());
    return true;
  }
};

template <>
struct FieldReader<std::string> {
  static constexpr const char* expected = "a string";
  static bool read(const DataValue& v, std::string& out, FieldContext&) {
    if (!v.is_string()) return false;
    out = v.text;
    return true;
  }
};

template <>
struct FieldReader<AssetPath> {
  static constexpr const char* expected = "a resource path string";
  static bool read(const DataValue& v, AssetPath& out, FieldContext&) {
    // null clears the path, where a plain string setting refuses null.
    if (v.is_null()) { out.path.clear(); return true; }
    if (!v.is_string()) return false;
    out.path = v.text;
    return true;
  }
};

template <>
struct FieldReader<Vec2> {
  static constexpr const char* expected = "[x, y]";
  static bool read(const DataValue& v, Vec2& out, FieldContext&) {
    if (!v.is_array() || v.items.size() != 2 || !v.items[0].is_number() || !v.items[1].is_number()) return false;
    out = {float(v.items[0].number()), float(v.items[1].number())};
    return true;
  }
};

template <>
struct FieldReader<Vec3> {
  static constexpr const char* expected = "[x, y] or [x, y, z]";
  static bool read(const DataValue& v, Vec3& out, FieldContext&) {
    if (!v.is_array() || v.items.size() < 2 || v.items.size() > 3) return false;
    for (auto& i : v.items)
      if (!i.is_number()) return false;
    out = {float(v.items[0].number()), float(v.items[1].number()),
           v.items.size() == 3 ? float(v.items[2].number()) : 0.0f};
    return true;
  }
};

bool read_color(const DataValue& v, Color& out);
template <>
struct FieldReader<Color> {
  static constexpr const char* expected = "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1";
  static bool read(const DataValue& v, Color& out, FieldContext&) { return read_color(v, out); }
};

template <class E>
struct FieldReader<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr const char* expected = "an enumeration name or number";
  static bool read(const DataValue& v, E& out, FieldContext&) {
    if (v.kind == DataValue::Kind::Int) {
      // A number outside the enumeration would be undefined to hold: it must name a value.
      if constexpr (EnumNames<E>::defined) {
        for (auto& [name, value] : EnumNames<E>::names())
          if (int64_t(value) == v.integer) { out = value; return true; }
        return false;
      } else {
        using U = std::underlying_type_t<E>;
        if (v.integer < int64_t(std::numeric_limits<U>::min()) || v.integer > int64_t(std::numeric_limits<U>::max()))
          return false;
        out = E(v.integer);
        return true;
      }
    }
    if constexpr (EnumNames<E>::defined) {
      // Names match exactly, case included; an unknown name falls through to false.
      if (v.is_string())
        for (auto& [name, value] : EnumNames<E>::names())
          if (name == v.text) { out = value; return true; }
    }
    return false;
  }
};

template <class T>
struct FieldReader<std::vector<T>> {
  static constexpr const char* expected = "an array";
  static bool read(const DataValue& v, std::vector<T>& out, FieldContext& ctx) {
    if (!v.is_array()) return false;
    // Earlier items are dropped, so a list in data replaces the defaults rather than adding to
    // them.
    out.clear();
    // Sized before reading: reference readers keep the address of out[i] for later, and growing
    // the vector item by item would move them.
    out.resize(v.items.size());
    for (std::size_t i = 0; i < v.items.size(); ++i) {
      if (!FieldReader<T>::read(v.items[i], out[i], ctx)) {
        if (ctx.error.empty())
          ctx.error = "item " + std::to_string(i) + " should be " + FieldReader<T>::expected + ", not " + v.items[i].kind_name();
        return false;
      }
    }
    return true;
  }
};

template <>
struct FieldReader<ObjectRef> {
  static constexpr const char* expected = "an object path string";
  static bool read(const DataValue& v, ObjectRef& out, FieldContext& ctx) {
    if (v.is_null()) { out = {}; return true; }
    if (!v.is_string()) return false;
    out.path = v.text;
    // Unset until the deferred lookup finds something, so a path that leads nowhere leaves an
    // empty target with its path still readable.
    out.target.reset();
    if (ctx.root && ctx.deferred) {
      Object* root = ctx.root;
      // The address is used after read returns: the field must not move, nor a vector holding it
      // be resized, before the queue has run. owner lets the entry be dropped with its component.
      ObjectRef* slot = &out;
      ctx.deferred->push_back({ctx.owner, [root, slot] {
                                 if (Object* o = resolve_object_path(root, slot->path)) slot->target = o->handle();
                               }});
    }
    return true;
  }
};

template <class C>
struct FieldReader<ComponentRef<C>> {
  static constexpr const char* expected = "an object path string";
  static bool read(const DataValue& v, ComponentRef<C>& out, FieldContext& ctx) {
    if (v.is_null()) { out = {}; return true; }
    if (!v.is_string()) return false;
    out.path = v.text;
    out.target.reset();
    if (ctx.root && ctx.deferred) {
      Object* root = ctx.root;
      ComponentRef<C>* slot = &out;
      // Works as for ObjectRef, but the object must also have a C; without one the target stays
      // empty.
      ctx.deferred->push_back({ctx.owner, [root, slot] {
                                 if (Object* o = resolve_object_path(root, slot->path))
                                   if (C* c = o->get_component<C>()) slot->target = c->template weak_self<C>();
                               }});
    }
    return true;
  }
};

// The shape of a setting as an editor shows it.
enum class FieldType : uint8_t { Bool, Int, Float, String, Color, Enum, Object, Data };

// enum_type and enum_values stay empty unless type is Enum; the default Data stands for values
// with no simpler form, such as vectors and lists.
struct FieldShape {
  FieldType type = FieldType::Data;
  std::string enum_type;                 // the C++ type's name, for an Enum
  std::vector<std::string> enum_values;  // its names, in declaration order
};

// A setting's current value in the form a data file writes it; null for what has no short form.
template <class T, class Enable = void>
struct FieldWriter {
  // The fallback for types with no writer of their own: they still compile as settings, and their
  // value is written as null.
  static FieldShape shape() { return {}; }
  static DataValue write(const T&) { return {}; }
};
template <>
struct FieldWriter<bool> {
  static FieldShape shape() { return {FieldType::Bool, {}, {}}; }
  static DataValue write(bool v) { return DataValue::make_bool(v); }
};
template <class T>
struct FieldWriter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static FieldShape shape() { return {FieldType::Int, {}, {}}; }
  static DataValue write(T v) { return DataValue::make_int(int64_t(v)); }
};
template <class T>
struct FieldWriter<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static FieldShape shape() { return {FieldType::Float, {}, {}}; }
  static DataValue write(T v) { return DataValue::make_float(double(v)); }
};
template <>
struct FieldWriter<std::string> {
  static FieldShape shape() { return {FieldType::String, {}, {}}; }
  static DataValue write(const std::string& v) { return DataValue::make_string(v); }
};
template <>
struct FieldWriter<AssetPath> {
  static FieldShape shape() { return {FieldType::String, {}, {}}; }
  static DataValue write(const AssetPath& v) { return DataValue::make_string(v.path); }
};
template <>
struct FieldWriter<Color> {
  static FieldShape shape() { return {FieldType::Color, {}, {}}; }
  static DataValue write(const Color& c) {
    DataValue v;
    v.kind = DataValue::Kind::Array;
    for (float f : {c.r, c.g, c.b, c.a}) v.items.push_back(DataValue::make_float(f));
    return v;
  }
};
template <>
struct FieldWriter<Vec2> {
  static FieldShape shape() { return {}; }
  static DataValue write(const Vec2& p) {
    DataValue v;
    v.kind = DataValue::Kind::Array;
    v.items = {DataValue::make_float(p.x), DataValue::make_float(p.y)};
    return v;
  }
};
template <>
struct FieldWriter<Vec3> {
  static FieldShape shape() { return {}; }
  static DataValue write(const Vec3& p) {
    DataValue v;
    v.kind = DataValue::Kind::Array;
    v.items = {DataValue::make_float(p.x), DataValue::make_float(p.y), DataValue::make_float(p.z)};
    return v;
  }
};
template <>
struct FieldWriter<ObjectRef> {
  static FieldShape shape() { return {FieldType::Object, {}, {}}; }
  // Writes the path from the data, not the object it resolved to.
  static DataValue write(const ObjectRef& r) { return DataValue::make_string(r.path); }
};
template <class C>
struct FieldWriter<ComponentRef<C>> {
  static FieldShape shape() { return {FieldType::Object, {}, {}}; }
  static DataValue write(const ComponentRef<C>& r) { return DataValue::make_string(r.path); }
};
template <class E>
struct FieldWriter<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldShape shape() {
    if constexpr (EnumNames<E>::defined) {
      FieldShape s{FieldType::Enum, std::string(EnumNames<E>::type_name), {}};
      for (auto& [name, value] : EnumNames<E>::names()) s.enum_values.emplace_back(name);
      return s;
    } else {
      return {FieldType::Int, {}, {}};
    }
  }
  static DataValue write(E e) {
    if constexpr (EnumNames<E>::defined) {
      for (auto& [name, value] : EnumNames<E>::names())
        if (value == e) return DataValue::make_string(std::string(name));
    }
    // Reached for an enum with no names, or for a value missing from its list.
    return DataValue::make_int(int64_t(e));
  }
};
template <class T>
struct FieldWriter<std::vector<T>> {
  static FieldShape shape() { return {}; }
  static DataValue write(const std::vector<T>& items) {
    DataValue v;
    v.kind = DataValue::Kind::Array;
    for (auto& i : items) {
      v.items.push_back(FieldWriter<T>::write(i));
      // One item without a written form makes the whole list null, so a partial list is not shown
      // as complete. An empty list gives an empty array.
      if (v.items.back().is_null()) return {};
    }
    return v;
  }
};

// One setting with its type erased. apply and value cast the component they get to the type that
// declared the setting, unchecked, so the component must be of that type.
struct FieldInfo {
  std::string name;
  std::string expected;
  std::function<bool(Component&, const DataValue&, FieldContext&)> apply;
  ResourceKind resource = ResourceKind::None;  // what a name it holds names (strings, lists of them)
  FieldShape shape;
  std::function<DataValue(const Component&)> value;  // the current value, for tools
};

template <class T>
class Fields {
 public:
  explicit Fields(std::vector<FieldInfo>& out) : out_(out) {}
  // A member of T or of one of its bases; a resource name gives its kind
  // (f.add("m_sprite", &SpriteRenderer::m_sprite, ResourceKind::Sprite)).
  template <class F, class B>
  Fields& add(const char* name, F B::*member, ResourceKind resource = ResourceKind::None) {
    // B is deduced from the pointer, so it may be a base of T that owns the member; an unrelated
    // class is refused at compile time.
    static_assert(std::is_base_of_v<B, T>);
    // The braces fill FieldInfo by position, so these must follow the order of its members.
    out_.push_back({name, FieldReader<F>::expected,
                    [member](Component& c, const DataValue& v, FieldContext& ctx) {
                      return FieldReader<F>::read(v, static_cast<T&>(c).*member, ctx);
                    },
                    resource, FieldWriter<F>::shape(),
                    [member](const Component& c) { return FieldWriter<F>::write(static_cast<const T&>(c).*member); }});
    return *this;
  }
  // Takes over the settings a base class declares.
  template <class B>
  Fields& inherit() {
    static_assert(std::is_base_of_v<B, T>);
    // Writes to the same list, so base settings sit where inherit is called. ComponentType::field
    // returns the first match, so of two settings with one name the one added first wins.
    Fields<B> base(out_);
    B::fields(base);
    return *this;
  }

 private:
  std::vector<FieldInfo>& out_;
};

}  // namespace engine
