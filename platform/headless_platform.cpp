/*
 * Plays back queued keys and mouse readings and keeps a clock that moves only through calls.
 * Delays and idle waits go through advanceMs, which moves the elapsed time and the calendar clock
 * together; tones are stamped with that elapsed time. Polling or reading keys, waiting and
 * delaying each call present first, so a test can count screen updates.
 */
#include "platform/headless_platform.h"

#include <chrono>
#include <cmath>

namespace platform {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long daysFromCivil(int y, int m, int d) {
    const std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{unsigned(m)},
                                          std::chrono::day{unsigned(d)}};
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

void civilFromDays(long long days, int& y, int& m, int& d) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    y = int(ymd.year());
    m = int(unsigned(ymd.month()));
    d = int(unsigned(ymd.day()));
}

}  // namespace

void HeadlessPlatform::pushKeys(const std::string& text) {
    for (unsigned char c : text) keys_.push_back(c);
}

void HeadlessPlatform::pushExtendedKey(std::uint8_t scanCode) {
    keys_.push_back(0);
    keys_.push_back(scanCode);
}

void HeadlessPlatform::pushMouse(MouseReading reading, int polls) {
    mouseScript_.emplace_back(reading, polls);
}

std::optional<GraphicsRefusal> HeadlessPlatform::setMode(DisplayMode mode) {
    graphicsClosed_ = false;
    // Only graphics can be refused, and the refusal returns before Display::setMode, so the base
    // class does not see the request. The closed-window flag is cleared either way.
    if (mode == DisplayMode::Graphics && graphicsRefusal_) return graphicsRefusal_;
    return Display::setMode(mode);
}

bool HeadlessPlatform::keyPressed() {
    present();
    return !keys_.empty();
}

std::uint8_t HeadlessPlatform::readKey() {
    present();
    // The hook may push keys, so the queue is tested again before giving up.
    if (keys_.empty() && outOfKeys_) outOfKeys_();
    if (keys_.empty()) throw OutOfScriptedInput{};
    const std::uint8_t k = keys_.front();
    keys_.pop_front();
    return k;
}

void HeadlessPlatform::waitForInput(int maxMs) {
    present();
    // Scripted input ends the wait with no time passing; otherwise the whole maxMs elapses at
    // once.
    if (!keys_.empty() || !mouseScript_.empty()) return;
    advanceMs(maxMs);
}

MouseReading HeadlessPlatform::mouseState() {
    if (!mousePresent_) return {};
    if (!mouseScript_.empty()) {
        auto& [reading, polls] = mouseScript_.front();
        mouse_ = reading;
        // The count drops after the reading is taken, so an entry with polls = 2 serves two calls,
        // and one with 0 still serves one.
        if (--polls <= 0) mouseScript_.pop_front();
        return mouse_;
    }
    // After the script, the pointer stays where it was with the buttons released.
    mouse_.buttons = 0;
    return mouse_;
}

MouseMotion HeadlessPlatform::mouseMotion() {
    if (!mousePresent_ || motions_.empty()) return {};
    const MouseMotion m = motions_.front();
    motions_.pop_front();
    return m;
}

void HeadlessPlatform::mouseMoveTo(int xPixels, int yPixels) {
    mouse_.xPixels = xPixels;
    mouse_.yPixels = yPixels;
}

void HeadlessPlatform::setClock(int year, int month, int day, long double secondsOfDay) {
    clockYear_ = year;
    clockMonth_ = month;
    clockDay_ = day;
    clockSeconds_ = 0;
    const long double elapsedBefore = elapsedMs_;
    // 90000 seconds on 1 January becomes 01:00 on 2 January.
    advanceMs(secondsOfDay * 1000.0L);  // carries whole days into the date
    elapsedMs_ = elapsedBefore;         // setting the clock takes no time
}

LocalClockReading HeadlessPlatform::localClock() {
    return {clockYear_, clockMonth_, clockDay_, clockSeconds_, utcOffsetSeconds_};
}

void HeadlessPlatform::delayMs(int ms) {
    present();
    advanceMs(ms);
}

void HeadlessPlatform::advanceMs(long double ms) {
    elapsedMs_ += ms;
    clockSeconds_ += ms / 1000.0L;
    if (clockSeconds_ >= 86400.0L || clockSeconds_ < 0) {
        // floor also handles a clock moved backwards: -10 seconds gives -1 whole day, leaving
        // 86390 seconds on the day before.
        const long double wholeDays = std::floor(clockSeconds_ / 86400.0L);
        clockSeconds_ -= wholeDays * 86400.0L;
        civilFromDays(daysFromCivil(clockYear_, clockMonth_, clockDay_) + (long long)wholeDays,
                      clockYear_, clockMonth_, clockDay_);
    }
}

void HeadlessPlatform::toneOn(int frequencyHz) {
    tones_.push_back({frequencyHz, elapsedMs_});
}

void HeadlessPlatform::toneOff() {
    tones_.push_back({0, elapsedMs_});
}

std::string HeadlessPlatform::rowText(int row) const {
    return rowText(row, 1, kScreenColumns);
}

std::string HeadlessPlatform::rowText(int row, int firstColumn, int width) const {
    std::string s;
    // Columns count from 1, and a range running past the right edge gives a shorter string.
    for (int c = firstColumn; c < firstColumn + width && c <= kScreenColumns; ++c)
        s += char(screen().at(c, row).ch);
    return s;
}

}  // namespace platform
