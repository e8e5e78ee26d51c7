/*
 * Builds one level for each row of a fixed table, in the order in which they are later dealt. The
 * levels live as long as the generator and are destroyed with it.
 */
#include "library/modules/download/game/DownloadGameLevelsGenerator.h"

namespace lunko::downloadgame {
namespace {

struct Picture {
    const char* name;
    std::string_view circleIds;
};

// Each letter names a pair of circles. No letter occurs in two rows, so levels that share the
// armature do not share circles.
constexpr Picture PICTURES[] = {
    {"town", "abcde"}, {"safari", "fghij"}, {"animals", "klmno"}, {"safari_animals", "zxywv"}, {"clouds", "pqrtu"},
};

} // namespace

DownloadGameLevelsGenerator::DownloadGameLevelsGenerator(const Ref<IArmature>& armature, IDownloadModeAssets& assets,
                                                         const Ref<ISoundPlayer>& soundPlayer)
{
    for (const Picture& picture : PICTURES)
        _levels.push_back(make<Level>(armature, picture.name, picture.circleIds, assets, soundPlayer));
}

void DownloadGameLevelsGenerator::onDestroy()
{
    for (const Ref<IDownloadGameLevel>& level : _levels)
        level->destroy();
}

} // namespace lunko::downloadgame
