/*
 * Draws a choice's options on the board picture. Marks for locations, for figures to lift and for
 * the upward arrow are built once, hidden, and later moved and shown; icons and downward arrows
 * come from pools, since a choice can need several. The show method clears the previous choice,
 * counts the attach options at each location, then places the options one by one. Marks are looked
 * up by the board set's aliases.
 */
#include "library/modules/storiesmode/story/ChoiceMarks.h"

#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

namespace lunko {
namespace {

/// Two icons at one location stand this much of their width to each side.
constexpr double ICON_SPREAD = 0.7;

// Throws instead of returning null, so callers can use the result directly. With kind figure and
// alias cat the text is "Fail to find figure armature: cat".
auto& entryFor(auto& table, const std::string& alias, std::string_view kind)
{
    const auto found = table.find(alias);
    if (found == table.end())
        throw Error(substitute("Fail to find {0} armature: {1}", kind, alias));
    return *found->second;
}

void showAt(const IArmature& armature, Point position)
{
    armature.display()->setPosition(position);
    armature.display()->setVisible(true);
}

} // namespace

ChoiceMarks::ChoiceMarks(IAssets& assets, Ref<IBoardSet> boardSet) : _boardSet(std::move(boardSet))
{
    for (const std::string& location : _boardSet->locationsAliases())
        _locations[location] = addHidden(assets, location + "_stories", "on");
    for (const std::string& figure : _boardSet->figuresAliases()) {
        _detachFigures[figure] = addHidden(assets, figure + "_stories", "Shut");
        _iconPools[figure] = addResourceToDestroy(make<ArmaturePool>(assets, figure + "_icon_anim"));
    }
    _arrowUp = addHidden(assets, "arrow_up_anim", "on");
    _arrowDownPool = addResourceToDestroy(make<ArmaturePool>(assets, "arrow_down_anim"));
    setTouchable(false);
}

Ref<PooledArmature> ChoiceMarks::addHidden(IAssets& assets, const std::string& name, std::string_view animation)
{
    const Ref<PooledArmature> armature = addResourceToDestroy(assets.getPooledArmature(name));
    armature->playInLoop(animation);
    addChild(armature->display())->setVisible(false);
    return armature;
}

Sprite& ChoiceMarks::addFromPool(ArmaturePool& pool, Point position)
{
    const Ref<PooledArmature> armature = _choiceArmatures.add(pool.getArmature());
    armature->playInLoop("on");
    showAt(*armature, position);
    return *addChild(armature->display());
}

void ChoiceMarks::show(const std::vector<Ref<OptionNode>>& options)
{
    hideAllFigures();

    // Counted in a pass of its own because an icon's offset depends on the final count at its
    // location. The arrow comes with the first attach option there, so two figures share one. An
    // unknown location is passed over here and throws in the dispatched step below, where it costs
    // just that option.
    std::map<std::string, int> attachCounts;
    for (const Ref<OptionNode>& option : options)
        if (option->eventType() == OptionNode::EVENT_TYPE_ATTACH && ++attachCounts[option->locationAlias()] == 1 &&
            _locations.contains(option->locationAlias()))
            addFromPool(*_arrowDownPool, showLocation(option->locationAlias()));

    // A rank is used up before its icon is built, so if the first of two icons fails, the second
    // still goes to the right.
    std::map<std::string, int> ranks;
    for (const Ref<OptionNode>& option : options)
        runtime().loop().dispatch([&] {
            const std::string& location = option->locationAlias();
            if (option->eventType() == OptionNode::EVENT_TYPE_ATTACH)
                showFigureIcon(*option, ranks[location]++, attachCounts[location]);
            else if (option->eventType() == OptionNode::EVENT_TYPE_DETACH)
                showDetachMark(*option);
            else
                throw Error("Unknown OptionNode EventType " + option->eventType());
        });
}

Point ChoiceMarks::showLocation(const std::string& alias)
{
    const PooledArmature& location = entryFor(_locations, alias, "location");
    const Point point = _boardSet->getEstablishingShootLocationPoint(alias).value();
    showAt(location, point);
    return point;
}

void ChoiceMarks::showFigureIcon(const OptionNode& option, int rank, int optionsAtLocation)
{
    const Point point = showLocation(option.locationAlias());
    Sprite& icon = addFromPool(entryFor(_iconPools, option.figureAlias(), "figure"), point);
    // With the point at x 300 and icons 100 wide, rank 0 goes to 230 and rank 1 to 370.
    if (optionsAtLocation == 2)
        icon.setX(point.x + (rank == 0 ? -ICON_SPREAD : ICON_SPREAD) * icon.width());
}

void ChoiceMarks::showDetachMark(const OptionNode& option)
{
    const Point point = showLocation(option.locationAlias());
    showAt(entryFor(_detachFigures, option.figureAlias(), "figure"), point);
    showAt(*_arrowUp, point);
}

// The pooled armatures of the last choice are released; the marks built in the constructor stay
// children and are just hidden, ready for the next choice.
void ChoiceMarks::hideAllFigures()
{
    _choiceArmatures.destroy();
    for (const Ref<DisplayObject>& mark : children())
        mark->setVisible(false);
}

} // namespace lunko
