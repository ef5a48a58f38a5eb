// Times, from outside, how long a program takes from the pointer's entry into a widget to the
// mapping of the window it shows then. It starts the program, reads the place of the widget and
// a resting place from the program's "ready RING_X RING_Y REST_X REST_Y" line, then moves the
// pointer (WarpPointer, which the X server reports as the user's move) onto the widget, waits
// for the server's MapNotify of a top-level window, moves the pointer back to the resting place
// and waits for the UnmapNotify, CYCLES times. Each time is taken from just before the move is
// sent to the event's arrival, on the monotonic clock.
//
// Usage: hover_latency CYCLES PROGRAM [ARGUMENTS...]
// Prints one line per cycle: the microseconds to the mapping, then those to the unmapping.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int LimitMs = 20000;
// Rest between two cycles, so that what the program does after a hide is over.
constexpr int RestMs = 30;

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

struct FreeEvent
{
    void operator()(void *event) const { std::free(event); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

// Waits for a MapNotify (or UnmapNotify) of a child of the root; false on timeout or error.
bool awaitEvent(xcb_connection_t *connection, uint8_t wanted)
{
    const double deadline = now() + LimitMs * 1e3;
    for (;;) {
        while (Event event{xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7f) == wanted)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const int left = int((deadline - now()) / 1e3);
        if (left <= 0)
            return false;
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, left);
    }
}

void warp(xcb_connection_t *connection, xcb_window_t root, int x, int y)
{
    xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, int16_t(x), int16_t(y));
    xcb_flush(connection);
}

void drain(xcb_connection_t *connection)
{
    while (Event event{xcb_poll_for_event(connection)}) {
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("Usage: hover_latency CYCLES PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const int cycles = std::atoi(argv[1]);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 2;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(argv[2], argv + 2);
        std::perror("exec");
        _exit(127);
    }
    close(pipeEnds[1]);
    FILE *programOut = fdopen(pipeEnds[0], "r");
    int ringX = 0, ringY = 0, restX = 0, restY = 0;
    char line[256] = {};
    bool ready = false;
    // A program that hangs before it is ready (its X server gone, say) ends the run too.
    pollfd programReady{pipeEnds[0], POLLIN, 0};
    while (poll(&programReady, 1, LimitMs) > 0 && std::fgets(line, sizeof line, programOut)) {
        if (std::sscanf(line, "ready %d %d %d %d", &ringX, &ringY, &restX, &restY) == 4) {
            ready = true;
            break;
        }
    }
    const auto stop = [child](int status) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return status;
    };
    if (!ready) {
        std::fputs("The program ended before it was ready.\n", stderr);
        return stop(1);
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("No X server.\n", stderr);
        return stop(1);
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    // Rests, moves the pointer to (x, y) and returns the microseconds until the server reports
    // the event `wanted`, or a negative number when none came.
    const auto moveAndAwait = [connection, root](int x, int y, uint8_t wanted) {
        usleep(RestMs * 1000);
        drain(connection);
        const double moved = now();
        warp(connection, root, x, y);
        return awaitEvent(connection, wanted) ? now() - moved : -1.0;
    };
    for (int cycle = 0; cycle < cycles; ++cycle) {
        const double show = moveAndAwait(ringX, ringY, XCB_MAP_NOTIFY);
        const double hide = show < 0 ? -1.0 : moveAndAwait(restX, restY, XCB_UNMAP_NOTIFY);
        if (hide < 0) {
            std::fprintf(stderr, "No window was %s in cycle %d.\n", show < 0 ? "mapped" : "unmapped", cycle);
            return stop(1);
        }
        std::printf("%.1f %.1f\n", show, hide);
    }
    xcb_disconnect(connection);
    return stop(0);
}
