// The class-wide way to a service that the running application owns, so that a test can quit the game
// and start it again in one process.
#pragma once

#include <stdexcept>

namespace whisk {

/// Derive `T` from it: while a `T` lives, `T::instance()` is that object.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static bool exists() { return current_ != nullptr; }

    static T& instance() {
        if (current_ == nullptr) {
            throw std::logic_error("Call init method first");
        }
        return static_cast<T&>(*current_);
    }

protected:
    Singleton() { current_ = this; }
    ~Singleton() {
        if (current_ == this) {
            current_ = nullptr;
        }
    }

private:
    static inline Singleton* current_ = nullptr;
};

}  // namespace whisk
