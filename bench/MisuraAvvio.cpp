// Starts a program under X and times, from the exec, when its first top-level window is mapped
// and when its first frame reaches the screen. The root window is painted a colour no program
// here uses; a Qt window has no background of its own, so it shows that colour until it paints.
// It waits on the X server's events, the window's damage among them, and looks at the pixels only
// when something was drawn: polling would take a core from the program it times.
// Prints "map_ms frame_ms pid window", leaves the program running, and exits 1 on a timeout.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern char **environ;

namespace {

using Orologio = std::chrono::steady_clock;
constexpr unsigned long Sfondo = 0x010203;
constexpr auto Limite = std::chrono::seconds(20);

double ms(Orologio::time_point da, Orologio::time_point a) {
    return std::chrono::duration<double, std::milli>(a - da).count();
}

// True once any of a few points across the window holds something other than the root's colour.
bool Dipinta(Display *d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return false;
    const int punti[][2] = {{a.width / 2, a.height / 2}, {2, 2}, {a.width - 3, a.height - 3}};
    for (const auto &p : punti) {
        XImage *img = XGetImage(d, w, p[0], p[1], 1, 1, AllPlanes, ZPixmap);
        if (!img)
            continue;
        const unsigned long pixel = XGetPixel(img, 0, 0) & 0xFFFFFF;
        XDestroyImage(img);
        if (pixel != Sfondo)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window radice = DefaultRootWindow(d);
    XSetWindowBackground(d, radice, Sfondo);
    XClearWindow(d, radice);
    XSelectInput(d, radice, SubstructureNotifyMask);
    int eventoDanno = 0, erroreDanno = 0;
    if (!XDamageQueryExtension(d, &eventoDanno, &erroreDanno)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    Damage danno = 0;
    XSync(d, False);

    // The program's own output goes to standard error: standard output carries the figures.
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, STDERR_FILENO, STDOUT_FILENO);
    pid_t pid = 0;
    const auto inizio = Orologio::now();
    if (posix_spawn(&pid, argv[1], &azioni, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    Window finestra = 0;
    Orologio::time_point mappata;
    bool vista = false;
    while (!vista) {
        while (!vista && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect && !finestra) {
                mappata = Orologio::now();
                finestra = e.xmap.window;
                // Reports once when the window is first drawn on; a frame drawn before the
                // damage existed is caught by the look right after.
                danno = XDamageCreate(d, finestra, XDamageReportNonEmpty);
                XSync(d, False);
                vista = Dipinta(d, finestra);
            } else if (finestra && e.type == eventoDanno + XDamageNotify) {
                XDamageSubtract(d, danno, None, None);
                vista = Dipinta(d, finestra);
            }
        }
        const auto resta = Limite - (Orologio::now() - inizio);
        if (resta <= Orologio::duration::zero())
            return 1;
        if (!vista) {
            pollfd x{ConnectionNumber(d), POLLIN, 0};
            poll(&x, 1,
                 static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(resta).count()));
        }
    }
    const auto dipinta = Orologio::now();
    std::printf("%.2f %.2f %d %lu\n", ms(inizio, mappata), ms(inizio, dipinta), pid, finestra);
    XCloseDisplay(d);
    return 0;
}
