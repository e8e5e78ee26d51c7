/*
 * Turns a number into a fixed word by using it as an index into a table.
 */
#include "library/modules/gamesmode/level/NumberWords.h"

#include "library/util/Ensure.h"

namespace lunko {
namespace {

// A word's place is its number, so new words may only be added at the end.
constexpr std::array NUMBER_WORDS{"zero",        "one",         "two",       "three",      "four",       "five",
                                  "six",         "seven",       "eight",     "nine",       "ten",        "eleven",
                                  "twelve",      "thireteen",   "fourteen",  "fifteen",    "sixteen",    "seventeen",
                                  "eighteen",    "nineteen",    "twenty",    "twenty_one", "twenty_two", "twenty_three",
                                  "twenty_four", "twenty_five", "twenty_six"};

} // namespace

std::string numberWord(int number)
{
    // The 27 words allow 0 to 26. std::ssize is signed, so a negative number compares as expected.
    Ensure::isTrue(number >= 0 && number < std::ssize(NUMBER_WORDS), "Animation number exceeds list of bone names");
    return NUMBER_WORDS[static_cast<std::size_t>(number)];
}

} // namespace lunko
