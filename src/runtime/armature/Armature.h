#pragma once

#include "runtime/armature/Bone.h"
#include "runtime/core/Units.h"
#include "runtime/display/Sprite.h"

#include <optional>
#include <string_view>

namespace lunko {

/// A playing instance of a rig, and its own display: add it to a view to show it. Children added to it lie above its
/// bones. It shows its rest pose until it plays, and moves only as it is advanced, on the display or off it: by the
/// world clock, or by the armature whose rig nests it. A name that it lacks throws.
class Armature : public Sprite {
public:
    static constexpr int ENDLESS = 0;

    explicit Armature(std::shared_ptr<const ArmatureData> data);
    ~Armature() override;

    const std::string& name() const { return _data->name; }
    const ArmatureData& data() const { return *_data; }

    Ref<Bone> bone(std::string_view boneName) const;
    /// None when it has no such bone.
    Ref<Bone> findBone(std::string_view boneName) const;
    /// The child armature on that bone.
    Ref<Armature> child(std::string_view boneName) const { return bone(boneName)->childArmature(); }

    /// Takes one of its bones out of sight and out of `bone()`, until it is added again.
    void removeBone(const Ref<Bone>& bone);
    void addBone(const Ref<Bone>& bone);

    /// Starts from the beginning, with the animation's own play count unless one is given. Its first pose holds at
    /// once. The animation that it replaces never completes.
    void play(std::string_view animationName, std::optional<int> playCount = std::nullopt);
    /// Holds the pose and never completes. Child armatures play on.
    void stop();
    bool isPlaying() const { return _isPlaying; }
    /// The animation played last, or "".
    std::string_view animationName() const;
    bool hasAnimation(std::string_view animationName) const { return _data->findAnimation(animationName); }

    /// The last play of an animation has ended. Never raised inside `play`, even for a single pose.
    Signal<> animationCompleted;

    /// Moves it and its child armatures on, then raises their completions.
    void advanceTime(Seconds elapsed);

    std::vector<DisplayObject*> contents() const override;

protected:
    void onCreate() override;
    /// Leaves the world clock and its parent, and stops.
    void onDestroy() override;
    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point point) override;

private:
    friend class Bone;
    friend class WorldClock;

    struct Completion {
        Armature* armature;
        unsigned playNumber;
    };

    void advance(Seconds elapsed, std::vector<Completion>& completions);
    static void raise(const std::vector<Completion>& completions);
    void buildChildArmatures(Bone& bone);
    void runCues();
    /// Poses are worked out when someone looks, so an armature that nobody sees costs next to nothing.
    void ensurePosed() const
    {
        if (!_isPosed)
            applyPose();
    }
    void applyPose() const;

    std::shared_ptr<const ArmatureData> _data;
    std::vector<Ref<Bone>> _bones;
    std::vector<Bone*> _rootBones;
    std::vector<Ref<Armature>> _childArmatures;

    const AnimationData* _animation = nullptr;
    Seconds _time = 0;
    int _playsLeft = 0; ///< 0 while playing is endless.
    std::size_t _nextCue = 0;
    unsigned _playNumber = 0;
    std::vector<Pose> _blendFrom;
    Seconds _blendLeft = 0;
    bool _isPlaying = false;
    bool _isOnClock = false;
    bool _isListedByClock = false;
    mutable bool _isPosed = false;
};

} // namespace lunko
