// PNG files of indexed 16-colour pictures: the framebuffer's snapshot, and reading one back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/framebuffer.h"

namespace platform {

// A picture of colour numbers 0..15 in the VGA palette, row by row.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Writes the pixels as a palette PNG with kVgaPalette; false (and `error` set) on failure.
bool writeIndexedPng(const std::string& path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::string& error);
bool writePng(const std::string& path, const Framebuffer& fb, std::string& error);

// Reads a PNG whose every pixel is a colour of kVgaPalette; nothing (and `error` set) when
// the file is missing, not a PNG, or holds another colour.
std::optional<IndexedPicture> readIndexedPng(const std::string& path, std::string& error);

}  // namespace platform
