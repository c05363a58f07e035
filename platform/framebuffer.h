// The 640 x 480, 16-colour graphics screen as memory: every graphics view draws into a
// Framebuffer with these primitives, and a display backend (or a PNG snapshot) shows it.
// Coordinates are pixels from the top left; everything clips per pixel, so any int
// coordinate is safe and only the pixels inside the screen change.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/zeroed_allocator.h"

namespace platform {

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 480;

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The 16 colours of the VGA's standard palette, by colour number.
inline constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

enum class LineStyle { Solid, Dotted };  // dotted: two pixels on, two off, from the start
enum class PutRule { Copy, Xor };

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A block of pixels copied from or to the screen; colour numbers 0..15, row by row.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};

class Framebuffer {
  public:
    static constexpr int kWidth = kGraphicsWidth;
    static constexpr int kHeight = kGraphicsHeight;

    // All colour 0. A framebuffer nobody draws on (a batch job's) costs no page faults.
    Framebuffer() : pixels_(std::size_t(kWidth * kHeight)) {}

    void clear(std::uint8_t colour = 0);

    // Pixels outside the screen read as 0 and ignore writes.
    std::uint8_t pixel(int x, int y) const {
        return inside(x, y) ? pixels_[index(x, y)] : std::uint8_t(0);
    }
    void setPixel(int x, int y, std::uint8_t colour) {
        if (inside(x, y)) pixels_[index(x, y)] = colour & 0x0F;
    }
    void xorPixel(int x, int y, std::uint8_t value) {
        if (inside(x, y)) pixels_[index(x, y)] ^= value & 0x0F;
    }

    // Lines, rectangles and bars include both end points or corners.
    void line(int x1, int y1, int x2, int y2, std::uint8_t colour,
              LineStyle style = LineStyle::Solid);
    void rectangle(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void bar(int x1, int y1, int x2, int y2, std::uint8_t colour);
    void circle(int cx, int cy, int radius, std::uint8_t colour);
    void disc(int cx, int cy, int radius, std::uint8_t colour);
    // The inside of the closed polygon (even-odd rule); callers draw the outline themselves.
    void fillPolygon(std::span<const PixelPoint> points, std::uint8_t colour);
    // Connected segments from the first point to the last.
    void polyline(std::span<const PixelPoint> points, std::uint8_t colour);

    // The block with corners (x1, y1) and (x2, y2) inclusive; pixels off the screen read as 0.
    PixelImage getImage(int x1, int y1, int x2, int y2) const;
    // Puts the image with its top left at (x, y); only the on-screen part is written.
    void putImage(int x, int y, const PixelImage& image, PutRule rule);

    // Text in the 8 x 8 font with its top left at (x, y), code page 437 bytes, transparent.
    void text(int x, int y, std::string_view cp437, std::uint8_t colour);
    // Text in the small stroked font; the tops of the capitals at y. Size 1 is about three
    // pixels high per size step.
    void strokeText(int x, int y, std::string_view cp437, std::uint8_t colour, int size);
    static int strokeTextWidth(std::string_view cp437, int size);

    std::span<const std::uint8_t> pixels() const { return pixels_; }
    friend bool operator==(const Framebuffer& a, const Framebuffer& b) {
        return a.pixels_ == b.pixels_;
    }

  private:
    static bool inside(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
    static std::size_t index(int x, int y) { return std::size_t(y) * kWidth + std::size_t(x); }
    void span(int y, long long x1, long long x2, std::uint8_t colour);

    // One colour number 0..15 per pixel, row by row; always kWidth * kHeight of them.
    std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> pixels_;
    std::vector<long double> crossings_;  // scratch of fillPolygon, kept to avoid allocations
};

}  // namespace platform
