/* Times the game's first frame in a real window: starts the game, then reads one row of the X screen every
 * millisecond until the game's picture covers most of it, and prints the time from the start and the CPU that the
 * kernel has counted for the game up to then. The game is left running for the caller to measure or stop.
 *
 *   cc -O2 -Wall -Wextra -Werror -o /tmp/first_frame bench/drive/first_frame.c -lX11
 *   Xvfb :87 -screen 0 1024x1280x24 -br &
 *   DISPLAY=:87 /tmp/first_frame build/release/wildmarch --offline --data-dir "$(mktemp -d)"
 *
 * Prints: "first frame <ms> ms, cpu <ms> ms, pid <pid>". The screen must be black where the window opens (-br). */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* utime + stime of the process, in ms (the kernel counts in ticks). */
static long CpuOf(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* file = fopen(path, "r");
    if (!file) return -1;
    char line[2048];
    size_t length = fread(line, 1, sizeof line - 1, file);
    fclose(file);
    line[length] = 0;
    char* rest = strrchr(line, ')');
    if (!rest) return -1;
    unsigned long user = 0, system = 0;
    /* after the name: state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime */
    if (sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2) return -1;
    return (long)((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: first_frame GAME [ARGS...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }
    Window root = DefaultRootWindow(display);
    int width = DisplayWidth(display, DefaultScreen(display));
    int height = DisplayHeight(display, DefaultScreen(display));

    double start = Now();
    pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        /* The game's log would hold the caller's pipe open after this program ends. */
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execv(argv[1], argv + 1);
        perror("first_frame: exec");
        _exit(127);
    }

    /* The row a third of the way down the screen: the window, placed anywhere on it, has its picture there. */
    int row = height / 3;
    for (;;) {
        XImage* image = XGetImage(display, root, 0, row, (unsigned)width, 1, AllPlanes, ZPixmap);
        int lit = 0;
        if (image) {
            for (int x = 0; x < width; ++x)
                if ((XGetPixel(image, x, 0) & 0xffffff) != 0) ++lit;
            XDestroyImage(image);
        }
        /* A window of 432 px or more on a screen of 1,024 lights over 40 % of the row. */
        if (lit * 10 > width * 4) break;
        if (Now() - start > 20000) {
            fprintf(stderr, "first_frame: no frame within 20 s\n");
            printf("first frame none, pid %d\n", (int)pid);
            return 1;
        }
        usleep(1000);
    }
    double took = Now() - start;
    printf("first frame %.0f ms, cpu %ld ms, pid %d\n", took, CpuOf(pid), (int)pid);
    return 0;
}
