// Where a prediction listing goes: lines of code page 437 text, pages ended by a form-feed
// line. The listing file implements it; tests put an in-memory page in its place.
#pragma once

#include <string>

#include "prediction/listing_records.h"

namespace prediction {

class PredictionOutput {
  public:
    virtual ~PredictionOutput() = default;
    virtual void write(const std::string& text) = 0;  // no line end
    virtual void writeLine(const std::string& text = {}) = 0;
    void formFeedLine() { writeLine("\f"); }
    // True once anything could not be written; close() reports the same for the whole file.
    virtual bool failed() const = 0;
    virtual bool close() = 0;
    // The same entries as values, for an output that writes them instead of the text.
    virtual void passRecord(const PassRecord&) {}
    virtual void stepRecord(const StepRecord&) {}
};

}  // namespace prediction
