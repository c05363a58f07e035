/*
 * Keeps the two versions of the notice as fixed tables and hands out a view of one, which
 * showNotice writes row by row.
 */
#include "app/notice_text.h"

#include <array>

#include "platform/cp437.h"

namespace app {

using namespace platform::literals;

namespace {

// The array size is fixed: a line too many does not compile, while a missing one leaves an empty
// row at the end.
constexpr std::array<std::string_view, kNoticeLines> kEnglish{
    "Celvista V2.3a - real-time satellite tracking and pass",
    "prediction for radio amateurs.",
    "",
    "This program is free software for radio amateurs: you",
    "may use it, copy it and pass it on free of charge.",
    "It comes WITHOUT ANY WARRANTY; you use it at your own",
    "risk.",
    "",
    "Please report problems and suggestions on the issue",
    "tracker of the Celvista project.",
    "",
    "",
    "Press any key or click to continue...",
};

constexpr std::array<std::string_view, kNoticeLines> kGerman{
    "Celvista V2.3a - Satellitenverfolgung in Echtzeit und"_cp,
    "Bahnvorhersage für Funkamateure."_cp,
    "",
    "Dieses Programm ist freie Software für Funkamateure: es"_cp,
    "darf kostenlos benutzt, kopiert und weitergegeben werden."_cp,
    "Es wird OHNE JEDE GEWÄHRLEISTUNG geliefert; die Benutzung"_cp,
    "erfolgt auf eigene Gefahr."_cp,
    "",
    "Fehler und Anregungen bitte im Issue-Tracker des"_cp,
    "Celvista-Projekts melden."_cp,
    "",
    "",
    "Weiter mit einer beliebigen Taste oder Mausklick..."_cp,
};

}  // namespace

// Both tables have the same type, so the span refers to the chosen table itself and not to a copy,
// and it stays valid for the whole run.
std::span<const std::string_view> noticeText(bool english) {
    return english ? kEnglish : kGerman;
}

}  // namespace app
