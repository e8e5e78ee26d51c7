/*
 * Checks text by painting it and reading the screenshot back, and by typing into inputs the way
 * taps and keys would. Most tests put a field or input on the stage with show(), change it, and
 * compare what it reports with the pixels on the screen; those on line breaks and Arabic ask the
 * text engine directly. Typed text goes to the input that has the focus, so a test taps an input
 * before it types.
 */
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextInput.h"
#include "support/RuntimeTest.h"

namespace lunko::testing {
namespace {

const TextFormat ORANGE{.size = 30, .color = 0xFF8000};

class TextTest : public RuntimeTest {
protected:
    template <class T, class... Args>
    Ref<T> show(Point position, Args... args)
    {
        const Ref<T> object = stage().displayList().addChild(make<T>(args...));
        object->setPosition(position);
        return object;
    }

    /// Around all that is painted on the black screen.
    Rect paintedBounds()
    {
        // A pixel is four bytes and only its first, red, is looked at, which works because both
        // colours used here, ORANGE and WHITE, have full red. The threshold of 64 leaves out the
        // faintest edges of the glyphs.
        const Bitmap picture = host().screenshot();
        const std::uint8_t* red = picture.pixels.data();
        Rect painted;
        for (int y = 0; y < picture.size.height; ++y)
            for (int x = 0; x < picture.size.width; ++x, red += 4)
                if (*red > 64)
                    painted = painted.united({double(x), double(y), 1, 1});
        return painted;
    }

    static Stage& stage() { return runtime().stage(); }
};

TEST_F(TextTest, AFieldIsPaintedWhereItsBoundsSay)
{
    const auto field = show<TextField>({100, 100}, 600, 200, "Hello", ORANGE, TextField::VerticalAlign::Center);
    // The side is the fraction of the width at which text and box must meet: left edges at 100,
    // centres at 100 + 0.5 * 600 = 400, right edges at 700.
    for (const auto& [align, side] : {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1}})
        for (const bool isArabic : {false, true}) {
            field->setFormat({.size = 30, .color = WHITE, .align = align, .isRightToLeft = isArabic});
            field->setText(isArabic ? "مرحبا بكم" : "Hello");
            const Rect bounds = field->bounds();
            EXPECT_NEAR(bounds.x + side * bounds.width, 100 + side * 600, 1);
            EXPECT_NEAR(bounds.center().y, 200, 1);

            const Rect painted = paintedBounds();
            // Glyphs do not fill their line to its edges, so the ink may stray a little from the
            // bounds, and more in height than in width.
            EXPECT_NEAR(painted.x, bounds.x, 5);
            EXPECT_NEAR(painted.right(), bounds.right(), 5);
            EXPECT_NEAR(painted.center().y, 200, 10);
        }

    field->setFormat(ORANGE);
    // A full block paints its whole cell, so a point 10 right of the box's left edge has the pure
    // colour, with no smoothing mixed in.
    field->setText("█");
    EXPECT_EQ(colorAt(110, 200), ORANGE.color);
}

TEST_F(TextTest, LinesBreakAtTheWidthAndAtLineEnds)
{
    const auto heightOf = [](std::string text) {
        const Rect bounds = runtime().text().measure({std::move(text), ORANGE, 150});
        EXPECT_LE(bounds.right(), 150);
        return bounds.height;
    };
    const double line = heightOf("one");
    // No two of these words fit into 150 together, so each takes a line.
    EXPECT_NEAR(heightOf("painter fireman doctor"), 3 * line, 1);
    // "\r\n" is one line end, and the "\n" after it leaves an empty line: "one", nothing, "two".
    EXPECT_NEAR(heightOf("one\r\n\ntwo"), 3 * line, 1);
    // A single word wider than the box is broken inside.
    EXPECT_NEAR(heightOf("townsquares"), 2 * line, 1);
    // The byte 0xFF can't occur in UTF-8. It must neither fail nor add a line, which the tolerance
    // of half a line still tells apart.
    EXPECT_NEAR(heightOf("bad\xFF"), line, line / 2);
}

TEST_F(TextTest, ArabicIsJoinedAndRunsFromTheRight)
{
    const auto arabic = [](std::string text) {
        return TextBlock{std::move(text), {.size = 30, .isRightToLeft = true}, 400};
    };
    ITextEngine& engine = runtime().text();
    // Letters that stayed separate would be three times as wide as one; joined ones are narrower.
    EXPECT_LT(engine.measure(arabic("سسس")).width, 2.5 * engine.measure(arabic("س")).width);
    EXPECT_GT(engine.caretAt(arabic("مرحبا"), 0).x, engine.caretAt(arabic("مرحبا"), 4).x);
    EXPECT_LT(engine.caretAt(arabic("مرحبا"), 4).height, 1.5 * 30);
    EXPECT_LT(engine.measure(arabic("مرحبا")).height, 1.5 * 30);
    // A Latin word still runs from the left within a right-to-left block, so the caret at its end
    // lies right of the one before the "o".
    EXPECT_GT(engine.caretAt(arabic("Hello!"), 6).x, engine.caretAt(arabic("Hello!"), 4).x);
}

TEST_F(TextTest, AFieldKeepsItsTextureUntilItsTextOrItsSharpnessChanges)
{
    const auto field = show<TextField>({}, 600, 100, "Hello", ORANGE);
    // The shared pointer keeps the old texture alive, so a new one can't take its address and pass
    // for the same. The field is alone on the stage, which makes its quad the first.
    const auto texture = [] { return runtime().renderer().flatten().quads.at(0).texture->shared_from_this(); };
    const auto first = texture();
    field->setPosition(20, 20);
    field->setScale(0.9);
    EXPECT_EQ(texture(), first);

    // Twice the scale needs twice the pixels; the tolerance is for rounding to whole ones.
    field->setScale(2);
    const auto sharper = texture();
    EXPECT_NEAR(sharper->size().width, 2 * first->size().width, 2);
    field->setText("Olleh");
    EXPECT_NE(texture(), sharper);
}

TEST_F(TextTest, AnInputIsEditedByWholeCharactersWhereItWasTouched)
{
    const auto input = show<TextInput>({100, 100}, 400, 50, ORANGE);
    // Nothing has been touched yet, so this text must not turn up in the input.
    stage().typeText("unheard");
    host().tap({450, 120});
    EXPECT_TRUE(host().screen().isKeyboardWanted());

    stage().typeText("Zoë\n😀é");
    // The line end is dropped, which leaves "Zoë😀é" with the caret last. Left steps before the
    // "é", Backspace takes the whole emoji, Home goes to the start, where Backspace finds nothing,
    // and Delete takes the "Z".
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Delete})
        stage().pressKey(key);
    EXPECT_EQ(input->text(), "oëé");

    // This is 18 into the box, nearest to the gap behind the "o", so the caret lands there.
    host().tap({118, 145});
    stage().typeText("-");
    EXPECT_EQ(input->text(), "o-ëé");

    stage().pressKey(EditKey::Enter);
    EXPECT_FALSE(host().screen().isKeyboardWanted());
}

