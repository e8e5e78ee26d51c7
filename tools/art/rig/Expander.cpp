/*
 * Unfolds the lines of rig files into plain statements. Each file runs once through expandFile;
 * expandBlock walks lines and settles if/else chains, and expandLine picks a handler for the rest
 * by the first word. Handlers of blocks call expandBlock again with the same or a new Scope, and
 * emit adds the statements. Templates, scopes and origins point into _files, a map whose entries
 * stay put as it grows. All of this shares the count in _steps, which ends runaway expansion.
 */
#include "tools/art/rig/Expander.h"

#include "tools/art/rig/Sum.h"
#include "tools/common/Outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <compare>

namespace lunko::tools {

namespace {

// Counted over the life of an Expander, not per loop: a loop over 1..1000 with another like it and
// one line inside passes the limit in its 500th round.
constexpr std::size_t MOST_STEPS = 1'000'000;
constexpr int DEEPEST_USE = 40;

class NamesInScope : public Names {
public:
    NamesInScope(const Scope& scope, const Line& line, SheetIndex& sheets) : _scope(scope), _line(line), _sheets(sheets)
    {}

    std::string variable(std::string_view name) const override { return _scope.variable(name); }

    const Curve& curve(std::string_view reference) const override
    {
        // The reference may itself name a variable, whose value is then used instead; the flag
        // tells which of the two it was.
        const std::string* held = _scope.findVariable(reference);
        return _sheets.curve({held ? *held : std::string(reference), held != nullptr}, _scope.originOf(_line));
    }

private:
    const Scope& _scope;
    const Line& _line;
    SheetIndex& _sheets;
};

std::span<const std::string> wordsFrom(const Line& line, std::size_t first)
{
    return std::span(line.words).subspan(std::min(first, line.words.size()));
}

const std::string& secondWord(const Line& line)
{
    if (line.words.size() < 2)
        throw Mistake(fmt::format("'{}' needs a name", line.words[0]));
    return line.words[1];
}

void requireName(std::string_view name)
{
    if (name.empty() || nameLength(name) != name.size())
        throw Mistake(fmt::format("'{}' cannot name a variable: use letters, digits and _", name));
}

/// The name in a word of the form `name=value`, or nothing.
std::string_view argumentName(std::string_view word)
{
    const std::size_t length = nameLength(word);
    return word.substr(length).starts_with('=') ? word.substr(0, length) : "";
}

// The template keeps pointers to its line and scope, so both must stay in place while it can be
// used. The sheets are copied as they stand now.
void define(const Line& line, Scope& scope)
{
    scope.templates.insert_or_assign(secondWord(line), Template{&line, &scope, scope.sheets});
}

bool compare(const std::string& left, std::string_view sign, const std::string& right)
{
    using Test = bool (*)(std::partial_ordering);
    static constexpr std::pair<std::string_view, Test> TESTS[] = {
        {"==", [](auto order) { return std::is_eq(order); }},   {"!=", [](auto order) { return std::is_neq(order); }},
        {"<", [](auto order) { return std::is_lt(order); }},    {">", [](auto order) { return std::is_gt(order); }},
        {"<=", [](auto order) { return std::is_lteq(order); }}, {">=", [](auto order) { return std::is_gteq(order); }},
    };
    const Test test = lookUp(TESTS, sign, "comparison");
    // Equality falls back to text when either side is no number, so 1 == 1.0 holds as numbers
    // while names are compared as written. The ordering signs have no such fallback: both sides go
    // through parseNumber.
    if ((toNumber(left) && toNumber(right)) || !(sign == "==" || sign == "!="))
        return test(parseNumber(left) <=> parseNumber(right));
    return test(left <=> right);
}

/// Applies a `use`'s `at=` and `speed=` to the tracks that it made.
void retime(std::span<Statement> tracks, const std::vector<Word>& options)
{
    double delay = 0;
    double speed = 1;
    for (const Word& option : options)
        (option.key() == "at" ? delay : speed) = parseNumber(*option.value());
    if (speed < 0.001)
        throw Mistake("speed= must be more than 0");
    for (Statement& track : tracks) {
        // With at=10 and speed=2, a track with delay 4 and speed 1 gets delay 10 + 4 / 2 = 12 and
        // speed 2. Nested uses apply theirs from the inside out.
        track.delay = delay + track.delay / speed;
        track.speed *= speed;
    }
}

} // namespace

std::vector<Statement> Expander::expand(const SourceFile& file)
{
    expandFile(file);
    return std::move(_statements);
}

const Scope& Expander::expandFile(const SourceFile& source)
{
    // The entry is made before the file is run, so files that include each other in a circle end
    // here: the second visit gets the scope as far as it is filled.
    const auto [entry, isNew] = _files.try_emplace(source.path.string(), File{source});
    File& file = entry->second;
    if (isNew) {
        file.lines = readRigText(source.path);
        file.scope.file = &file.source;
        // Included files append to _statements while this one is expanded. Collecting its own
        // apart puts theirs first and keeps references into `out` valid.
        Statements own;
        expandBlock(file.lines, file.scope, own);
        std::ranges::move(own, std::back_inserter(_statements));
    }
    return file.scope;
}

void Expander::expandBlock(std::span<const Line> lines, Scope& scope, Statements& out)
{
    // A template may be used above its definition.
    for (const Line& line : lines) {
        // The walk below defines the template again when it reaches the line, with the sheets
        // named by then. A `template` without a name is left for that walk, which runs under the
        // line's origin.
        if (line.words[0] == "template" && line.words.size() > 1 && !scope.templates.contains(line.words[1]))
            define(line, scope);
    }

    // None: no chain to continue. Open: no branch taken yet. Made: one was taken, so the rest of
    // the chain is skipped without working out its conditions.
    enum class Choice { None, Open, Made } choice = Choice::None;
    for (const Line& line : lines) {
        scope.originOf(line).blame([&] {
            countWork(1);
            const bool isElse = line.words[0] == "else";
            if (!isElse && line.words[0] != "if") {
                choice = Choice::None;
                return expandLine(line, scope, out);
            }
            const bool isBare = isElse && line.words.size() == 1;
            if (isElse && (choice == Choice::None || (!isBare && line.words[1] != "if")))
                throw Mistake("an 'else' or 'else if' comes right after an 'if'");
            if (!isElse)
                choice = Choice::Open;
            if (choice == Choice::Open && (isBare || holds(wordsFrom(line, isElse ? 2 : 1), line, scope))) {
                choice = Choice::Made;
                // A branch opens no scope of its own, so a `let` inside it still holds after the
                // `if`.
                expandBlock(line.children, scope, out);
            }
        });
    }
}

void Expander::expandLine(const Line& line, Scope& scope, Statements& out)
{
    const std::string& keyword = line.words[0];
    // Among tracks, these two are just bones' names.
    const bool namesFile = !scope.holdsTracks && (keyword == "include" || keyword == "sheet");
    if ((namesFile || keyword == "let") && !line.children.empty())
        scope.originOf(line.children[0]).fail(fmt::format("nothing is indented beneath '{}'", keyword));

    if (namesFile && keyword == "include") {
        include(line, scope);
    } else if (namesFile) {
        const SourceFile sheet = _sources.get(textOf(secondWord(line), line, scope), SVG_EXTENSION, scope.file->name);
        scope.sheets.insert(scope.sheets.begin(), sheet.name);
    } else if (keyword == "let") {
        let(line, scope);
    } else if (keyword == "template") {
        define(line, scope);
    } else if (keyword == "use") {
        use(line, scope, out);
    } else if (keyword == "for") {
        repeat(line, scope, out);
    } else if (keyword.starts_with('|')) {
        throw Mistake("a table's row belongs directly beneath a 'for' that names its columns");
    } else {
        emit(line, scope, out);
    }
}

void Expander::emit(const Line& line, Scope& scope, Statements& out)
{
    Statement statement{.origin = scope.originOf(line)};
    for (const std::string& word : line.words) {
        const bool isSubstituted = word.find('$') != std::string::npos;
        // Names stay whole; a variable further on may hold several options or keys.
        const bool isName = statement.words.size() < 2;
        // From the third word on, `$options` holding `a=1 b=2` becomes two words, and one holding
        // nothing becomes none.
        for (std::string& text : isName ? std::vector{textOf(word, line, scope)} : itemsOf(word, line, scope))
            statement.words.push_back({std::move(text), isSubstituted});
    }
    if (!line.children.empty()) {
        // Variables and templates defined beneath this line vanish with `inner`. Once an
        // `animation` has set holdsTracks, it stays set at every depth below.
        Scope inner = scope.nested();
        inner.holdsTracks = scope.holdsTracks || statement.keyword() == "animation";
        expandBlock(line.children, inner, statement.children);
    }
    out.push_back(std::move(statement));
}

void Expander::include(const Line& line, Scope& scope)
{
    secondWord(line);
    for (const std::string& word : wordsFrom(line, 1)) {
        const std::string name = textOf(word, line, scope);
        std::optional<SourceFile> file = _sources.find(name, SHARED_RIG_EXTENSION, scope.file->name);
        if (!file)
            file = _sources.find(name, RIG_EXTENSION, scope.file->name);
        const Scope& included = expandFile(file ? *file : _sources.get(name, SHARED_RIG_EXTENSION));
        // Only this scope gains the included names, but the file's statements went to the top
        // level, however deep the `include` stands.
        scope.outer.push_back(&included);
    }
}

void Expander::let(const Line& line, Scope& scope)
{
    requireName(secondWord(line));
    const bool hasEquals = line.words.size() > 2 && line.words[2] == "=";
    std::vector<std::string> values;
    for (const std::string& word : wordsFrom(line, hasEquals ? 3 : 2))
        values.push_back(textOf(word, line, scope));
    if (values.empty())
        throw Mistake("'let' needs a name and a value");
    // The values are worked out before this line, since [] may create an empty entry that would
    // hide an outer variable: `let n = $n` must read the old one.
    std::string& value = scope.variables[line.words[1]];
    value = fmt::format("{}", fmt::join(values, " "));
    countWork(value.size() / 100);
}

void Expander::use(const Line& line, Scope& scope, Statements& out)
{
    const std::string name = textOf(secondWord(line), line, scope);
    const Template used = scope.templateNamed(name);
    int depth = 0;
    // The outermost use finds no usedAt and has depth 0, so 41 uses can nest and the 42nd is
    // refused.
    for (const Origin* origin = scope.usedAt.get(); origin; origin = origin->usedAt.get())
        ++depth;
    if (depth > DEEPEST_USE)
        throw Mistake(fmt::format("template '{}' uses itself without end", name));

    // Names that the body lacks are sought where the template was defined, with all that is
    // visible from there, and then at the user. A template used above its definition may have
    // recorded no sheets yet, so those that its scope has now are taken.
    Scope body{.file = used.scope->file,
               .usedAt = std::make_shared<const Origin>(scope.originOf(line)),
               .sheets = used.sheets.empty() ? used.scope->sheets : used.sheets,
               .holdsTracks = scope.holdsTracks,
               .outer = {used.scope, &scope}};
    const std::vector<Word> timing = bind(line, scope, used, body);
    const std::size_t first = out.size();
    expandBlock(used.line->children, body, out);
    retime(std::span(out).subspan(first), timing);

    if (!line.children.empty()) {
        if (out.size() == first)
            throw Mistake(fmt::format("template '{}' makes nothing to hold the lines beneath", name));
        // The lines beneath go into the last statement that the template made, after whatever it
        // put there itself. They are expanded in the user's scope, so they do not see the
        // parameters.
        Scope inner = scope.nested();
        inner.holdsTracks = scope.holdsTracks || out.back().keyword() == "animation";
        expandBlock(line.children, inner, out.back().children);
    }
}

// Named arguments are set first, then unnamed ones fill the parameters left, in order, and
// defaults fill the rest. With `template t a b=2 c` and `use t 1 c=5`, a is 1, b is 2 and c is 5.
std::vector<Word> Expander::bind(const Line& use, const Scope& user, const Template& used, Scope& body)
{
    const std::span<const std::string> parameters = wordsFrom(*used.line, 2);
    std::vector<std::string> names;
    for (const std::string& parameter : parameters)
        names.push_back(parameter.substr(0, parameter.find('=')));
    const auto misuse = [&](const std::string& problem) {
        return Mistake(fmt::format("{}; it is '{}' ({})", problem, fmt::join(used.line->words, " "),
                                   body.originOf(*used.line).describe()));
    };

    std::vector<Word> timing;
    std::vector<std::string> unnamed;
    for (const std::string& word : wordsFrom(use, 2)) {
        const std::string name(argumentName(word));
        const std::string text = textOf(word, use, user);
        if (name.empty())
            unnamed.push_back(text);
        else if (std::ranges::count(names, name) > 0)
            body.variables[name] = text.substr(name.size() + 1);
        else if (user.holdsTracks && (name == "at" || name == "speed"))
            timing.push_back({text});
        else
            throw misuse(fmt::format("the template has no parameter '{}'", name));
    }

    auto next = unnamed.begin();
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        if (body.variables.contains(name))
            continue;
        if (next == unnamed.end() && name == parameters[index])
            throw misuse(fmt::format("the template needs a value for '{}'", name));
        // Worked out in the body's scope, so a default may refer to parameters before it, and to
        // later ones given by name.
        const auto byDefault = [&] { return textOf(parameters[index].substr(name.size() + 1), *used.line, body); };
        body.variables.emplace(name, next != unnamed.end() ? *next++ : body.originOf(*used.line).blame(byDefault));
    }
    if (next != unnamed.end())
        throw misuse(fmt::format("the template has no parameter left for '{}'", *next));
    return timing;
}

