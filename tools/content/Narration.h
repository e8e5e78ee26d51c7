#pragma once

#include "tools/common/BuildCache.h"
#include "tools/content/Script.h"
#include "tools/sound/Audio.h"

namespace lunko::tools {

/// One line of a script in one language, as it is heard: spoken by the synthesiser, or else recorded in a file of its
/// name beside the script. Either way it is trimmed and brought to the loudness of all narration.
class Narration {
public:
    /// Fails at the entry's line for a mistake in its text.
    explicit Narration(const Script::Entry& entry);

    /// Equal for two narrations only when they sound the same.
    const std::string& fingerprint() const { return _fingerprint; }

    Audio perform() const;
    double seconds(const BuildCache& cache) const;
    std::string mp3(const BuildCache& cache) const;

private:
    /// Words in one voice, after a pause.
    struct Passage {
        double pause = 0;
        std::vector<std::string> voiceArguments;
        std::string words;
    };

    void parse(const Script::Entry& entry);
    Audio speak() const;

    OutlineLine _line;
    std::vector<Passage> _passages;
    std::filesystem::path _recording;
    std::string _fingerprint;
};

} // namespace lunko::tools
