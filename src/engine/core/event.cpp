#include "engine/core/event.h"

namespace kestrun {

template class Event<>;

}  // namespace kestrun
