// Developer tool: opens a text file in the editor's " Editor " window on the terminal (or
// the backend CELVISTA_BACKEND names), as a finished prediction listing is shown, and tells
// afterwards whether the file was written back.
#include "editor/edit_file.h"

#include <cstdio>
#include <string>

#include "app/backend_factory.h"
#include "app/start_program.h"
#include "textui/console.h"

namespace {

const char* outcomeText(editor::EditOutcome outcome) {
    switch (outcome) {
        case editor::EditOutcome::Unchanged:
            return "unchanged";
        case editor::EditOutcome::Saved:
            return "saved";
        case editor::EditOutcome::SaveFailed:
            return "save failed, file left as it was";
        case editor::EditOutcome::NotSavedMemoryFull:
            return "not saved, memory ran short";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 1;
    }
    app::BackendChoice choice = app::makeBackend();
    if (!choice.backend) {
        std::fprintf(stderr, "edit_file: %s\n", choice.error.c_str());
        return 1;
    }
    state::ProgramState s{choice.backend->devices()};
    app::initialiseModules(s);
    textui::setColors(s.kit, 0, 7);
    textui::clearScreen(s.kit);

    editor::EditRequest request;
    request.fileName = argv[1];
    const editor::EditOutcome outcome =
        editor::editFile({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, request);
    choice.backend->display->shutdown();
    std::fprintf(stderr, "%s: %s\n", argv[1], outcomeText(outcome));
    return 0;
}
