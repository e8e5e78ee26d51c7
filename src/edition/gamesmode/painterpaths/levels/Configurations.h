#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lunko::painterpaths {

/// Where the brush of a stroke comes from.
struct BrushConfigurationType {
    static constexpr char BRUSH_CONFIGURATIONTYPE_LOCATION[] = "location";
    static constexpr char BRUSH_CONFIGURATIONTYPE_FIGURE[] = "figure";
    static constexpr char BRUSH_CONFIGURATIONTYPE_PATH[] = "path";
};

class BrushConfiguration {
public:
    /// Without a default, throws unless the list has a name.
    explicit BrushConfiguration(std::optional<std::vector<std::string>> brushAnimationNamesList,
                                std::optional<std::string> defaultBrushAnimationName = std::nullopt);

    /// The default; without one, a name drawn from the list at each call.
    std::string getBrushAnimationName() const;

private:
    std::vector<std::string> _names;
    std::string _defaultName;
};

struct FigureConfiguration {
    std::string figureAlias;
    BrushConfiguration brushConfiguration;

    std::string getBrushAnimationName() const { return brushConfiguration.getBrushAnimationName(); }
};

/// One path of a level. It runs from A to B; a stroke that begins at B is played in reverse.
struct PathConfiguration {
    std::string locationA;
    std::string locationB;
    std::string pathArmatureName;
    std::string pathAnimationName; ///< Of the level's guide armature.
    std::optional<BrushConfiguration> brushConfiguration = std::nullopt;

    /// Throws when the path has no brush of its own.
    std::string getBrushAnimationName() const;
};

} // namespace lunko::painterpaths
