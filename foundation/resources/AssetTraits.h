#pragma once

#include "foundation/resources/AssetData.h"
#include "foundation/resources/SpriteAsset.h"
#include "foundation/resources/TextAsset.h"

namespace foundation {

// How a catalogue asset becomes the type a caller asks for. Add a specialisation for a new type.
template <class T> struct AssetTraits;

template <> struct AssetTraits<TextAsset> {
    static TextAsset From(const AssetData& data) { return {data.key, data.bytes}; }
};

template <> struct AssetTraits<SpriteAsset> {
    static SpriteAsset From(const AssetData& data) { return {data.key, data.file.string()}; }
};

template <> struct AssetTraits<AssetData> {
    static AssetData From(const AssetData& data) { return data; }
};

} // namespace foundation
