/*
 * Registers props, vehicles and weapons as named templates; each prop's builder holds a reference
 * into PropKinds(), which must outlive it.
 */
#include "content/art/models.h"

namespace kestrun::content::art {

void RegisterModels() {
    for (const PropKind& kind : PropKinds()) {
        Templates::Add(kind.name, [&kind](Object& root) { BuildProp(kind, root); });
    }
    for (const auto* list : {&Vehicles(), &Weapons()}) {
        for (const Model& model : *list) Templates::Add(model.name, model.build);
    }
}

}  // namespace kestrun::content::art
