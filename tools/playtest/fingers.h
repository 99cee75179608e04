/// What a script's fingers do: taps, presses, the stick, drags and the monkey. Each goes in through the input layer.
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace playtest {

class Session;

void Tap(Session& session, const std::string& widget);
void Press(Session& session, const std::string& widget);
void Release(Session& session, const std::string& widget);
/// Holds the move stick at that push, each axis in -1..1; 0 0 lets go.
void HoldStick(Session& session, kestrun::Vec2 push);
/// Across the look area, in screen pixels.
void Drag(Session& session, kestrun::Vec2 pixels);
/// Random taps, holds, sticks and drags for that long, never on a widget that quits. Fails when nothing is left to
/// touch for a long while, or once the hero has left the world.
void Monkey(Session& session, double seconds);

}  // namespace playtest
