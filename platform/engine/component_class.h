#pragma once
// What a scene file may set on a component and call on it.
//
// Each component class that scene files use declares its table beside the class:
//
//     class TopBar : public Component {
//     public:
//         Ref<Text> MoneyValue;
//         void Pause();
//         static void Describe(ComponentClass<TopBar>& c);
//     };
//     void TopBar::Describe(ComponentClass<TopBar>& c) {
//         c.Field("MoneyValue", &TopBar::MoneyValue).Operation("Pause", &TopBar::Pause);
//     }
//
// and is registered once by name (Components::Register<TopBar>("TopBar")). The table is the
// single description of a component's configurable state: the scene builder sets fields from
// it, buttons and triggers call its operations, the data check and every error message name
// its entries.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math.h"

namespace crumple {

// A value that does not fit its field: the message says what was expected and what was found.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldContext;

// One value of a scene file, as a field reads it. Every read of the wrong shape throws
// FieldError; the builder adds the file, object, component and field to the message.
class FieldValue {
public:
    FieldValue(const void* node, const FieldContext* context) : node_(node), context_(context) {}

    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string String() const;
    Vector2 Vec2() const;         // [x, y]
    Vector3 Vec3() const;         // [x, y, z]
    Quaternion Rotation() const;  // [x, y, z] Euler degrees
    Color Colour() const;         // [r, g, b] or [r, g, b, a], each 0..1

    std::size_t size() const;  // of an array
    FieldValue operator[](std::size_t index) const;
    bool Has(std::string_view key) const;  // of an object
    FieldValue operator[](std::string_view key) const;  // throws when the key is missing
    std::vector<std::string> Keys() const;               // in the file's order

    // The object at a path from the component's own object: "Child/Grandchild", ".." for the
    // parent, "." for itself, "/Root/Child" from the roots of the scene (then the persistent
    // objects). Throws when nothing is there.
    GameObject& Object() const;
    // "Path/*": the children of the object at Path, in order (throws when Path resolves to
    // nothing or the text does not end in "/*").
    std::vector<GameObject*> Children() const;
    // The object of the component that reads the value.
    GameObject& Owner() const;
    // The text of a word id in the player's language; an unknown id throws.
    std::string Word() const;
    // A template path of the asset catalogue; an unknown one throws.
    std::string TemplatePath() const;

private:
    const void* node_;
    const FieldContext* context_;
};

// One entry of a class's table.
struct FieldInfo {
    std::string name;
    std::string type;       // for messages and the format's documentation
    bool deferred = false;  // references: set once the whole object tree exists
    std::function<void(Component&, const FieldValue&)> set;
};

// An operation that buttons and triggers may call, with no argument or one.
struct OperationInfo {
    std::string name;
    std::string argumentType;  // empty: takes none
    // Checks the argument now and returns the call, which holds a weak reference to its
    // component (a call whose component is gone does nothing).
    std::function<std::function<void()>(Component&, const FieldValue* argument)> bind;
};

struct ComponentClassInfo {
    std::string name;
    std::type_index type{typeid(void)};
    std::function<Component*(GameObject&)> add;
    std::function<Component*(const GameObject&)> find;  // the first of the class on the object
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
};

// How a member of a given type reads from a file. Specialised below for the supported types.
template <typename M, typename = void>
struct FieldCodec;

template <typename T>
class ComponentClass {
public:
    explicit ComponentClass(ComponentClassInfo& info) : info_(info) {}

    template <typename M, typename Base>
        requires std::is_base_of_v<Base, T>
    ComponentClass& Field(std::string name, M Base::*member) {
        using Codec = FieldCodec<M>;
        info_.fields.push_back({std::move(name), Codec::Type(), Codec::kDeferred,
                                [member](Component& c, const FieldValue& v) { Codec::Read(static_cast<T&>(c).*member, v); }});
        return *this;
    }

