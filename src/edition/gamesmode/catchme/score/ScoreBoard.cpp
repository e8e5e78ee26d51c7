/*
 * Shows the time left and a counter for each entry, where an entry is a figure alias, the sick
 * group or the bag. The entry's name leads to its two bones, "_icon" and "_count", so names and
 * art must agree. Showing the board sets visibility and colours, then chains the entering,
 * spreading and idle animations before the ready event; removing it plays the exit and then fires
 * the removed event. Score and time updates just change texts and can come without regard to the
 * animations.
 */
#include "edition/gamesmode/catchme/score/ScoreBoard.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/catchme/GameState.h"
#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"
#include "library/util/Text.h"

#include <algorithm>
#include <cmath>

namespace lunko::catchme {

namespace {

constexpr Color INK = 0x3B3355;
constexpr Color WHITE = 0xFFFFFF;

/// A text centred on its bone, in a container that becomes the bone's display.
Ref<TextField> centredText(Bone& bone, double width, double height, double size, Color colour)
{
    const TextFormat format{.font = "Rokkitt-Bold", .size = size, .color = colour, .align = TextAlign::Center};
    auto holder = make<Sprite>();
    auto text = holder->addChild(make<TextField>(width, height, "0", format, TextField::VerticalAlign::Center));
    // Moves the text back by half its size so that its middle lies on the bone: a field of 80 by
    // 40 is placed at (-40, -20).
    text->setPosition(-width / 2, -height / 2);
    bone.setDisplay(holder);
    return text;
}

} // namespace

ScoreBoard::ScoreBoard(Ref<PooledArmature> armature, std::vector<std::string> figureAliases,
                       Ref<ISoundPlayer> soundPlayer, ICatchMeAssets& assets)
    : _armature(std::move(armature)), _entries(std::move(figureAliases)),
      _animations(make<AnimationController>(_armature, std::move(soundPlayer)))
{
    // Appended before the loop below, so that these two get counters as well. For the bag, the
    // loop looks up the bone "bag_count".
    _entries.insert(_entries.end(), {GameState::SICK, LevelFactory::DOCTOR_BAG});
    _animations->setSoundForAnimation(assets.boardEnterSound(), ANIMATION_ENTER);
    _animations->setSoundForAnimation(assets.boardExitSound(), ANIMATION_EXIT);
    for (const std::string& entry : _entries)
        _counters[entry] = centredText(*_armature->bone(substitute("{0}_count", entry)), 80, 40, 42, INK);
    _time = centredText(*_armature->child(BONE_TIMER)->bone(BONE_TIME), 100, 100, 85, WHITE);
}

void ScoreBoard::showScoreBoard(const std::vector<std::string>& levelFigures, bool hasSick, bool hasDoctorBag)
{
    // Kept as a copy, because the callback below and removeScoreBoard still need the list after
    // this call has returned.
    _levelActiveFigures = levelFigures;
    if (hasSick)
        _levelActiveFigures.emplace_back(GameState::SICK);
    if (hasDoctorBag)
        _levelActiveFigures.emplace_back(LevelFactory::DOCTOR_BAG);

    // The sick entry and the doctor take turns: exactly one of them is visible.
    setEntryVisible(GameState::SICK, hasSick);
    setEntryVisible(LunkoTownBoardSet::DOCTOR, !hasSick);
    // Set at every showing, so that a level without bags never shows an earlier level's.
    setEntryVisible(LevelFactory::DOCTOR_BAG, hasDoctorBag);
    // An icon greyed at an earlier level comes back in colour when its figure is in play again.
    for (const std::string& entry : _levelActiveFigures)
        playIcon(entry, ANIMATION_FIGURE_COLOR);

    _animations->play(ANIMATION_ENTER,
                      {this, [this] {
                           // The ready event waits for both animations, and the idle loop is
                           // already running when it fires.
                           _animations->play(ANIMATION_ICON_SPREAD_OUT, {this, [this] {
                                                                             _animations->stop();
                                                                             _animations->playInLoop(ANIMATION_IDLE);
                                                                             _readyEvent.invoke();
                                                                         }});
                           // Entries out of play turn grey once the board has come in, while the
                           // icons spread out. With the doctor alone in play, the other entries
                           // are greyed, including the hidden sick and bag ones.
                           for (const std::string& entry : _entries) {
                               if (std::ranges::find(_levelActiveFigures, entry) == _levelActiveFigures.end())
                                   playIcon(entry, ANIMATION_FIGURE_GREYSCALE);
                           }
                       }});
}

void ScoreBoard::removeScoreBoard()
{
    _animations->play(ANIMATION_EXIT, {this, [this] { _removedEvent.invoke(); }});
    // The sick and figure icons regain their colour while the exit plays; the bag is passed over.
    for (const std::string& entry : _levelActiveFigures) {
        if (entry != LevelFactory::DOCTOR_BAG)
            playIcon(entry, ANIMATION_FIGURE_COLOR);
    }
}

void ScoreBoard::updateTimeLeft(double seconds)
{
    _time->setText(shortest(seconds));
}

void ScoreBoard::updateIndividualScore(const std::string& entry, double count)
{
    // The counters are created in the constructor, and at() throws for an entry that is not among
    // them.
    _counters.at(entry)->setText(shortest(count));
}

void ScoreBoard::resetIndividualFigureScores(const std::string& entry)
{
    _counters.at(entry)->setText("0");
}

void ScoreBoard::setEntryVisible(const std::string& entry, bool isVisible)
{
    _armature->bone(substitute("{0}_icon", entry))->setVisible(isVisible);
    _armature->bone(substitute("{0}_count", entry))->setVisible(isVisible);
}

void ScoreBoard::playIcon(const std::string& entry, const char* animation)
{
    // The icon is a child armature, so its animation runs apart from the one the board is playing.
    _armature->child(substitute("{0}_icon", entry))->play(animation);
}

std::string ScoreBoard::shortest(double value)
{
    // A whole number is shown without decimals: 12.0 becomes "12", while 12.5 keeps its fraction.
    // Whole values have to fit in a long long.
    if (value == std::floor(value))
        return toText(static_cast<long long>(value));
    return toText(value);
}

void ScoreBoard::onDestroy()
{
    // The armature was handed in through the constructor and is not destroyed here, just the
    // controller made for it.
    _animations->destroy();
    Object::onDestroy();
}

} // namespace lunko::catchme
