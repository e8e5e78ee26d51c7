#pragma once

#include "tools/common/Outline.h"
#include "tools/sound/Score.h"

namespace lunko::tools {

/// The recipes of the `.sounds` files below some folders, each known as "<its folder>/<its name>".
class RecipeBook {
public:
    explicit RecipeBook(const std::vector<std::filesystem::path>& roots);

    std::vector<std::string> names() const;

    /// Throws for a mistake in the recipe or in one that it uses, naming file and line.
    Score score(const std::string& name) const;

    /// What a line "KEYWORD RECIPE [at= vol= transpose= speed= repeat= every= for=]" plays; its times are in seconds.
    /// A bare name is looked for in `folder`.
    std::vector<Score::Part> parts(const OutlineLine& line, const std::string& folder) const;

private:
    struct Recipe {
        OutlineLine line;
        std::string folder;
    };
    using Chain = std::vector<const Recipe*>; ///< The recipes that are waiting for the one in work.

    Score compile(const Recipe& recipe, Chain chain) const;
    std::vector<Score::Part> parts(const OutlineLine& line, const std::string& folder, double secondsPerBeat,
                                   const Chain& chain) const;

    std::map<std::string, Recipe> _recipes;
};

} // namespace lunko::tools
