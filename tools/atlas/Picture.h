#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pindra::atlas {

// RGBA, multiplied by alpha, row by row from the top.
struct Bitmap {
    using Texel = std::array<std::uint8_t, 4>;

    Bitmap(int width = 0, int height = 0) : width(width), height(height), texels(std::size_t(width) * height) {}

    Texel& At(int x, int y) { return texels[std::size_t(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[std::size_t(y) * width + x]; }
    std::size_t ByteCount() const { return texels.size() * sizeof(Texel); }

    int width;
    int height;
    std::vector<Texel> texels;
};

// An SVG, rasterised. The attributes that it may have are in docs/art.md.
struct Picture {
    std::string name;
    std::array<double, 2> size{};
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};
    Bitmap bitmap;
};

// Reads `artFolder`/`name`.svg. Its texels come from `cacheFolder` if the file has not changed since they were put
// there. Throws `std::runtime_error`.
Picture LoadPicture(const std::string& name, const std::filesystem::path& artFolder,
                    const std::filesystem::path& cacheFolder, int longestSide);

} // namespace pindra::atlas
