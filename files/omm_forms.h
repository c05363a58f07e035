// The readers of the three OMM forms behind forEachOmmRecord.
#pragma once

#include <functional>
#include <string_view>

#include "files/omm_records.h"

namespace files {

using OmmRecordVisit = std::function<void(const OmmFields&)>;

void readJsonRecords(std::string_view text, const OmmRecordVisit& record);
void readCsvRecords(std::string_view text, const OmmRecordVisit& record);
void readXmlRecords(std::string_view text, const OmmRecordVisit& record);

}  // namespace files
