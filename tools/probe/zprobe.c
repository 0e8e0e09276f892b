/*
 * zprobe: watches the game's window from outside, on the X server's own pixels, and reads the
 * processor time of a process. The benchmark measures with it.
 *
 *   zprobe start TIMEOUT_MS RESULT_FILE -- PROGRAM [ARGS...]
 *       Becomes PROGRAM (same pid, so the caller's $! is the program) and leaves a detached
 *       watcher behind that writes "pid=P map_ms=M frame_ms=F frame_cpu_ms=C" to RESULT_FILE
 *       once the well is white on screen, or "error=..." when it is not within TIMEOUT_MS.
 *       Both times count from the moment just before execve; C is the CPU time the program
 *       had used by then, which other load on the machine does not inflate.
 *
 *   zprobe frame TIMEOUT_MS RESULT_FILE -- PROGRAM [ARGS...]
 *       One start for a tool that repeats it (hyperfine): runs PROGRAM as a child, adds the
 *       line of figures as `start` writes it to RESULT_FILE once the well is white, and ends
 *       the program. Fails when the well does not show.
 *
 *   zprobe top PID [X]
 *       Prints the row (1..WellRows) of the highest coloured cell in column X of the well (the
 *       entry column when X is not given), 0 when the column is empty.
 *
 *   zprobe grab WINDOW
 *       Writes the pixels of the window (an X window id) as shown, as a binary PPM image: the
 *       look of the real-window tests, for a person to see.
 *
 *   zprobe keylat PID SAMPLES
 *       Sends Right and Left alternately as XTEST key events to whatever has the focus and
 *       prints, per sample, the milliseconds until the moved column shows on screen
 *       (the column right of the entry column gets coloured cells, or loses them again).
 *
 *   zprobe focus PID
 *       Waits for the process's main window to show (20 s at most), gives it the keyboard
 *       focus and waits until it has it; prints the window's id.
 *
 *   zprobe key KEY...
 *       Presses and releases each key in turn, as XTEST events to whatever has the focus, as
 *       the real-window tests send them: keysyms named as X names them ("g", "Right"), or keys
 *       held together ("ctrl+q").
 *
 *   zprobe cpu PID
 *       Prints "stat_ms=S exact_ms=E switches=W": the processor time of the process so far,
 *       user and system from /proc/PID/stat (whole clock ticks, exited threads included), the
 *       exact run time of its live threads from their schedstat, and their context switches.
 *       Needs no display.
 *
 * The window is found by _NET_WM_PID; the well is the WellWidthPx x WellHeightPx area at
 * (WellLeftPx, height - MainClientHeightPx) of the top-level window, whose client area is
 * MainClientWidthPx x MainClientHeightPx below the menu bar (game/wellgeometry.h). The probe
 * looks at windows and pixels through xlook, gives the focus and keys through xhand and reads
 * processor time through cputime, as the real-window tests do.
 */
#define _GNU_SOURCE
#include "game/wellgeometry.h"
#include "probe/cputime.h"
#include "probe/xhand.h"
#include "probe/xlook.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum {
    WellLeft = WellLeftPx,
    WellWidth = WellWidthPx,
    WellHeight = WellHeightPx,
    ClientHeight = MainClientHeightPx,
    Cell = WellCellPx
};

