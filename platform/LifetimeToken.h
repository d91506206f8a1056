#pragma once

#include <memory>

// Lets code that keeps a plain pointer to an object it does not own see, through a weak
// pointer, whether the object still exists. A copy of the holder is another object: it gets
// a token of its own, and assignment keeps each holder's own token.
class LifetimeToken
{
public:
    LifetimeToken() : m_alive(std::make_shared<const char>()) {}
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }

    // Expires when the holder is destroyed.
    std::weak_ptr<const void> Watch() const { return m_alive; }

private:
    std::shared_ptr<const char> m_alive;
};
