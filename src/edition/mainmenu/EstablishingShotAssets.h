/*
 * Registers the armature of the establishing shot for loading as soon as it is constructed, and
 * fetches the entrance sound when asked.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/establishingshot/EstablishingShotView.h"

namespace lunko {

class EstablishingShotAssets final : public AssetsBase, public IEstablishingShotAssets {
public:
    explicit EstablishingShotAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("town/EstablishingShot");
    }

    Ref<Sound> getEnterSound() override { return getSound("town/enter"); }
};

} // namespace lunko
