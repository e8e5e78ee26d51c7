/*
 * Checks the login to the social network, the hand-over of its token to the server and the upload
 * of stories. The services report through events, which the main fixture gathers by name into one
 * list; results() waits for work to end and then empties that list, so an expectation covers just
 * the steps since the last one. TestAccount decides how the network answers, and the server's
 * journal shows what arrived. A second fixture watches where a token request travels for a given
 * server address.
 */
#include "edition/settings/LunkoTownSettingsModule.h"
#include "host/common/extensions/SocialNetworkStandIn.h"
#include "library/settingsandservices/FoundationModule.h"
#include "library/settingsandservices/facebook/Facebook.h"
#include "library/settingsandservices/lunkoservice/LunkoService.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServer.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>

#include <atomic>

namespace lunko::testing {
namespace {

using host::TestAccount;
using namespace std::string_literals;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Answer = TestAccount::Answer;

class SharingServicesTest : public RuntimeTest {
protected:
    explicit SharingServicesTest(DeviceKind kind = DeviceKind::Android) : RuntimeTest({.kind = kind, .isOnline = true})
    {
        Injector injector;
        injector.install(FoundationModule());
        injector.install(LunkoTownSettingsModule());
        facebook = injector.get<IFacebook>();
        service = injector.get<ILunkoService>();

        // Slots append the event's name, so the tests can compare kinds and order in a single
        // list. They are set before initFacebook() so that nothing it raises goes unseen.
        for (const auto& [event, name] : {std::pair{&facebook->facebookLoginSuccessEvent(), "login"},
                                          {&facebook->publishPermissionsConfirmedEvent(), "permission"},
                                          {&facebook->tokenUpdatedEvent(), "token"},
                                          {&facebook->facebookFailureEvent(), "failure"},
                                          {&service->uploadSuccessEvent(), "uploaded"},
                                          {&service->uploadFailureEvent(), "upload failed"}})
            event->set({this, [this, name = name] { _results.push_back(name); }});
        facebook->initFacebook();
    }

    /// Those since the last call, once all that was under way has ended.
    std::vector<std::string> results()
    {
        wait(200);
        return std::exchange(_results, {});
    }

    void logIn()
    {
        // Takes "login" out of the list for the test that follows. A failed ASSERT_THAT leaves
        // this function but not the test that called it.
        facebook->authorize();
        ASSERT_THAT(results(), ElementsAre("login"));
    }

