#pragma once

#include "ComposedTest.h"
#include "library/settingsandservices/Settings.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"
#include "library/util/Text.h"
#include "runtime/storage/Storage.h"

#include <optional>

namespace lunko::testing {

struct CountingTracker final : IDownloadProgressTracker {
    void notifyProgress() override { ++count; }

    int count = 0;
};

/// A device's copy of a list of items under one key that cannot be read: cut short, empty, of another form, or with a
/// version that is no whole number of 32 bits. One without a text is a folder in the list's place.
struct UnreadableList {
    static std::vector<UnreadableList> of(const char* key)
    {
        const auto under = [key](const char* items) { return substitute(R"({"{0}": {1}})", key, items); };
        return {{substitute(R"({"{0}": {"g": 1)", key)},
                {""},
                {"[]"},
                {"{}"},
                {under(R"(["g"])")},
                {under(R"({"g": "1"})")},
                {under(R"({"g": 1e99})")},
                {}};
    }

    std::string name() const { return text.value_or("a folder"); }
    void putAt(const std::string& list) const { runtime().storage().save(fileAt(list), text.value_or("")); }
    /// Whether it has been moved aside whole.
    bool isSetAsideFrom(const std::string& list) const
    {
        const std::string aside = fileAt(list + ".unreadable");
        return runtime().storage().exists(aside) && runtime().storage().read(aside) == text.value_or("");
    }

    std::optional<std::string> text;

private:
    std::string fileAt(const std::string& path) const { return text ? path : path + "/file"; }
};

/// The application's composition, in English.
class ContentTest : public ComposedTest {
protected:
    explicit ContentTest(const TestDevice& device = {}) : ComposedTest(device) { choose("en"); }

    void choose(const char* code) { injector.get<ISettings>()->setSelectedLanguage(code); }
};

} // namespace lunko::testing
