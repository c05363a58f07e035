// The framebuffer's primitives: exact end points, per-pixel clipping, reversible copies.
#include "platform/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "platform/font_8x8.h"

namespace {

using platform::Framebuffer;
using platform::PixelPoint;
using Pixels = std::set<std::pair<int, int>>;

// Collects where the colour is not 0, so two pictures compare by shape alone; anything drawn in
// colour 0 goes unseen.
Pixels lit(const Framebuffer& fb) {
    Pixels out;
    for (int y = 0; y < Framebuffer::kHeight; ++y)
        for (int x = 0; x < Framebuffer::kWidth; ++x)
            if (fb.pixel(x, y) != 0) out.insert({x, y});
    return out;
}

// Every step of the whole line, the minor coordinate rounded half up, kept where on screen.
Pixels referenceLine(long long x1, long long y1, long long x2, long long y2) {
    Pixels out;
    // Taken in long long, since the difference of two int coordinates can overflow an int.
    const long long dx = x2 - x1, dy = y2 - y1;
    // The longer axis sets the count, so that coordinate moves exactly one pixel per step. From
    // (5,100) to (300,103) there are 295 steps: y is still 100 at step 49 (offset 0.498) and
    // becomes 101 at step 50 (0.508).
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    for (long long i = 0; i <= steps; ++i) {
        // A line of one point has no steps; t is then 0, which avoids dividing by zero, and the
        // loop still runs once.
        const long double t = steps ? (long double)i / steps : 0;
        const auto x = (long long)std::floor(x1 + t * dx + 0.5L);
        const auto y = (long long)std::floor(y1 + t * dy + 0.5L);
        if (x >= 0 && x < Framebuffer::kWidth && y >= 0 && y < Framebuffer::kHeight)
            out.insert({int(x), int(y)});
    }
    return out;
}

// The pixels start as colour 0 without being written; also in memory that a framebuffer drawn
// on gave back, and in a copy.
TEST(FramebufferMemory, ANewFramebufferIsAllColourZero) {
    // Whether freed memory is handed out again is up to the allocator, so the check is repeated.
    for (int round = 0; round < 3; ++round) {
        auto drawn = std::make_unique<Framebuffer>();
        drawn->clear(15);
        drawn.reset();
        const Framebuffer fresh;
        const auto pixels = fresh.pixels();
        ASSERT_EQ(pixels.size(), std::size_t(Framebuffer::kWidth * Framebuffer::kHeight));
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](auto p) { return p == 0; }));
    }
    Framebuffer drawn;
    drawn.bar(10, 10, 20, 20, 14);
    const Framebuffer copy = drawn;
    EXPECT_EQ(copy, drawn);
    EXPECT_EQ(copy.pixel(15, 15), 14);
    EXPECT_EQ(copy.pixel(0, 0), 0);
}