    // The recording is 100,000 bytes and the commands are two. The caption has Arabic letters, a
    // line break and a "{0}" that has to stay as it is, both on the way to the server and in the
    // log.
    void upload() { service->uploadCreatedStory("7", Bytes(100'000, '\0'), "[]", "قصة\n{0}", "Town"); }

    void breakServer()
    {
        // Holds for every POST until the test ends, so call it once the successful part is over.
        server().route("POST", ".*", [](auto&, auto& response) { response.status = 500; });
    }

    Ref<IFacebook> facebook;
    Ref<ILunkoService> service;

private:
    std::vector<std::string> _results;
};

class DesktopSharingServicesTest : public SharingServicesTest {
protected:
    DesktopSharingServicesTest() : SharingServicesTest(DeviceKind::Desktop) {}
};

/// The child-content service on a deployment at the test's address. One peer on loopback answers every request, and
/// stands as the proxy to every other host, so that whatever leaves the device reaches it.
class TokenAddressTest : public RuntimeTest {
protected:
    TokenAddressTest()
    {
        // The environment belongs to the whole process, so the destructor has to take these out
        // again. The peer is a member and therefore already listening when this body runs.
        for (const char* proxy : PROXIES)
            setenv(proxy, peer.url().c_str(), 1);
        for (const char* exception : PROXY_EXCEPTIONS) {
            // The value is copied before the variable is removed, since the pointer from getenv()
            // may not outlast that. Variables that were not set are not recorded, and so are not
            // created at the end.
            if (const char* hosts = std::getenv(exception))
                _proxyExceptions.emplace_back(exception, hosts);
            unsetenv(exception);
        }
    }
    ~TokenAddressTest() override
    {
        for (const char* proxy : PROXIES)
            unsetenv(proxy);
        for (const auto& [exception, hosts] : _proxyExceptions)
            setenv(exception.c_str(), hosts.c_str(), 1);
    }

    /// Whether the token's request to a deployment at the address reached anyone, and which slot it raised.
    std::pair<bool, std::string> outcomeAt(const std::string& address)
    {
        // The service is made after the restart so that it belongs to the device with this
        // address.
        restart({.serverUrl = address});
        const Ref<ILunkoService> service = make<LunkoService>();
        std::string slot;
        service->tokenUpdateCompleteEvent().set({this, [&] { slot = "sent"; }});
        service->tokenUploadFailedEvent().set({this, [&] { slot = "failed"; }});
        // The count runs on across calls, so only the difference tells whether this request
        // arrived.
        const int before = _arrivals;
        service->uploadShortTermToken("s3cret", "7", "Robin");
        // The slots must not run inside the call, or a caller would be told before the call has
        // returned.
        EXPECT_EQ(slot, "") << "told inside the call";
        EXPECT_TRUE(until(5000, [&] { return !slot.empty(); })) << address;
        return {_arrivals > before, slot};
    }

private:
    static constexpr const char* PROXIES[] = {"http_proxy", "https_proxy"};
    /// A machine's own list of hosts reached without the proxy would let some requests past the peer.
    static constexpr const char* PROXY_EXCEPTIONS[] = {"no_proxy", "NO_PROXY"};

    std::vector<std::pair<std::string, std::string>> _proxyExceptions;

    // Declared before the peer whose handler counts with it, so it exists before the first request
    // and is destroyed after the peer.
    std::atomic<int> _arrivals = 0;

protected:
    const ScriptedServer peer{[this](const ScriptedServer::Peer& client) {
        // A connection that brings no bytes does not count as an arrival. Counting comes before
        // the answer, so the number is up to date when the service hears back.
        if (!client.receive().empty())
            ++_arrivals;
        client.send("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    }};
};

TEST_F(TokenAddressTest, TheTokenGoesOnlyOverHttpsOrToThisDevice)
{
    const std::string port = std::to_string(peer.port());
    const std::string elsewhere[] = {"http://lunko.invalid", "HTTP://LUNKO.INVALID", "http://127.0.0.1.lunko.invalid",
                                     "http://localhost@lunko.invalid", "http://127.0.0.1:" + port + "@lunko.invalid"};
    for (const std::string& address : elsewhere)
        EXPECT_EQ(outcomeAt(address), std::pair(false, "failed"s)) << address;

    // Both https requests leave the device but fail, because the peer answers in plain HTTP and no
    // encrypted connection comes about. Plain http is allowed for the device itself.
    const std::pair<std::string, std::string> sending[] = {{"https://lunko.invalid", "failed"},
                                                           {"https://127.0.0.1:" + port, "failed"},
                                                           {"http://127.0.0.1:" + port, "sent"},
                                                           {"http://localhost:" + port, "sent"}};
    for (const auto& [address, slot] : sending)
        EXPECT_EQ(outcomeAt(address), std::pair(true, slot)) << address;
}

TEST_F(SharingServicesTest, TheTokenGoesFromTheLoginToTheServerAndNeverToTheLog)
{
    // In a form "&", "=" and "+" have meanings of their own, so the token arrives unchanged only
    // if it is escaped.
    TestAccount::current().accessToken = "s3cret&=+";
    logIn();
    // A login alone does not count as connected; that takes the permission and the token update as
    // well.
    EXPECT_FALSE(facebook->isFacebookConnected());
    facebook->publishAccess();
    facebook->updateToken();
    EXPECT_THAT(results(), ElementsAre("permission", "token"));
    EXPECT_TRUE(facebook->isFacebookConnected());

    const FacebookUser user = facebook->facebookUser().value();
    EXPECT_EQ(user.username, "Robin Tester");
    EXPECT_EQ(FacebookUser::facebookUserWithObject(user.objectify()), user);
    EXPECT_EQ(server().journal().entries().at(0)["fields"],
              (json{{"shortTermToken", "s3cret&=+"}, {"fbId", user.id}, {"fbName", "Robin"}}));
    EXPECT_EQ(events().count("s3cret"), 0);

    // The network would now refuse both, so the two successes can only come from what was granted
    // before.
    TestAccount::current().login = TestAccount::current().permission = Answer::Refuse;
    facebook->authorize();
    facebook->publishAccess();
    EXPECT_THAT(results(), ElementsAre("login", "permission")) << "the network is not asked again";
}

TEST_F(SharingServicesTest, EveryRefusalIsAFailureButACancelledLoginIsSilent)
{
    TestAccount& account = TestAccount::current();
    // A user who backs out of the login raises no event at all, unlike a refusal. For the
    // permission further down, both count as a failure.
    account.login = Answer::Cancel;
    facebook->authorize();
    EXPECT_THAT(results(), IsEmpty());
    account.login = Answer::Refuse;
    facebook->authorize();
    EXPECT_THAT(results(), ElementsAre("failure"));

    account.login = Answer::Accept;
    logIn();
    for (const Answer answer : {Answer::Cancel, Answer::Refuse}) {
        account.permission = answer;
        facebook->publishAccess();
        EXPECT_THAT(results(), ElementsAre("failure"));
    }

    breakServer();
    // Two different causes, each giving one failure: first the profile is refused, then the
    // profile is delivered and the server answers 500.
    for (const Answer answer : {Answer::Refuse, Answer::Accept}) {
        account.profile = answer;
        facebook->updateToken();
        EXPECT_THAT(results(), ElementsAre("failure"));
    }
}

TEST_F(SharingServicesTest, ACancelledRequestUploadsNothingAndTheNextOneWorks)
{
    TestAccount::current().name = "Robin";
    logIn();
    facebook->updateToken();
    // Cancelled before anything could come back, so neither an event nor an entry at the server
    // may follow.
    facebook->cancelRequest();
    EXPECT_THAT(results(), IsEmpty());
    EXPECT_THAT(server().journal().entries(), IsEmpty());

    facebook->updateToken();
    EXPECT_THAT(results(), ElementsAre("token"));
    EXPECT_EQ(facebook->facebookUser()->firstName, "Robin");
}

TEST_F(SharingServicesTest, ALoginInTheBackgroundWaitsForTheScreen)
{
    facebook->authorize();
    // The application goes to the background and loses its graphics context before the login is
    // answered. The answer has to be kept until the context is back, and not be dropped.
    runtime().deactivated();
    host().loseContext();
    EXPECT_THAT(results(), IsEmpty());
    host().restoreContext();
    EXPECT_THAT(results(), ElementsAre("login"));
}

TEST_F(DesktopSharingServicesTest, NobodyIsEverLoggedIn)
{
    facebook->authorize();
    EXPECT_THAT(results(), IsEmpty());
    EXPECT_FALSE(facebook->isAuthenticated());
    EXPECT_FALSE(facebook->isPublishPermissionGranted());
}

TEST_F(SharingServicesTest, AStoryArrivesWholeAndAnErrorStatusIsAFailure)
{
    upload();
    EXPECT_THAT(results(), ElementsAre("uploaded"));
    const json request = server().journal().entries().at(0);
    EXPECT_EQ(request["fields"],
              (json{{"fbId", "7"}, {"caption", "قصة\n{0}"}, {"lunkoSetName", "Town"}, {"Filename", ""}}));
    // The commands "[]" travel as a file of two bytes, and the recording keeps its full length.
    EXPECT_EQ(request["files"],
              (json{{{"name", "record.mic"}, {"size", 100'000}}, {{"name", "commands.txt"}, {"size", 2}}}));
    EXPECT_EQ(events().count("Uploading created story with post message: قصة\n{0}"), 1);

    breakServer();
    upload();
    EXPECT_THAT(results(), ElementsAre("upload failed"));
}

TEST_F(SharingServicesTest, StopReachesOnlyTheLatestUpload)
{
    // With nothing under way this has no effect on the uploads that follow. The second stop()
    // reaches the later upload, and the earlier one still finishes, which leaves a single
    // "uploaded".
    service->stop();
    upload();
    upload();
    service->stop();
    EXPECT_THAT(results(), ElementsAre("uploaded"));
}

} // namespace
} // namespace lunko::testing
