// The SGP4/SDP4 model against the published verification set (SGP4-VER.TLE with the reference
// program's output tcppver.out): every listed point within a millimetre and a millimetre per
// second, and the sets that must fail failing at the first time the output leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/element_file.h"
#include "orbit/sgp4.h"
#include "orbit/sgp4_elements.h"

namespace {

struct VerificationSet {
    std::string line1, line2;
    double startMinutes = 0, stopMinutes = 0, stepMinutes = 0;
};

struct ReferencePoint {
    double minutes;
    std::array<double, 3> position, velocity;
};

std::vector<VerificationSet> verificationSets() {
    std::ifstream in(CELVISTA_FIXTURES_DIR "/orbit/SGP4-VER.TLE");
    std::vector<VerificationSet> sets;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("1 ", 0) == 0) {
            VerificationSet s;
            s.line1 = line;
            std::getline(in, line);
            s.line2 = line.substr(0, 69);
            std::istringstream rest(line.substr(69));
            rest >> s.startMinutes >> s.stopMinutes >> s.stepMinutes;
            sets.push_back(s);
        }
    }
    return sets;
}

// The reference output's blocks in the order of the sets (one catalogue number may come twice,
// with other times).
struct ReferenceBlock {
    int catalogNumber = 0;
    std::vector<ReferencePoint> points;
};

std::vector<ReferenceBlock> referenceBlocks() {
    std::ifstream in(CELVISTA_FIXTURES_DIR "/orbit/tcppver.out");
    std::vector<ReferenceBlock> blocks;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (line.find("xx") != std::string::npos) {
            blocks.emplace_back();
            fields >> blocks.back().catalogNumber;
            continue;
        }
        ReferencePoint p{};
        if (!blocks.empty() && fields >> p.minutes >> p.position[0] >> p.position[1] >>
                                   p.position[2] >> p.velocity[0] >> p.velocity[1] >> p.velocity[2])
            blocks.back().points.push_back(p);
    }
    return blocks;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The sets that fail, at the first time the reference program stepped to and left out, with
// the model's error code (as python3-sgp4 gives them too). 33334 fails at its epoch, whose line
// the reference program writes all the same.
struct ExpectedFailure {
    int catalogNumber;
    double minutes;
    orbit::sgp4::Failure failure;
};
using orbit::sgp4::Failure;
constexpr ExpectedFailure kExpectedFailures[] = {
    {22312, 494.2028672, Failure::Eccentricity},  // the stop time of its steps
    {28350, 1560, Failure::Eccentricity},
    {28872, 55, Failure::Decayed},
    {29141, 440, Failure::Decayed},
    {33333, 25, Failure::SemiLatusRectum},
    {33334, 0, Failure::PerturbedEccentricity},
};

TEST(Sgp4Verification, EveryListedPointWithinAMillimetreAndFailingSetsFailWhereListed) {
    const auto sets = verificationSets();
    const auto reference = referenceBlocks();
    ASSERT_EQ(sets.size(), 33u);
    ASSERT_EQ(reference.size(), sets.size());
    double worstPositionKm = 0, worstVelocityKmPerS = 0;
    int points = 0;
    std::vector<int> failing;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        orbit::ElementSet e;
        files::parseTwoLineSet(sets[k].line1, sets[k].line2, e);
        SCOPED_TRACE(e.catalogNumber);
        const orbit::sgp4::Model model = orbit::sgp4::initialise(orbit::sgp4Elements(e));
        ASSERT_EQ(reference[k].catalogNumber, e.catalogNumber);
        const auto expected = std::find_if(
            std::begin(kExpectedFailures), std::end(kExpectedFailures),
            [&](const ExpectedFailure& f) { return f.catalogNumber == e.catalogNumber; });
        const bool failsAtEpoch = expected != std::end(kExpectedFailures) && expected->minutes == 0;
        for (const ReferencePoint& p : reference[k].points) {
            const orbit::sgp4::TemeState state = orbit::sgp4::propagate(model, p.minutes);
            if (failsAtEpoch) break;
            EXPECT_EQ(state.failure, Failure::None) << p.minutes;
            const double dp = distance(state.positionKm, p.position);
            const double dv = distance(state.velocityKmPerS, p.velocity);
            worstPositionKm = std::max(worstPositionKm, dp);
            worstVelocityKmPerS = std::max(worstVelocityKmPerS, dv);
            EXPECT_LE(dp, 1e-6) << p.minutes;
            EXPECT_LE(dv, 1e-6) << p.minutes;
            ++points;
        }
        if (expected != std::end(kExpectedFailures)) {
            EXPECT_EQ(orbit::sgp4::propagate(model, expected->minutes).failure, expected->failure);
            EXPECT_LT(reference[k].points.back().minutes, expected->minutes + 1e-9);
            failing.push_back(e.catalogNumber);
        }
    }
    EXPECT_EQ(failing.size(), std::size(kExpectedFailures));
    std::string failingText;
    for (int n : failing) failingText += " " + std::to_string(n);
    RecordProperty("points", points);
    RecordProperty("worstPositionMm", std::to_string(worstPositionKm * 1e6));
    RecordProperty("worstVelocityMmPerS", std::to_string(worstVelocityKmPerS * 1e6));
    std::printf("points %d, worst position %.6f mm, worst velocity %.9f mm/s, failing:%s\n", points,
                worstPositionKm * 1e6, worstVelocityKmPerS * 1e6, failingText.c_str());
}

}  // namespace
