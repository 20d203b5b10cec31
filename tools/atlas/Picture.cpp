/*
 * Turns one SVG into a bitmap with its size, pivot and border, reusing earlier texels where it
 * can. LoadPicture parses the source, reads the extra attributes from the root element's text and
 * settles the bitmap's size; only then can it look in the cache, since a cache file does not state
 * its dimensions. On a miss it draws with librsvg and Cairo and stores the result. Failures below
 * it are exceptions, which it rethrows with the file's path in front.
 */
#include "atlas/Picture.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace pindra::atlas {
namespace {

namespace fs = std::filesystem;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over `error`, which may be null. The message is copied before the error that owns it is
// freed.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

Svg Parse(const std::string& source) {
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error),
            g_object_unref);
    if (!svg)
        Throw(error);
    return svg;
}

// The numbers in an attribute of the root element. A single one stands for all of them.
template <std::size_t Count>
std::array<double, Count> ReadAttribute(std::string_view source, std::string_view name, double whenAbsent) {
    // Works on the text between "<svg" and the next '>', so attributes of inner elements are not
    // seen. Without "<svg", `substr` throws, which LoadPicture reports like its other failures.
    std::string_view root = source.substr(source.find("<svg"));
    root = root.substr(0, root.find('>'));

    std::array<double, Count> values;
    values.fill(whenAbsent);
    const std::size_t found = root.find(fmt::format("{}=", name));
    if (found == root.npos)
        return values;

    const std::string_view quoted = root.substr(found + name.size() + 1);
    // Takes what stands between the quotes, double or single, by looking for the same character
    // that opened them.
    std::istringstream text(std::string(quoted.substr(1, quoted.find(quoted.front(), 1) - 1)));
    const std::vector<double> numbers(std::istream_iterator<double>(text), {});
    // Reading stops at the first thing that is not a number, so "1,2" leaves its comma unread and
    // fails the end-of-text test. An empty attribute fails by its count of 0.
    if (!text.eof() || (numbers.size() != 1 && numbers.size() != Count))
        throw std::runtime_error(fmt::format("{} should be {} number(s), separated by spaces", name, Count));
    // The remainder repeats a single number: with one given, each i maps to index 0.
    for (std::size_t i = 0; i < Count; ++i)
        values[i] = numbers[i % numbers.size()];
    return values;
}

void Rasterise(const Svg& svg, Picture& picture) {
    Bitmap& bitmap = picture.bitmap;
    // Cairo draws straight into the bitmap's own texels, so these must not be reallocated while
    // the surface lives, and there must be at least one.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bitmap.texels.front().data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, bitmap.width * sizeof(Bitmap::Texel)),
        cairo_surface_destroy);
    // Declared after the surface so that it is destroyed before it.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);

    const RsvgRectangle whole{0, 0, picture.size[0], picture.size[1]};
    // Each axis has its own factor because the sides were rounded: 10.4 units drawn on 10 texels
    // need 10 / 10.4.
    cairo_scale(context.get(), bitmap.width / whole.width, bitmap.height / whole.height);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(svg.get(), context.get(), &whole, &error))
        Throw(error);
    // Cairo must finish its pending drawing before the bytes are changed directly.
    cairo_surface_flush(surface.get());

    // Cairo's bytes are blue, green, red, alpha.
    for (Bitmap::Texel& texel : bitmap.texels)
        std::swap(texel[0], texel[2]);
}

// A cache file is a line that identifies the source, and then the texels.
bool ReadCache(const fs::path& file, const std::string& key, Bitmap& bitmap) {
    std::ifstream stream(file, std::ios::binary);
    std::string line;
    // Reads into a bitmap of its own, so a file that is cut short leaves the caller's texels clear
    // for Rasterise to draw on.
    Bitmap cached(bitmap.width, bitmap.height);
    if (!std::getline(stream, line) || line != key ||
        !stream.read(reinterpret_cast<char*>(cached.texels.data()), cached.ByteCount()))
        return false;
    bitmap = std::move(cached);
    return true;
}

void WriteCache(const fs::path& file, const std::string& key, const Bitmap& bitmap) {
    std::error_code ignored; // Without a cache the next build is only slower.
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    // The key holds no line break, so `getline` in ReadCache gets back exactly this text.
    stream << key << '\n';
    stream.write(reinterpret_cast<const char*>(bitmap.texels.data()), bitmap.ByteCount());
}

} // namespace

Picture LoadPicture(const std::string& name, const fs::path& artFolder, const fs::path& cacheFolder, int longestSide) {
    const fs::path file = artFolder / (name + ".svg");
    try {
        std::ifstream stream(file);
        const std::string source(std::istreambuf_iterator<char>(stream), {});
        const Svg svg = Parse(source);

        Picture picture{.name = name,
                        .pivot = ReadAttribute<2>(source, "data-pivot", 0.5),
                        .border = ReadAttribute<4>(source, "data-border", 0)};
        auto& [width, height] = picture.size;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &width, &height) || width <= 0 || height <= 0)
            throw std::runtime_error("the root element needs a width and a height");
        // The order of the four numbers in data-border: left, bottom, right, top, in the SVG's own
        // units.
        const auto [left, bottom, right, top] = picture.border;
        if (left + right > width || bottom + top > height)
            throw std::runtime_error("data-border is larger than the picture");

        // data-scale counts unless the longer side would then exceed the limit: at 4000 units and
        // a limit of 2000, a scale of 1 becomes 0.5.
        const double scale =
            std::min(ReadAttribute<1>(source, "data-scale", 1)[0], longestSide / std::max(width, height));
        // A very thin picture could round to 0 texels, so each side gets at least one.
        const auto texels = [&](double units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
        picture.bitmap = Bitmap(texels(width), texels(height));

        const fs::path cacheFile = cacheFolder / (name + ".rgba");
        // The size in texels follows from the source and the scale, so a matching key implies
        // matching dimensions. How Rasterise draws is not part of it: after a change there, old
        // cache files still match until they are deleted.
        const std::string key = fmt::format("{:x} {}", std::hash<std::string>()(source), scale);
        if (!ReadCache(cacheFile, key, picture.bitmap)) {
            Rasterise(svg, picture);
            WriteCache(cacheFile, key, picture.bitmap);
        }
        return picture;
    } catch (const std::exception& error) {
        // Pictures load in parallel, so without the path the message would not tell which one
        // failed.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace pindra::atlas
