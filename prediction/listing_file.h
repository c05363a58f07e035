// The prediction listing file OUTPUT/<name>.SAT: code page 437 lines ended by CR LF, pages
// ended by a form-feed line, and a record of whether everything reached the disk.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "prediction/listing_sink.h"
#include "prediction/prediction_output.h"

namespace prediction {

inline constexpr const char* kListingDirectory = "OUTPUT";
inline constexpr std::size_t kListingNameWidth = 8;

// A plain base name the listing may take: 1 to 8 letters, digits or the other characters a
// DOS name allows; no blank, no dot, no path separator, no drive.
bool plainListingName(std::string_view name);

class ListingFile : public PredictionOutput {
  public:
    // Starts OUTPUT/<NAME>.SAT below the current directory; null when the name is not plain
    // or the file cannot be created. The listing is written beside it under a temporary name
    // and replaces an earlier file of the name (or a link in its place) only once it is
    // closed whole; a listing that could not be written leaves the earlier file.
    static std::unique_ptr<ListingFile> create(const std::string& baseName);
    // The listing on standard output, for a pipe.
    static std::unique_ptr<ListingFile> toStandardOutput();
    // "OUTPUT/<NAME>.SAT", or with another extension
    static std::string pathFor(const std::string& baseName, const std::string& extension = ".SAT");

    void write(const std::string& text) override;
    void writeLine(const std::string& text = {}) override;
    bool failed() const override { return failed_ || (writer_ && writer_->failed()); }
    bool close() override;

  private:
    explicit ListingFile(std::unique_ptr<ListingSink> writer) : writer_(std::move(writer)) {}
    std::unique_ptr<ListingSink> writer_;
    bool failed_ = false;
};

}  // namespace prediction
