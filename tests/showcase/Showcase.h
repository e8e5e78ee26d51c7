#pragma once

#include "runtime/armature/ArmatureFactory.h"
#include "runtime/display/Image.h"
#include "runtime/extensions/Extension.h"
#include "runtime/text/TextInput.h"
#include "runtime/web/WebView.h"

#include <iosfwd>
#include <list>
#include <string>

namespace lunko::testing {

/// A small application that uses all that a host offers, on command, and says on the console what comes of it.
class Showcase : public virtual Object {
public:
    /// A command's name and its arguments, as listed below. It is echoed as "done: ..." once it has been carried out.
    void obey(const std::string& line);

protected:
    void onCreate() override;

private:
    /// "town": alive. "pose SECONDS": held still at that time, with a test card of every way to draw.
    void showTown(std::istream&);
    void showPose(std::istream& arguments);
    /// "quad NAME list|overlay X Y WIDTH HEIGHT RRGGBB [hand]", which reports its touches.
    void addQuad(std::istream& arguments);
    /// "texture NAME SIDE": a green picture at the top left, in place of the last; it reports each painting.
    void showTexture(std::istream& arguments);
    /// "forget NAME": lets go of that picture, and so of its texture.
    void forgetTexture(std::istream& arguments);
    /// "input": along the top of the screen.
    void addInput(std::istream&);
    /// "tone HERTZ SECONDS", "listen HERTZ", which listens until it hears that tone, beside any other listening, and
    /// "unlisten", which ends every listening.
    void playTone(std::istream& arguments);
    void listen(std::istream& arguments);
    void unlisten(std::istream&);
    /// "video PATH".
    void playVideo(std::istream& arguments);
    /// "web URL", in the rectangle 100,100 to 700,500; "call FUNCTION JSON", with the array of arguments as the rest
    /// of the line; "hideweb" and "showweb", which hide the page and show it again; "closeweb".
    void openPage(std::istream& arguments);
    void callPage(std::istream& arguments);
    void hidePage(std::istream&) { _web->setVisible(false); }
    void showPage(std::istream&) { _web->setVisible(true); }
    void closePage(std::istream&) { destroyAndReset(_web); }
    /// "thrifty": like the real application, it covers the screen with its last frame and gives up the GPU whenever
    /// it goes to the background.
    void beThrifty(std::istream&);
    /// "browse URL", "status" and "exit STATUS".
    void browse(std::istream& arguments);
    void reportStatus(std::istream&);
    void exit(std::istream& arguments);

    Ref<Armature> addTown();
    void addTestCard();
    void onFrame(Seconds elapsed);
    void giveUpContext();
    void onContextCreated();

    Ref<ArmatureFactory> _factory;
    std::map<std::string, Ref<Image>> _pictures;
    Ref<TextInput> _input;
    std::string _typed;
    std::list<Owner> _listenings;
    Ref<ExtensionContext> _video;
    Ref<WebView> _web;
    Ref<Image> _cover;
    int _frameCount = 0;
};

} // namespace lunko::testing
