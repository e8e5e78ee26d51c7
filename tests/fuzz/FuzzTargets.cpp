/*
 * Bytes from outside go through the application's own parsers here, one feed for each kind of
 * input, and each feed tells whether its input was accepted. The constructor composes the
 * application once on a headless host; run() then calls a feed through its member pointer and
 * brings the host to rest before the next input. Feeds that need a file write it into the
 * runtime's storage first and let the real reader open it. A refusal is an exception that
 * accepts() turns into false, while a broken promise leaves check() as a std::logic_error.
 */
#include "FuzzTargets.h"

#include "edition/LunkoTownModule.h"
#include "library/LunkoModule.h"
#include "library/modules/createmode/command/CommandJSONSerializer.h"
#include "library/modules/storiesmode/parse/StoryParser.h"
#include "library/settingsandservices/Settings.h"
#include "library/settingsandservices/download/ContentList.h"
#include "library/toy/IToyManager.h"
#include "library/toy/ToyTypeModules.h"
#include "platform/creator/protocol/Codec.h"
#include "platform/creator/protocol/Frames.h"
#include "platform/creator/protocol/Messages.h"
#include "portal/Responses.h"
#include "runtime/storage/KeyValueStore.h"
#include "runtime/storage/Storage.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace lunko::testing {
namespace {

const std::string STORY_FOLDER = "com/orvix/lunkotown/storiesmode/stories/chef_school/";

// Needs the host to exist, since the storage is the runtime's. The stream is not kept, so it is
// gone before a target reads the file back.
void put(const std::string& path, std::string_view bytes)
{
    runtime().storage().open(path, FileStream::Mode::Write).write(bytes);
}

// Call it outside accepts<std::exception>(), which would take the broken promise for a refusal.
void check(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(promise);
}

/// Whether the work gets through without a refusal of that kind.
template <class Refusal = Error>
bool accepts(auto work)
{
    try {
        work();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// Compares two encodings rather than the encoding with the frame, because one message may be
// written in more than one way.
template <class Message>
bool decodes(std::string_view frame)
{
    Message message;
    if (!accepts([&] { message = protocol::decode<Message>(frame); }))
        return false;
    // The text is dropped; the call shows that whatever was decoded can also be printed.
    protocol::toTextFormat(message);
    const Bytes encoded = protocol::encode(message);
    check(protocol::encode(protocol::decode<Message>(encoded)) == encoded, "What was encoded reads back the same");
    return true;
}

// Gives a number so that isAnyResponse() can add the results up.
template <class Kind>
int readAs(const nlohmann::json& document)
{
    return accepts([&] { [[maybe_unused]] const Kind response(document); }) ? 1 : 0;
}

// Adds instead of using ||, which would stop at the first kind that accepts and leave the later
// constructors untried.
template <class... Kinds>
bool isAnyResponse(const nlohmann::json& document)
{
    return (readAs<Kinds>(document) + ...) > 0;
}

} // namespace

// Each name needs its folder of seeds, or SeedsTest fails when it opens the folder. The table is
// static because the span outlives the call.
std::span<const FuzzTargets::Target> FuzzTargets::all()
{
    static constexpr Target TARGETS[] = {
        {"status_lines", &FuzzTargets::statusLines}, {"link_frames", &FuzzTargets::linkFrames},
        {"content_list", &FuzzTargets::contentList}, {"story", &FuzzTargets::story},
        {"commands", &FuzzTargets::commands},        {"web_api", &FuzzTargets::webApiAnswer},
        {"settings", &FuzzTargets::settingsStore}};
    return TARGETS;
}

FuzzTargets::FuzzTargets()
    : _host({.device = {.kind = host::DeviceKind::Android, .storageDirectory = _folder / "storage"}})
{
    _injector.install(LunkoModule());
    _injector.install(ToyTypeBLEModule());
    _injector.install(LunkoTownModule());
    _injector.get<ISettings>()->setSelectedLanguage("en");
    for (const char* file : {"video/a.mp4", "narration_en/a_en.mp3", "t_en/a_en.mp3"})
        put(STORY_FOLDER + file, "");

    const Ref<IToyManager> toyManager = _injector.get<IToyManager>();
    // An event that lacks its figure or its location adds 0, so the count is of placements.
    const IToyManager::LocationListener onPlacement{
        this, [this](const LocationUpdateEvent& event) { _boardEvents += int{event.figure && event.location}; }};
    toyManager->addHotspotUpdateEventListener(onPlacement, onPlacement);
    toyManager->connect();
    _host.wait(1000);
}

// What an input left pending runs here and not during the next one, and the events do not pile up
// over many inputs. An exception from the feed skips both.
bool FuzzTargets::run(const Target& target, std::string_view input)
{
    const bool isAccepted = (this->*target.feed)(input);
    _host.settle();
    _host.events().clear();
    return isAccepted;
}

bool FuzzTargets::statusLines(std::string_view input)
{
    _boardEvents = 0;
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);)
        _host.extensions().board().sendLine(line);
    // The placements are counted by a listener, so the count is read after the host has settled.
    _host.settle();
    return _boardEvents > 0;
}

