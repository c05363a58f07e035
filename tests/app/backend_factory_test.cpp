// The backends by CELVISTA_BACKEND: which of them has a user to hear the tones.
#include "app/backend_factory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class BackendVariable {
  public:
    explicit BackendVariable(const char* name) {
        if (const char* old = std::getenv("CELVISTA_BACKEND")) saved_ = old;
        ::setenv("CELVISTA_BACKEND", name, 1);
    }
    ~BackendVariable() {
        if (saved_)
            ::setenv("CELVISTA_BACKEND", saved_->c_str(), 1);
        else
            ::unsetenv("CELVISTA_BACKEND");
    }

  private:
    std::optional<std::string> saved_;
};

// A batch job from cron has no one to hear a tone: its pauses would only hold the job.
TEST(BackendFactory, OnlyTheUnattendedBackendHasNoListener) {
    for (const auto& [name, heard] : {std::pair{"unattended", false}, {"headless", true}}) {
        BackendVariable variable(name);
        const app::BackendChoice choice = app::makeBackend();
        ASSERT_TRUE(choice.backend) << name << ": " << choice.error;
        EXPECT_EQ(choice.backend->speaker->heard(), heard) << name;
    }
}

}  // namespace