static double nowMs(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static void sleepUs(long us)
{
    struct timespec ts = {us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

static int ignoreXErrors(Display* d, XErrorEvent* e)
{
    (void)d;
    (void)e;
    return 0; // windows come and go while we look at them
}

typedef struct {
    int x, y, width, height; // of the top-level window on the root
} Geometry;

// A top-level window of the process on screen, big enough to be the main window.
static int findWindow(Display* dpy, long pid, Window* found, Geometry* g)
{
    unsigned long windows[16];
    const int n = xlookWindowsOf(dpy, pid, windows, 16);
    for (int i = 0; i < n && i < 16; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, windows[i], &a) || a.width < WellLeft + WellWidth ||
            a.height < ClientHeight)
            continue;
        *found = windows[i];
        g->x = a.x;
        g->y = a.y;
        g->width = a.width;
        g->height = a.height;
        return 1;
    }
    return 0;
}

// Screen pixels of a rectangle of the well, read from the root window (what is shown).
static int wellArea(Display* dpy, const Geometry* g, int x, int y, int w, int h,
                    XlookPicture* picture)
{
    const int top = g->y + g->height - ClientHeight;
    return xlookArea(dpy, DefaultRootWindow(dpy), g->x + WellLeft + x, top + y, w, h, picture);
}

static int allWhite(const XlookPicture* picture)
{
    const size_t n = (size_t)picture->width * (size_t)picture->height;
    for (size_t i = 0; i < n; ++i)
        if ((picture->pixels[i] & 0xffffff) != 0xffffff)
            return 0;
    return 1;
}

static int processGone(long pid)
{
    const char state = processStat(pid, NULL);
    return state == 0 || state == 'Z' || state == 'X';
}

static const char* resultMode = "w"; // "a" when each run adds a line

static void writeResult(const char* file, const char* text)
{
    FILE* f = fopen(file, resultMode);
    if (!f)
        return;
    fputs(text, f);
    fclose(f);
}

// The watcher: waits for the start signal, then for the map and the white well.
static int watch(long pid, int goFd, int readyFd, int timeoutMs, const char* resultFile)
{
    char text[256];
    XSetErrorHandler(ignoreXErrors);
    Display* dpy = xlookOpen();
    if (!dpy) {
        writeResult(resultFile, "error=cannot open display\n");
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    if (write(readyFd, "r", 1) != 1)
        return 1;
    close(readyFd);
    double start = 0;
    if (read(goFd, &start, sizeof start) != sizeof start) {
        writeResult(resultFile, "error=program did not start\n");
        return 1;
    }
    Window win = None;
    Geometry g = {0};
    double mapped = -1;
    for (;;) {
        const double t = nowMs();
        if (t - start > timeoutMs) {
            snprintf(text, sizeof text, "error=no white well within %d ms (mapped: %s)\n",
                     timeoutMs, win == None ? "no" : "yes");
            writeResult(resultFile, text);
            return 1;
        }
        if (win == None) {
            int sawMap = 0;
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                sawMap |= e.type == MapNotify;
            }
            if (sawMap && findWindow(dpy, pid, &win, &g))
                mapped = nowMs() - start;
            else if (processGone(pid)) {
                writeResult(resultFile, "error=program exited before showing its window\n");
                return 1;
            }
        }
        if (win != None) {
            // One pixel first, the whole well only when that one is white.
            XlookPicture dot;
            if (wellArea(dpy, &g, WellWidth / 2, WellHeight / 2, 1, 1, &dot)) {
                const int white = allWhite(&dot);
                xlookFree(&dot);
                if (white) {
                    const double seen = nowMs() - start;
                    XlookPicture well;
                    if (wellArea(dpy, &g, 0, 0, WellWidth, WellHeight, &well)) {
                        const int wellWhite = allWhite(&well);
                        xlookFree(&well);
                        if (wellWhite) {
                            CpuTime cpu = {0, -1, 0};
                            processCpuTime(pid, &cpu);
                            snprintf(text, sizeof text,
                                     "pid=%ld map_ms=%.2f frame_ms=%.2f frame_cpu_ms=%.2f\n", pid,
                                     mapped, seen, cpu.exactMs);
                            writeResult(resultFile, text);
                            return 0;
                        }
                    }
                }
            }
        }
        sleepUs(1000);
    }
}

static int start(int argc, char** argv)
{
    if (argc < 6 || strcmp(argv[4], "--") != 0) {
        fprintf(stderr, "usage: zprobe start TIMEOUT_MS RESULT_FILE -- PROGRAM [ARGS...]\n");
        return 2;
    }
    const int timeoutMs = atoi(argv[2]);
    const char* resultFile = argv[3];
    unlink(resultFile);
    int go[2], ready[2];
    if (pipe2(go, O_CLOEXEC) || pipe2(ready, O_CLOEXEC))
        return 2;
    const long self = getpid();
    const pid_t middle = fork();
    if (middle < 0)
        return 2;
    if (middle == 0) {
        // The watcher is a grandchild, so that init reaps it and the program never sees it.
        if (fork() != 0)
            _exit(0);
        setsid();
        close(go[1]);
        close(ready[0]);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        _exit(watch(self, go[0], ready[1], timeoutMs, resultFile));
    }
    waitpid(middle, NULL, 0);
    close(go[0]);
    close(ready[1]);
    char c;
    if (read(ready[0], &c, 1) != 1) {
        fprintf(stderr, "zprobe: watcher failed to start\n");
        return 2;
    }
    const double t0 = nowMs();
    if (write(go[1], &t0, sizeof t0) != sizeof t0)
        return 2;
    execvp(argv[5], argv + 5); // go[1] closes here, on success only
    fprintf(stderr, "zprobe: cannot run %s: %s\n", argv[5], strerror(errno));
    return 127;
}

// One start for a repeating tool (hyperfine): the program as a child, watched until its first
// white well, then ended; the figures are added as a line to RESULT_FILE.
static int frame(int argc, char** argv)
{
    if (argc < 6 || strcmp(argv[4], "--") != 0) {
        fprintf(stderr, "usage: zprobe frame TIMEOUT_MS RESULT_FILE -- PROGRAM [ARGS...]\n");
        return 2;
    }
    const int timeoutMs = atoi(argv[2]);
    int go[2], ready[2];
    if (pipe2(go, O_CLOEXEC) || pipe2(ready, O_CLOEXEC))
        return 2;
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        // Starts once the watcher is listening, and tells it when.
        char c;
        if (read(ready[0], &c, 1) != 1)
            _exit(2);
        const double t0 = nowMs();
        if (write(go[1], &t0, sizeof t0) != sizeof t0)
            _exit(2);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        execvp(argv[5], argv + 5);
        fprintf(stderr, "zprobe: cannot run %s: %s\n", argv[5], strerror(errno));
        _exit(127);
    }
    close(go[1]);
    close(ready[0]);
    resultMode = "a";
    const int result = watch(child, go[0], ready[1], timeoutMs, argv[3]);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    return result;
}

