/// The missions' enemies on foot: armed gang members who patrol and fight ("GangMember_1" to "GangMember_3", one for
/// each gang look of the cast), and the informant who runs along his route once he notices the hero ("Informant").
#pragma once

namespace kestrun::content::templates {

inline constexpr const char* gangMember = "GangMember_";
inline constexpr int gangLooks = 3;
inline constexpr const char* informant = "Informant";

void RegisterGangEnemies();

}  // namespace kestrun::content::templates