TEST(FramebufferLine, LightsTheSamePixelsAsTheWholeLineClippedOrNot) {
    struct Case {
        int x1, y1, x2, y2;
    } cases[] = {
        {10, 10, 10, 10},     {0, 0, 639, 479},         {639, 0, 0, 479},     {5, 100, 300, 103},
        {300, 103, 5, 100},   {-1000, -300, 1500, 900}, {320, -50, 330, 600}, {-20, 240, 700, 250},
        {600, 470, 660, 500}, {100, 5, 100, 200},
    };
    for (const auto& c : cases) {
        Framebuffer fb;
        fb.line(c.x1, c.y1, c.x2, c.y2, 15);
        // Whole sets are compared, so a stray pixel fails as surely as a missing one. A clipped
        // line must keep the slope of the full line and not start anew at the screen edge.
        EXPECT_EQ(lit(fb), referenceLine(c.x1, c.y1, c.x2, c.y2))
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

TEST(FramebufferLine, DrawsBothEndsAndDotsTwoOnTwoOff) {
    Framebuffer fb;
    fb.line(3, 7, 40, 19, 4);
    EXPECT_EQ(fb.pixel(3, 7), 4);
    EXPECT_EQ(fb.pixel(40, 19), 4);

    Framebuffer dotted;
    dotted.line(10, 180, 25, 180, 1, platform::LineStyle::Dotted);
    std::string pattern;
    // Both ends are read, 16 pixels in all, which makes four full periods of four.
    for (int x = 10; x <= 25; ++x) pattern += dotted.pixel(x, 180) ? '#' : '.';
    EXPECT_EQ(pattern, "##..##..##..##..");
}

TEST(FramebufferLine, HugeEndPointsDrawOnlyTheVisibleDiagonal) {
    Framebuffer fb;
    // Each axis spans 2^32 - 1, more than an int holds. On screen the line is x = y from (0,0) to
    // (479,479), hence 480 pixels.
    fb.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 14);
    const Pixels pixels = lit(fb);
    EXPECT_EQ(pixels.size(), 480u);
    for (const auto& [x, y] : pixels) EXPECT_EQ(x, y);
    Framebuffer other;
    // This diagonal follows x + y = -1 and so never touches the screen; the two checks below see
    // only the horizontal line.
    other.line(INT_MAX, INT_MIN, INT_MIN, INT_MAX, 14, platform::LineStyle::Dotted);
    other.line(INT_MAX, 5, INT_MIN, 5, 14);
    EXPECT_EQ(other.pixel(0, 5), 14);
    EXPECT_EQ(other.pixel(639, 5), 14);
}

TEST(FramebufferShapes, BarsAndRectanglesIncludeTheirCorners) {
    Framebuffer fb;
    // The corners come in reverse order and must be sorted. Both ends count: 11 columns by 6 rows.
    fb.bar(20, 30, 10, 25, 2);
    EXPECT_EQ(lit(fb).size(), 11u * 6u);
    EXPECT_EQ(fb.pixel(10, 25), 2);
    EXPECT_EQ(fb.pixel(20, 30), 2);
    Framebuffer frame;
    frame.rectangle(8, 3, 612, 357, 8);
    // Top and bottom are 612 - 8 + 1 = 605 pixels wide. The sides span 355 rows, less the two
    // corner rows already counted.
    EXPECT_EQ(lit(frame).size(), 2u * 605u + 2u * 353u);
    EXPECT_EQ(frame.pixel(612, 357), 8);
    EXPECT_EQ(frame.pixel(9, 4), 0);
}

TEST(FramebufferShapes, SmallCirclesAndDiscs) {
    Framebuffer ring;
    ring.circle(100, 100, 1, 12);
    EXPECT_EQ(lit(ring), (Pixels{{99, 100}, {101, 100}, {100, 99}, {100, 101}}));
    Framebuffer dot;
    dot.circle(5, 5, 0, 12);
    EXPECT_EQ(lit(dot), (Pixels{{5, 5}}));
    Framebuffer disc;
    disc.disc(12, 7, 4, 15);
    // Rows of half widths 0, 2, 3, 3, 4, 3, 3, 2, 0.
    EXPECT_EQ(lit(disc).size(), 1u + 5 + 7 + 7 + 9 + 7 + 7 + 5 + 1);
    EXPECT_EQ(disc.pixel(16, 7), 15);
    EXPECT_EQ(disc.pixel(12, 3), 15);
    // Three rows above the centre the half width is 2, so three columns out is already outside.
    EXPECT_EQ(disc.pixel(15, 4), 0);
}

TEST(FramebufferShapes, HugeCirclesDiscsAndPolygonsClip) {
    Framebuffer fb;
    fb.disc(320, 240, INT_MAX, 3);
    EXPECT_EQ(lit(fb).size(), std::size_t(640 * 480));
    Framebuffer far;
    far.circle(320, 240, INT_MAX, 3);
    far.circle(INT_MIN, INT_MAX, 5, 3);
    // Row 0 lies 2^31 below this centre, one more than the radius, so the disc just misses the
    // screen.
    far.disc(INT_MAX, INT_MIN, INT_MAX, 3);
    EXPECT_TRUE(lit(far).empty());
    // A circle crossing the screen as a near-straight arc.
    Framebuffer arc;
    // The top of the circle is at 100000 - 99760 = 240, right at the checked pixel.
    arc.circle(320, 100000, 100000 - 240, 3);
    EXPECT_EQ(arc.pixel(320, 240), 3);
    Framebuffer poly;
    const PixelPoint huge[] = {
        {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    poly.fillPolygon(huge, 5);
    // These edges run along the limits of int, far off screen, so only the fill lights pixels.
    poly.polyline(huge, 6);
    EXPECT_EQ(lit(poly).size(), std::size_t(640 * 480));
}

TEST(FramebufferShapes, PolygonFillWithItsOutlineCoversTheOutlineAndTheInside) {
    const PixelPoint square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};
    Framebuffer fb;
    fb.fillPolygon(square, 2);
    fb.polyline(square, 2);
    EXPECT_EQ(lit(fb).size(), 121u);
    // A concave "U": the notch stays empty.
    const PixelPoint u[] = {{0, 0},   {30, 0},  {30, 30}, {20, 30},
                            {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    Framebuffer notch;
    // The point list does not repeat its first point, so the fill has to close the shape itself.
    // Row 20 meets the sides at x = 0, 10, 20 and 30 and is filled between the first pair and the
    // last pair; row 5 meets only 0 and 30.
    notch.fillPolygon(u, 2);
    EXPECT_EQ(notch.pixel(5, 20), 2);
    EXPECT_EQ(notch.pixel(25, 20), 2);
    EXPECT_EQ(notch.pixel(15, 20), 0);
    EXPECT_EQ(notch.pixel(15, 5), 2);
}

TEST(FramebufferImages, XorTwiceRestoresThePictureAlsoOffScreen) {
    Framebuffer fb;
    for (int y = 0; y < Framebuffer::kHeight; ++y)
        for (int x = 0; x < Framebuffer::kWidth; ++x)
            fb.setPixel(x, y, std::uint8_t((x * 7 + y) % 16));
    // The varied pattern makes a block restored at the wrong place or only in part show up as a
    // difference.
    const Framebuffer before = fb;
    platform::PixelImage image = fb.getImage(100, 100, 116, 116);
    ASSERT_EQ(image.width, 17);
    ASSERT_EQ(image.height, 17);
    for (const auto& [x, y] : std::initializer_list<std::pair<int, int>>{{300, 200},
                                                                         {-8, -8},
                                                                         {632, 470},
                                                                         {-16, 240},
                                                                         {320, 479},
                                                                         {INT_MIN, INT_MAX},
                                                                         {INT_MAX, 0}}) {
        fb.putImage(x, y, image, platform::PutRule::Xor);
        // The block is 17 pixels square, so at -16 its last column or row still shows and at -17
        // nothing does. For places fully off screen only the comparison after the second put
        // applies.
        if (x > -17 && x < 640 && y > -17 && y < 480) {
            EXPECT_NE(fb, before) << x << "," << y;
        }
        fb.putImage(x, y, image, platform::PutRule::Xor);
        EXPECT_EQ(fb, before) << x << "," << y;
    }
}

TEST(FramebufferImages, CopyPutsTheBlockBackAndOffScreenPixelsReadAsZero) {
    Framebuffer fb;
    fb.bar(0, 0, 5, 5, 9);
    // The block is 6 by 6 and starts two pixels outside, so its index (2,2) is screen pixel (0,0).
    // Only the 4 by 4 part on screen holds colour 9, which gives the 16 lit pixels below.
    const auto image = fb.getImage(-2, -2, 3, 3);
    EXPECT_EQ(image.at(0, 0), 0);
    EXPECT_EQ(image.at(2, 2), 9);
    Framebuffer copy;
    copy.putImage(200, 300, image, platform::PutRule::Copy);
    EXPECT_EQ(copy.pixel(202, 302), 9);
    EXPECT_EQ(copy.pixel(205, 305), 9);
    EXPECT_EQ(lit(copy).size(), 16u);
}

TEST(FramebufferText, BitmapGlyphsAreDrawnTransparentAndClipped) {
    Framebuffer fb;
    fb.bar(0, 0, 639, 479, 7);
    fb.text(636, 476, "A", 0);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            // Each glyph takes eight bytes, top row first, with the highest bit leftmost. 'A' is
            // 65, so its rows start at byte 520; just the upper left 4 by 4 pixels fit on screen.
            const bool on = platform::kFont8x8['A' * 8 + row] & (0x80 >> column);
            EXPECT_EQ(fb.pixel(636 + column, 476 + row), on ? 0 : 7) << row << "," << column;
        }
    Framebuffer far;
    // The later letters would start beyond INT_MAX; a position that wrapped round could bring them
    // back into view.
    far.text(INT_MAX - 3, INT_MIN, "far away", 15);
    far.text(INT_MIN, 100, std::string(300, 'X'), 15);
    far.strokeText(INT_MIN, INT_MAX, "far", 15, 2);
    EXPECT_TRUE(lit(far).empty());
}

TEST(FramebufferText, StrokedFontHasTheGermanLettersAndTheDegreeSign) {
    using namespace std::string_view_literals;
    // a, a-umlaut, o, o-umlaut, u, u-umlaut, sharp s, degree in code page 437.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"a", "\x84"}, {"o", "\x94"}, {"u", "\x81"}, {"A", "\x8E"}, {"O", "\x99"}, {"U", "\x9A"}};
    for (const auto& [plain, umlaut] : pairs) {
        Framebuffer a, b;
        a.strokeText(50, 50, plain, 15, 4);
        b.strokeText(50, 50, umlaut, 15, 4);
        const Pixels pa = lit(a), pb = lit(b);
        EXPECT_GT(pb.size(), pa.size()) << plain;
        // The umlaut must contain every pixel of its plain letter, so with the larger count above
        // the dots are the only addition.
        for (const auto& p : pa) EXPECT_TRUE(pb.count(p)) << plain;
    }
    for (const auto text : {"\xE1"sv, "\xF8"sv}) {
        Framebuffer fb;
        fb.strokeText(50, 50, text, 15, 2);
        EXPECT_FALSE(lit(fb).empty());
    }
    // Six letters of the 8-pixel bitmap font would take 48 pixels; the stroked name has to be
    // narrower.
    EXPECT_GT(Framebuffer::strokeTextWidth("Berlin", 2), 20);
    EXPECT_LT(Framebuffer::strokeTextWidth("Berlin", 2), 48);
}

}  // namespace
