#pragma once

#include <memory>

namespace lunko {

/// Tells whether an owner is still there, without keeping it.
class Lifetime {
public:
    /// One that never ends.
    Lifetime() = default;

    bool isAlive() const { return !_isAlive || *_isAlive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> isAlive) : _isAlive(std::move(isAlive)) {}

    std::shared_ptr<const bool> _isAlive;
};

/// Something on whose behalf handlers run: once it is gone they are skipped. Every Object is one, and so can be a
/// plain value, such as a test fixture or a part of a host.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLifetime(); }

    Lifetime lifetime() const;

protected:
    void endLifetime();

private:
    mutable std::shared_ptr<bool> _isAlive; ///< Made on demand: most display objects never own a handler.
    bool _hasEnded = false;
};

} // namespace lunko
