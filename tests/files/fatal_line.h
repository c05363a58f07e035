// Runs a reader and returns the fatal line it ended with, or "" when it returned.
#pragma once

#include <string>

#include "state/fatal_error.h"

namespace testing_files {

template <class Reader>
std::string fatalLineOf(Reader&& reader) {
    try {
        reader();
    } catch (const state::FatalError& e) {
        return e.line();
    }
    return "";
}

}  // namespace testing_files