    // An enumeration, read by the names given.
    template <typename E, typename Base>
        requires std::is_enum_v<E> && std::is_base_of_v<Base, T>
    ComponentClass& Enum(std::string name, E Base::*member, std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
        std::string type = "one of";
        for (auto& [n, e] : table) type += " \"" + n + "\"";
        info_.fields.push_back({std::move(name), type, false, [member, table, type](Component& c, const FieldValue& v) {
                                    std::string given = v.String();
                                    for (auto& [n, e] : table) {
                                        if (n == given) {
                                            static_cast<T&>(c).*member = e;
                                            return;
                                        }
                                    }
                                    throw FieldError("\"" + given + "\" is not " + type);
                                }});
        return *this;
    }

    // A field with its own way of reading (several members at once, a generated value, ...).
    ComponentClass& Setter(std::string name, std::string type, std::function<void(T&, const FieldValue&)> set,
                           bool deferred = false) {
        info_.fields.push_back({std::move(name), std::move(type), deferred,
                                [set = std::move(set)](Component& c, const FieldValue& v) { set(static_cast<T&>(c), v); }});
        return *this;
    }

    // A string member that names a template of the asset catalogue.
    template <typename Base>
    ComponentClass& Template(std::string name, std::string Base::*member) {
        return Setter(std::move(name), "template path", [member](T& c, const FieldValue& v) { c.*member = v.TemplatePath(); });
    }
    // A string member that shows the text of a word id.
    template <typename Base>
    ComponentClass& Word(std::string name, std::string Base::*member) {
        return Setter(std::move(name), "word id", [member](T& c, const FieldValue& v) { c.*member = v.Word(); });
    }

    template <typename R, typename Base>
        requires std::is_base_of_v<Base, T>
    ComponentClass& Operation(std::string name, R (Base::*op)()) {
        info_.operations.push_back({std::move(name), "", [op](Component& c, const FieldValue* arg) {
                                        if (arg) throw FieldError("takes no argument");
                                        Ref<T> target(&static_cast<T&>(c));
                                        return std::function<void()>([target, op] {
                                            if (target) (target.get()->*op)();
                                        });
                                    }});
        return *this;
    }

    template <typename R, typename Base, typename A>
        requires std::is_base_of_v<Base, T>
    ComponentClass& Operation(std::string name, R (Base::*op)(A)) {
        using Arg = std::remove_cvref_t<A>;
        using Codec = FieldCodec<Arg>;
        info_.operations.push_back({std::move(name), Codec::Type(), [op](Component& c, const FieldValue* arg) {
                                        if (!arg) throw FieldError("needs an argument (" + Codec::Type() + ")");
                                        Arg value{};
                                        Codec::Read(value, *arg);
                                        Ref<T> target(&static_cast<T&>(c));
                                        return std::function<void()>([target, op, value] {
                                            if (target) (target.get()->*op)(value);
                                        });
                                    }});
        return *this;
    }

private:
    ComponentClassInfo& info_;
};

class Components {
public:
    // Registers T under its name with the table from T::Describe (a class without one has
    // nothing to set). Registering a name again replaces the entry.
    template <typename T>
    static void Register(std::string name) {
        auto info = std::make_unique<ComponentClassInfo>();
        info->name = std::move(name);
        info->type = std::type_index(typeid(T));
        info->add = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        info->find = [](const GameObject& go) -> Component* { return go.GetComponent<T>(); };
        ComponentClass<T> table(*info);
        if constexpr (requires { T::Describe(table); }) T::Describe(table);  // else nothing to set
        Add(std::move(info));
    }

    // The engine's own classes (widgets, lights, cameras, bodies, colliders, touch controls).
    static void RegisterEngineClasses();

