// One OMM form's parser (CELVISTA_OMM_FORM: Json, Csv or Xml) and the records made into
// element sets: a file it cannot read is refused with a line and column in the text, and a
// set called usable is one the orbit model can use.
#include <string_view>

#include "files/element_file.h"
#include "files/omm_records.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr files::OmmForm kForm = files::OmmForm::CELVISTA_OMM_FORM;
    std::size_t records = 0;
    try {
        files::forEachOmmRecord(text, kForm, [&](const files::OmmFields& fields) {
            ++records;
            const files::OmmSet read = files::elementSetFromOmm(fields);
            if (read.usable)
                FUZZ_CHECK(files::satelliteElementsUsable(read.set), read.set.fullName);
        });
    } catch (const files::OmmSyntaxError& e) {
        const auto [lastLine, lastColumn] = files::lineAndColumnOf(text, size);
        FUZZ_CHECK(e.line >= 1 && e.line <= lastLine + 1, std::to_string(e.line));
        FUZZ_CHECK(e.column >= 1, std::to_string(e.column));
        (void)lastColumn;
    }
    FUZZ_CHECK(records <= size, std::to_string(records));
    return 0;
}
