// OMM as JSON: an array of objects (or one object) whose members are the fields. Read with
// nlohmann-json's event parser, which hands over numbers in the text they were written in,
// so that a value reads to the same number as its two-line field.
#include <nlohmann/json.hpp>

#include "files/key_line.h"
#include "files/omm_forms.h"

namespace files {

namespace {

class RecordEvents : public nlohmann::json_sax<nlohmann::json> {
  public:
    RecordEvents(std::string_view text, const OmmRecordVisit& record)
        : text_(text), record_(record) {}

    bool null() override { return value(""); }
    bool boolean(bool v) override { return value(v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override { return value(std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return value(std::to_string(v)); }
    bool number_float(number_float_t, const string_t& text) override { return value(text); }
    bool string(string_t& v) override { return value(v); }
    bool binary(binary_t&) override { return value(""); }
    bool start_object(std::size_t) override {
        if (++depth_ == 1) fields_.clear();
        return true;
    }
    bool key(string_t& name) override {
        if (depth_ == 1) key_ = upperCaseAscii(name);
        return true;
    }
    bool end_object() override {
        if (depth_-- == 1) record_(fields_);
        return true;
    }
    bool start_array(std::size_t) override {
        ++arrays_;
        return true;
    }
    bool end_array() override {
        --arrays_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        const auto [line, column] = lineAndColumnOf(text_, position == 0 ? 0 : position - 1);
        throw OmmSyntaxError(error.what(), line, column);
    }

  private:
    // A member of a record; values nested deeper belong to no field.
    bool value(const std::string& text) {
        if (depth_ == 1 && arrays_ <= 1) fields_.emplace_back(key_, text);
        return true;
    }

    std::string_view text_;
    const OmmRecordVisit& record_;
    OmmFields fields_;
    std::string key_;
    int depth_ = 0;
    int arrays_ = 0;
};

}  // namespace

void readJsonRecords(std::string_view text, const OmmRecordVisit& record) {
    RecordEvents events(text, record);
    nlohmann::json::sax_parse(text.begin(), text.end(), &events);
}

}  // namespace files
