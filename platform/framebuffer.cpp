// Clipping works on the mathematical shape, not on a clipped copy of its end points: a line
// visits only the steps whose pixels can lie on the screen but computes each pixel from the
// original end points, so a clipped line lights exactly the pixels the whole line would.
#include "platform/framebuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/font_8x8.h"
#include "platform/stroke_font.h"
#include "platform/whole_pixels.h"

namespace platform {

namespace {

// Products of two coordinate differences need 66 bits.
__extension__ using Wide = __int128;

constexpr int kDotPeriod = 4;  // dotted lines: two pixels on, two off
constexpr int kDotsOn = 2;
constexpr long long kMidpointCircleLimit = 4096;  // larger circles go row and column wise

// The floating root is only a starting guess; the two loops correct it in whole numbers until r *
// r <= v < (r + 1) * (r + 1). For v = 15 the guess 3.87 is cut to 3, and 9 <= 15 < 16 confirms it.
// The products are Wide because (r + 1) squared can pass the range of long long.
long long floorSqrt(long long v) {
    if (v <= 0) return 0;
    auto r = (long long)std::sqrt((long double)v);
    while (Wide(r) * r > v) --r;
    while (Wide(r + 1) * (r + 1) <= v) ++r;
    return r;
}

// A binary search, so the glyph table must be sorted by ascending code. Returns null for a code
// without a glyph.
const StrokeGlyph* strokeGlyph(std::uint8_t code) {
    const auto glyphs = strokeGlyphs();
    const auto it =
        std::lower_bound(glyphs.begin(), glyphs.end(), code,
                         [](const StrokeGlyph& g, std::uint8_t c) { return g.code < c; });
    return it != glyphs.end() && it->code == code ? &*it : nullptr;
}

// A stroke point far off the screen stays far off, without overflowing an int.
int clampedPixel(long double v) {
    constexpr long double kFar = 1 << 30;
    // Adding a half before floor rounds halves upwards on both sides of zero: 2.5 gives 3 and -2.5
    // gives -2.
    return int(std::floor(std::clamp(v, -kFar, kFar) + 0.5L));
}

// Pixels per font unit: capitals are three pixels high per size step.
long double strokeScale(int size) {
    return (long double)(3 * std::max(size, 1)) / kStrokeCapUnits;
}

}  // namespace

void Framebuffer::clear(std::uint8_t colour) {
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(colour & 0x0F));
}

// Fills one row between two columns given in either order, both included. The columns are long
// long so that callers can pass sums such as centre plus radius without overflow. A span wholly
// off the screen ends with from > to: columns 700 to 710 clip to 700 and 639.
void Framebuffer::span(int y, long long x1, long long x2, std::uint8_t colour) {
    if (y < 0 || y >= kHeight) return;
    const long long from = std::max(0LL, std::min(x1, x2));
    const long long to = std::min<long long>(kWidth - 1, std::max(x1, x2));
    if (from > to) return;
    std::fill(pixels_.begin() + std::ptrdiff_t(index(int(from), y)),
              pixels_.begin() + std::ptrdiff_t(index(int(to), y)) + 1, std::uint8_t(colour & 0x0F));
}

// Steps along the longer axis one pixel at a time and derives the other coordinate from the step
// number, so no error builds up. From (0, 0) to (4, 2) there are 4 steps with minor offsets 0, 1,
// 1, 2, 2. The differences are taken in long long because two int end points can lie further apart
// than an int holds.
void Framebuffer::line(int x1, int y1, int x2, int y2, std::uint8_t colour, LineStyle style) {
    const long long dx = (long long)x2 - x1;
    const long long dy = (long long)y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    const long long minorSpan = xMajor ? std::llabs(dy) : std::llabs(dx);
    const long long major0 = xMajor ? x1 : y1;
    const long long minor0 = xMajor ? y1 : x1;
    const long long majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const long long minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const long long majorLimit = xMajor ? kWidth : kHeight;

    // Steps i whose major coordinate major0 + i * majorSign lies on the screen.
    long long first = 0, last = steps;
    // A line running right from x = -5 starts at step 5; one running left from x = 700 starts at
    // step 61, which is column 639. If the major axis misses the screen, first exceeds last and
    // nothing is drawn.
    if (majorSign > 0) {
        first = std::max(first, -major0);
        last = std::min(last, majorLimit - 1 - major0);
    } else {
        first = std::max(first, major0 - (majorLimit - 1));
        last = std::min(last, major0);
    }
    for (long long i = first; i <= last; ++i) {
        // The step counts from the original end point, not from the screen edge, so clipping does
        // not shift the dots: steps 0 and 1 are lit, 2 and 3 dark.
        if (style == LineStyle::Dotted && i % kDotPeriod >= kDotsOn) continue;
        // The minor offset is i * minorSpan / steps rounded half up: both ends are exact.
        const long long offset =
            steps == 0 ? 0 : (long long)((Wide(2) * i * minorSpan + steps) / (Wide(2) * steps));
        const long long major = major0 + i * majorSign;
        const long long minor = minor0 + offset * minorSign;
        const long long x = xMajor ? major : minor;
        const long long y = xMajor ? minor : major;
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) setPixel(int(x), int(y), colour);
    }
}

