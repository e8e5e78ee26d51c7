/*
 * Declares the injector module that holds Recipe Race's interface bindings.
 */
#pragma once

#include "runtime/inject/Injector.h"

namespace lunko::reciperace {

class RecipeRaceModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko::reciperace
