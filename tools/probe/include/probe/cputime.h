#pragma once

/* The processor time of a process, read from /proc: for the probe's own figures, the benchmark
 * and the real-window tests alike. Plain C as well as C++; needs no display. */

#ifdef __cplusplus
extern "C" {
#endif

/* The state letter of a process from /proc/PID/stat (R, S, Z, ...) and, unless `ticks` is
 * NULL, its user and system time in clock ticks; 0 when there is no such process. */
char processStat(long pid, unsigned long long* ticks);

typedef struct {
    double statMs;  /* user + system, in whole clock ticks, exited threads included */
    double exactMs; /* run time of the live threads, from their schedstat */
    long switches;  /* voluntary and involuntary context switches of the live threads */
} CpuTime;

/* The processor time the process has used so far; 0 when the process is gone. */
int processCpuTime(long pid, CpuTime* time);

#ifdef __cplusplus
}
#endif
