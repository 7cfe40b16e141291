// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Child processes for the tests that run the real game.
#include "tests/support/Processes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace fixtures {

Printed RunCommand(const std::string& command) {
    Printed printed;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return printed;
    char buffer[4096];
    // Appending by count keeps zero bytes in the output, and reading to the end before pclose
    // keeps the command from blocking on a full pipe.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) printed.text.append(buffer, got);
    const int status = pclose(pipe);
    printed.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return printed;
}

std::string Output(const std::string& command) { return RunCommand(command).text; }

pid_t Spawn(const std::filesystem::path& dir, std::vector<std::string> command, std::vector<std::string> environment,
            const std::filesystem::path& errorFile) {
    const pid_t child = fork();
    if (child == 0) {
        // The group's id becomes the child's own pid, which is what lets GroupAlive find it by the
        // negated pid.
        setpgid(0, 0);
        // _exit leaves without running the exit handlers or flushing the stdio buffers copied from
        // the test program.
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!errorFile.empty()) {
            const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err < 0 || dup2(err, 2) < 0) _exit(126);
            close(err);
        }
        std::vector<char*> envp;
        // The pointers lead into the by-value parameters, which stay alive until exec replaces the
        // process.
        for (std::string& setting : environment) envp.push_back(setting.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (std::string& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // The program is looked up in the PATH of the test process, not in the one within
        // `environment`.
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

int WaitExit(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Signal 0 delivers nothing and only asks whether the group can be signalled.
bool GroupAlive(pid_t child) { return kill(-child, 0) == 0; }

}  // namespace fixtures
