/*
 * Keeps one level's records: which id peeks at which location, how often ids were caught, and two
 * running totals. The caller adds and removes the peeking ids, and contains() checks a guess
 * against them. The counters stand apart: a match changes none of them, so the caller has to
 * record the catch itself.
 */
#include "edition/gamesmode/catchme/GameState.h"

#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"

namespace lunko::catchme {

GameState::GameState(const IBoardSet& boardSet)
{
    // An id needs its entry here before it can be counted, since at() throws for an unknown one.
    // Sick catches share a single entry.
    for (const std::string& alias : boardSet.figuresAliases())
        _counts[alias] = 0;
    _counts[SICK] = 0;
    _counts[LevelFactory::DOCTOR_BAG] = 0;
}

void GameState::addCurrentPeekingFigure(const FigureForLocation& pair)
{
    _peeking[pair.figure()] = pair.location();
}

void GameState::removePeekingFigure(const std::string& figureId)
{
    _peeking.erase(figureId);
}

int GameState::contains(const std::string& figureId, const std::string& location) const
{
    const auto peeksThere = [&](const std::string& id) {
        const auto found = _peeking.find(id);
        return found != _peeking.end() && found->second == location;
    };
    if (peeksThere(figureId))
        return figureId == LevelFactory::DOCTOR_BAG ? CONTAINS_DOCTOR_BAG : CONTAINS;
    // With only "chef_sick" at the location, asking for "chef" fails the first lookup and ends
    // here; asking for "chef_sick" itself gives CONTAINS.
    if (peeksThere(figureId + "_sick"))
        return CONTAINS_SICK;
    return NO_MATCH;
}

std::vector<FigureForLocation> GameState::getRemainingFigures() const
{
    std::vector<FigureForLocation> remaining;
    for (const auto& [figure, location] : _peeking)
        remaining.emplace_back(figure, location);
    return remaining;
}

std::map<std::string, int> GameState::getFiguresScores(const std::vector<std::string>& ids, bool hasSickFigures,
                                                       bool hasDoctorBag) const
{
    std::map<std::string, int> scores;
    for (const std::string& id : ids)
        scores[id] = getIndividualScore(id);
    if (hasSickFigures)
        scores[SICK] = numberOfSickFigures();
    if (hasDoctorBag)
        scores[LevelFactory::DOCTOR_BAG] = numberOfBags();
    return scores;
}

int GameState::numberOfBags() const
{
    return getIndividualScore(LevelFactory::DOCTOR_BAG);
}

} // namespace lunko::catchme
