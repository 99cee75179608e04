/// The heroes' flying bodies, "Kestrun_" + n + "Flying": each the cast's body of that name with the flight kit,
/// tuned for the city, with its trails, wind, gusts and crater.
#pragma once

namespace kestrun::content::templates {

/// After the cast's bodies are registered.
void RegisterFlyingHeroes();

}  // namespace kestrun::content::templates
