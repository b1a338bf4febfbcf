#pragma once
// The material (.vmt) beside a texture: the game's unlit interface shader,
// the texture's path below "materials", and the keys an interface texture
// needs (vertex colour and alpha for the HUD's tints and fades, translucency
// for the DXT5 textures, no mipmaps or level-of-detail drops where the
// texture has one size).

#include "TextureTable.h"

#include <string>

namespace NS_KVX::TextureMaker {

inline std::string MaterialText(const TTextureEntry& entry)
{
    std::string text = "\"UnlitGeneric\"\n{\n";
    auto key = [&text](const char* name, const std::string& value) {
        text += "\t\"";
        text += name;
        text += "\" \"" + value + "\"\n";
    };
    key("$basetexture", entry.Material);
    if (entry.Format == TTextureFormat::Dxt5)
        key("$translucent", "1");
    key("$vertexcolor", "1");
    key("$vertexalpha", "1");
    key("$ignorez", "1");
    key("$no_fullbright", "1");
    if (!entry.Mipmaps) {
        key("$nomip", "1");
        key("$nolod", "1");
    }
    text += "}\n";
    return text;
}

} // namespace NS_KVX::TextureMaker
