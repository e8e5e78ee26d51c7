#pragma once

#include "library/modules/storiesmode/parse/StoryTreeWalker.h"
#include "library/modules/storiesmode/play/StoriesDirectories.h"

#include <vector>

namespace lunko {

class ValidationError {
public:
    ValidationError(const nlohmann::json& node, std::string message);

    const nlohmann::json& node() const { return *_node; }
    const std::string& message() const { return _message; }

    std::string toString() const;

private:
    std::shared_ptr<const nlohmann::json> _node;
    std::string _message;
};

/// Finds all that is wrong with one story, in one walk: keys without a value, unknown events, and clips or narrations
/// of the current language that are not on the device. It does not look for sound effects.
class ValidationStoryVisitor final : public IStoryVisitor {
public:
    ValidationStoryVisitor(Ref<IStoriesDirectories> storiesDirectories, std::string storyName);

    /// The walk throws without one.
    void setFilesManager(Ref<IFileManager> filesManager) { _filesManager = std::move(filesManager); }
    /// In the order of the walk; empty for a valid story.
    const std::vector<ValidationError>& errors() const { return _errors; }
    /// The paths of the files that it names and that are not on the device, in the order of the walk.
    const std::vector<std::string>& missingFiles() const { return _missingFiles; }

    void visitChoiceNode(const nlohmann::json& choice) override;
    void visitVideoNode(const nlohmann::json& clip) override;
    void visitOptionNode(const nlohmann::json& option) override;

private:
    using PathOfFile = std::string (IStoriesDirectories::*)(const std::string&, const std::string&) const;

    void testField(const nlohmann::json& node, const char* key);
    void testFile(const nlohmann::json& node, const char* key, PathOfFile pathOfFile);
    void addError(const nlohmann::json& node, std::string message);

    Ref<IStoriesDirectories> _storiesDirectories;
    std::string _storyName;
    Ref<IFileManager> _filesManager;
    std::vector<ValidationError> _errors;
    std::vector<std::string> _missingFiles;
};

} // namespace lunko
