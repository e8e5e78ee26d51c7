/*
 * Plays one picture on the shared armature, from its entrance to its exit. Each found pair fills a
 * point, and the end of a point's animation checks whether the exit may begin; the exit is
 * followed by the finished event.
 */
#include "library/modules/download/game/Level.h"

#include "library/dependencies/armatures/SimpleArmature.h"

namespace lunko::downloadgame {

// The resource list is the first field of the class, because the initialisers of the two
// controllers already add to it.
Level::Level(const Ref<IArmature>& armature, const std::string& pictureBoneName, std::string_view boneIndexes,
             IDownloadModeAssets& assets, const Ref<ISoundPlayer>& soundPlayer)
    : _exitAnimationName(pictureBoneName + "_out"),
      _startSequence(_resources.add(make<AnimationSequenceController>(
          armature, AnimationSequence{pictureBoneName + "_in", pictureBoneName + "_game"}))),
      _exitController(_resources.add(make<AnimationController>(armature, soundPlayer)))
{
    _exitController->setSoundForAnimation(assets.finishPictureSound(), _exitAnimationName);
    const Ref<Sound> circleSound = assets.circleSound();
    // The pair is added before its point is named, so points count from 1: for "fghij", the letter
    // f gets "circle_f" and "point1", and j gets "circle_j" and "point5".
    for (const char id : boneIndexes) {
        _pairs.push_back(_resources.add(make<DownloadGamePairPictures>(*armature, std::string("circle_") + id,
                                                                       Handler<>{this, &Level::onPairFound})));
        // The wrapper is not for destroying: its armature stays the screen's.
        const auto point = make<SimpleArmature>(armature->child("point" + std::to_string(_pairs.size())));
        _points.push_back(_resources.add(make<AnimationController>(point, soundPlayer)));
        _points.back()->setSoundForAnimation(circleSound, "in");
    }
}

void Level::start()
{
    _foundCount = 0;
    for (const Ref<DownloadGamePairPictures>& pair : _pairs)
        pair->reset();
    // The points may still show the finds of the previous picture, so they are emptied here.
    for (const Ref<AnimationController>& point : _points)
        point->play("out");
    _startSequence->playAnimationSequence();
}

void Level::onPairFound()
{
    // Points fill in the order of finding, not of the letters: whichever pair is found first fills
    // "point1", at index 0.
    _points.at(_foundCount++)->play("in", {this, &Level::onPointFilled});
}

void Level::onPointFilled()
{
    if (_foundCount == _pairs.size())
        _exitController->play(_exitAnimationName, {this, [this] { _levelFinishedEvent.invoke(); }});
}

} // namespace lunko::downloadgame
