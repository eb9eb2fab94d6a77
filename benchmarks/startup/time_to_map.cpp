// Starts a program and prints how many microseconds pass until the X display maps a top-level
// window of the given title; the program is then ended. What the program writes goes to standard
// error. It sleeps on the display's events instead of
// asking again and again, so the program being timed has the processors to itself.
//
// Usage: time_to_map TITLE PROGRAM [ARGUMENT...]
// Exit status: 0 timed; 1 the program ended or failed to start before showing the window, or did
// not show it within 20 seconds; 2 bad usage or no display.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr long long kGiveUpMicroseconds = 20'000'000;
constexpr int kConnectAttempts = 5;

long long microsecondsNow()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000LL + now.tv_nsec / 1000;
}

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atomNamed(xcb_connection_t *connection, const char *name)
{
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window's title as the window manager would show it: _NET_WM_NAME, else WM_NAME.
std::string titleOf(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t netWmName)
{
    for (xcb_atom_t property : {netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
        if (property == XCB_ATOM_NONE)
            continue;
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
        if (reply && reply->type != XCB_ATOM_NONE)
            return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    }
    return {};
}

// Waits until a child of the root window with the title is mapped. Returns the moment, or -1 when
// the program ended first (`ended` is then set) or the time ran out.
long long waitForWindow(xcb_connection_t *connection, const std::string &title, xcb_atom_t netWmName, pid_t program,
    long long started, bool &ended)
{
    pollfd display {xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const long long at = microsecondsNow();
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
            std::free(event);
            if (mapped && titleOf(connection, window, netWmName) == title)
                return at;
        }
        if (xcb_connection_has_error(connection))
            return -1;
        int status = 0;
        if (waitpid(program, &status, WNOHANG) == program) {
            ended = true;
            return -1;
        }
        if (microsecondsNow() - started > kGiveUpMicroseconds)
            return -1;
        // Woken by the display at once; the short timeout only notices a program that has ended.
        poll(&display, 1, 50);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: time_to_map TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::string title = argv[1];
    // Xvfb now and then turns a connection away (xcb reports a connection error) and takes the same
    // connection a moment later. None of this is timed.
    int screenNumber = 0;
    xcb_connection_t *connection = nullptr;
    for (int attempt = 1;; ++attempt) {
        connection = xcb_connect(nullptr, &screenNumber);
        const int error = xcb_connection_has_error(connection);
        if (!error)
            break;
        xcb_disconnect(connection);
        std::fprintf(stderr, "time_to_map: the display turned the connection away (xcb error %d)\n", error);
        if (attempt == kConnectAttempts) {
            std::fprintf(stderr, "time_to_map: cannot open the display\n");
            return 2;
        }
        usleep(100'000);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = atomNamed(connection, "_NET_WM_NAME");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the program starts only once the display reports every map to us.
    if (Reply<xcb_generic_error_t> error(xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)));
        error) {
        std::fprintf(stderr, "time_to_map: cannot watch the root window\n");
        return 2;
    }

    const long long started = microsecondsNow();
    // The program's own output goes to standard error: standard output carries only the time.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t program = 0;
    const int failed = posix_spawnp(&program, argv[2], &actions, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        std::fprintf(stderr, "time_to_map: cannot start %s: %s\n", argv[2], std::strerror(failed));
        return 1;
    }
    bool ended = false;
    const long long shown = waitForWindow(connection, title, netWmName, program, started, ended);
    if (!ended) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
    }
    xcb_disconnect(connection);
    if (shown < 0) {
        std::fprintf(stderr, "time_to_map: %s did not show a window titled \"%s\"\n", argv[2], title.c_str());
        return 1;
    }
    std::printf("%lld\n", shown - started);
    return 0;
}
