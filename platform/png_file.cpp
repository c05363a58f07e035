// libpng's simplified interface: no setjmp, errors come back in the png_image. libpng is
// loaded on the first picture (png_library.h).
#include "platform/png_file.h"

#include <array>
#include <cstring>

#include "platform/png_library.h"

namespace platform {

// Converts between 16-colour index pictures and PNG files. Both directions fetch the table of
// libpng functions first, so a library that cannot be loaded comes back as an ordinary error.
// Writing stores the indices with the VGA palette as colormap; reading has libpng expand the file
// to RGB and then looks each pixel up in the same palette, so the file read need not be a palette
// PNG itself.
bool writeIndexedPng(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::string& error) {
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height)) {
        error = "picture size does not match its pixels";
        return false;
    }
    std::array<std::uint8_t, 16 * 3> colormap{};
    for (std::size_t i = 0; i < kVgaPalette.size(); ++i) {
        // Entry i fills bytes 3i to 3i + 2, so colour 2 lies at bytes 6, 7 and 8.
        colormap[3 * i] = kVgaPalette[i].red;
        colormap[3 * i + 1] = kVgaPalette[i].green;
        colormap[3 * i + 2] = kVgaPalette[i].blue;
    }
    const PngFunctions* png = pngFunctions(error);
    if (!png) return false;
    std::vector<std::uint8_t> rows(pixels.begin(), pixels.end());
    // Keeps every index inside the 16 colormap entries: 0x17 is written as 7. The span is
    // read-only, hence the copy.
    for (auto& v : rows) v &= 0x0F;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 16;
    const int ok =
        png->png_image_write_to_file(&image, path.c_str(), 0, rows.data(), width, colormap.data());
    if (!ok) error = image.message;
    png->png_image_free(&image);
    return ok != 0;
}

bool writePng(const std::string& path, const Framebuffer& fb, std::string& error) {
    return writeIndexedPng(path, Framebuffer::kWidth, Framebuffer::kHeight, fb.pixels(), error);
}

std::optional<IndexedPicture> readIndexedPng(const std::string& path, std::string& error) {
    const PngFunctions* png = pngFunctions(error);
    if (!png) return std::nullopt;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png->png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        png->png_image_free(&image);
        return std::nullopt;
    }
    // Must be set before PNG_IMAGE_SIZE, which computes the buffer from the format: at three bytes
    // a pixel, 4 x 2 pixels take 24.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png->png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        error = image.message;
        png->png_image_free(&image);
        return std::nullopt;
    }
    IndexedPicture picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.pixels.resize(std::size_t(picture.width) * std::size_t(picture.height));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgb colour{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
        // The first matching entry wins; k reaches the palette's size only when none matches.
        std::size_t k = 0;
        while (k < kVgaPalette.size() && !(kVgaPalette[k] == colour)) ++k;
        if (k == kVgaPalette.size()) {
            error = "pixel " + std::to_string(i) + " is not a palette colour";
            return std::nullopt;
        }
        picture.pixels[i] = std::uint8_t(k);
    }
    return picture;
}

}  // namespace platform
