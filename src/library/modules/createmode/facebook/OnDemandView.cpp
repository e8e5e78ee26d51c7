/*
 * Runs the showings of a view: `load` asks for the assets, their ready event fetches the armature
 * and calls the subclass's `build`, and `unload` gives back what that showing used.
 */
#include "library/modules/createmode/facebook/OnDemandView.h"

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/modules/assets/DestroyableResources.h"

namespace lunko {

OnDemandView::OnDemandView(Ref<IOnDemandAssets> assets, std::string armatureName)
    : _onDemandAssets(addResourceToDestroy(std::move(assets)))
{
    // The handler keeps the name, because the armature is fetched anew at each showing.
    const auto onLoaded = [this, name = std::move(armatureName)] {
        _armature = addTemporaryResource(_onDemandAssets->assetsSubset()->getPooledArmature(name));
        build();
    };
    _onDemandAssets->assetsSubsetReadyEvent().set({this, onLoaded});
}

void OnDemandView::load()
{
    // Virtual, so a subclass also drops its own references to the old showing.
    unload();
    _onDemandAssets->loadAssetsSubset();
}

void OnDemandView::unload()
{
    // What was built on the armature goes first, and the assets behind it last.
    _temporaryResources.destroy();
    _armature.reset();
    _onDemandAssets->destroyAssetsSubset();
}

Ref<DragonButton> OnDemandView::buildButton(std::string_view boneName, ButtonAnimations looks)
{
    return addTemporaryResource(DragonButtonFactory::createButtonWithBone(_armature, boneName, std::move(looks)));
}

void OnDemandView::hideBones(std::initializer_list<std::string_view> boneNames)
{
    for (const std::string_view name : boneNames)
        _armature->bone(name)->setVisible(false);
}

Ref<Sprite> OnDemandView::addContainer()
{
    return addResourceToDestroy(addChild(make<DestroyableSprite>()));
}

void OnDemandView::onDestroy()
{
    // Before the base class tears down, since `unload` still uses the assets.
    unload();
    View::onDestroy();
}

} // namespace lunko
