#pragma once

#include "tools/art/rig/Scope.h"
#include "tools/art/rig/SheetIndex.h"

namespace lunko::tools {

inline constexpr std::string_view RIG_EXTENSION = ".rig";
inline constexpr std::string_view SHARED_RIG_EXTENSION = ".rigs";

/// Works out a rig's `include`, `sheet`, `let`, `template`, `use`, `for`, `if` and `$`, which leaves plain statements
/// of armatures, bones, animations and tracks. They point into the expander, which must outlive them.
class Expander {
public:
    Expander(SourceFinder& sources, SheetIndex& sheets) : _sources(sources), _sheets(sheets) {}

    /// The statements of the file and of all that it includes, each file once. Throws `SourceError`.
    std::vector<Statement> expand(const SourceFile& file);

private:
    using Statements = std::vector<Statement>;
    using Row = std::vector<std::string>;

    struct File {
        SourceFile source;
        std::vector<Line> lines;
        Scope scope;
    };

    const Scope& expandFile(const SourceFile& source);
    void expandBlock(std::span<const Line> lines, Scope& scope, Statements& out);
    void expandLine(const Line& line, Scope& scope, Statements& out);
    void emit(const Line& line, Scope& scope, Statements& out);
    void include(const Line& line, Scope& scope);
    void let(const Line& line, Scope& scope);
    void use(const Line& line, Scope& scope, Statements& out);
    /// Gives the template's parameters their values, and returns the named arguments that it has none for.
    std::vector<Word> bind(const Line& use, const Scope& user, const Template& used, Scope& body);
    void repeat(const Line& line, Scope& scope, Statements& out);
    std::vector<Row> rowsOfList(const Line& line, const Scope& scope);
    Row rowOfTable(const Line& row, const Row& columns, const Scope& scope);
    bool holds(std::span<const std::string> condition, const Line& line, const Scope& scope);

    std::string textOf(std::string_view word, const Line& line, const Scope& scope);
    /// One word, or all the words of a list that a variable holds.
    std::vector<std::string> itemsOf(std::string_view word, const Line& line, const Scope& scope);
    void countWork(std::size_t steps);

    SourceFinder& _sources;
    SheetIndex& _sheets;
    std::map<std::string, File> _files;
    Statements _statements;
    std::size_t _steps = 0;
};

} // namespace lunko::tools
