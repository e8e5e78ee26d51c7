#pragma once

#include "ComposedTest.h"
#include "library/settingsandservices/Settings.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"
#include "runtime/storage/Storage.h"

namespace lunko::testing {

struct CountingTracker final : IDownloadProgressTracker {
    void notifyProgress() override { ++count; }

    int count = 0;
};

/// The application's composition, in English.
class ContentTest : public ComposedTest {
protected:
    explicit ContentTest(const TestDevice& device = {}) : ComposedTest(device) { choose("en"); }

    void choose(const char* code) { injector.get<ISettings>()->setSelectedLanguage(code); }
};

} // namespace lunko::testing
