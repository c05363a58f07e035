/*
 * Checks a base name, builds the listing's path from it and passes text on to a ListingSink for a
 * file or standard output. The object owns its sink until close(), which releases it and keeps a
 * failure in failed_; text written after that is dropped.
 */
#include "prediction/listing_file.h"

#include "files/key_line.h"
#include "platform/file_system.h"

namespace prediction {

namespace {

// Besides letters and digits, the characters DOS accepts in a file name.
constexpr std::string_view kDosNameCharacters = "!#$%&'()-@^_`{}~";

// Comparing byte ranges keeps the answer independent of the locale; bytes above 127 are refused.
bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kDosNameCharacters.find(c) != std::string_view::npos;
}

}  // namespace

bool plainListingName(std::string_view name) {
    if (name.empty() || name.size() > kListingNameWidth) return false;
    for (const char c : name)
        if (!isNameCharacter(c)) return false;
    return true;
}

// An output directory that exists in another case (output/) is the one used, as at start-up.
std::string ListingFile::pathFor(const std::string& baseName, const std::string& extension) {
    const std::string directory =
        platform::findDirectory(kListingDirectory).value_or(kListingDirectory);
    // Only the base name is put in capitals: "sat1" with the default extension ends in /SAT1.SAT.
    return directory + "/" + files::upperCaseAscii(baseName) + extension;
}

std::unique_ptr<ListingFile> ListingFile::create(const std::string& baseName) {
    if (!plainListingName(baseName)) return nullptr;
    auto writer = ListingSink::file(pathFor(baseName));
    if (!writer) return nullptr;
    // The constructor is private, so std::make_unique cannot be used here.
    return std::unique_ptr<ListingFile>(new ListingFile(std::move(writer)));
}

std::unique_ptr<ListingFile> ListingFile::toStandardOutput() {
    return std::unique_ptr<ListingFile>(new ListingFile(ListingSink::standardOutput()));
}

void ListingFile::write(const std::string& text) {
    if (!writer_) return;
    writer_->write(text);
}

void ListingFile::writeLine(const std::string& text) {
    if (!writer_) return;
    writer_->write(text);
    writer_->write("\r\n");
}

bool ListingFile::close() {
    if (writer_) {
        // failed_ is never cleared, so a repeated close() gives the same answer.
        if (!writer_->close()) failed_ = true;
        writer_.reset();
    }
    return !failed_;
}

}  // namespace prediction
