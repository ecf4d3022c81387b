// SPDX-FileCopyrightText: 2026 L'équipe Zelmo
// SPDX-License-Identifier: GPL-3.0-or-later

// How long Zelmo takes to show its window, and how much memory it takes, against
// a bare Qt window with as many controls started the same way. Each program is
// started in turn, in an empty folder of its own, on the X server of $DISPLAY
// (a virtual one with no window manager): the time is from the start of the
// process to the server's MapNotify for its window, the memory the process's
// peak resident set once it has had time to paint. The two alternate, pair after
// pair, so that whatever else the machine does weighs on both alike; the figures
// are medians, and the ratios the medians of each pair's ratio.
//
//   startup-benchmark [--pairs N] [--faces] BARE ZELMO [ARGUMENTS...]
//
// With --faces, the bare window has Zelmo's faces and sizes (bare-window --faces).
//
// It prints its figures and fails only when a program could not be started or
// showed no window.
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Long enough for either program to paint its window and settle.
constexpr auto settleTime = 100ms;
constexpr auto mapTimeout = 20s;

struct Start {
    double mappedMs; // from the process's start to its window mapped
    double cpuMs; // the time its threads ran on a processor until then
    long peakKib; // the peak resident set, once settled
};

// The time the process's threads have run on a processor, in milliseconds, from the
// scheduler's own count (the first field of each thread's schedstat, in ns): unlike
// the wall-clock time, it leaves out the waits for the X server and for the other
// programs of the machine, so it shows smaller differences through the noise.
double cpuMilliseconds(pid_t process)
{
    double total = 0;
    std::error_code error;
    const std::filesystem::path tasks
        = std::filesystem::path("/proc") / std::to_string(process) / "task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        if (std::FILE* file = std::fopen((task.path() / "schedstat").c_str(), "r")) {
            unsigned long long ranNs = 0;
            if (std::fscanf(file, "%llu", &ranNs) == 1)
                total += static_cast<double>(ranNs) / 1e6;
            std::fclose(file);
        }
    }
    return total;
}

// The X server's word that a top-level window was mapped. Only the program under
// test shows windows on this server, one program at a time.
class MapWatch {
public:
    MapWatch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) != 0)
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    ~MapWatch() { xcb_disconnect(m_connection); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    // Drops whatever the server said before the program was started.
    void forgetEarlierEvents()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event); // xcb hands out what malloc gave
    }

    // Waits for a window that is not a menu or a tooltip to be mapped; returns when,
    // or nothing when the program ended first or the deadline passed.
    std::optional<Clock::time_point> waitForMap(pid_t program, Clock::time_point deadline)
    {
        pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const Clock::time_point seen = Clock::now();
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0;
                std::free(event);
                if (mapped)
                    return seen;
            }
            if (!connected())
                return std::nullopt;
            siginfo_t ended {};
            if (waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED | WNOHANG | WNOWAIT) == 0
                && ended.si_pid == program)
                return std::nullopt;
            poll(&descriptor, 1, 20); // now and then, to see whether the program ended
        }
        return std::nullopt;
    }

private:
    xcb_connection_t* m_connection;
};

// Starts the program in a new empty folder, waits for its window, lets it
// settle, ends it and returns what it took; nothing when it showed no window.
std::optional<Start> startOnce(MapWatch& watch, const std::vector<std::string>& command)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zelmo-start-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return std::nullopt;
    }
    const std::filesystem::path folder = pattern;

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str())); // execv takes char*, writes none
    arguments.push_back(nullptr);

    watch.forgetEarlierEvents();
    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) == 0)
            execv(arguments[0], arguments.data());
        std::perror(arguments[0]);
        _exit(127);
    }
    if (child < 0) { // no process to wait for, nor to end: kill(-1) would end them all
        std::perror("fork");
        std::filesystem::remove_all(folder);
        return std::nullopt;
    }
    const std::optional<Clock::time_point> mapped = watch.waitForMap(child, started + mapTimeout);
    const double cpuMs = cpuMilliseconds(child);
    if (mapped)
        std::this_thread::sleep_for(settleTime);
    kill(child, SIGKILL);
    int status = 0;
    rusage usage {};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    std::filesystem::remove_all(folder);
    if (!mapped) {
        std::fprintf(stderr, "%s showed no window\n", command[0].c_str());
        return std::nullopt;
    }
    return Start { std::chrono::duration<double, std::milli>(*mapped - started).count(), cpuMs,
        usage.ru_maxrss };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double minimum(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

void printRow(const char* what, const std::vector<double>& bare, const std::vector<double>& zelmo,
    const std::vector<double>& ratios)
{
    std::printf("%-22s %9.1f %9.1f   %9.1f %9.1f   %6.3f %6.3f %6.3f\n", what, median(bare),
        minimum(bare), median(zelmo), minimum(zelmo), median(ratios), minimum(ratios),
        *std::max_element(ratios.begin(), ratios.end()));
}

int usage()
{
    std::fprintf(
        stderr, "usage: startup-benchmark [--pairs N] [--faces] BARE ZELMO [ARGUMENTS...]\n");
    return 2;
}

}

