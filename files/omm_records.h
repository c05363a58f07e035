// Element sets as CCSDS Orbit Mean-Elements Messages, in the three forms the public
// catalogues serve: JSON (an array of objects), CSV (a header line of field names) and XML
// (the NDM/OMM form). The form is told by the content.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orbit/element_set.h"

namespace files {

enum class OmmForm { None, Json, Csv, Xml };

// The form of a file's text: JSON when it begins with "[" followed by "{" or "]", or with
// "{" followed by a quote; XML when it begins with "<?xml", "<ndm" or "<omm"; CSV when its
// first line names OBJECT_NAME or NORAD_CAT_ID among comma-separated fields; else None.
// Blanks, line ends and a UTF-8 byte order mark in front are passed over.
OmmForm ommFormOf(std::string_view text);

// One record as the file gives it: field names in upper case, values as written.
using OmmFields = std::vector<std::pair<std::string, std::string>>;

// A file that its parser cannot read to its end (cut short, not well formed): where the
// parser stopped, counted from 1.
struct OmmSyntaxError : std::runtime_error {
    OmmSyntaxError(const std::string& what, int lineNumber, int columnNumber)
        : std::runtime_error(what), line(lineNumber), column(columnNumber) {}
    int line, column;
};

// Calls `record` for each record in file order; throws OmmSyntaxError.
void forEachOmmRecord(std::string_view text, OmmForm form,
                      const std::function<void(const OmmFields&)>& record);

// A record made into an element set: the whole name (OBJECT_NAME, upper case) and its
// 11-character form set, usable when every field the orbit model needs is there and can be
// read (ISO epoch, mean elements, catalogue number) and the set passes
// satelliteElementsUsable. Missing BSTAR, derivatives, revolution and element set number
// read as zero; a value present that cannot be read makes the set unusable.
struct OmmSet {
    orbit::ElementSet set;
    bool usable = false;
};
OmmSet elementSetFromOmm(const OmmFields& fields);

// An ISO epoch ("2018-01-20T21:33:13.441344", "2018-020T21:33:13", a trailing "Z" allowed)
// as the epoch year after the century rule and the day number; false when it does not parse
// or lies outside 1957..2056.
bool ommEpoch(std::string_view text, long double& epochYear, long double& epoch);

// Line and column (from 1) of a byte offset in the text.
std::pair<int, int> lineAndColumnOf(std::string_view text, std::size_t offset);

}  // namespace files
