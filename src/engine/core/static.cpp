/*
 * Walks the list that `Resettable` constructors link, newest value first.
 */
#include "engine/core/static.h"

namespace kestrun {

void Resettable::ResetAll() {
    for (Resettable* value = firstResettable; value; value = value->nextResettable) value->ResetToFirstValue();
}

}  // namespace kestrun