static int compareDoubles(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

// Whether the column of the well right of the entry column shows any coloured cell.
static int besideEntryColoured(Display* dpy, const Geometry* g, int* ok)
{
    XlookPicture strip;
    *ok = wellArea(dpy, g, WellEntryColumn * Cell + Cell / 2, 0, 1, WellHeight, &strip);
    if (!*ok)
        return 0;
    const int coloured = !allWhite(&strip);
    xlookFree(&strip);
    return coloured;
}

static int top(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: zprobe top PID [X]\n");
        return 2;
    }
    const long pid = atol(argv[2]);
    const int column = argc > 3 ? atoi(argv[3]) : WellEntryColumn;
    XSetErrorHandler(ignoreXErrors);
    Display* dpy = xlookOpen();
    Window win;
    Geometry g;
    if (!dpy || column < 1 || column > WellColumns || !findWindow(dpy, pid, &win, &g)) {
        fprintf(stderr, "zprobe: no window of pid %ld\n", pid);
        return 2;
    }
    XlookPicture strip;
    if (!wellArea(dpy, &g, (column - 1) * Cell + Cell / 2, 0, 1, WellHeight, &strip))
        return 2;
    int row = 0;
    for (int y = 0; y < WellHeight && !row; ++y)
        if ((strip.pixels[y] & 0xffffff) != 0xffffff)
            row = y / Cell + 1;
    xlookFree(&strip);
    printf("%d\n", row);
    XCloseDisplay(dpy);
    return 0;
}

static int grab(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: zprobe grab WINDOW\n");
        return 2;
    }
    const Window win = (Window)strtoul(argv[2], NULL, 0);
    Display* dpy = xlookOpen();
    XlookPicture picture;
    if (!dpy || !xlookWindow(dpy, win, &picture)) {
        fprintf(stderr, "zprobe: no pixels of a window 0x%lx on screen\n", (unsigned long)win);
        return 2;
    }
    const size_t count = (size_t)picture.width * (size_t)picture.height;
    unsigned char* rgb = malloc(count * 3);
    if (!rgb)
        return 2;
    for (size_t i = 0; i < count; ++i) {
        rgb[3 * i] = (unsigned char)(picture.pixels[i] >> 16);
        rgb[3 * i + 1] = (unsigned char)(picture.pixels[i] >> 8);
        rgb[3 * i + 2] = (unsigned char)picture.pixels[i];
    }
    printf("P6\n%d %d\n255\n", picture.width, picture.height);
    const int ok = fwrite(rgb, 1, count * 3, stdout) == count * 3 && fflush(stdout) == 0;
    free(rgb);
    xlookFree(&picture);
    xlookClose(dpy);
    return ok ? 0 : 2;
}