    static const ComponentClassInfo* Find(std::string_view name);
    static const ComponentClassInfo* FindByType(std::type_index type);
    static const ComponentClassInfo* ClassOf(const Component& component) { return FindByType(typeid(component)); }
    // The registered name of a class, or "component" when it has none (for messages).
    static std::string NameOf(std::type_index type);

private:
    static void Add(std::unique_ptr<ComponentClassInfo> info);
};

// A binding of a button or trigger to an operation:
//   {"call": "StartGame", "on": "/RampJump/Controller", "class": "RampJumpGameController", "arg": 2}
// "on" is an object path (default: the object itself), "class" picks the component when
// several on the object have the operation, "arg" is the argument of a one-argument
// operation. Resolved at once; the call does nothing once its component is gone.
std::function<void()> BindCall(const FieldValue& binding);

// The supported member types.

namespace detail {

// A member read straight from the value by one of FieldValue's reads.
template <typename M, M (FieldValue::*Get)() const>
struct ValueCodec {
    static constexpr bool kDeferred = false;
    static void Read(M& out, const FieldValue& v) { out = (v.*Get)(); }
};

}  // namespace detail

template <>
struct FieldCodec<bool> : detail::ValueCodec<bool, &FieldValue::Bool> {
    static std::string Type() { return "bool"; }
};
template <>
struct FieldCodec<int> : detail::ValueCodec<int, &FieldValue::Int> {
    static std::string Type() { return "int"; }
};
template <>
struct FieldCodec<float> : detail::ValueCodec<float, &FieldValue::Float> {
    static std::string Type() { return "float"; }
};
template <>
struct FieldCodec<std::string> : detail::ValueCodec<std::string, &FieldValue::String> {
    static std::string Type() { return "string"; }
};
template <>
struct FieldCodec<Vector2> : detail::ValueCodec<Vector2, &FieldValue::Vec2> {
    static std::string Type() { return "vector2"; }
};
template <>
struct FieldCodec<Vector3> : detail::ValueCodec<Vector3, &FieldValue::Vec3> {
    static std::string Type() { return "vector3"; }
};
template <>
struct FieldCodec<Quaternion> : detail::ValueCodec<Quaternion, &FieldValue::Rotation> {
    static std::string Type() { return "rotation"; }
};
template <>
struct FieldCodec<Color> : detail::ValueCodec<Color, &FieldValue::Colour> {
    static std::string Type() { return "colour"; }
};
template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr bool kDeferred = true;
    static std::string Type() { return "object path"; }
    static void Read(Ref<GameObject>& out, const FieldValue& v) { out = &v.Object(); }
    static void FromObject(Ref<GameObject>& out, GameObject& go, const std::string&) { out = &go; }
};
template <typename C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr bool kDeferred = true;
    static std::string Type() { return "path of a " + Components::NameOf(typeid(C)); }
    static void Read(Ref<C>& out, const FieldValue& v) { FromObject(out, v.Object(), v.String()); }
    static void FromObject(Ref<C>& out, GameObject& go, const std::string& path) {
        C* component = go.GetComponent<C>();
        if (!component) throw FieldError("\"" + path + "\" has no " + Components::NameOf(typeid(C)));
        out = component;
    }
};
template <typename E>
struct FieldCodec<std::vector<E>> {
    static constexpr bool kDeferred = FieldCodec<E>::kDeferred;
    static std::string Type() { return "list of " + FieldCodec<E>::Type(); }
    static void Read(std::vector<E>& out, const FieldValue& v) {
        // A list of references may also be written "Parent/*": every child of Parent.
        if constexpr (kDeferred) {
            if (v.IsString()) {
                std::vector<E> items;
                for (GameObject* child : v.Children()) {
                    FieldCodec<E>::FromObject(items.emplace_back(), *child, v.String() + " (" + child->name + ")");
                }
                out = std::move(items);
                return;
            }
        }
        if (!v.IsArray()) throw FieldError("expected a list");
        std::vector<E> items(v.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                FieldCodec<E>::Read(items[i], v[i]);
            } catch (const FieldError& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        out = std::move(items);
    }
};

}  // namespace crumple
