#pragma once

#include "desktop/DesktopTest.h"

#include <chrono>
#include <sstream>

namespace lunko::testing {

/// The showcase on the window host.
class ShowcaseTest : public DesktopTest {
protected:
    static constexpr Color RED = 0xFF0000;
    static constexpr Color GREEN = 0x00FF00;
    static constexpr Color BLUE = 0x0000FF;

    void start(std::vector<std::string> options = {}, const tools::Environment& environment = {})
    {
        options.insert(options.begin(), LUNKO_SHOWCASE);
        launch(options, environment);
        EXPECT_TRUE(untilLine("context created"));
    }

    /// Goes on at once.
    void send(const std::string& command) { program().writeLine(command); }

    /// Waits until it has been carried out, passing over what is said before that.
    void command(const std::string& line)
    {
        send(line);
        EXPECT_TRUE(untilLine("done: " + line));
    }

    /// What follows the text in the next line that begins with it.
    std::istringstream wordsAfter(const std::string& text)
    {
        const std::optional<std::string> line = program().waitForLine(text);
        EXPECT_TRUE(line) << "no line holds \"" << text << '"';
        return std::istringstream(line.value_or(text).substr(text.size()));
    }

    int numberAfter(const std::string& text)
    {
        int number = -1;
        wordsAfter(text) >> number;
        return number;
    }

    /// Waits for the program to say the text after it had said `said` bytes, no longer than the patience, less any
    /// time that it was kept from a processor.
    ::testing::AssertionResult saysWithin(const std::string& text, std::size_t said,
                                          std::chrono::steady_clock::duration patience)
    {
        if (tools::waitUntil([&] { return program().output().find(text, said) != std::string::npos; }, &program(),
                             patience))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "it did not say \"" << text << "\" in time";
    }

    int frameCount()
    {
        send("status");
        return numberAfter("frames ");
    }
};

} // namespace lunko::testing
