// Scratch files named after the running test, so that no two tests share one.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace fixtures {

std::filesystem::path TempFile(const std::string& name) {
    static const TempDir folder;
    std::string unique = name;
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        unique = std::string(test->test_suite_name()) + "_" + test->name() + "_" + name;
    for (char& c : unique)
        if (c == '/') c = '_';  // parameterised test names hold slashes
    return folder / unique;
}

}  // namespace fixtures
