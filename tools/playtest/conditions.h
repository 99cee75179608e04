/// The conditions of `expect`: `scene`, `shown`, `tappable`, `text`, `log`, `granted` (the wheel's
/// prize), `saved`, and the probes.
#pragma once

#include <string>

#include "playtest/script.h"

namespace playtest {

class Session;

struct Verdict {
    bool holds = false;
    std::string seen;  ///< what was there instead, for the message
};

/// Throws `BadLine` for a condition that cannot be read.
void CheckCondition(const Words& words);
Verdict Evaluate(Session& session, const Words& words);

}  // namespace playtest
