#pragma once

#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/views/View.h"
#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

/// A view that is shown many times. Each showing loads its one armature and builds on it, and its end releases both.
class OnDemandView : public View {
protected:
    OnDemandView(Ref<IOnDemandAssets> assets, std::string armatureName);

    /// Ends a showing that is still under way, and begins another: `build` follows.
    void load();
    /// The armature is there, and on no display yet.
    virtual void build() = 0;
    virtual void unload();

    /// None outside a showing.
    const Ref<IArmature>& armature() const { return _armature; }

    /// Gives the resource back. It is destroyed when the showing ends.
    template <class T>
    Ref<T> addTemporaryResource(Ref<T> resource)
    {
        return _temporaryResources.add(std::move(resource));
    }

    /// A button on that bone, for this showing.
    Ref<DragonButton> buildButton(std::string_view boneName, ButtonAnimations looks = {});
    void hideBones(std::initializer_list<std::string_view> boneNames);
    /// A new container, above those added before.
    Ref<Sprite> addContainer();

    void onDestroy() override;

private:
    Ref<IOnDemandAssets> _onDemandAssets;
    Ref<IArmature> _armature;
    DestroyableList _temporaryResources;
};

} // namespace lunko
