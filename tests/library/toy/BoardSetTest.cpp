/*
 * Checks that the town's board set and the JSON configuration for the toy describe the same board,
 * so a location or figure changed in one but not in the other is caught. It also pins how the
 * lookups treat an unknown alias: the point comes back empty, while the category request throws.
 */
#include "edition/LunkoTownBLEToySettings.h"
#include "edition/LunkoTownBoardSet.h"
#include "runtime/core/Error.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace lunko::testing {
namespace {

TEST(BoardSetTest, TheTownsBoardSetAndItsConfigurationDescribeOneBoard)
{
    const LunkoTownBoardSet boardSet;
    const std::string text = LunkoTownBLEToySettings().toyConfiguration();
    const auto hotspot = nlohmann::json::parse(text)["controllers"][1];
    // Pins the exact length of the configuration text, so even an edit that keeps its meaning,
    // such as added whitespace, fails here.
    EXPECT_EQ(text.size(), 273u);

    const auto locations = boardSet.locationsAliases();
    ASSERT_EQ(hotspot["hotspots"].size(), locations.size());
    for (std::size_t index = 0; index < locations.size(); ++index) {
        // The place of an alias in locationsAliases() has to equal its number in the
        // configuration, so that list can't be reordered alone; locationOrder() may be any
        // permutation of it.
        EXPECT_EQ(hotspot["hotspots"].at(locations[index]), index);
        EXPECT_TRUE(boardSet.getEstablishingShootLocationPoint(locations[index]));
    }
    EXPECT_THAT(boardSet.locationOrder(), ::testing::UnorderedElementsAreArray(locations));

    ASSERT_EQ(hotspot["elements"].size(), boardSet.figuresAliases().size());
    for (const std::string& figure : boardSet.figuresAliases()) {
        EXPECT_TRUE(hotspot["elements"].contains(figure));
        EXPECT_NO_THROW(boardSet.getYouTubeCategoryIdForFigure(figure));
    }
}

TEST(BoardSetTest, AnUnknownAliasHasNoPointAndNoCategory)
{
    const LunkoTownBoardSet boardSet;
    EXPECT_FALSE(boardSet.getEstablishingShootLocationPoint("Shop"));
    EXPECT_THAT([&] { boardSet.getYouTubeCategoryIdForFigure("park"); },
                ::testing::ThrowsMessage<Error>(::testing::StrEq("Request YouTube category for unknown figure park")));
}

} // namespace
} // namespace lunko::testing
