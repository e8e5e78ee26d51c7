/*
 * Plays one effect of a theme layer: an enter animation that runs on into a looped idle, and later
 * an exit. The child armature of a bone does the moving, while the bone's visibility hides or
 * shows the whole effect. Entering picks one of the variants, and the exit uses the same one,
 * because the index changes only on entering.
 */
#include "library/modules/createmode/themes/ThemeEffect.h"

#include "library/util/ArrayShuffler.h"
#include "library/util/Text.h"

namespace lunko {

ThemeEffect::ThemeEffect(const IArmature& layer, std::string_view boneName, int effectIndex, Ref<Sound> effectSound)
    : _effectBone(layer.bone(boneName)), _effectArmature(make<SimpleArmature>(_effectBone->childArmature())),
      _effectIndex(effectIndex), _effectSound(std::move(effectSound))
{
    _effectBone->setVisible(false);
}

void ThemeEffect::playEnterEffect()
{
    // Must come before the names are built, because animationName reads the variant chosen here.
    chooseNextVariant();
    destroyAndReset(_enterAnimationsSequenceController);
    _enterAnimationsSequenceController =
        make<AnimationSequenceController>(_effectArmature, AnimationSequence{animationName(ENTER_ANIMATION_TEMPLATE),
                                                                             animationName(IDLE_ANIMATION_TEMPLATE)});
    _enterAnimationsSequenceController->setLastAnimationAsLoop();
    _effectBone->setVisible(true);
    _enterAnimationsSequenceController->playAnimationSequence();
    if (_effectSound)
        _effectSoundPlayer->playSound(_effectSound);
}

void ThemeEffect::playExitEffect()
{
    stop();
    // The bone stays visible, or the exit animation could not be seen.
    _effectArmature->play(animationName(EXIT_ANIMATION_TEMPLATE));
}

void ThemeEffect::stopAndHideEffect()
{
    stop();
    _effectBone->setVisible(false);
}

void ThemeEffect::stop()
{
    _effectArmature->stop();
    if (_effectSoundPlayer)
        _effectSoundPlayer->stop();
}

void ThemeEffect::chooseNextVariant()
{
    // The index starts at 2, so the first entrance raises it to 3, shuffles and takes index 0. The
    // next two take 1 and 2 of that order, and the fourth shuffles again.
    if (++_effectTypeIndex < _effectTypes.size())
        return;
    _effectTypes = ArrayShuffler::shuffleVectorOfInt(_effectTypes);
    _effectTypeIndex = 0;
}

std::string ThemeEffect::animationName(std::string_view nameTemplate) const
{
    return substitute(nameTemplate, _effectTypes[_effectTypeIndex]);
}

void ThemeEffect::onDestroy()
{
    stop();
    destroyAndReset(_enterAnimationsSequenceController);
    _effectArmature->destroy();
}

} // namespace lunko
