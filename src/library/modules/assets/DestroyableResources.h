#pragma once

#include "library/util/Ensure.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Texture.h"
#include "runtime/sound/Sound.h"

namespace lunko {

/// Holds a texture for an asset set. What still shows the texture keeps it.
class DestroyableTexture final : public virtual Object {
public:
    explicit DestroyableTexture(std::shared_ptr<const Texture> texture) : _texture(std::move(texture)) {}

    const std::shared_ptr<const Texture>& texture() const { return _texture; }

private:
    void onDestroy() override { _texture.reset(); }

    std::shared_ptr<const Texture> _texture;
};

/// Holds a sound for an asset set. Destroying it stops no playback.
class DestroyableSound final : public virtual Object {
public:
    explicit DestroyableSound(Ref<Sound> sound) : _sound(std::move(sound)) {}

    const Ref<Sound>& sound() const { return _sound; }

private:
    void onDestroyAgain() override { Ensure::isTrue(false, "The sound was already closed"); }

    Ref<Sound> _sound;
};

/// A container that disposes of its children when it is destroyed.
class DestroyableSprite final : public Sprite {
private:
    void onDestroy() override
    {
        for (const Ref<DisplayObject>& child : std::vector(children()))
            child->destroy();
        removeChildren();
        Sprite::onDestroy();
    }
};

} // namespace lunko
