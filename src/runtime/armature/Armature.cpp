/*
 * Builds a tree of bones and nested armatures from shared rig data, and plays animations on it.
 * Advancing moves only the clocks, the cues and the play counts; the pose is marked stale and
 * worked out from the current time when it is needed. Completions are gathered while the whole
 * tree advances and raised afterwards, so no handler runs halfway through. A play number, raised
 * by each `play` and `stop`, tells whether a gathered completion still holds.
 */
#include "runtime/armature/Armature.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <algorithm>
#include <cmath>

namespace lunko {
namespace {

void applyValue(Pose& pose, Track::Property property, float value)
{
    switch (property) {
    case Track::Property::X: pose.x += value; break;
    case Track::Property::Y: pose.y += value; break;
    case Track::Property::Rotation: pose.rotation += value; break;
    case Track::Property::ScaleX: pose.scaleX *= value; break;
    case Track::Property::ScaleY: pose.scaleY *= value; break;
    case Track::Property::Alpha: pose.alpha = std::clamp(value, 0.0F, 1.0F); break;
    // Not part of a pose: `applyPose` hands these values to the bone itself.
    case Track::Property::Show: break;
    }
}

Pose blended(const Pose& from, const Pose& to, float progress)
{
    const auto mix = [progress](float a, float b) { return a + (b - a) * progress; };
    // Takes the short way round. From 350 to 10 degrees the remainder of 340 is -20, so the turn
    // runs from -10 to 10 and not back through 180.
    const float nearestRotation = to.rotation + std::remainder(from.rotation - to.rotation, 360.0F);
    return {mix(from.x, to.x),           mix(from.y, to.y),           mix(nearestRotation, to.rotation),
            mix(from.scaleX, to.scaleX), mix(from.scaleY, to.scaleY), mix(from.alpha, to.alpha)};
}

/// As an event when there is a loop; the content tools play armatures without one.
template <class Work>
void shielded(Work&& work)
{
    if (Runtime::exists())
        runtime().loop().dispatch(work);
    else
        work();
}

} // namespace

Armature::Armature(std::shared_ptr<const ArmatureData> data) : _data(std::move(data)) {}

Armature::~Armature()
{
    // Whoever still holds a bone finds it loose, and empty of other bones.
    for (const Ref<Bone>& bone : _bones) {
        for (Bone* nested : std::exchange(bone->_nested, {}))
            bone->disown(*nested);
        disown(*bone);
        // A bone can outlive its armature through a reference held elsewhere, and this pointer
        // would then dangle.
        bone->_armature = nullptr;
    }
}

void Armature::onCreate()
{
    _bones.reserve(_data->bones.size());
    for (const BoneData& boneData : _data->bones) {
        // This pointer refers to one bone's data but shares ownership of the whole rig, so a bone
        // keeps its data alive by itself.
        Bone& bone = *_bones.emplace_back(make<Bone>(*this, std::shared_ptr<const BoneData>(_data, &boneData)));
        if (boneData.parent < 0) {
            adopt(bone);
            _rootBones.push_back(&bone);
        } else {
            // The parent is already built, because a parent's index is that of an earlier bone.
            Bone& parent = *_bones[boneData.parent];
            parent.adopt(bone);
            parent._nested.push_back(&bone);
        }
        buildChildArmatures(bone);
    }
    // Comes last, since tracks and cues reach bones by index and need all of them in place.
    if (!_data->startAnimation.empty())
        play(_data->startAnimation);
}

void Armature::buildChildArmatures(Bone& bone)
{
    const BoneData& boneData = *bone._data;
    for (std::size_t i = 0; i < boneData.displays.size(); ++i) {
        if (!boneData.displays[i].armature)
            continue;
        const Ref<Armature>& child = _childArmatures.emplace_back(make<Armature>(boneData.displays[i].armature));
        bone._slots[i].object = child;
        bone.adopt(*child);
        // `play` throws on an unknown name, and not every child armature on the bone needs to have
        // this animation.
        if (child->hasAnimation(boneData.childAnimation))
            child->play(boneData.childAnimation);
    }
}

void Armature::onDestroy()
{
    _isOnClock = false;
    stop();
    Sprite::onDestroy();
}

Ref<Bone> Armature::findBone(std::string_view boneName) const
{
    const auto found = std::ranges::find_if(
        _bones, [&](const Ref<Bone>& bone) { return bone->name() == boneName && !bone->_isRemoved; });
    return found == _bones.end() ? nullptr : *found;
}

Ref<Bone> Armature::bone(std::string_view boneName) const
{
    if (Ref<Bone> found = findBone(boneName))
        return found;
    throw Error("The armature \"" + name() + "\" has no bone \"" + std::string(boneName) + '"');
}

void Armature::removeBone(const Ref<Bone>& bone)
{
    // The bone is only marked and stays in `_bones`: tracks, cues and blend poses find bones by
    // their position there.
    if (bone && bone->_armature == this)
        bone->_isRemoved = true;
}

void Armature::addBone(const Ref<Bone>& bone)
{
    if (!bone || bone->_armature != this)
        throw Error("The armature \"" + name() + "\" can only take back a bone of its own");
    bone->_isRemoved = false;
}

void Armature::play(std::string_view animationName, std::optional<int> playCount)
{
    // Looked up before anything changes, so an unknown name throws and leaves the current
    // animation playing.
    const AnimationData* animation = _data->findAnimation(animationName);
    if (!animation)
        throw Error("The armature \"" + name() + "\" has no animation \"" + std::string(animationName) + '"');

    // Collected apart from `_blendFrom`, which posing may still read. With no previous animation,
    // or no blend or duration in the new one, it stays empty and the new pose holds at once.
    std::vector<Pose> blendFrom;
    if (_animation && animation->blend > 0 && animation->duration > 0) {
        ensurePosed(); // It may be in the middle of the last blend, and so still needs that one's start.
        for (const Ref<Bone>& bone : _bones)
            blendFrom.push_back(bone->_pose);
    }
    _blendFrom = std::move(blendFrom);
    _blendLeft = _blendFrom.empty() ? 0 : animation->blend;

    _animation = animation;
    _time = 0;
    _playsLeft = playCount.value_or(animation->playCount);
    _nextCue = 0;
    ++_playNumber;
    _isPlaying = true;
    _isPosed = false;
    // Starts the cues at time 0 now, without waiting for the first advance.
    runCues();
}

void Armature::stop()
{
    _isPlaying = false;
    // Voids a completion that has been gathered but not yet raised.
    ++_playNumber;
}

std::string_view Armature::animationName() const
{
    return _animation ? std::string_view(_animation->name) : std::string_view();
}

void Armature::advanceTime(Seconds elapsed)
{
    std::vector<Completion> completions;
    advance(elapsed, completions);
    raise(completions);
}

void Armature::advance(Seconds elapsed, std::vector<Completion>& completions)
{
    // Children move even when this armature is stopped. They go before the cues below, so a child
    // animation that a cue starts in this step begins at its time 0 and moves on from the next
    // step.
    for (const Ref<Armature>& child : _childArmatures)
        child->advance(elapsed, completions);
    if (!_isPlaying)
        return;

    _time += elapsed;
    _blendLeft -= elapsed;
    // A pose that is already worked out stays good only when neither tracks nor a blend can alter
    // it.
    _isPosed = _isPosed && _animation->tracks.empty() && _blendFrom.empty();
    runCues();

    const Seconds duration = _animation->duration;
    // An endless animation without a duration just holds. It must leave here, as it has no end to
    // reach.
    if (_time < duration || (_playsLeft == ENDLESS && duration <= 0))
        return;

    // How many plays this step has finished. With a duration of 2 and a time of 5 that is 2: of 3
    // plays left, 1 remains and the time becomes 1. Had only 2 been left, the animation would end
    // at time 2. Without a duration, all the plays end at once.
    const double plays = duration > 0 ? std::floor(_time / duration) : _playsLeft;
    if (_playsLeft != ENDLESS && plays >= _playsLeft) {
        _time = duration;
        _blendLeft = 0;
        _isPlaying = false;
        completions.push_back({this, _playNumber});
        return;
    }
    if (_playsLeft != ENDLESS)
        _playsLeft -= static_cast<int>(plays);
    _time -= plays * duration;
    // The cues up to the old end have run above; now those from the start up to the wrapped time
    // run.
    _nextCue = 0;
    runCues();
}

void Armature::raise(const std::vector<Completion>& completions)
{
    if (completions.empty())
        return;
    shielded([&] {
        for (const auto& [armature, playNumber] : completions)
            if (armature->_playNumber == playNumber)
                shielded(armature->animationCompleted);
    });
}

void Armature::runCues()
{
    const std::vector<Cue>& cues = _animation->cues;
    for (; _nextCue < cues.size() && cues[_nextCue].time <= _time; ++_nextCue) {
        const Cue& cue = cues[_nextCue];
        for (const Bone::Slot& slot : _bones[cue.bone]->_slots) {
            auto* child = dynamic_cast<Armature*>(slot.object.get());
            if (!child || !child->hasAnimation(cue.animation))
                continue;
            // A child that already loops this animation is left alone, or it would jump back to
            // its start whenever the parent's own loop passed the cue. Plays with a limit do start
            // again.
            const bool isLoopingIt =
                child->_isPlaying && child->_playsLeft == ENDLESS && child->animationName() == cue.animation;
            if (!isLoopingIt)
                child->play(cue.animation);
        }
    }
}

void Armature::applyPose() const
{
    _isPosed = true;
    for (const Ref<Bone>& bone : _bones) {
        // Each pose starts afresh from rest, because tracks add to it or multiply it and would
        // otherwise pile up from one pose to the next.
        bone->_pose = bone->_data->rest;
        bone->_slotIndex = 0;
        bone->_isShowing = true;
    }

    if (_animation) {
        for (const Track& track : _animation->tracks) {
            Bone& bone = *_bones[track.bone];
            const float value = track.valueAt(static_cast<float>(_time));
            if (track.property == Track::Property::Show)
                bone.show(static_cast<int>(value));
            else
                applyValue(bone._pose, track.property, value);
        }
    }

    if (_blendLeft > 0) {
        // With a blend of 0.4 and 0.1 left, 0.75 of the time has passed, which eases to about
        // 0.84. The target is the new animation's pose at its current time, so it keeps moving
        // during the blend.
        const float progress = eased(Ease::Smooth, 1 - static_cast<float>(_blendLeft) / _animation->blend);
        for (std::size_t i = 0; i < _bones.size(); ++i)
            _bones[i]->_pose = blended(_blendFrom[i], _bones[i]->_pose, progress);
    }

    // Matrices come last, once the blend has settled the poses.
    for (const Ref<Bone>& bone : _bones) {
        const Pose& pose = bone->_pose;
        bone->_poseMatrix = Matrix::compose({pose.x, pose.y}, {pose.scaleX, pose.scaleY}, pose.rotation);
    }
}

std::vector<DisplayObject*> Armature::contents() const
{
    std::vector<DisplayObject*> objects = Sprite::contents();
    objects.insert(objects.begin(), _rootBones.begin(), _rootBones.end());
    return objects;
}

void Armature::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    Bone::drawAll(_rootBones, list, toPixels, opacity);
    Sprite::draw(list, toPixels, opacity);
}

Rect Armature::boundsIn(const Matrix& space) const
{
    Rect around = Sprite::boundsIn(space);
    for (const Bone* bone : _rootBones)
        around = around.united(boundsOf(*bone, space));
    return around;
}

DisplayObject* Armature::hitTestLocal(Point point)
{
    // The reverse of the drawing order: added children lie above the bones, so they get the touch
    // first.
    DisplayObject* hit = Sprite::hitTestLocal(point);
    return hit ? hit : Bone::hitTestAll(_rootBones, point);
}

} // namespace lunko
