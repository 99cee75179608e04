/*
 * Builds the hero's arms from one table of guns and ties them to the inventory and the locomotion.
 * A gun's row number links its parts: the same number picks its item, its ammunition and its item
 * set, and one more than it is its animator id. ArmHero hangs the guns and the grenade under one
 * mount, hidden, then fills the loadout and the item sets, and last adds the abilities. Item and
 * ammunition types are made once and shared by address. RegisterWeapons has to come before
 * ArmHero, which looks the thrown grenade's template up by name.
 */
#include "content/templates/weapons.h"

#include <memory>
#include <string>

#include "content/templates/gun_looks.h"
#include "content/templates/shown_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/hero/sniper_rifle.h"
#include "game/hero/sprint_particles.h"
#include "game/hero/thrown_grenade.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/item_abilities.h"
#include "kits/walker/shootable_weapon.h"

namespace kestrun::content::templates {
namespace {

using FireMode = walker::ShootableWeapon::FireMode;

/// Where the guns are held: at the right hand's height, ahead of the chest, pointing where the hero faces.
constexpr Vec3 gunMount{0.22f, 1.32f, 0.38f};  // m from the hero's feet
constexpr float gunVolume = 0.9f;

/// One gun. Damage is tuned against a person's 100 health, so that the store's twenty rounds of any kind are good
/// for several kills: the pistol and the rifle kill in three, the blaster in two, the sniper rifle and a shotgun
/// shell at close range in one.
struct Gun {
    const char* model;
    const char* ammunition;
    int capacity;  ///< rounds carried, beyond the clip
    int clip;
    FireMode mode;
    // The gap between shots is its inverse: 12 gives about 0.083 s, so the Smg's clip of 30 lasts
    // 2.5 s, while 0.8 gives 1.25 s.
    float rate;  ///< shots per s
    int pellets;
    float spread;  ///< degrees
    float range;   ///< m
    // Each pellet deals this, so a shell's eight at 16 make 128; seven hits still kill at 112, six
    // leave a person standing at 96.
    float damage;  ///< points per bullet
    float recoil;  ///< degrees
    float reload;  ///< s
    const char* tracer;
};

// The order is a contract: item sets, animator ids and ammunition go by row, so moving a row
// changes what each number means. Another gun goes at the end, and the rows must stay at or below
// `grenadeSet`.
constexpr Gun guns[] = {
    {"Pistol", "PistolBullets", 500, 12, FireMode::SemiAuto, 6, 1, 1, 120, 35, 2, 1.2f, "Tracer"},
    {"Smg", "SmgBullets", 500, 30, FireMode::FullAuto, 12, 1, 3, 90, 20, 1, 1.6f, "Tracer"},
    {"Shotgun", "ShotgunShells", 100, 6, FireMode::SemiAuto, 1.4f, 8, 6, 45, 16, 6, 2.2f, "Tracer"},
    {"AssaultRifle", "RifleBullets", 500, 30, FireMode::FullAuto, 9, 1, 1.5f, 160, 34, 1.5f, 1.8f, "Tracer"},
    {"Blaster", "BlasterCells", 100, 15, FireMode::FullAuto, 5, 1, 0.8f, 140, 60, 2.5f, 1.5f, "TracerEnergy"},
    {"SniperRifle", "SniperRounds", 150, 5, FireMode::SemiAuto, 0.8f, 1, 0, 400, 200, 7, 2.6f, "Tracer"},
};
// Also the grenade's index in `ItemOf`, one past the last gun.
constexpr int gunCount = std::size(guns);

// Made on the first call and kept until the program ends. Weapons and loadouts hold plain pointers
// to these types, and the `unique_ptr` keeps each at its address while the vector grows.
const std::vector<std::unique_ptr<walker::ItemType>>& AmmunitionTypes() {
    static const std::vector<std::unique_ptr<walker::ItemType>> types = [] {
        std::vector<std::unique_ptr<walker::ItemType>> made;
        for (const Gun& gun : guns) made.push_back(std::make_unique<walker::ItemType>(gun.ammunition, gun.capacity));
        return made;
    }();
    return types;
}

/// What each gun and the grenade are, as the inventory knows them.
const walker::ItemType& ItemOf(int index) {
    static const std::vector<std::unique_ptr<walker::ItemType>> items = [] {
        std::vector<std::unique_ptr<walker::ItemType>> made;
        for (const Gun& gun : guns) made.push_back(std::make_unique<walker::ItemType>(gun.model, 1));
        // Has to follow the guns, since the grenade is asked for as `ItemOf(gunCount)`.
        made.push_back(std::make_unique<walker::ItemType>("Grenade", 1));
        return made;
    }();
    // `at` throws for an index outside 0 to 6.
    return *items.at(index);
}

// Hangs one gun's model under the mount and sets up its weapon, looks and sound from its row.
// `index` must be a row of `guns`, as neither the table nor the ammunition is checked for range.
void AddGun(Object& mount, int index) {
    const Gun& gun = guns[index];
    Object& held = InstantiateUnder(Templates::Find(gun.model), mount);
    auto& weapon = held.Add<walker::ShootableWeapon>();
    weapon.identifier = &ItemOf(index);
    // Ids run from 1 for the pistol to 6 for the sniper rifle.
    weapon.animatorItemId = index + 1;
    weapon.consumable = AmmunitionTypes()[index].get();
    weapon.clipSize = gun.clip;
    weapon.fireMode = gun.mode;
    weapon.fireRate = gun.rate;
    weapon.bulletsPerShot = gun.pellets;
    weapon.spread = gun.spread;
    weapon.range = gun.range;
    weapon.damage = gun.damage;
    weapon.recoil = gun.recoil;
    weapon.reloadTime = gun.reload;
    weapon.muzzle = held.Find("Muzzle");

    auto& looks = held.Add<GunLooks>();
    // A model without a "Muzzle" child gets no flash, and the rest is set up all the same.
    if (weapon.muzzle) {
        looks.flash = InstantiateUnder(Templates::Find(std::string("MuzzleFlash") + gun.model), *weapon.muzzle);
        looks.flash->Hide();
    }
    looks.tracer = Templates::Find(gun.tracer);
    looks.impact = Templates::Find("ImpactSparks");
    auto& source = held.Add<AudioSource>();
    source.volume = gunVolume;
    source.spatialBlend = 0;
    looks.source = source;
    looks.shot = AudioClip::Load(std::string(gun.model) + "Shot");
    looks.reload = AudioClip::Load("Reload");
    looks.dryFire = AudioClip::Load("DryFire");
    // Through `string_view` the text is compared; `==` on two `const char*` would compare
    // addresses.
    if (std::string_view(gun.model) == "SniperRifle") held.Add<game::ZSniperRifle>();
    held.Hide();
}

void AddGrenade(Object& mount) {
    Object& held = InstantiateUnder(Templates::Find("Grenade"), mount);
    auto& grenade = held.Add<game::GrenadeItem>();
    grenade.identifier = &ItemOf(gunCount);
    grenade.grenade = Templates::Find("ThrownGrenade");
    held.Hide();
}

// Builds the live grenade, apart from the one held in the hand. Without its model it still gets
// its body, collider and fuse, and is merely unseen.
void BuildThrownGrenade(Object& root) {
    if (const Template model = Templates::Find("Grenade")) InstantiateUnder(model, root);
    auto& body = root.Add<Rigidbody>();
    body.SetMass(0.4f);
    body.SetDrag(0.2f);
    body.SetAngularDrag(1.5f);
    root.Add<SphereCollider>().SetRadius(0.07f);
    // It leaves the hand with a swish, as the hero's own sounds are heard.
    AddShownSound(root, {.clip = "GrenadeThrow", .spatialBlend = 0});
    auto& fused = root.Add<game::ThrownGrenade>();
    // Runs for the blast object, and looks the effect up only then, so "GrenadeExplosion" may be
    // registered after this grenade is built. The sound is added even if there is no such effect.
    fused.explosion = [](Object& blast) {
        if (const Template look = Templates::Find("GrenadeExplosion")) look(blast);
        AddShownSound(blast, {.clip = "GrenadeExplosion", .nearby = 8, .spatialBlend = 0.7f});
    };
}

}  // namespace

// Every kind is listed with 0 rounds, so the loadout names the ammunition without giving any.
const std::vector<walker::Inventory::Amount>& AmmunitionKinds() {
    static const std::vector<walker::Inventory::Amount> kinds = [] {
        std::vector<walker::Inventory::Amount> made;
        for (const auto& type : AmmunitionTypes()) made.push_back({type.get(), 0});
        return made;
    }();
    return kinds;
}

void ArmHero(Object& root) {
    Object& mount = root.AddChild("Weapons", gunMount);
    for (int index = 0; index < gunCount; ++index) AddGun(mount, index);
    AddGrenade(mount);

    // The root must already carry an `Inventory` and a `CharacterLocomotion`, which are used
    // untested; `SprintParticles` may be absent.
    auto& inventory = *root.Get<walker::Inventory>();
    inventory.defaultLoadout = AmmunitionKinds();
    // Makes 13 sets, 0 to 12, replacing those from before. Sets 6 to 11 keep one empty slot each,
    // so that the grenade can sit at 12 with only six guns.
    inventory.itemSets.assign(grenadeSet + 1, walker::ItemSet{{nullptr}});
    for (int index = 0; index < gunCount; ++index) inventory.itemSets[index] = {{&ItemOf(index)}};
    inventory.itemSets[grenadeSet] = {{&ItemOf(gunCount)}};

    if (const Ref<game::SprintParticles> sprint = root.Get<game::SprintParticles>()) sprint->Weapons = mount;

    auto& locomotion = *root.Get<walker::CharacterLocomotion>();
    locomotion.AddAbility<walker::Aim>();
    locomotion.AddAbility<walker::Use>();
    locomotion.AddAbility<walker::Reload>();
    locomotion.AddAbility<walker::EquipUnequip>();
}

void RegisterWeapons() { Templates::Add("ThrownGrenade", &BuildThrownGrenade); }

}  // namespace kestrun::content::templates
