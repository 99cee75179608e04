/*
 * Supplies an empty list of weapon models, made on first call.
 */
#include "content/art/models.h"

namespace kestrun::content::art {

const std::vector<Model>& Weapons() {
    static const std::vector<Model> models = {};
    return models;
}

}  // namespace kestrun::content::art
