// paint_watch: how long a program takes from its start to the first time its window is on
// the screen in full, watched from outside through the X server's damage reports, so that
// every program is measured the same way and none of them needs a hook of its own.
//
//   paint_watch --runs N --size WxH PROGRAM [ARGUMENTS...]
//
// For each run: a damage report on the root window is set up (it reports drawing into any
// window on the screen), the clock starts, the program is started, and the run ends when
// the drawing since the start covers a rectangle at least W x H: the window painted. The
// program is then ended. Prints each run and the median in milliseconds. Meant for a
// private virtual display on which nothing else draws.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeout = std::chrono::seconds(30);
constexpr auto kSettle = std::chrono::milliseconds(500);

struct Options {
    int runs = 5;
    int width = 0;
    int height = 0;
    char** program = nullptr;
};

int usage()
{
    std::fprintf(stderr, "usage: paint_watch --runs N --size WxH PROGRAM [ARGUMENTS...]\n");
    return 2;
}

bool parse(int argc, char** argv, Options& options)
{
    int i = 1;
    for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            options.runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--size") == 0)
            std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
        else
            return false;
    }
    options.program = argv + i;
    return i < argc && options.runs > 0 && options.width > 0 && options.height > 0;
}

// The bounding box of the drawing reported so far.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool empty = true;

    void add(const xcb_rectangle_t& r)
    {
        if (empty) {
            *this = {r.x, r.y, r.x + r.width, r.y + r.height, false};
            return;
        }
        left = std::min<int>(left, r.x);
        top = std::min<int>(top, r.y);
        right = std::max<int>(right, r.x + r.width);
        bottom = std::max<int>(bottom, r.y + r.height);
    }
};

class Watch {
public:
    Watch()
        : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection)) {
            std::fprintf(stderr, "paint_watch: cannot reach the X display (DISPLAY=%s)\n",
                         std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
            std::exit(1);
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "paint_watch: the X server has no DAMAGE extension\n");
            std::exit(1);
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The version must be agreed on before the extension is used.
        free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
    }

    ~Watch() { xcb_disconnect(m_connection); }

    // Milliseconds from the start of `program` to its window painted, or a negative number
    // when it did not paint in time or could not be started.
    double run(char** program, int width, int height)
    {
        const xcb_damage_damage_t damage = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, damage, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // A round trip: the report is in place before the program starts.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        drain();

        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execvp(program[0], program);
            std::fprintf(stderr, "paint_watch: cannot start %s\n", program[0]);
            _exit(127);
        }
        double elapsed = -1;
        Box drawn;
        while (child > 0 && Clock::now() - start < kTimeout) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "paint_watch: %s ended before its window was painted\n", program[0]);
                xcb_damage_destroy(m_connection, damage);
                xcb_flush(m_connection);
                return -1;
            }
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&wait, 1, 100);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == m_damageEvent && elapsed < 0) {
                    const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    drawn.add(notify->area);
                    if (drawn.right - drawn.left >= width && drawn.bottom - drawn.top >= height)
                        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                }
                free(event);
            }
            if (elapsed >= 0)
                break;
        }
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        xcb_damage_destroy(m_connection, damage);
        xcb_flush(m_connection);
        // The screen repaints where the window was; that is over before the next run.
        std::this_thread::sleep_for(kSettle);
        drain();
        return elapsed;
    }

private:
    void drain()
    {
        xcb_flush(m_connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    int m_damageEvent = 0;
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options))
        return usage();

    Watch watch;
    std::vector<double> times;
    for (int run = 1; run <= options.runs; ++run) {
        const double ms = watch.run(options.program, options.width, options.height);
        if (ms < 0) {
            std::fprintf(stderr, "paint_watch: run %d: no window of %dx%d painted within %lld s\n", run,
                         options.width, options.height, static_cast<long long>(kTimeout.count()));
            return 1;
        }
        std::printf("run %d: %.1f ms\n", run, ms);
        std::fflush(stdout);
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    std::printf("median: %.1f ms over %zu runs\n", median, n);
    return 0;
}
