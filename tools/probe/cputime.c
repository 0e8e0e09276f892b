#include "probe/cputime.h"

#include <dirent.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

char processStat(long pid, unsigned long long* ticks)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return 0;
    char buf[1024];
    size_t len = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[len] = 0;
    // The name in parentheses may hold anything; the fields are counted after its end.
    const char* close = strrchr(buf, ')');
    char state = 0;
    unsigned long long utime = 0, stime = 0;
    if (!close || sscanf(close + 1, " %c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &state,
                         &utime, &stime) != 3)
        return 0;
    if (ticks)
        *ticks = utime + stime;
    return state;
}

int processCpuTime(long pid, CpuTime* t)
{
    unsigned long long ticks = 0;
    if (!processStat(pid, &ticks))
        return 0;
    t->statMs = ticks * 1000.0 / sysconf(_SC_CLK_TCK);
    t->exactMs = 0;
    t->switches = 0;
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/task", pid);
    DIR* tasks = opendir(path);
    if (!tasks)
        return 0;
    double ns = 0;
    struct dirent* entry;
    while ((entry = readdir(tasks))) {
        if (entry->d_name[0] == '.')
            continue;
        char file[PATH_MAX];
        snprintf(file, sizeof file, "/proc/%ld/task/%s/schedstat", pid, entry->d_name);
        FILE* f = fopen(file, "r");
        double run = 0;
        if (f && fscanf(f, "%lf", &run) == 1)
            ns += run;
        if (f)
            fclose(f);
        snprintf(file, sizeof file, "/proc/%ld/task/%s/status", pid, entry->d_name);
        f = fopen(file, "r");
        char line[256];
        long n;
        while (f && fgets(line, sizeof line, f))
            if (sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1 ||
                sscanf(line, "nonvoluntary_ctxt_switches: %ld", &n) == 1)
                t->switches += n;
        if (f)
            fclose(f);
    }
    closedir(tasks);
    t->exactMs = ns / 1e6;
    return 1;
}
