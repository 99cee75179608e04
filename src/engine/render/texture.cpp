/*
 * Keeps textures as entries in one shared table and hands out their indexes as handles, without
 * calling the device. Changing or releasing an entry raises its version, by which a holder of a
 * device copy can tell that it is stale.
 */
#include "engine/render/texture.h"

#include "engine/render/detail/texture_table.h"

namespace kestrun {
namespace detail {

TextureTable& Table() {
    static Static<TextureTable> table;
    return table;
}

}  // namespace detail

TextureId Textures::Create(const Image& image, TextureFilter filter) {
    auto& entries = detail::Table().entries;
    // Entries are only ever appended, so an index, once given out, keeps naming the same entry.
    entries.push_back({filter, 1, true, image, nullptr});
    return TextureId{static_cast<uint32_t>(entries.size() - 1)};
}

TextureId Textures::CreatePainted(std::function<Image()> paint, TextureFilter filter) {
    auto& entries = detail::Table().entries;
    entries.push_back({filter, 1, true, {}, std::move(paint)});
    return TextureId{static_cast<uint32_t>(entries.size() - 1)};
}

void Textures::Update(TextureId texture, const Image& image) {
    auto& table = detail::Table();
    if (!table.Find(texture)) return;
    auto& entry = table.entries[texture.value];
    entry.image = image;
    // Without this the entry would hold both a picture and a painter.
    entry.paint = nullptr;
    ++entry.version;
}

void Textures::Release(TextureId texture) {
    auto& table = detail::Table();
    // The white texture is shared by all who ask for it, so releasing it does nothing.
    if (!table.Find(texture) || texture == table.white) return;
    auto& entry = table.entries[texture.value];
    entry.live = false;
    entry.image = {};
    entry.paint = nullptr;
    ++entry.version;
}

TextureId Textures::White() {
    auto& table = detail::Table();
    if (!table.white) table.white = Create(Image(1, 1, {1, 1, 1, 1}), TextureFilter::Pixelated);
    return table.white;
}

}  // namespace kestrun
