/*
 * Puts the runtime's storage into the state that a first run leaves behind, so that tests can
 * begin after it. Settings are written first, then the stories, games and languages of the built
 * tree are copied below the content root, without what belongs to other languages. A runtime must
 * exist already, as its storage says where the files go.
 */
#include "installation/Installation.h"

#include "library/settingsandservices/Settings.h"
#include "runtime/storage/Storage.h"
#include "support/RuntimeTest.h"

#include <filesystem>
#include <vector>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;

/// The languages of the built tree: each has its list of language modules, "<code>_languagesmetadata.json".
std::vector<std::string> languagesOfTheTree()
{
    const std::string suffix = "_languagesmetadata.json";
    std::vector<std::string> codes;
    for (const fs::directory_entry& entry : fs::directory_iterator(RuntimeTest::contentPath("4/languages")))
        if (const std::string name = entry.path().filename(); name.ends_with(suffix))
            codes.push_back(name.substr(0, name.size() - suffix.size()));
    return codes;
}

bool belongsToAnotherLanguage(const std::string& name, const std::string& language)
{
    // The tree is read once, at the first call, and the list is kept for the whole process.
    static const std::vector<std::string> languages = languagesOfTheTree();
    // With "en" wanted and "fr" another language, "fr", "fr_a" and "a_fr" are left out, while
    // "a_fr.mp3" and names without a code are copied.
    for (const std::string& other : languages)
        if (other != language && (name == other || name.starts_with(other + "_") || name.ends_with("_" + other)))
            return true;
    return false;
}

/// Copies a folder of the server's tree as the download would, each list and content file with its marker.
void copyContent(const fs::path& from, const fs::path& to, const std::string& language)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename();
        // Leaving out a folder leaves out all that is below it.
        if (belongsToAnotherLanguage(name, language))
            continue;
        if (entry.is_directory()) {
            copyContent(entry, to / name, language);
            continue;
        }
        // Overwriting lets a test install again, or add a second language to the first.
        fs::copy_file(entry, to / name, fs::copy_options::overwrite_existing);
        if (name != "metadata.json")
            FileStream(to / (name + ".done"), FileStream::Mode::Write);
    }
}

} // namespace

void installFirstRun(const std::string& language)
{
    // This object is gone when the function returns, so the answers reach the application only
    // through what is stored.
    const Ref<ISettings> settings = make<Settings>();
    settings->setSelectedLanguage(language);
    settings->setIsConsumerProfilePassed(true);
    settings->setBoardValidatedPassed(true);
    installContent(language);
}

void installContent(const std::string& language)
{
    const fs::path root = runtime().storage().nativePath(CONTENT_ROOT);
    copyContent(RuntimeTest::contentPath("4/stories"), root / "storiesmode/stories", language);
    copyContent(RuntimeTest::contentPath("4/games"), root / "gamesmode/games", language);
    copyContent(RuntimeTest::contentPath("4/languages"), root / "languages", language);
    fs::copy_file(RuntimeTest::contentPath("4/version.json"), root / "version.json",
                  fs::copy_options::overwrite_existing);
}

} // namespace lunko::testing