// Frames arrive in pieces of seven bytes, so that they straddle the calls: 20 bytes come as 7, 7
// and 6.
bool FuzzTargets::linkFrames(std::string_view input)
{
    using namespace protocol;
    bool isAccepted = false;
    FrameReader reader;
    for (std::size_t at = 0; at < input.size(); at += 7) {
        reader.append(input.substr(at, 7));
        // Asks for frames until next() gives none without throwing. After a refusal the loop asks
        // again, so next() has to get past what it refused. Both decoders run on each frame, since
        // their results are added.
        for (std::optional<Bytes> frame; !accepts([&] { frame = reader.next(); }) || frame; frame.reset())
            if (frame)
                isAccepted |= int{decodes<SimToAppMessage>(*frame)} + int{decodes<PairedResponseToApp>(*frame)} > 0;
    }
    return isAccepted;
}

bool FuzzTargets::contentList(std::string_view input)
{
    put("list.json", input);
    return accepts([] { ContentListFile({runtime().storage(), "list.json"}, ContentListFile::GAMES_KEY).items(); });
}

bool FuzzTargets::story(std::string_view input)
{
    put(STORY_FOLDER + "metadata.json", input);
    // The check stands inside the work, yet throws no Error: a story that is neither refused nor
    // given a first clip is a finding.
    return accepts([&] { check(!!_injector.get<IStoryParser>()->storyForStoryName("chef_school"), "A first clip"); });
}

bool FuzzTargets::commands(std::string_view input)
{
    const Ref<CommandJSONSerializer> serializer = _injector.get<CommandJSONSerializer>();
    CommandsList commands;
    // Takes each std::exception for a refusal, so the round trip below is checked outside it.
    if (!accepts<std::exception>([&] { commands = serializer->deserializeCommandsList(std::string(input)); }))
        return false;
    const std::string written = serializer->serializeCommandsList(commands);
    check(serializer->serializeCommandsList(serializer->deserializeCommandsList(written)) == written,
          "What was written reads back the same");
    return !commands.empty();
}

bool FuzzTargets::webApiAnswer(std::string_view input)
{
    using namespace portal;
    // With exceptions turned off, bad JSON comes back as a discarded value, which must be ruled
    // out before a response is built from it.
    const auto document = nlohmann::json::parse(input, nullptr, false);
    return !document.is_discarded() &&
           isAnyResponse<VideoListResponse, AudioListResponse, VideoCategoriesListResponse, IdResponse, BinaryResponse>(
               document);
}

/// No store, however damaged, may keep the application from starting: nothing here is allowed to throw.
bool FuzzTargets::settingsStore(std::string_view input)
{
    put("fuzzed.json", input);
    KeyValueStore store(runtime().storage(), "fuzzed");
    const Ref<ISettings> settings = make<Settings>(store);
    settings->appLaunched();
    settings->boardValidatedPassed();
    settings->isConsumerProfilePassed();
    settings->consumerProfile();
    settings->boardSerialNumber();
    check(settings->getGameLevelsUnlocked("Clouds") >= 0, "A level is a count");
    settings->setGameLevelsUnlocked("Clouds", 2);
    // At least 2, not exactly: a store that already held 5 may keep it.
    check(settings->getGameLevelsUnlocked("Clouds") >= 2, "A level that was unlocked is open");
    return settings->selectedLanguage().has_value();
}

} // namespace lunko::testing
