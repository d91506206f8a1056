#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace PerformanceLevelCalculation {

// A callable passed down a call without being copied or stored: the computations walk
// blocks and elements through it in their hot loops, where a std::function could allocate.
// It must not outlive the callable it was made from.
template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)>
{
public:
    template <class Callable>
        requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef>
                 && std::is_invocable_r_v<Result, Callable&, Args...>)
    FunctionRef(Callable&& callable) noexcept
        : object(const_cast<void*>(static_cast<const void*>(std::addressof(callable))))
        , call([](void* target, Args... args) -> Result {
            return std::invoke(*static_cast<std::remove_reference_t<Callable>*>(target), std::forward<Args>(args)...);
        })
    {
    }

    Result operator()(Args... args) const { return call(object, std::forward<Args>(args)...); }

private:
    void* object;
    Result (*call)(void*, Args...);
};

} // namespace PerformanceLevelCalculation
