#pragma once

#include "library/figurelocationselection/FigureOptionsSoundPlayer.h"
#include "library/modules/assets/NarratedAssets.h"

#include <span>

namespace lunko {

class IFigureLocationSelectionAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getSoundStartNewGame() = 0;
    virtual std::vector<Ref<Sound>> getSoundInvites() = 0;
    /// None for a figure that the screen does not know.
    virtual std::optional<FigureOptionsSounds> getOptionsForFigure(std::string_view figureAlias) = 0;
};

/// The assets of a selection screen, from a table of its narrations' file names.
class FigureLocationSelectionAssets : public NarratedAssets, public virtual IFigureLocationSelectionAssets {
public:
    struct FigureNarrations {
        std::string_view figureAlias;
        std::string_view invite;
        std::string_view options;
        std::string_view specificOptions;
    };

    Ref<Sound> getSoundStartNewGame() override { return getSoundFromFileName(_startNarration); }
    std::vector<Ref<Sound>> getSoundInvites() override;
    std::optional<FigureOptionsSounds> getOptionsForFigure(std::string_view figureAlias) override;

protected:
    /// The table is a constant of the subclass.
    FigureLocationSelectionAssets(Ref<IToyManager> toyManager, std::string moduleDirectory, Ref<IDownloadedFiles> files,
                                  const std::string& packName, std::string startNarration,
                                  std::span<const FigureNarrations> figures)
        : NarratedAssets(std::move(toyManager), std::move(moduleDirectory), std::move(files), {packName}),
          _startNarration(std::move(startNarration)), _figures(figures)
    {}

private:
    std::string _startNarration;
    std::span<const FigureNarrations> _figures;
};

} // namespace lunko
