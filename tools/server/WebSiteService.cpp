/*
 * Builds a handful of HTML pages once, at registration, and serves them from memory. The
 * registering function walks the page table, merges each title and body with the shared style and
 * the coloured logo into one layout, and hands the finished string to a GET handler. The texts are
 * constants and nothing from a request enters them, so a page's answer does not vary. A new page
 * needs a body and a table row; the footer links in the layout are separate and have to be kept in
 * step by hand.
 */
#include "tools/server/Server.h"

#include <fmt/format.h>

namespace lunko::tools {
namespace {

// Reaches the page as an argument of fmt::format, not as part of the format string, so its braces
// stay single. The background gradient has two stops at 330px, which makes a hard edge between
// blue and green at that height, however tall the page is.
constexpr const char* STYLE = R"css(
    body { margin: 0; font: 19px/1.55 system-ui, sans-serif; color: #3B3355;
           background: linear-gradient(#6EC6F0, #DDF4FB 330px, #A9DE9B 330px, #7DCB6F) no-repeat; min-height: 100vh }
    header { padding: 36px 16px 24px; text-align: center }
    header a { display: inline-block; padding: 2px 40px 8px; border-radius: 60px; background: #FFF;
               font: 700 min(64px, 11vw) "Roboto Slab", serif; text-decoration: none }
    main { box-sizing: border-box; width: min(900px, 94%); margin: auto; padding: 16px 5% 40px;
           border: 10px solid #FFC93C; border-radius: 44px; background: #FFF8E8 }
    h1, h2 { font-family: "Roboto Slab", serif; line-height: 1.2 }
    h2 { margin: 1.2em 0 .3em; color: #8E6AD1 }
    p { margin: .4em 0 1em }
    a { color: #2F66B8 }
    video { width: 100%; aspect-ratio: 16 / 9; border-radius: 20px; background: #9FDCF5 }
    .modes { display: grid; grid-template-columns: repeat(auto-fit, minmax(280px, 1fr)); gap: 0 32px }
    aside { margin-top: 2em; padding: 14px 22px; border-radius: 20px; background: #FFE9A3; font-size: 16px }
    footer { padding: 24px; text-align: center }
    footer a { margin: 0 12px; color: #3B3355; font-weight: 600; white-space: nowrap }
)css";

// An fmt format string: each brace pair names an argument, so a literal brace added here would
// have to be doubled. The empty data: icon keeps browsers from requesting /favicon.ico as well.
constexpr const char* LAYOUT = R"html(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>{title} · LunkoTown</title>
<link rel="icon" href="data:,">
<style>{style}</style>
<header><a href="/site/lunko/">{logo}</a></header>
<main><h1>{title}</h1>{body}</main>
<footer>
    <a href="/site/lunko/">What is Lunko?</a> <a href="/site/social/">Lunko families</a>
    <a href="/site/privacypolicy.html">Privacy Policy</a> <a href="/site/termsofuse.html">Terms and Conditions</a>
</footer>
</html>)html";

// The #t= that ends each video address is a media fragment: playback starts at 0.1 or 1.5 seconds,
// so a browser can show that frame, rather than the very first one, before play is pressed.
constexpr const char* PRODUCT = R"html(
<p>Lunko is a connected pre-school toy from Kindorra: a play mat with four places, four figures and one big button.
Whatever your child does on the board comes to life on the screen.</p>
<video controls src="/video-site/videos/about-lunko.mp4#t=0.1"></video>
<div class="modes">
    <section><h2>Story Teller</h2><video controls src="/video-site/videos/about-stories.mp4#t=1.5"></video>
        <p>Stories in which your child decides what happens next.</p></section>
    <section><h2>Game Player</h2><video controls src="/video-site/videos/about-games.mp4#t=1.5"></video>
        <p>Four games of looking, timing and remembering.</p></section>
    <section><h2>Varer Irurozo</h2><video controls src="/video-site/videos/about-create.mp4#t=1.5"></video>
        <p>Record a story of your own, and watch it together.</p></section>
    <section><h2>Video Room</h2><video controls src="/video-site/videos/about-videos.mp4#t=1.5"></video>
        <p>Every figure brings its own videos.</p></section>
</div>)html";

constexpr const char* SOCIAL = R"html(
<p>Ideas for playing together, from the town to your living room.</p>
<h2>Take turns to tell</h2>
<p>You put down a figure and say one sentence. Your child puts down the next, and says what happens then.</p>
<h2>Do the voices</h2>
<p>How does the chef sound when the soup is too hot? Record it, and play it to the grandparents.</p>
<h2>Find the town outside</h2>
<p>On your next walk, look for a shop, a park, a square and a school. Which friend would you meet there?</p>
<aside>This page stands in for the brand's page on the social network.</aside>)html";

constexpr const char* PRIVACY_POLICY = R"html(
<h2>What you tell us</h2>
<p>The welcome form asks for your first name and e-mail address, and for your child's first name, gender, and month and
year of birth. They are kept on your device and sent to our mailing list, with your choice about news and offers.</p>
<h2>What the application sends</h2>
<p>The serial number of your board is added to your entry. On phones and tablets, the screens that are opened and the
games and stories that are played are reported under that number. After an error, a technical log may be sent to us.</p>
<h2>Your child's voice</h2>
<p>A story that your child records is kept on the device.</p>
<aside>This is the local server's sample text. A deployment publishes its own policy at this path.</aside>)html";

constexpr const char* TERMS_OF_USE = R"html(
<h2>Playing</h2>
<p>LunkoTown is for use at home with a Lunko board. An adult sets it up, and stays near while a young child plays.</p>
<h2>Stories, games and videos</h2>
<p>These are downloaded or streamed over your internet connection, and may change from time to time.</p>
<h2>What your child makes</h2>
<p>The stories that your family records belong to your family.</p>
<aside>This is the local server's sample text. A deployment publishes its own terms at this path.</aside>)html";

constexpr const char* SOCIAL_TERMS = R"html(
<h2>What is shared</h2>
<p>The story that your child recorded last, with its voice, and the caption that you typed.</p>
<h2>Under whose name</h2>
<p>Yours. Nothing is shared until you have logged in, allowed it, and pressed the button that sends.</p>
<aside>This page stands in for the social network's own terms.</aside>)html";

// The pointers refer to string literals, so a Page owns nothing and copying one is cheap.
struct Page {
    // Written as a regular expression, so a literal dot has to be escaped, as the two .html rows
    // do.
    const char* path;
    const char* title;
    // Inserted without escaping, as the title is, so both have to be valid HTML already.
    const char* body;
};

// The first pattern covers four spellings: /site, /site/, /site/lunko and /site/lunko/.
constexpr Page PAGES[] = {
    {"/site(/|/lunko/?)?", "What is Lunko?", PRODUCT},
    {"/site/social/?", "Lunko families", SOCIAL},
    {"/site/social/legal/terms", "Sharing a story", SOCIAL_TERMS},
    {"/site/privacypolicy\\.html", "Privacy Policy", PRIVACY_POLICY},
    {"/site/termsofuse\\.html", "Terms and Conditions", TERMS_OF_USE},
};

// Wraps each letter in a span of its own, because CSS cannot colour single letters of a text.
std::string logo()
{
    constexpr const char* COLORS[] = {"#EF5B4C", "#F58F3B", "#F5B81F", "#55B96A", "#2FB5A8", "#3D7DD8", "#8E6AD1"};
    std::string html;
    // Nine letters share seven colours, so the index wraps: the w is letter 7, and 7 % 7 gives the
    // first colour again.
    for (std::size_t i = 0; const char letter : std::string_view("LunkoTown"))
        html += fmt::format(R"(<span style="color: {}">{}</span>)", COLORS[i++ % std::size(COLORS)], letter);
    return html;
}

} // namespace

/// The maker's web site: the pages that the application opens in the browser.
void addWebSiteService(Server& server)
{
    for (const Page& page : PAGES) {
        // The arguments are named because the title is used twice, in the browser's tab and as the
        // heading.
        const std::string html = fmt::format(LAYOUT, fmt::arg("title", page.title), fmt::arg("style", STYLE),
                                             fmt::arg("logo", logo()), fmt::arg("body", page.body));
        // The handler runs long after this iteration's string is gone, so it captures a copy; a
        // reference would dangle.
        server.route("GET", page.path,
                     [html](auto&, auto& response) { response.set_content(html, "text/html; charset=utf-8"); });
    }
}

} // namespace lunko::tools
