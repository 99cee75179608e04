/// The commands of a playthrough.
#pragma once

#include "playtest/script.h"

namespace playtest {

class Session;

/// Throws `BadLine` for a line that cannot be run.
void CheckLine(const Words& words);
/// Throws `Failure` when the command does not do what it should.
void RunLine(Session& session, const Words& words);

}  // namespace playtest
