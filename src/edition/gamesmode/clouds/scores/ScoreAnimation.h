#pragma once

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/media/SoundManager.h"

namespace lunko::clouds {

/// An entry of the score screen's play list: one animation of its armature, and the sound that goes with it.
class IScoreAnimation : public virtual Object {
public:
    virtual const std::string& name() const = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool isEnabled) = 0;
    virtual const std::string& type() const = 0;
    /// For the level about to be played.
    virtual void update(int levelNumber) = 0;
    /// The sound plays once, on the entry's own player.
    virtual void play(Handler<> onComplete) = 0;
};

class ScoreAnimation : public IScoreAnimation {
public:
    ScoreAnimation(std::string animationName, Ref<PooledArmature> armature, Ref<Sound> sound,
                   Ref<ISoundPlayer> soundPlayer);

    const std::string& name() const override { return _name; }
    bool enabled() const override { return _isEnabled; }
    void setEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    const std::string& type() const override { return _type; }
    void update(int) override {}
    void play(Handler<> onComplete) override;

protected:
    ScoreAnimation(std::string animationName, std::string type, Ref<PooledArmature> armature, Ref<Sound> sound,
                   Ref<ISoundPlayer> soundPlayer);

    std::string _name;

private:
    std::string _type;
    Ref<PooledArmature> _armature;
    Ref<Sound> _sound;
    Ref<ISoundPlayer> _soundPlayer;
    bool _isEnabled = true;
};

/// The title of one level: its name is none until it knows the level.
class LevelSpecificScoreAnimation final : public ScoreAnimation {
public:
    /// The template holds "{0}" for the level's number.
    LevelSpecificScoreAnimation(std::string nameTemplate, Ref<PooledArmature> armature, Ref<Sound> sound,
                                Ref<ISoundPlayer> soundPlayer);

    void update(int levelNumber) override;

private:
    std::string _nameTemplate;
};

} // namespace lunko::clouds
