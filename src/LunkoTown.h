#pragma once

#include "library/LunkoBase.h"

namespace lunko {

/// The application. A host makes one on its runtime, and holds it for the run.
class LunkoTown final : public LunkoBase {
public:
    static constexpr const char* LOG_FILE_PATH = "logging/log.txt";

    LunkoTown();

private:
    void onCreate() override;
};

} // namespace lunko
