/*
 * Checks the logic that runs enter and exit animations for a figure placed on a location. A fake
 * screen plays a short script of placements, removals and finished animations into the logic and
 * writes down the callbacks it gets. The record, closed by the current pair, is compared with the
 * expected text for each script.
 */
#include "library/figurelocationselection/FigureLocationSelectionLogic.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace lunko {
namespace {

/// A screen that consumes any figure on location 1, and writes down what the logic asks of it.
class Screen final : public IFigureLocationSelectionLogicView {
public:
    SingleEvent<>& exitAnimationsCompleteEvent() override { return _exited; }
    SingleEvent<>& enterAnimationsCompleteEvent() override { return _entered; }

    /// "+a2" puts figure a on location 2 and "-a2" lifts it; "in" and "out" end the animations.
    std::string play(const std::string& script)
    {
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            if (step == "in")
                _entered.invoke();
            else if (step == "out")
                _exited.invoke();
            else if (step[0] == '+')
                _logic->onElementAttached(figure(step[1]), make<ToyLocation>(step.substr(2)));
            else
                _logic->onElementDetached(figure(step[1]), make<ToyLocation>(step.substr(2)));
        }
        return _record + "at " + currentPair();
    }

private:
    // Returning true tells the logic that the pair is used up, so no enter animation is run for
    // it. The pair is already current when this is called, which is why it can be read here.
    bool handle()
    {
        const bool isConsumed = currentPair().ends_with('1');
        _record += (isConsumed ? "start " : "enter ") + currentPair() + ", ";
        return isConsumed;
    }

    std::string currentPair() const
    {
        const FigureLocationPair pair = _logic->currentFigureLocationPair();
        return pair.isEqualTo(FigureLocationPair::Empty) ? "none" : pair.figure()->alias() + pair.location()->alias();
    }

    // Keeps one object per letter, so "+a2" and a later "-a2" speak of the same figure. Locations
    // are made anew in each step.
    Ref<ToyFigure> figure(char alias)
    {
        return _figures.try_emplace(alias, make<ToyFigure>(std::string(1, alias))).first->second;
    }

    SingleEvent<> _entered;
    SingleEvent<> _exited;
    std::string _record;
    std::map<char, Ref<ToyFigure>> _figures;
    // Declared last because the logic gets this screen and callbacks that use the members above,
    // which must exist before it and outlive it.
    Ref<FigureLocationSelectionLogic> _logic = make<FigureLocationSelectionLogic>(
        *this, [this] { return handle(); }, Handler<>{this, [this] { _record += "exit, "; }},
        Handler<>{this, [this] { _record += "stay, "; }});
};

TEST(FigureLocationSelectionLogic, AnimationsRunToTheirEndAndOnePairIsRemembered)
{
    // An animation is never cut short: in "+a2 +b3 -a2 in out in" b3 is remembered while a2
    // enters, "in" starts the exit, "out" lets b3 enter and the last "in" makes it stay. A newer
    // pair replaces the remembered one, so lifting c4 does not bring b3 back. An end that does not
    // fit the present phase is ignored, as is lifting another figure. Lifting a from location 4
    // still ends its stay on 2.
    const std::pair<const char*, const char*> CASES[] = {
        {"+a1 -a1 in out", "start a1, at none"},
        {"+a2 out in in", "enter a2, stay, at a2"},
        // While it enters.
        {"+a2 -a2", "enter a2, at a2"},
        {"+a2 -a2 in out", "enter a2, exit, at none"},
        {"+a2 -a2 +a2 in", "enter a2, stay, at a2"},
        {"+a2 -a2 +a3 in out", "enter a2, exit, enter a3, at a3"},
        {"+a2 +b3 -a2 in out in", "enter a2, exit, enter b3, stay, at b3"},
        // While it stays.
        {"+a2 in -b2", "enter a2, stay, at a2"},
        {"+a2 in -a4 out", "enter a2, stay, exit, at none"},
        {"+a2 in +a2 out", "enter a2, stay, exit, enter a2, at a2"},
        {"+a2 in +b1 out +a2", "enter a2, stay, exit, start b1, enter a2, at a2"},
        // While it exits.
        {"+a2 in -a2 +b3 +c4 -b3 in out", "enter a2, stay, exit, enter c4, at c4"},
        {"+a2 in -a2 +b3 +c4 -c4 out", "enter a2, stay, exit, at none"},
    };
    // A new screen for each script, so no state passes from one row to the next.
    for (const auto& [script, expected] : CASES)
        EXPECT_EQ(make<Screen>()->play(script), expected) << script;
}

} // namespace
} // namespace lunko
