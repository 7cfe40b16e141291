// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The tests' one way of running lorimell-sim (see SimRun.h).
#include "tests/support/SimRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/Fixtures.h"

#ifndef LORIMELL_SIM_PATH
#error "LORIMELL_SIM_PATH must name the lorimell-sim binary"
#endif

namespace fixtures {
namespace {

// Serves as both the user id and the group id of an unprivileged run.
constexpr uid_t kNobody = 65534;

// A file that is missing or cannot be opened gives an empty list, not an error.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

SimRun RunSim(const std::filesystem::path& dir, const std::string& script, long long passes,
              const std::vector<std::string>& extraArgs, const SimOptions& options) {
    // Removed when this function returns, so the trace and the memory figures have to be read into
    // the result before then.
    const TempDir out;
    // Only root can switch to another user; when the tests already run without root, the program
    // simply runs as the current user.
    const bool dropRights = options.unprivileged && RunningAsRoot();
    // An unprivileged run must still be able to write its trace here.
    if (dropRights) std::filesystem::permissions(out.path(), std::filesystem::perms::all);
    WriteFile(out / "script.txt", script);
    // "nobody" may not be let into the build folder (a checkout in a private folder): it runs a
    // copy of the program from the folder made for this run.
    std::string program = LORIMELL_SIM_PATH;
    if (dropRights) {
        program = (out / "lorimell-sim").string();
        std::filesystem::copy_file(LORIMELL_SIM_PATH, program);
        std::filesystem::permissions(program, std::filesystem::perms::all);
    }
    std::vector<std::string> args = {program,
                                     "--dir",
                                     dir.string(),
                                     "--script",
                                     (out / "script.txt").string(),
                                     "--trace",
                                     (out / "trace.txt").string(),
                                     "--passes",
                                     std::to_string(passes)};
    if (options.memory) args.insert(args.end(), {"--memory", (out / "memory.txt").string()});
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // execv wants a null-terminated array of pointers. These lead into the strings of `args`, so
    // nothing may be added to `args` from here on.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once setuid has given up root, the process no longer has the right
        // to change its group. If either call fails the child exits with 126, so the test never
        // runs with root's rights by mistake.
        if (dropRights && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    SimRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.trace = Lines(out / "trace.txt");
    if (options.memory) {
        // Each line holds a pass number and two sizes. The pass is read only to step over it, so
        // an entry's index is its line's position in the file, and both lists keep the same
        // length.
        for (const std::string& line : Lines(out / "memory.txt")) {
            std::istringstream fields(line);
            long long pass = 0, now = 0, peak = 0;
            fields >> pass >> now >> peak;
            run.residentKb.push_back(now);
            run.peakResidentKb.push_back(peak);
        }
    }
    return run;
}

// The space in the prefix keeps pass 1 from matching a line of pass 12. For pass 12, a line "12
// abc" is returned as "abc"; an empty `text` matches every line of the pass.
std::vector<std::string> TraceAt(const SimRun& run, long long pass, const std::string& text) {
    const std::string prefix = std::to_string(pass) + " ";
    std::vector<std::string> found;
    for (const std::string& line : run.trace)
        if (line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos)
            found.push_back(line.substr(prefix.size()));
    return found;
}

// A line counts once however often it holds `text`. The pass number is searched too, so a `text`
// made of digits can match it.
int CountTrace(const SimRun& run, const std::string& text) {
    int count = 0;
    for (const std::string& line : run.trace) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

bool RunningAsRoot() { return geteuid() == 0; }

}  // namespace fixtures