void Expander::repeat(const Line& line, Scope& scope, Statements& out)
{
    secondWord(line);
    const bool isList = line.words.size() > 2 && line.words[2] == "in";
    const Row columns(line.words.begin() + 1, isList ? line.words.begin() + 2 : line.words.end());
    std::ranges::for_each(columns, requireName);

    std::span<const Line> body = line.children;
    std::vector<Row> rows = isList ? rowsOfList(line, scope) : std::vector<Row>{};
    for (; !isList && !body.empty() && body[0].words[0].starts_with('|'); body = body.subspan(1))
        rows.push_back(scope.originOf(body[0]).blame([&] { return rowOfTable(body[0], columns, scope); }));
    if (!isList && rows.empty())
        throw Mistake("write 'for NAME in ...', or put a table's rows beneath, each beginning with |");

    // The body shares the scope, so that its `let`s can add up; only the columns and its sheets are its own.
    const auto variablesBefore = scope.variables;
    const std::vector<std::string> sheetsBefore = scope.sheets;
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < columns.size(); ++column)
            scope.variables[columns[column]] = row[column];
        expandBlock(body, scope, out);
        scope.sheets = sheetsBefore;
    }
    // The body's `let`s stay, but each column gets back the value it had before the loop, or is
    // gone if it had none.
    for (const std::string& column : columns) {
        scope.variables.erase(column);
        if (const auto before = variablesBefore.find(column); before != variablesBefore.end())
            scope.variables.insert(*before);
    }
}

