#pragma once

#include "edition/gamesmode/catchme/CatchMeAssets.h"
#include "library/animations/AnimationController.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "runtime/text/TextField.h"

#include <map>

namespace lunko::catchme {

/// The board of a running level: the seconds left, and how often each figure in play was caught. It comes in at a
/// level's start and goes at its end, and says when it has done either.
class ScoreBoard final : public virtual Object {
public:
    static constexpr char ANIMATION_ENTER[] = "enter";
    static constexpr char ANIMATION_EXIT[] = "exit";
    static constexpr char ANIMATION_ICON_SPREAD_OUT[] = "counter";
    static constexpr char ANIMATION_FIGURE_GREYSCALE[] = "counter_not_active";
    static constexpr char ANIMATION_FIGURE_COLOR[] = "idle";
    static constexpr char ANIMATION_IDLE[] = "idle";
    static constexpr char BONE_TIMER[] = "timer";
    static constexpr char BONE_TIME[] = "time";

    /// The figures' aliases in board order; "sick" and "bag" follow them.
    ScoreBoard(Ref<PooledArmature> armature, std::vector<std::string> figureAliases, Ref<ISoundPlayer> soundPlayer,
               ICatchMeAssets& assets);

    /// The entries in play are shown in colour and the others grey.
    void showScoreBoard(const std::vector<std::string>& levelFigures, bool hasSick = false, bool hasDoctorBag = false);
    void removeScoreBoard();
    void updateTimeLeft(double seconds);
    void updateIndividualScore(const std::string& entry, double count);
    void resetIndividualFigureScores(const std::string& entry);

    SingleEvent<>& scoreBoardReadyEvent() { return _readyEvent; }
    SingleEvent<>& scoreBoardRemoved() { return _removedEvent; }
    const Ref<PooledArmature>& armature() const { return _armature; }

    /// What an entry's counter and the time show.
    std::string countText(const std::string& entry) const { return _counters.at(entry)->text(); }
    std::string timeText() const { return _time->text(); }

private:
    void onDestroy() override;
    void setEntryVisible(const std::string& entry, bool isVisible);
    void playIcon(const std::string& entry, const char* animation);
    static std::string shortest(double value);

    Ref<PooledArmature> _armature;
    std::vector<std::string> _entries;
    Ref<AnimationController> _animations;
    std::map<std::string, Ref<TextField>> _counters;
    Ref<TextField> _time;
    std::vector<std::string> _levelActiveFigures;
    SingleEvent<> _readyEvent;
    SingleEvent<> _removedEvent;
};

} // namespace lunko::catchme
