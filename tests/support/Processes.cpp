// Child processes for the tests that run the real game.
#include "tests/support/Processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace fixtures {

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe)) text += chunk;
        pclose(pipe);
    }
    return text;
}

pid_t Spawn(const std::filesystem::path& dir, std::vector<std::string> command, std::vector<std::string> environment,
            const std::filesystem::path& errorFile) {
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        if (chdir(dir.c_str()) != 0) _exit(126);
        if (!errorFile.empty()) {
            const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err < 0 || dup2(err, 2) < 0) _exit(126);
            close(err);
        }
        std::vector<char*> envp;
        for (std::string& setting : environment) envp.push_back(setting.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (std::string& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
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

bool GroupAlive(pid_t child) { return kill(-child, 0) == 0; }

namespace {

std::string PathSetting() { return "PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"); }

void Stop(pid_t child) {
    if (child <= 0) return;
    kill(child, SIGTERM);
    WaitExit(child);
}

}  // namespace

bool VirtualDisplay::Start(const std::filesystem::path& dir, int width, int height) {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) return false;
    // Xvfb picks a free display number itself and writes it down once it takes clients, so
    // tests running side by side, in this checkout or another, never share a server.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: by default the server starts over whenever its last client leaves, as the
    // readiness check below does, and a client connecting meanwhile can be refused.
    server_ = Spawn(dir,
                    {"Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", screen, "-nolisten", "tcp",
                     "-noreset"},
                    {PathSetting()}, dir / "xvfb.log");
    close(numberPipe[1]);
    std::string number;
    pollfd readable{numberPipe[0], POLLIN, 0};
    char digit = 0;
    while (poll(&readable, 1, 10000) == 1 && read(numberPipe[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(numberPipe[0]);
    name_ = ":" + number;
    // The number comes as the server opens its sockets; wait until it answers as well.
    return !number.empty() &&
           WaitFor([&] { return Output("DISPLAY=" + name_ + " xprop -root >/dev/null 2>&1 && echo up") == "up\n"; });
}

bool VirtualDisplay::StartWindowManager(const std::filesystem::path& dir) {
    windowManager_ = Spawn(dir, {"evilwm", "--bw", "0", "--fn", "fixed"}, {PathSetting(), "DISPLAY=" + name_},
                           dir / "evilwm.log");
    return WaitFor([&] {
        return Output("DISPLAY=" + name_ + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
               std::string::npos;
    });
}

VirtualDisplay::~VirtualDisplay() {
    Stop(windowManager_);
    Stop(server_);
}

}  // namespace fixtures