std::vector<Expander::Row> Expander::rowsOfList(const Line& line, const Scope& scope)
{
    std::vector<Row> rows;
    for (const std::string& word : wordsFrom(line, 3)) {
        for (const std::string& item : itemsOf(word, line, scope)) {
            const std::size_t dots = item.find("..");
            if (dots == std::string::npos || item.find('/') != std::string::npos) {
                rows.push_back({item});
                continue;
            }
            const double first = parseNumber(item.substr(0, dots));
            const double last = parseNumber(item.substr(dots + 2));
            // 5..1 counts down, but 1..$n is empty when n is 0.
            const double step = last < first && word.find("..$") == std::string::npos ? -1 : 1;
            // 1..3 gives 2 + 1 = 3 rows, and `1..$n` with n at 0 gives -1 + 1 = 0. The 1e-6 makes
            // up for rounding: a span of 2.9999999 still gives 4 rows.
            const auto count = std::size_t(std::max(0.0, std::floor((last - first) * step + 1e-6) + 1));
            // Charged before the rows are built, so that a huge range is refused before it takes
            // memory.
            countWork(count);
            for (std::size_t index = 0; index < count; ++index)
                rows.push_back({formatNumber(first + double(index) * step)});
        }
    }
    return rows;
}

Expander::Row Expander::rowOfTable(const Line& row, const Row& columns, const Scope& scope)
{
    Row values;
    // Bars that stand alone are skipped, so `| a | b |` gives two values. A cell written as ""
    // passes the test and becomes empty in textOf.
    for (std::string_view word : row.words) {
        if (word.starts_with('|'))
            word.remove_prefix(1);
        if (!word.empty())
            values.push_back(textOf(word, row, scope));
    }
    if (values.size() != columns.size())
        throw Mistake(fmt::format("the row has {} values for the {} columns {}", values.size(), columns.size(),
                                  fmt::join(columns, " ")));
    if (!row.children.empty())
        scope.originOf(row.children[0]).fail("what is done for each row is indented as far as the rows, no further");
    return values;
}

