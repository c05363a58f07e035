// Runs a reader and returns the fatal line it ended with, or "" when it returned.
#pragma once

#include <string>

#include "files/fatal_error.h"

namespace testing_files {

template <class Reader>
std::string fatalLineOf(Reader&& reader) {
    try {
        reader();
    } catch (const files::FatalError& e) {
        return e.line();
    }
    return "";
}

}  // namespace testing_files
