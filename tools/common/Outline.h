#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// One line of a source in which indentation nests, with the lines nested in it.
struct OutlineLine {
    std::string place; ///< "file:line"
    std::string text;  ///< Without indentation and comment; never empty.
    std::vector<OutlineLine> children;
    int lineNumber = 0;

    /// Throws a `std::runtime_error` that names the place.
    [[noreturn]] void fail(std::string_view message) const;
    /// Fails unless the whole word is a number from `least` to `most`.
    double number(std::string_view word, double least, double most) const;
};

/// A `#` that begins a line, or stands alone outside double quotes, starts a comment. A line that ends in `\`
/// continues.
std::vector<OutlineLine> readOutline(const std::filesystem::path& file);

/// The words of a line, parted into plain ones and `name=value` options.
class LineWords {
public:
    /// Fails on an option that is not among `optionNames`.
    LineWords(const OutlineLine& line, std::initializer_list<std::string_view> optionNames);

    const std::vector<std::string>& plain() const { return _plain; }
    /// Fails, showing the `form` that the line should have, unless there are that many plain words.
    const std::vector<std::string>& expect(std::size_t count, std::string_view form) const;

    std::optional<std::string> text(const std::string& option) const;
    std::optional<double> number(const std::string& option, double least, double most) const;

private:
    const OutlineLine& _line;
    std::vector<std::string> _plain;
    std::map<std::string, std::string> _options;
};

/// The pieces between separators, empty ones included.
std::vector<std::string> splitAt(std::string_view text, char separator);

} // namespace lunko::tools
