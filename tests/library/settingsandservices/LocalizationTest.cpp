/*
 * Runs the real localization services and text fields on a test runtime, with only the content
 * version manager replaced. Tests choose a language through ILanguages and then look at what
 * follows from it: texts, paths, URLs and the direction of a line. How a text is drawn can be
 * judged only from its pixels, so some tests put a field on a black stage, take a screenshot and
 * measure the runs of ink. A field must be destroyed before the next picture, or both would be in
 * it.
 */
#include "edition/settings/LunkoTownLanguagesSettings.h"
#include "edition/settings/LunkoTownSettingsModule.h"
#include "library/settingsandservices/FoundationModule.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace lunko::testing {
namespace {

// Only the address matters to these tests. The other methods do nothing or give a fixed answer,
// and each event getter returns a reference to the one event that is never raised.
struct ContentAddress final : IContentVersionManager {
    std::string applicationURLForCurrentVersion() const override { return "http://content/4/"; }

    bool isMajorVersionChange() override { return false; }
    bool isMinorVersionChange() const override { return false; }
    bool isLunkoVersionBackwardCompatible() const override { return true; }
    void downloadTemporaryVersionFile(const Ref<IDownloadProgressTracker>&) override {}
    SingleEvent<>& temporaryVersionFileDownloadCompleteEvent() override { return never; }
    SingleEvent<>& temporaryVersionFileDownloadFailedEvent() override { return never; }
    void clearAllLocalContent() override {}
    void downloadVersionFile() override {}
    SingleEvent<>& downloadVersionFileCompleteEvent() override { return never; }
    SingleEvent<>& downloadVersionFileFailedEvent() override { return never; }
    void clearVersionFile() override {}

    SingleEvent<> never;
};

class LocalizationTest : public RuntimeTest {
protected:
    LocalizationTest()
    {
        injector.install(FoundationModule());
        injector.install(LunkoTownSettingsModule());
        injector.bind<IContentVersionManager, ContentAddress>();
        // The black quad fills the stage, so bright pixels in a screenshot belong to the text. It
        // also gives a hit test something to find where a field lets touches through.
        screen().addChild(make<Quad>(1280, 720, 0x000000));
    }

    void choose(const char* code) { injector.get<ILanguages>()->setCurrentLanguageModel(LanguageModel(code)); }
    static Sprite& screen() { return runtime().stage().displayList(); }

    Ref<LocalizedTextField> show(const std::string& text, const TextFieldStyle& style = {})
    {
        // The style is fixed at creation, while the text is set only once the field is on the
        // stage at x 500, y 100.
        const auto field = injector.get<LocalizedTextFieldFactory>()->create(style);
        field->addUI(screen(), 500, 100);
        field->setText(text);
        return field;
    }

    /// Takes the field's picture and destroys it. Gives the height of the ink in each run of inked columns, from the
    /// left.
    std::vector<int> inkHeights(const Ref<LocalizedTextField>& field)
    {
        const Bitmap picture = host().screenshot();
        field->destroy();
        std::vector<int> heights;
        // A run starts where a column with ink follows one without, and keeps the largest ink of
        // its columns. Columns with 0, 5, 9, 0 and 2 inked pixels give the heights 9 and 2.
        for (int x = 0, previous = 0; x < picture.size.width; ++x) {
            int ink = 0;
            // Pixels lie row by row with four bytes each, and the first byte decides whether one
            // is inked. At a width of 1280, the pixel at x 3, y 2 starts at byte 4 * (2 * 1280 +
            // 3) = 10252. Gaps within a column are not counted, so the height is a number of inked
            // pixels and not a distance.
            for (int y = 0; y < picture.size.height; ++y)
                ink += picture.pixels[4 * (y * picture.size.width + x)] > 128;
            if (ink > 0 && previous == 0)
                heights.push_back(0);
            if (ink > 0)
                heights.back() = std::max(heights.back(), ink);
            previous = ink;
        }
        return heights;
    }

