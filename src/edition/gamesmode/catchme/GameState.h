#pragma once

#include "edition/gamesmode/catchme/FigureForLocation.h"
#include "library/BoardSet.h"

#include <map>
#include <vector>

namespace lunko::catchme {

/// One level's bookkeeping: who peeks where, how often each was caught, the score and how many figures counted.
class GameState final : public virtual Object {
public:
    /// All sick catches are counted under this id, and an id that holds it is a sick one.
    static constexpr char SICK[] = "sick";
    static constexpr int CONTAINS = 1;
    static constexpr int CONTAINS_SICK = 2;
    /// A match too: compare with `NO_MATCH`, never with 0.
    static constexpr int CONTAINS_DOCTOR_BAG = 0;
    static constexpr int NO_MATCH = -1;

    explicit GameState(const IBoardSet& boardSet);

    static bool isSick(const std::string& figureId) { return figureId.find(SICK) != std::string::npos; }

    /// Replaces an earlier entry of the same id.
    void addCurrentPeekingFigure(const FigureForLocation& pair);
    void removePeekingFigure(const std::string& figureId);
    /// Whether the id, or else its sick twin, peeks at the location.
    int contains(const std::string& figureId, const std::string& location) const;
    /// A copy, in no particular order.
    std::vector<FigureForLocation> getRemainingFigures() const;

    void updateIndividualScore(const std::string& id) { ++_counts.at(id); }
    int getIndividualScore(const std::string& id) const { return _counts.at(id); }
    /// The ids given, and "sick" and "bag" when the level has them.
    std::map<std::string, int> getFiguresScores(const std::vector<std::string>& ids, bool hasSickFigures,
                                                bool hasDoctorBag) const;
    int numberOfSickFigures() const { return getIndividualScore(SICK); }
    int numberOfBags() const;

    void addScore(int points) { _score += points; }
    int score() const { return _score; }
    void increasePeekedFigureCount() { ++_peekedCount; }
    int numberOfPeekedFigures() const { return _peekedCount; }

private:
    std::map<std::string, std::string> _peeking;
    std::map<std::string, int> _counts;
    int _score = 0;
    int _peekedCount = 0;
};

} // namespace lunko::catchme
