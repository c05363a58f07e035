/*
 * Sends the bytes of a listing to a staged file or to standard output; each factory function sets
 * up just one of the two. close() finishes that target once and keeps the result in ok_, and later
 * writes are ignored.
 */
#include "prediction/listing_sink.h"

namespace prediction {

std::unique_ptr<ListingSink> ListingSink::file(const std::string& path) {
    auto file = platform::StagedTextFile::create(path);
    if (!file) return nullptr;
    std::unique_ptr<ListingSink> sink(new ListingSink);
    sink->file_ = std::move(file);
    return sink;
}

std::unique_ptr<ListingSink> ListingSink::standardOutput() {
    std::unique_ptr<ListingSink> sink(new ListingSink);
    sink->out_ = std::make_unique<platform::StandardOutput>();
    return sink;
}

void ListingSink::write(const std::string& bytes) {
    if (closed_) return;
    if (file_) file_->write(bytes);
    if (out_) out_->write(bytes);
}

bool ListingSink::failed() const {
    // Until close() has run ok_ is true, so the target's own state decides.
    return !ok_ || (file_ && file_->failed()) || (out_ && out_->failed());
}

bool ListingSink::close() {
    if (!closed_) {
        // Set first, so a repeated close() only returns the stored result.
        closed_ = true;
        if (file_) ok_ = file_->putInPlace();
        if (out_) ok_ = out_->flush();
    }
    return ok_;
}

}  // namespace prediction
