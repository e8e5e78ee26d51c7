#pragma once

#include "library/BoardSet.h"
#include "library/dependencies/armatures/ArmaturePool.h"
#include "library/dependencies/views/View.h"
#include "library/modules/assets/IAssets.h"
#include "library/modules/storiesmode/play/StoryNodes.h"

#include <map>

namespace lunko {

/// Shows a choice on the town: its locations lit, the figures to place under arrows that point down, and the figure to
/// lift under one that points up. Later choices build no armatures that an earlier one had.
class ChoiceMarks final : public View {
public:
    /// The assets are ready.
    ChoiceMarks(IAssets& assets, Ref<IBoardSet> boardSet);

    /// An option that cannot be shown is reported as an uncaught error, and the others are still shown.
    void show(const std::vector<Ref<OptionNode>>& options);
    void hideAllFigures();

private:
    Ref<PooledArmature> addHidden(IAssets& assets, const std::string& name, std::string_view animation);
    Sprite& addFromPool(ArmaturePool& pool, Point position);

    /// Gives the location's point.
    Point showLocation(const std::string& alias);
    void showFigureIcon(const OptionNode& option, int rank, int optionsAtLocation);
    void showDetachMark(const OptionNode& option);

    Ref<IBoardSet> _boardSet;
    std::map<std::string, Ref<PooledArmature>> _locations;
    std::map<std::string, Ref<PooledArmature>> _detachFigures;
    std::map<std::string, Ref<ArmaturePool>> _iconPools;
    Ref<PooledArmature> _arrowUp;
    Ref<ArmaturePool> _arrowDownPool;
    DestroyableList _choiceArmatures;
};

} // namespace lunko
