/*
 * Merges a file of fresh element sets into ELEMENTE.DAT and reports the outcome as text and an
 * exit status. The settings come first, as they choose the message language and are passed to the
 * reader of the fresh sets. The new text is built whole in memory, and the data file is replaced
 * only after that. A fatal error from the readers becomes a line in err.
 */
#include "app/update_elements.h"

#include "files/element_refresh.h"
#include "files/fatal_error.h"
#include "files/settings_file.h"
#include "platform/cp437.h"
#include "platform/file_replace.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

namespace app {

namespace {

constexpr int kExitOk = 0, kExitFailure = 1;

}  // namespace

int updateElements(const std::string& file, bool addNew, std::string& out, std::string& err) {
    // The readers show their progress on a screen nobody sees.
    platform::HeadlessPlatform screen;
    state::ProgramState s{screen};
    try {
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        const bool english = s.settings.english;
        const auto old = platform::readWholeFile("ELEMENTE.DAT");
        if (!old) {
            err = english ? "elemente.dat not found!!!\n" : "elemente.dat nicht gefunden!!!\n";
            return kExitFailure;
        }
        const files::FreshSets fresh = files::readFreshSets(s.kit, s.settings, file);
        const files::RefreshedFile result = files::refreshElementText(*old, fresh, addNew);
        // An unchanged text skips the replacement, backup included, and still ends with the
        // summary and success.
        if (result.text != *old && !platform::replaceKeepingBackup("ELEMENTE.DAT", "elemente.old",
                                                                   "tmp.dat", result.text)) {
            err = english ? "ELEMENTE.DAT not updated!!!\n" : "ELEMENTE.DAT nicht erneuert!!!\n";
            return kExitFailure;
        }
        // Line by line: a line end is no character of the code page here.
        const std::string summary = files::refreshSummary(english, result, addNew);
        // For "ab\ncd\n" start goes 0, 3, 6 and the loop stops at the size, 6.
        for (std::size_t start = 0; start < summary.size();) {
            const std::size_t end = summary.find('\n', start);
            out += platform::utf8FromCp437(summary.substr(start, end - start)) + "\n";
            start = end + 1;
        }
        return kExitOk;
    } catch (const files::FatalError& e) {
        // Unlike the plain ASCII messages above, this line is in code page 437 and needs
        // converting.
        err = platform::utf8FromCp437(e.line()) + "\n";
        return kExitFailure;
    }
}

}  // namespace app