void Framebuffer::rectangle(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    line(x1, y1, x2, y1, colour);
    line(x2, y1, x2, y2, colour);
    line(x2, y2, x1, y2, colour);
    line(x1, y2, x1, y1, colour);
}

// Only the rows are clipped here, which keeps the loop short for huge bars; span clips the
// columns.
void Framebuffer::bar(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    const int top = std::max(0, std::min(y1, y2));
    const int bottom = std::min(kHeight - 1, std::max(y1, y2));
    for (int y = top; y <= bottom; ++y) span(y, x1, x2, colour);
}

void Framebuffer::circle(int cx, int cy, int radius, std::uint8_t colour) {
    if (radius < 0) return;
    const long long r = radius;
    if ((long long)cx + r < 0 || (long long)cx - r >= kWidth || (long long)cy + r < 0 ||
        (long long)cy - r >= kHeight)
        return;
    auto plot = [&](long long x, long long y) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) setPixel(int(x), int(y), colour);
    };
    if (r <= kMidpointCircleLimit) {
        // Computes one eighth of the circle and mirrors it into the other seven. A negative d
        // keeps the row, otherwise y moves one pixel towards the centre. Radius 3 starts with d =
        // -2 and visits (0, 3), (1, 3) and (2, 2), then stops as x passes y.
        long long x = 0, y = r, d = 1 - r;
        while (x <= y) {
            plot(cx + x, cy + y), plot(cx - x, cy + y), plot(cx + x, cy - y), plot(cx - x, cy - y);
            plot(cx + y, cy + x), plot(cx - y, cy + x), plot(cx + y, cy - x), plot(cx - y, cy - x);
            if (d < 0) {
                d += 2 * x + 3;
            } else {
                d += 2 * (x - y) + 5;
                --y;
            }
            ++x;
        }
        return;
    }
    // A huge circle: at most a few arcs cross the screen; take them per column and per row.
    const long long rr = r * r;
    // One pixel pair per column leaves gaps where the arc is steep, and one per row leaves gaps
    // where it is flat; the two passes together close them. Columns or rows further than r from
    // the centre are skipped, as the value under the root would be negative.
    for (long long x = 0; x < kWidth; ++x) {
        const long long ddx = x - cx;
        if (std::llabs(ddx) > r) continue;
        const long long h = floorSqrt(rr - ddx * ddx);
        plot(x, cy + h), plot(x, cy - h);
    }
    for (long long y = 0; y < kHeight; ++y) {
        const long long ddy = y - cy;
        if (std::llabs(ddy) > r) continue;
        const long long w = floorSqrt(rr - ddy * ddy);
        plot(cx + w, y), plot(cx - w, y);
    }
}

void Framebuffer::disc(int cx, int cy, int radius, std::uint8_t colour) {
    if (radius < 0) return;
    const long long r = radius;
    const long long top = std::max<long long>(0, (long long)cy - r);
    const long long bottom = std::min<long long>(kHeight - 1, (long long)cy + r);
    // The row limits keep ddy within the radius, so the root's argument is not negative. With
    // radius 5, the row 3 below the centre has half = 4 and fills 9 pixels; radius 0 fills one.
    for (long long y = top; y <= bottom; ++y) {
        const long long ddy = y - cy;
        const long long half = floorSqrt(r * r - ddy * ddy);
        span(int(y), (long long)cx - half, (long long)cx + half, colour);
    }
}

// For each screen row, collects the x positions where edges cross it, sorts them and fills between
// the first and second, third and fourth, and so on. The triangle (0, 0), (4, 0), (0, 4) has
// crossings 0 and 2 on row 2. Fewer than three points draw nothing.
void Framebuffer::fillPolygon(std::span<const PixelPoint> points, std::uint8_t colour) {
    if (points.size() < 3) return;
    long long top = points[0].y, bottom = points[0].y;
    for (const auto& p : points)
        top = std::min<long long>(top, p.y), bottom = std::max<long long>(bottom, p.y);
    top = std::max(top, 0LL);
    bottom = std::min<long long>(bottom, kHeight - 1);
    for (long long y = top; y <= bottom; ++y) {
        crossings_.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PixelPoint& a = points[i];
            const PixelPoint& b = points[(i + 1) % points.size()];
            // Half-open in y, so a vertex shared by two edges counts once.
            if ((a.y <= y && y < b.y) || (b.y <= y && y < a.y)) {
                // Horizontal edges fail the test above, so the divisor cannot be zero.
                const long double t = (long double)(y - a.y) / ((long double)b.y - a.y);
                crossings_.push_back(a.x + t * ((long double)b.x - a.x));
            }
        }
        std::sort(crossings_.begin(), crossings_.end());
        for (std::size_t k = 0; k + 1 < crossings_.size(); k += 2) {
            const long long from = ceilWhole(crossings_[k]);
            const long long to = floorWhole(crossings_[k + 1]);
            if (to < 0 || from >= kWidth || from > to) continue;
            span(int(y), std::max(from, 0LL), std::min<long long>(to, kWidth - 1), colour);
        }
    }
}

