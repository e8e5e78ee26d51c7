#pragma once

#include "library/modules/assets/AssetsSubsetList.h"
#include "library/modules/assets/NarratedAssets.h"

namespace lunko {

class IGameAssets : public virtual IAssets {
public:
    virtual Ref<Sound> getBackgroundSound() = 0;
    /// Relative to the games directory.
    virtual std::string openingMovieURL() const = 0;
    virtual Ref<Sound> gameOpeningNarration() = 0;
    virtual Ref<Sound> gameOpeningSoundFx() = 0;

    /// Takes it off the list without releasing it.
    virtual void removeAssetsSubset(std::string_view subsetName) = 0;
    /// `levelAssetsSubsetReadyEvent` follows, at once if the subset is loaded.
    virtual void loadLevelAssetsSubset(std::string_view subsetName) = 0;
    virtual SingleEvent<>& levelAssetsSubsetReadyEvent() = 0;
    /// The one that was loaded last, or none.
    virtual const Ref<AssetsSubset>& currentLevelAssetsSubset() const = 0;
    virtual void destroyCurrentLevelAssetsSubset() = 0;
    /// Nothing for a name that is not listed.
    virtual void destroyLevelAssetsSubset(std::string_view subsetName) = 0;
    /// The language that was current when the set was made is written right to left, and so are the game's rows.
    virtual bool isRightToLeft() const = 0;
};

/// The base of a game's asset set. Packs that only one level needs go into subsets named by the level's number, and
/// stay out of memory until that level starts.
class GameAssets : public NarratedAssets, public virtual IGameAssets {
public:
    Ref<Sound> getBackgroundSound() override { return nullptr; }
    std::string openingMovieURL() const override { return {}; }
    Ref<Sound> gameOpeningNarration() override { return nullptr; }
    Ref<Sound> gameOpeningSoundFx() override { return nullptr; }

    void removeAssetsSubset(std::string_view subsetName) override { _levelSubsets->removeAssetsSubset(subsetName); }
    void loadLevelAssetsSubset(std::string_view subsetName) override;
    SingleEvent<>& levelAssetsSubsetReadyEvent() override { return _levelAssetsSubsetReadyEvent; }
    const Ref<AssetsSubset>& currentLevelAssetsSubset() const override;
    void destroyCurrentLevelAssetsSubset() override { _levelSubsets->destroyLastLoadedAssetsSubset(); }
    void destroyLevelAssetsSubset(std::string_view subsetName) override;
    bool isRightToLeft() const override { return _isRightToLeft; }

protected:
    /// The first and the last of the level numbers that name subsets.
    static constexpr int LEVEL1_ID = 1;
    static constexpr int LEVEL25_ID = 25;

    /// In the games module's directory of the current language.
    GameAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
               Ref<IDownloadedFiles> files, std::initializer_list<std::string> packNames);

    /// Where a game adds its level subsets. Runs right after construction.
    virtual void initLevelSubsetList() {}
    void addLevelAssetsSubset(Ref<AssetsSubset> subset) { _levelSubsets->addAssetsSubset(std::move(subset)); }
    void addLevelAssetsSubset(int levelNumber, const std::vector<std::string>& packNames);

    void onCreate() override { initLevelSubsetList(); }
    void onDestroy() override;

private:
    void onSubsetLoaded(const std::string& subsetName);

    bool _isRightToLeft;
    Ref<AssetsSubsetList> _levelSubsets = make<AssetsSubsetList>();
    SingleEvent<> _levelAssetsSubsetReadyEvent;
};

} // namespace lunko
