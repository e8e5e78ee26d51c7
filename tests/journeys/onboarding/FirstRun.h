#pragma once

#include "AppJourney.h"
#include "library/settingsandservices/Settings.h"
#include "tools/server/Server.h"

namespace lunko::testing {

/// The steps of a parent through the first-run screens.
class FirstRun : public AppJourney {
protected:
    static constexpr const char* POST_PATH = "/mailing-list/automated/action.jsp";
    static constexpr Milliseconds A_WHILE = 20000;

    explicit FirstRun(const TestDevice& device = {.isOnline = true}) : AppJourney(device) {}

    static Ref<ISettings> settings() { return make<Settings>(); }

    /// Launches with a language stored, and waits until the form has come to rest.
    void launchToForm()
    {
        settings()->setSelectedLanguage("en");
        launch();
        arriveAt("consumer_page");
    }

    void arriveAt(std::string_view armatureName)
    {
        require(untilSeen(A_WHILE, armatureName));
        wait(1000);
    }

    void fillForm()
    {
        type("parent_name_field", "Zoé & Co");
        type("email_field", "zoe@example.org");
        type("child_first_name_field", "Mia");
        type("month_field", "07");
        type("year_field", "2022");
    }

    /// The fields of each post to the mailing list so far.
    std::vector<nlohmann::json> posts()
    {
        std::vector<nlohmann::json> fields;
        for (const nlohmann::json& entry : server().journal().entries())
            if (entry["path"] == POST_PATH)
                fields.push_back(entry["fields"]);
        return fields;
    }

    /// The browser was last given that page of the server, and the page is there.
    void expectToHaveOpened(const std::string& path)
    {
        EXPECT_EQ(events(EventKind::Url).back(), serverUrl(path));
        httplib::Client browser(serverUrl());
        browser.set_follow_location(true);
        const httplib::Result page = browser.Get(path);
        EXPECT_EQ(page ? page->status : 0, 200) << path;
    }

    static std::string animationOf(std::string_view armatureName)
    {
        return scene::armature(armatureName).value().animation;
    }
};

} // namespace lunko::testing