bool Expander::holds(std::span<const std::string> condition, const Line& line, const Scope& scope)
{
    // Splitting at `or` first makes `and` bind tighter: A or B and C means A or (B and C). The
    // joints are matched before substitution, so a variable's value cannot be one.
    for (const std::string_view joint : {"or", "and"}) {
        if (const auto at = std::ranges::find(condition, joint); at != condition.end()) {
            const bool left = holds({condition.begin(), at}, line, scope);
            // A true left side settles `or` and a false one settles `and`; the right side is then
            // not worked out.
            return left == (joint == "or") ? left : holds({at + 1, condition.end()}, line, scope);
        }
    }
    if (condition.size() != 3)
        throw Mistake("a condition is three words with blanks between, such as: if $i < 3");
    return compare(textOf(condition[0], line, scope), condition[1], textOf(condition[2], line, scope));
}

std::string Expander::textOf(std::string_view word, const Line& line, const Scope& scope)
{
    std::string text = substitute(word, NamesInScope(scope, line, _sheets));
    std::erase(text, '"');
    return text;
}

std::vector<std::string> Expander::itemsOf(std::string_view word, const Line& line, const Scope& scope)
{
    const std::string text = textOf(word, line, scope);
    // `$list` holding `a b` gives two items, while `"$list"` and `key=$list` stay one. The word is
    // tested as written, since the text no longer shows where it came from.
    const bool isOneVariable = word.starts_with('$') && word.find_first_of("\":=") == std::string_view::npos;
    if (!isOneVariable)
        return {text};
    std::vector<std::string> items = splitAt(text, ' ');
    std::erase(items, "");
    return items;
}

void Expander::countWork(std::size_t steps)
{
    if ((_steps += steps) > MOST_STEPS)
        throw Mistake("the rig grows beyond a million lines");
}

} // namespace lunko::tools
