// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Scratch folders under random names, made only where none was, so that test programs running
// side by side never meet; std::filesystem alone, so that the tests built for Windows have them.
#include "tests/support/TempDir.h"

#include <random>
#include <stdexcept>
#include <system_error>

namespace fixtures {

TempDir::TempDir() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / ("lorimell-test-" + std::to_string(random()));
        // False when the name is taken: another program's folder is never shared.
        if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("no fresh scratch folder could be made");
}

TempDir::~TempDir() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // A test may leave read-only folders behind; make them writable before removing. Links
    // are left as they are: what they point to is not ours.
    for (auto& entry : fs::recursive_directory_iterator(path_, ignored))
        if (!entry.is_symlink(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

}  // namespace fixtures
