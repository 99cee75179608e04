/// The `granted` condition: whatever segment the wheel of prizes stopped on, the game granted that segment's prize.
#pragma once

#include "playtest/conditions.h"

namespace playtest {

/// Reads the segment under the wheel's pointer for itself, then looks for the grant of its prize in the log and the
/// reward panel's text.
Verdict WheelPrizeGranted(Session& session);

}  // namespace playtest
