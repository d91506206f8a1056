#pragma once

#include <QLibrary>
#include <QString>

#include <type_traits>
#include <mutex>
#include <optional>

// A shared library the program needs only for some commands, opened by its file name on the
// first call of one of its functions, so that start-up does not map it and everything it pulls
// in. A library or a function that cannot be had is reported once, naming the library and what
// failed; the call then fails as the library's own calls fail where they can.
class CLazyLibrary
{
public:
    explicit CLazyLibrary(QString fileName) : m_library(std::move(fileName)) {}
    CLazyLibrary(const CLazyLibrary&) = delete;
    CLazyLibrary& operator=(const CLazyLibrary&) = delete;

    // The function's address; null when the library does not load or lacks the function.
    QFunctionPointer Resolve(const char* name);
    QString FileName() const { return m_library.fileName(); }

    // How a failed call that has no failure value of its own ends the program, with the message.
    [[noreturn]] static void Abort(const QString& message);

private:
    bool load();
    void report(const QString& what) const;

    QLibrary m_library;
    std::once_flag m_loadOnce;
    bool m_loaded = false;
};

// What a call answers when its library or function cannot be had: a value of the function's
// type, or what a stand-in of the fixed arguments does (fills the library's error record, say);
// with neither the program ends with the message, where a call cannot fail in the library's terms.
template <typename R, typename... Args>
class CLazyFailure
{
public:
    using Fallback = R (*)(Args...);

    constexpr CLazyFailure() = default;
    constexpr explicit CLazyFailure(Fallback fallback) : m_fallback(fallback) {}
    template <typename Value>
        requires(!std::is_void_v<R> && (std::is_null_pointer_v<Value> || !std::is_convertible_v<Value, Fallback>))
    constexpr explicit CLazyFailure(Value value) : m_value(R(value))
    {
    }

    R operator()(CLazyLibrary& library, const char* name, Args... args) const
    {
        if (m_fallback)
            return m_fallback(args...);
        if constexpr (!std::is_void_v<R>) {
            if (m_value)
                return *m_value;
        }
        CLazyLibrary::Abort(library.FileName() + QStringLiteral(": ") + QLatin1String(name)
                            + QStringLiteral(" cannot be called."));
    }

private:
    Fallback m_fallback = nullptr;
    std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> m_value;
};

// The address of a function of a lazily opened library, looked up once, from whichever thread
// calls first; a failure is reported then, and every call answers the failure. The lists
// declare their functions constinit: a call from another file's start-up code finds them ready.
template <typename Fn, typename R, typename... Args>
class CLazySymbol
{
public:
    template <typename... Failure>
    constexpr CLazySymbol(CLazyLibrary& (*library)(), const char* name, Failure... failure)
        : m_library(library), m_name(name), m_failure(failure...)
    {
    }

protected:
    Fn function() const
    {
        std::call_once(m_once, [this] { m_function = reinterpret_cast<Fn>(m_library().Resolve(m_name)); });
        return m_function;
    }
    R fail(Args... args) const { return m_failure(m_library(), m_name, args...); }

private:
    CLazyLibrary& (*m_library)();
    const char* m_name;
    CLazyFailure<R, Args...> m_failure;
    mutable std::once_flag m_once;
    mutable Fn m_function = nullptr;
};

// A function of a lazily opened library, called as the library's own: the type is the one the
// library's header declares (decltype(&::function)), so the signature cannot drift from it.
template <typename Fn>
class CLazyFunction;

template <typename R, typename... Args>
class CLazyFunction<R (*)(Args...)> : public CLazySymbol<R (*)(Args...), R, Args...>
{
public:
    using CLazySymbol<R (*)(Args...), R, Args...>::CLazySymbol;

    R operator()(Args... args) const
    {
        const auto function = this->function();
        return function ? function(args...) : this->fail(args...);
    }
};

// A function that takes further arguments after its fixed ones: the library's list gives it a
// typed forward that passes each with the type the library's documentation gives it, never one
// left to promotion.
template <typename R, typename... Args>
class CLazyFunction<R (*)(Args..., ...)> : public CLazySymbol<R (*)(Args..., ...), R, Args...>
{
public:
    using CLazySymbol<R (*)(Args..., ...), R, Args...>::CLazySymbol;

    template <typename... Further>
    R operator()(Args... args, Further... further) const
    {
        const auto function = this->function();
        return function ? function(args..., further...) : this->fail(args...);
    }
};