int main(int argc, char* argv[])
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    int pairs = 60;
    bool faces = false;
    while (!arguments.empty() && arguments[0].starts_with("--")) {
        if (arguments[0] == "--faces") {
            faces = true;
            arguments.erase(arguments.begin());
        } else if (arguments[0] == "--pairs" && arguments.size() >= 2) {
            pairs = std::atoi(arguments[1].c_str());
            arguments.erase(arguments.begin(), arguments.begin() + 2);
        } else {
            return usage();
        }
    }
    if (arguments.size() < 2 || pairs < 1)
        return usage();
    // The programs start in folders of their own: their paths made whole first.
    for (size_t i = 0; i < 2; ++i)
        arguments[i] = std::filesystem::absolute(arguments[i]).string();
    std::vector<std::string> bare { arguments[0] };
    if (faces)
        bare.emplace_back("--faces");
    const std::vector<std::string> zelmo(arguments.begin() + 1, arguments.end());

    MapWatch watch;
    if (!watch.connected()) {
        std::fprintf(stderr, "startup-benchmark: no X server at DISPLAY\n");
        return 1;
    }
    // One start of each first, unmeasured: the libraries into the page cache.
    if (!startOnce(watch, bare) || !startOnce(watch, zelmo))
        return 1;

    std::vector<double> bareMs, zelmoMs, bareCpu, zelmoCpu, bareKib, zelmoKib, timeRatios,
        cpuRatios, memoryRatios;
    for (int pair = 0; pair < pairs; ++pair) {
        // Each pair in turn starts with the other program.
        const bool bareFirst = pair % 2 == 0;
        std::optional<Start> first = startOnce(watch, bareFirst ? bare : zelmo);
        std::optional<Start> second = startOnce(watch, bareFirst ? zelmo : bare);
        if (!first || !second)
            return 1;
        const Start& ofBare = bareFirst ? *first : *second;
        const Start& ofZelmo = bareFirst ? *second : *first;
        bareMs.push_back(ofBare.mappedMs);
        zelmoMs.push_back(ofZelmo.mappedMs);
        bareCpu.push_back(ofBare.cpuMs);
        zelmoCpu.push_back(ofZelmo.cpuMs);
        cpuRatios.push_back(ofZelmo.cpuMs / ofBare.cpuMs);
        bareKib.push_back(static_cast<double>(ofBare.peakKib));
        zelmoKib.push_back(static_cast<double>(ofZelmo.peakKib));
        timeRatios.push_back(ofZelmo.mappedMs / ofBare.mappedMs);
        memoryRatios.push_back(
            static_cast<double>(ofZelmo.peakKib) / static_cast<double>(ofBare.peakKib));
    }

    std::printf("%d pairs, each program in an empty folder, the two in turn%s\n", pairs,
        faces ? "; the bare window with Zelmo's faces" : "");
    std::printf(
        "%-22s %9s %9s   %9s %9s   %6s %6s %6s\n", "", "bare", "", "zelmo", "", "ratio", "", "");
    std::printf("%-22s %9s %9s   %9s %9s   %6s %6s %6s\n", "", "median", "least", "median", "least",
        "median", "least", "most");
    printRow("window mapped (ms)", bareMs, zelmoMs, timeRatios);
    printRow("processor until (ms)", bareCpu, zelmoCpu, cpuRatios);
    printRow("peak memory (KiB)", bareKib, zelmoKib, memoryRatios);
    std::printf(
        "median ratios: time %.3f, memory %.3f\n", median(timeRatios), median(memoryRatios));
    return 0;
}
