// Child processes for end-to-end tests: a simulated register on a pseudo-terminal, and one run of
// a program with its output captured.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvanta::testing {

namespace detail {

inline pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd, int stderrFd) {
    std::vector<char*> pointers;
    for (const auto& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
    pointers.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int devnull = open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        if (stdoutFd >= 0) dup2(stdoutFd, 1);
        if (stderrFd >= 0) dup2(stderrFd, 2);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    return pid;
}

// Reads everything from fd until it closes, or until the time limit (a hang guard, not a timing).
inline std::string ReadAll(int fd, int limitMs) {
    std::string text;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

}  // namespace detail

// orvanta-sim running for the length of a test.
class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> options) {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        std::vector<std::string> argv = {ORVANTA_SIM_PATH};
        argv.insert(argv.end(), options.begin(), options.end());
        pid_ = detail::Spawn(argv, pipeFds[1], -1);
        close(pipeFds[1]);
        out_ = pipeFds[0];
        // The first line is the device path.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        char c = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            if (read(out_, &c, 1) != 1 || c == '\n') break;
            device_.push_back(c);
        }
        if (device_.empty()) throw std::runtime_error("orvanta-sim printed no device path");
    }
    ~SimProcess() {
        Stop();
        close(out_);
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    const std::string& Device() const { return device_; }

    // Ends the simulator and waits for its end: its terminal hangs up as a pulled cable does.
    void Stop() {
        if (pid_ < 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string device_;
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end and captures what it printed; a run past limitMs is killed.
inline RunResult RunProgram(const std::string& path, const std::vector<std::string>& args, int limitMs = 120000) {
    int outPipe[2];
    int errPipe[2];
    // The pipes close on exec: a child that another thread starts meanwhile must not keep them open,
    // or this read would wait for that child's end as well.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> argv = {path};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = detail::Spawn(argv, outPipe[1], errPipe[1]);
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult result;
    result.out = detail::ReadAll(outPipe[0], limitMs);
    result.err = detail::ReadAll(errPipe[0], 1000);
    close(outPipe[0]);
    close(errPipe[0]);
    // The output closes as the program ends; give it a moment to be reaped before calling it hung.
    int status = 0;
    pid_t reaped = 0;
    for (int waited = 0; waited < 5000 && (reaped = waitpid(pid, &status, WNOHANG)) == 0; waited += 10) {
        usleep(10000);
    }
    if (reaped != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return result;
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline RunResult RunCliProgram(const std::vector<std::string>& args) { return RunProgram(ORVANTA_CLI_PATH, args); }

}  // namespace orvanta::testing