static int keylat(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: zprobe keylat PID SAMPLES\n");
        return 2;
    }
    const long pid = atol(argv[2]);
    const int samples = atoi(argv[3]);
    XSetErrorHandler(ignoreXErrors);
    Display* dpy = xlookOpen();
    int ev, er, major, minor;
    if (!dpy || !XTestQueryExtension(dpy, &ev, &er, &major, &minor)) {
        fprintf(stderr, "zprobe: no display or no XTEST\n");
        return 2;
    }
    Window win;
    Geometry g;
    if (!findWindow(dpy, pid, &win, &g)) {
        fprintf(stderr, "zprobe: no window of pid %ld\n", pid);
        return 2;
    }
    const KeyCode right = XKeysymToKeycode(dpy, XK_Right), left = XKeysymToKeycode(dpy, XK_Left);
    int ok;
    int coloured = besideEntryColoured(dpy, &g, &ok);
    if (!ok || coloured) {
        fprintf(stderr, "zprobe: column %d of the well is not empty before the first key\n",
                WellEntryColumn + 1);
        return 1;
    }
    double* ms = calloc(samples, sizeof *ms);
    srand(getpid());
    for (int i = 0; i < samples; ++i) {
        const int wantColoured = i % 2 == 0; // Right moves the column there
        const double t0 = nowMs();
        XTestFakeKeyEvent(dpy, wantColoured ? right : left, True, 0);
        XTestFakeKeyEvent(dpy, wantColoured ? right : left, False, 0);
        XFlush(dpy);
        for (;;) {
            coloured = besideEntryColoured(dpy, &g, &ok);
            ms[i] = nowMs() - t0;
            if (!ok || coloured == wantColoured)
                break;
            if (ms[i] > 2000) {
                fprintf(stderr, "zprobe: key %d had no effect on screen within 2 s\n", i + 1);
                return 1;
            }
            sleepUs(250);
        }
        printf("sample %d %s %.2f\n", i + 1, wantColoured ? "Right" : "Left", ms[i]);
        fflush(stdout);
        sleepUs(150000 + rand() % 100000); // no fixed phase against anything periodic
    }
    qsort(ms, samples, sizeof *ms, compareDoubles);
    const double median =
        samples % 2 ? ms[samples / 2] : (ms[samples / 2 - 1] + ms[samples / 2]) / 2;
    printf("keylat median_ms=%.2f min_ms=%.2f max_ms=%.2f\n", median, ms[0], ms[samples - 1]);
    free(ms);
    XCloseDisplay(dpy);
    return 0;
}

static int focus(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: zprobe focus PID\n");
        return 2;
    }
    const long pid = atol(argv[2]);
    XSetErrorHandler(ignoreXErrors);
    Display* dpy = xlookOpen();
    Window win = None;
    Geometry g;
    const double start = nowMs();
    while (dpy && !findWindow(dpy, pid, &win, &g) && nowMs() - start < 20000 && !processGone(pid))
        sleepUs(10000);
    if (!dpy || win == None || !xhandFocus(dpy, win)) {
        fprintf(stderr, "zprobe: no window of pid %ld took the focus\n", pid);
        return 2;
    }
    printf("%lu\n", (unsigned long)win);
    xlookClose(dpy);
    return 0;
}

static int key(int argc, char** argv)
{
    Display* dpy = xlookOpen();
    if (!dpy || !xhandKeys(dpy, (const char* const*)argv + 2, argc - 2, 12)) {
        fprintf(stderr, "zprobe: the keys were not sent\n");
        return 2;
    }
    xlookClose(dpy);
    return 0;
}

static int cpu(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: zprobe cpu PID\n");
        return 2;
    }
    CpuTime t;
    if (!processCpuTime(atol(argv[2]), &t)) {
        fprintf(stderr, "zprobe: no process %s\n", argv[2]);
        return 1;
    }
    printf("stat_ms=%.0f exact_ms=%.3f switches=%ld\n", t.statMs, t.exactMs, t.switches);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], "start") == 0)
        return start(argc, argv);
    if (argc > 1 && strcmp(argv[1], "top") == 0)
        return top(argc, argv);
    if (argc > 1 && strcmp(argv[1], "frame") == 0)
        return frame(argc, argv);
    if (argc > 1 && strcmp(argv[1], "grab") == 0)
        return grab(argc, argv);
    if (argc > 1 && strcmp(argv[1], "keylat") == 0)
        return keylat(argc, argv);
    if (argc > 1 && strcmp(argv[1], "focus") == 0)
        return focus(argc, argv);
    if (argc > 1 && strcmp(argv[1], "key") == 0)
        return key(argc, argv);
    if (argc > 1 && strcmp(argv[1], "cpu") == 0)
        return cpu(argc, argv);
    fprintf(stderr, "usage: zprobe start|frame|top|grab|keylat|focus|key|cpu ...\n");
    return 2;
}