void Framebuffer::polyline(std::span<const PixelPoint> points, std::uint8_t colour) {
    // A single point forms no segment, so the loop below would leave it invisible.
    if (points.size() == 1) setPixel(points[0].x, points[0].y, colour);
    for (std::size_t i = 1; i < points.size(); ++i)
        line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, colour);
}

PixelImage Framebuffer::getImage(int x1, int y1, int x2, int y2) const {
    PixelImage image;
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    // Widened before subtracting, since corners at opposite ends of the int range would overflow.
    const long long width = (long long)std::max(x1, x2) - left + 1;
    const long long height = (long long)std::max(y1, y2) - top + 1;
    // Callers copy small symbols; a block larger than the screen has nothing more to copy.
    image.width = int(std::min<long long>(width, kWidth));
    image.height = int(std::min<long long>(height, kHeight));
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        const long long sy = (long long)top + y;
        for (int x = 0; x < image.width; ++x) {
            const long long sx = (long long)left + x;
            const bool on = sx >= 0 && sx < kWidth && sy >= 0 && sy < kHeight;
            image.pixels[std::size_t(y * image.width + x)] = on ? pixel(int(sx), int(sy)) : 0;
        }
    }
    return image;
}

// Copy writes colour 0 as well, so the image's background covers the screen. Putting the same
// image twice with Xor at one place restores what was there. The image must hold width * height
// pixels, because at() does not check its index.
void Framebuffer::putImage(int x, int y, const PixelImage& image, PutRule rule) {
    for (int row = 0; row < image.height; ++row) {
        const long long sy = (long long)y + row;
        if (sy < 0 || sy >= kHeight) continue;
        for (int column = 0; column < image.width; ++column) {
            const long long sx = (long long)x + column;
            if (sx < 0 || sx >= kWidth) continue;
            const std::uint8_t v = image.at(column, row);
            if (rule == PutRule::Xor)
                xorPixel(int(sx), int(sy), v);
            else
                setPixel(int(sx), int(sy), v);
        }
    }
}

void Framebuffer::text(int x, int y, std::string_view cp437, std::uint8_t colour) {
    long long left = x;
    for (const char c : cp437) {
        if (left >= kWidth) break;
        // The cast to an unsigned byte comes first; where char is signed, codes from 128 up would
        // otherwise give a negative index.
        const std::size_t glyph = std::size_t(std::uint8_t(c)) * kFontCellPixels;
        for (int row = 0; row < kFontCellPixels; ++row) {
            const std::uint8_t bits = kFont8x8[glyph + std::size_t(row)];
            const long long py = (long long)y + row;
            if (bits == 0 || py < 0 || py >= kHeight) continue;
            for (int column = 0; column < kFontCellPixels; ++column) {
                const long long px = left + column;
                if ((bits & (0x80 >> column)) && px >= 0 && px < kWidth)
                    setPixel(int(px), int(py), colour);
            }
        }
        left += kFontCellPixels;
    }
}

// Walks each glyph's points, joining them with lines until a pen-up marker. The pen position stays
// fractional and only the plotted points are rounded, so rounding does not add up along the text.
void Framebuffer::strokeText(int x, int y, std::string_view cp437, std::uint8_t colour, int size) {
    const long double scale = strokeScale(size);
    const auto points = strokePoints();
    long double penX = x;
    for (const char c : cp437) {
        if (penX >= kWidth) break;
        const StrokeGlyph* g = strokeGlyph(std::uint8_t(c));
        if (!g) g = strokeGlyph('?');
        // A character with neither its own glyph nor a '?' to stand in is skipped and takes no
        // width; strokeTextWidth follows the same rule.
        if (!g) continue;
        bool penDown = false;
        int lastX = 0, lastY = 0;
        for (std::size_t i = g->first; i < std::size_t(g->first) + g->count; ++i) {
            const StrokePoint p = points[i];
            if (p.x == kStrokePenUp.x && p.y == kStrokePenUp.y) {
                penDown = false;
                continue;
            }
            const int px = clampedPixel(penX + p.x * scale);
            const int py = clampedPixel((long double)y + p.y * scale);
            // The first point after a pen-up is set as a pixel, which makes a stroke of one point
            // visible as a dot.
            if (penDown)
                line(lastX, lastY, px, py, colour);
            else
                setPixel(px, py, colour);
            lastX = px, lastY = py, penDown = true;
        }
        penX += g->advance * scale;
    }
}

// Adds up the same advances that move the pen in strokeText, so the two must change together.
// Rounding happens once, on the sum.
int Framebuffer::strokeTextWidth(std::string_view cp437, int size) {
    long double width = 0;
    for (const char c : cp437) {
        const StrokeGlyph* g = strokeGlyph(std::uint8_t(c));
        if (!g) g = strokeGlyph('?');
        if (g) width += g->advance * strokeScale(size);
    }
    return int(std::floor(width + 0.5L));
}

}  // namespace platform
