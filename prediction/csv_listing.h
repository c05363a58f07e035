// The listing for scripts and spreadsheets: comma-separated values in UTF-8 with a header
// row and ISO 8601 UTC times to the second, lines ended by LF. The short form gives one row
// per pass, the long forms one row per step with the range rate and the three Doppler shifts.
// The text listing's lines are not written to it.
#pragma once

#include <memory>
#include <string>

#include "prediction/listing_sink.h"
#include "prediction/prediction_output.h"

namespace prediction {

enum class CsvForm { Passes, OneSiteSteps, TwoSiteSteps };

class CsvListing : public PredictionOutput {
  public:
    // OUTPUT/<NAME>.CSV; null when the name is not plain or the file cannot be created.
    static std::unique_ptr<CsvListing> create(const std::string& baseName, CsvForm form,
                                              bool miles);
    static std::unique_ptr<CsvListing> toStandardOutput(CsvForm form, bool miles);

    void write(const std::string&) override {}
    void writeLine(const std::string&) override {}
    bool failed() const override { return sink_ && sink_->failed(); }
    bool close() override;
    void passRecord(const PassRecord& pass) override;
    void stepRecord(const StepRecord& step) override;

  private:
    CsvListing(std::unique_ptr<ListingSink> sink, CsvForm form, bool miles);
    std::unique_ptr<ListingSink> sink_;
    CsvForm form_;
    bool closed_ = false;
};

// "2018-01-21T00:42:15Z": the day number's date and time, the seconds cut as in the listing.
std::string isoTime(long double dayNumber);

}  // namespace prediction
