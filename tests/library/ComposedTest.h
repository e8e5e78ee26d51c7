#pragma once

#include "edition/LunkoTownModule.h"
#include "library/LunkoModule.h"
#include "library/toy/ToyTypeModules.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {

/// The application's own composition, with no screen started, for tests of one class among its real collaborators.
class ComposedTest : public RuntimeTest {
protected:
    explicit ComposedTest(const TestDevice& device = {}) : RuntimeTest(device)
    {
        injector.install(LunkoModule());
        injector.install(ToyTypeBLEModule());
        injector.install(LunkoTownModule());
    }

    Injector injector;
};

} // namespace lunko::testing