    Injector injector;
};

TEST_F(LocalizationTest, OnlyASupportedLanguageIsCurrent)
{
    const auto languages = injector.get<ILanguages>();
    EXPECT_FALSE(languages->currentLanguageModel());
    choose("ar");
    // Codes are matched with their letter case, and a refused one leaves the earlier choice in
    // place: the language still runs from the right in the next check.
    EXPECT_EQ(errorOf([&] { choose("EN"); }), "Language code: EN is not supported");
    EXPECT_TRUE(languages->currentLanguageIsRightToLeft());

    // Writing the setting directly goes round the check in setCurrentLanguageModel. An unsupported
    // code then counts as no language at all, and so not as one that runs from the right, though
    // Hebrew does.
    injector.get<ISettings>()->setSelectedLanguage("he");
    EXPECT_FALSE(languages->currentLanguageModel());
    EXPECT_FALSE(languages->currentLanguageIsRightToLeft());
}

TEST_F(LocalizationTest, EveryLanguageHasEveryEmbeddedText)
{
    const auto service = injector.get<ILocalizationService>();
    const auto english = nlohmann::json::parse(runtime().package().read("texts/embedded.json")).at("en");
    EXPECT_EQ(english.size(), 54u);
    for (const LanguageModel& language : service->languages()->supportedLanguagesList()) {
        const std::string& code = language.languageCode();
        const LocalizedResources texts = service->getEmbeddedLocalizedResources(code);
        for (const auto& [key, text] : english.items()) {
            EXPECT_NE(texts.getLocalizedText(key).value_or(""), "") << code << ' ' << key;
            if (code == "ar") {
                // Arabic must repeat the English text for the keys from "132" on and differ from
                // it before them, so a match on the wrong side fails as well. Keys compare as
                // text, character by character: "115_download" comes before "132" because 1 is
                // less than 3.
                EXPECT_EQ(texts.getLocalizedText(key) == text.get<std::string>(), key >= "132") << key;
            }
        }
    }
    EXPECT_EQ(service->getEmbeddedLocalizedResources("en").getLocalizedText("115_download"), "Downloading");
    // An unsupported language gives resources without the text, neither an exception nor the
    // English one.
    EXPECT_FALSE(service->getEmbeddedLocalizedResources("he").getLocalizedText("115_download"));
}

TEST_F(LocalizationTest, AModulesTextsAreReadAnewAndNothingStandsInForThem)
{
    const auto service = injector.get<ILocalizationService>();
    const FileHandle file = injector.get<IFileManager>()->resolvePath("toolbar/fr/textslocalization.json");
    // The error for a missing file must name its path, so that a reader of the message can tell
    // which module lacks its texts.
    EXPECT_THAT(errorOf([&] { service->getLocalizedResourcesFromFile("toolbar/fr"); }),
                ::testing::HasSubstr(file.path));

    file.storage.save(file.path, R"({"1_hello": "Salut"})");
    EXPECT_EQ(service->getLocalizedResourcesFromFile("toolbar/fr").getLocalizedText("1_hello"), "Salut");
    EXPECT_FALSE(service->getLocalizedResourcesFromFile("toolbar/fr").getLocalizedText("2_bye"));

    // The text is cut off in the middle of the JSON. A copy kept from the good reads above would
    // hide that, so the exception also shows that the file is read again.
    file.storage.save(file.path, R"({"1_hello": "Sal)");
    EXPECT_ANY_THROW(service->getLocalizedResourcesFromFile("toolbar/fr"));
}

TEST_F(LocalizationTest, PlacesFollowTheCurrentLanguage)
{
    const std::string root = "com/orvix/lunkotown/languages/";
    const auto places = injector.get<ILanguagesDirectories>();
    // No language is chosen yet, so there is no folder to name, and the call throws.
    EXPECT_ANY_THROW(places->toolbarRelativePath());
    choose("fr");
    EXPECT_EQ(places->toolbarRelativePath(), root + "toolbar/fr");
    choose("ar");
    EXPECT_EQ(places->sharedUIRelativePath(), root + "sharedUI/ar");
    // This path ends in a slash, while those of the toolbar and the shared UI do not; code that
    // appends a file name must mind the difference.
    EXPECT_EQ(places->relativePathLanguageModuleForCurrentLanguage("toolbar"), root + "toolbar/ar/");
    EXPECT_EQ(places->relativePathForLanguagesMetadataFile(), root + "ar_languagesmetadata.json");
    EXPECT_EQ(places->relativePathForLanguagesMetadataFile(false), root + "ar_languagesmetadata");
    EXPECT_EQ(places->relativePathForDoneLanguagesMetadataFile(), root + "ar_languagesmetadata.json.done");
    // The URL starts from the version manager's address and goes on with "languages/", without the
    // folders that the storage paths have before it.
    EXPECT_EQ(places->absoluteURLLanguageModuleForCurrentLanguage("toolbar"), "http://content/4/languages/toolbar/ar/");
}

TEST_F(LocalizationTest, AFieldsPositionIsThatOfItsTextNotOfItsBox)
{
    for (const TextAlign alignment : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        // Whatever the alignment, the middle of the text lies at the x given to addUI. Without the
        // centred pivot, its left edge lies 5 to the right of that x instead.
        const Rect centred = show("Hello", {.alignment = alignment})->display()->bounds();
        EXPECT_NEAR(centred.x + centred.width / 2, 500, 1);
        EXPECT_NEAR(show("Hello", {.alignment = alignment, .centerPivot = false})->display()->bounds().x, 505, 1);
    }
}

TEST_F(LocalizationTest, AFieldTakesTouchesOnlyForSomeoneWhoListens)
{
    const auto field = show("Privacy Policy");
    // Nobody listens yet, so the hit test must pass through the field and find the quad behind it.
    // That quad also keeps the result from being null, which the dereference needs.
    EXPECT_FALSE(field->display()->contains(*runtime().stage().hitTest({500, 120})));

    int touches = 0;
    // Removing a handler when none is set must do no harm.
    field->touchEvent().remove();
    field->touchEvent().set({this, [&] { ++touches; }});
    host().tap({500, 120});
    field->destroy();
    // The second tap comes after the field is destroyed, so a count of 1 shows both that a tap
    // counts once and that the handler is no longer called.
    host().tap({500, 120});
    EXPECT_EQ(touches, 1);
}

TEST_F(LocalizationTest, ArabicIsJoinedAndRunsFromTheRightOnTheScreen)
{
    choose("ar");
    // Letters drawn apart would leave empty columns between them and give three runs instead of
    // one.
    EXPECT_EQ(inkHeights(show("سلم", {.fontSize = 80})).size(), 1u) << "three letters, joined";

    // An alef and a full stop: the line's direction alone decides on which side the stop lies. A text of ASCII alone,
    // such as an English one, is laid out from the left in any field, so that its punctuation stays where it belongs.
    const auto madeInArabic = show("ا.", {.fontSize = 80});
    // The language changes before the first picture is taken, so this also shows that a field
    // keeps the direction it was made with.
    choose("en");
    const std::vector<int> rightToLeft = inkHeights(madeInArabic);
    const std::vector<int> leftToRight = inkHeights(show("ا.", {.fontSize = 80}));
    // The stop is the lower of the two marks. Running from the right puts it on the left, so the
    // first run is the shorter one; from the left, the tall alef comes first.
    EXPECT_LT(rightToLeft.at(0), rightToLeft.at(1));
    EXPECT_GT(leftToRight.at(0), leftToRight.at(1));
}

} // namespace
} // namespace lunko::testing