TEST_F(TextTest, AnInputLimitsTypingAndTabSkipsWhatIsHidden)
{
    const auto year = show<TextInput>({0, 0}, 200, 50, ORANGE);
    show<TextInput>({0, 100}, 200, 50, ORANGE)->setVisible(false);
    const auto name = show<TextInput>({0, 200}, 200, 50, ORANGE);
    year->setRestrict("0-9");
    year->setMaxChars(4);
    name->setMaxChars(3);

    host().tap({10, 10});
    // Refused characters don't count towards the limit: "a" and "-" fall away, 2, 0, 2 and 1 fill
    // the four places, and 4 and 5 come too late.
    stage().typeText("2a0-2145");
    stage().pressKey(EditKey::Tab);
    // The limit counts characters, not bytes: three of these letters take six bytes in UTF-8.
    stage().typeText("ليلى");
    EXPECT_EQ(year->text(), "2021");
    EXPECT_EQ(name->text(), "ليل");
    // From the last visible input, Tab goes round to the first.
    stage().pressKey(EditKey::Tab);
    EXPECT_EQ(stage().focus(), year.get());
}

TEST_F(TextTest, AnInputShowsItsPromptAndScrollsWithinItsBox)
{
    const auto input = show<TextInput>({100, 100}, 200, 50, ORANGE);
    input->setPrompt("Name", ORANGE);
    EXPECT_GT(paintedBounds().width, 60);

    host().tap({110, 110});
    stage().typeText("a long text that runs far beyond the box █");
    // The union equals the box only if nothing is painted outside it.
    EXPECT_EQ(paintedBounds().united(input->bounds()), input->bounds());
    // The block typed last ends at the caret, so it must be in view near the right edge, which is
    // at 300.
    EXPECT_EQ(colorAt(288, 120), ORANGE.color);
    stage().pressKey(EditKey::Home);
    EXPECT_NEAR(paintedBounds().x, 100, 1);
    EXPECT_NE(colorAt(288, 110), ORANGE.color);

    input->setText("ليلى علي");
    EXPECT_NEAR(paintedBounds().center().y, 125, 5);
}

TEST_F(TextTest, AMultilineInputScrollsToItsCaret)
{
    const auto input = show<TextInput>({100, 100}, 200, 80, ORANGE, true);
    host().tap({110, 110});
    stage().typeText("one two three four five");
    stage().pressKey(EditKey::Enter);
    stage().typeText("█");
    EXPECT_EQ(input->text(), "one two three four five\n█");
    // The text wraps to more lines than a height of 80 can show, so the last line is seen only if
    // the input has scrolled.
    EXPECT_EQ(colorAt(110, 162), ORANGE.color);
    EXPECT_EQ(paintedBounds().united(input->bounds()), input->bounds());
}

} // namespace
} // namespace lunko::testing
