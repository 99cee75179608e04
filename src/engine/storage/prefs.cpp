/*
 * Gives typed access by key to the one store of saved values that is current. A SavedValues object
 * owns the store and makes it current for as long as it lives; using Prefs outside that time
 * throws. Writes and deletions notify listeners only when the store reports a change.
 */
#include "engine/storage/prefs.h"

#include <limits>
#include <stdexcept>

#include "engine/core/static.h"
#include "engine/storage/saved_values_store.h"
#include "engine/time/clock_source.h"
#include "engine/time/time.h"

namespace kestrun {

namespace {

SavedValues::Store* activeStore = nullptr;
Static<Event<std::string_view>> changed;

SavedValues::Store& ActiveStore() {
    if (!activeStore) throw std::logic_error("the saved values were used before the engine made them");
    return *activeStore;
}

// A value of another type counts as missing, with no conversion: after SetInt of 5, Float gives
// the fallback, not 5.0.
template <class T>
T Read(std::string_view key, T fallback) {
    const SavedValue* value = ActiveStore().Find(key);
    const T* typed = value ? std::get_if<T>(value) : nullptr;
    return typed ? *typed : fallback;
}

void Write(std::string_view key, SavedValue value) {
    if (ActiveStore().Set(key, std::move(value))) changed.Raise(key);
}

}  // namespace

int Prefs::Int(std::string_view key, int fallback) { return Read(key, fallback); }
float Prefs::Float(std::string_view key, float fallback) { return Read(key, fallback); }
// The fallback becomes a std::string because its type selects the stored type to look for.
std::string Prefs::String(std::string_view key, std::string_view fallback) { return Read(key, std::string(fallback)); }
bool Prefs::Has(std::string_view key) { return ActiveStore().Find(key) != nullptr; }

void Prefs::SetInt(std::string_view key, int value) { Write(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Write(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

int Prefs::AddInt(std::string_view key, int amount) {
    constexpr int64_t lowest = std::numeric_limits<int>::min();
    constexpr int64_t highest = std::numeric_limits<int>::max();
    // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483647 plus 1 stays
    // 2147483647.
    const int sum = static_cast<int>(std::clamp(int64_t{Int(key)} + amount, lowest, highest));
    SetInt(key, sum);
    return sum;
}

void Prefs::Delete(std::string_view key) {
    if (ActiveStore().Delete(key)) changed.Raise(key);
}

bool Prefs::Flush() { return ActiveStore().Flush(); }

Event<std::string_view>& Prefs::OnChanged() { return changed; }

SavedValues::SavedValues(std::filesystem::path folder) : store(std::make_unique<Store>(folder)) {
    activeStore = store.get();
}

SavedValues::~SavedValues() {
    store->Flush();
    // If a newer SavedValues has taken over meanwhile, its store stays current.
    if (activeStore == store.get()) activeStore = nullptr;
}

void SavedValues::Run(Phase phase) {
    // The store is updated in the Draw phase alone; other phases do nothing.
    if (phase == Phase::Draw) store->Update(Time::Source().Seconds());
}

void SavedValues::FocusChanged(bool focused) {
    // Losing focus flushes at once, without waiting for the next update.
    if (!focused) store->Flush();
}

}  // namespace kestrun
