#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kestrel {

// A value of any type on its way to an event handler, a timer or a screen. An enumeration travels as an int
// and any text as a std::string; otherwise it must be read as exactly the type that was sent.
class Arg {
public:
    Arg() = default;
    template <class T>
    requires(!std::is_same_v<T, Arg>) Arg(T sent) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<int>(sent);
        } else if constexpr (std::is_null_pointer_v<T>) {
            value.reset();
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            value = std::string(sent);
        } else {
            value = std::move(sent);
        }
    }

    bool IsEmpty() const { return !value.has_value(); }

    template <class T>
    bool Is() const {
        return value.type() == typeid(Stored<T>);
    }

    // Throws on a mismatch, naming the receiver.
    template <class T>
    T As(std::string_view receiver = "a handler") const {
        if (!Is<T>()) ThrowMismatch(receiver, typeid(T));
        return static_cast<T>(*std::any_cast<Stored<T>>(&value));
    }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

    [[noreturn]] void ThrowMismatch(std::string_view receiver, const std::type_info& wanted) const;

    std::any value;
};

// The arguments that a screen is opened with. Send a node or a component as a Ref.
class Args {
public:
    Args() = default;
    template <class... Values>
    static Args For(std::string screen, Values... values) {
        Args args;
        args.screen = std::move(screen);
        (args.values.emplace_back(std::move(values)), ...);
        return args;
    }

    size_t Count() const { return values.size(); }
    bool IsEmpty() const { return values.empty(); }
    // Empty past the last argument.
    Arg operator[](size_t index) const { return index < values.size() ? values[index] : Arg(); }

    template <class T>
    T Get(size_t index) const {
        return (*this)[index].template As<T>(screen);
    }
    template <class T>
    T GetOr(size_t index, T fallback) const {
        return index < values.size() ? Get<T>(index) : fallback;
    }

private:
    std::string screen;
    std::vector<Arg> values;
};

}  // namespace Kestrel
