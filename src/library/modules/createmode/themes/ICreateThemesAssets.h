#pragma once

#include "library/modules/assets/IAssets.h"
#include "runtime/sound/Sound.h"

namespace lunko {

/// The layers of the themes and the figures in their dresses. Each getter gives none for a name without a sound.
class ICreateThemesAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getThemeSound(std::string_view themeName) const = 0;
    virtual Ref<Sound> getEffectSound(std::string_view effectKey) const = 0;
};

} // namespace lunko
