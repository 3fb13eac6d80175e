/*
 * Times ways of doing one job against their floors, or counts one way's instructions under
 * callgrind. run reads the options; --list and --count return early, and otherwise every way of
 * the chosen groups is calibrated before any repetition, so its iteration count stays fixed
 * throughout. Each repetition then calls measureRound once per group, which appends one
 * per-iteration figure to each way's wall, cpu and faults vectors. report reads those vectors
 * afterwards and pairs entry i of a way with entry i of its floor, so both must come from the same
 * repetition.
 */
#include "bench/measure.h"

#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace bench {

namespace {

// The caller picks the clock: CLOCK_MONOTONIC for wall time, CLOCK_PROCESS_CPUTIME_ID for this
// process's CPU time.
double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The page faults this process has taken so far.
double faultsSoFar() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Minor and major faults together, since either costs the client time.
  return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
}

// The value at fraction `q` of the sorted values, interpolated between neighbours.
double quantile(std::vector<double> v, double q) {
  // Empty input gives 0, which happens when paired found no floor time above zero.
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // With 4 values and q = 0.5, at = 1.5, so the result is v[1] plus half of v[2] - v[1].
  const double at = q * static_cast<double>(v.size() - 1);
  const auto lo = static_cast<std::size_t>(std::floor(at));
  // Clamped so that q = 1 reads the last value and does not step past it.
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

struct Spread {
  double median, low, high;  // low and high: the quartiles
};

Spread spreadOf(const std::vector<double>& v) { return {quantile(v, 0.5), quantile(v, 0.25), quantile(v, 0.75)}; }

// The interquartile range as a share of the median, in percent.
double percent(const Spread& s) { return s.median > 0 ? (s.high - s.low) / s.median * 100 : 0; }

// The unit follows the size: 0.0042 s prints as "4.200 ms" and 3.5e-7 s as "350.0 ns", each padded
// to eight characters.
std::string duration(double s) {
  char buf[32];
  if (s >= 1e-3)
    std::snprintf(buf, sizeof buf, "%8.3f ms", s * 1e3);
  else if (s >= 1e-6)
    std::snprintf(buf, sizeof buf, "%8.2f us", s * 1e6);
  else
    std::snprintf(buf, sizeof buf, "%8.1f ns", s * 1e9);
  return buf;
}

// A ratio is trusted when the middle half of its rounds lies within ±2.5% of the median.
constexpr double kTrustedWidth = 0.05;

// Stops at the shorter vector and skips floor times of zero, so the result can have fewer entries
// than there were repetitions.
std::vector<double> paired(const std::vector<double>& way, const std::vector<double>& floor) {
  std::vector<double> out;
  for (std::size_t i = 0; i < way.size() && i < floor.size(); ++i)
    if (floor[i] > 0) out.push_back(way[i] / floor[i]);
  return out;
}

std::string ratioText(const Spread& r) {
  char buf[48];
  // Prints as, for example, "1.07x [1.05-1.09]": the median with the first and third quartiles.
  std::snprintf(buf, sizeof buf, "%5.2fx [%4.2f-%4.2f]", r.median, r.low, r.high);
  return buf;
}

std::string verdict(const Spread& r, double target) {
  char buf[96];
  // With target 1.10, [1.05-1.09] is met, [1.11-1.20] is missed, and [1.08-1.12] is unclear,
  // because only the whole middle half on one side of the target decides.
  if (r.high <= target)
    std::snprintf(buf, sizeof buf, "<= %.2f met", target);
  else if (r.low > target)
    std::snprintf(buf, sizeof buf, "<= %.2f MISSED", target);
  else
    std::snprintf(buf, sizeof buf, "<= %.2f unclear: the spread straddles it", target);
  return buf;
}

std::string loadAverage() {
  // Only the first field of /proc/loadavg is read, the one-minute average; an unreadable file
  // leaves the string empty and gives "unknown".
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one.empty() ? std::string("unknown") : one;
}

// The processors this program may run on, as "1" or "0-7" or "0,2-3".
std::string allowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return "unknown";
  std::string out;
  // Each run of consecutive processors collapses into one range: the set {0, 2, 3} gives "0,2-3",
  // and setting cpu to last skips the rest of the run.
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (!CPU_ISSET(cpu, &set)) continue;
    int last = cpu;
    while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set)) ++last;
    if (!out.empty()) out += ',';
    out += std::to_string(cpu);
    if (last > cpu) out += '-' + std::to_string(last);
    cpu = last;
  }
  return out;
}

}  // namespace

// Groups are reported in the order they are added here, and a way whose group was never added is
// never measured.
void Suite::group(std::string name, std::string what) { groups_.push_back({std::move(name), std::move(what)}); }

// The way starts at one iteration; calibrate sets the real count before any timing.
void Suite::add(std::string group, std::string name, Role role, std::function<void()> once, Target target) {
  Way w;
  w.group = std::move(group);
  w.name = std::move(name);
  w.role = role;
  w.once = std::move(once);
  w.target = target;
  ways_.push_back(std::move(w));
}

// The loop doubles n until a batch takes at least a quarter of the slice, or until n reaches 2^24.
// With a 5 ms slice, if 64 iterations take 1.5 ms, then iterations = round(64 * 5 / 1.5) = 213.
void Suite::calibrate(Way& way, double sliceSeconds) {
  way.once();  // warm: connections, caches, the table descriptions of saves
  long n = 1;
  for (;;) {
    const double start = seconds(CLOCK_MONOTONIC);
    for (long i = 0; i < n; ++i) way.once();
    const double took = seconds(CLOCK_MONOTONIC) - start;
    if (took >= sliceSeconds / 4 || n >= (1L << 24)) {
      way.iterations = std::max(1L, std::lround(static_cast<double>(n) * sliceSeconds / std::max(took, 1e-9)));
      return;
    }
    n *= 2;
  }
}

// One repetition of a group: its ways take turns in slices of about a tenth of the batch (the
// order turning at each turn), so that every way of the group is measured in the same moments.
void Suite::measureRound(std::vector<Way*>& ways, int round) {
  constexpr int kSlices = 10;
  std::vector<double> wall(ways.size()), cpu(ways.size()), faults(ways.size());
  for (int slice = 0; slice < kSlices; ++slice) {
    for (std::size_t k = 0; k < ways.size(); ++k) {
      // The starting way shifts with both round and slice: with three ways in round 0, slice 0
      // runs them 0,1,2 and slice 1 runs 1,2,0.
      const std::size_t i = (k + static_cast<std::size_t>(round + slice)) % ways.size();
      Way& way = *ways[i];
      const double wall0 = seconds(CLOCK_MONOTONIC);
      const double cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
      // Faults and CPU are counted for the whole process, so any work the callable does beyond its
      // job shows in them too.
      const double faults0 = faultsSoFar();
      for (long n = 0; n < way.iterations; ++n) way.once();
      faults[i] += faultsSoFar() - faults0;
      cpu[i] += seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
      wall[i] += seconds(CLOCK_MONOTONIC) - wall0;
    }
  }
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // The sums cover all ten slices, so the figures are divided by iterations × 10 to give one
    // value per iteration for this repetition.
    const double n = static_cast<double>(ways[i]->iterations * kSlices);
    ways[i]->wall.push_back(wall[i] / n);
    ways[i]->cpu.push_back(cpu[i] / n);
    ways[i]->faults.push_back(faults[i] / n);
  }
}

void Suite::list() const {
  for (std::size_t i = 0; i < ways_.size(); ++i) {
    const Way& w = ways_[i];
    // The printed number is the index into ways_, the one --count takes.
    const char* role = w.role == Role::FloorA ? "A" : w.role == Role::FloorB ? "B" : "way";
    std::printf("%zu\t%s\t%s\t%s\n", i, w.group.c_str(), role, w.name.c_str());
  }
}

int Suite::count(std::size_t way, long iterations) {
  if (way >= ways_.size()) {
    std::fprintf(stderr, "no way number %zu (see --list)\n", way);
    return 2;
  }
  Way& w = ways_[way];
  w.once();  // warm, outside the count
  // Collection switches on around the counted loop only. Outside valgrind these macros do nothing
  // and RUNNING_ON_VALGRIND is 0, which the message below reports.
  CALLGRIND_TOGGLE_COLLECT;
  for (long n = 0; n < iterations; ++n) w.once();
  CALLGRIND_TOGGLE_COLLECT;
  std::printf("%s / %s: %ld iterations%s\n", w.group.c_str(), w.name.c_str(), iterations,
              RUNNING_ON_VALGRIND ? "" : " (not under callgrind: nothing counted)");
  return 0;
}

int Suite::run(int argc, char** argv) {
  int repetitions = 21;
  double batchMs = 50;
  std::string filter;
  long countWay = -1;
  long iterations = 20;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // --list and any unknown option return as soon as they are read, so the options after them are
    // ignored.
    if (a == "--list") {
      list();
      return 0;
    } else if (a.starts_with("--count="))
      countWay = std::atol(argv[i] + 8);
    else if (a.starts_with("--iterations="))
      iterations = std::max(1L, std::atol(argv[i] + 13));
    else if (a.starts_with("--repetitions="))
      repetitions = std::max(10, std::atoi(argv[i] + 14));
    else if (a.starts_with("--batch-ms="))
      batchMs = std::max(1.0, std::atof(argv[i] + 11));
    else if (a.starts_with("--filter="))
      filter = a.substr(9);
    else {
      std::fprintf(stderr,
                   "usage: %s [--repetitions=N] [--batch-ms=N] [--filter=TEXT]\n"
                   "       %s --list | --count=NUMBER [--iterations=N]\n",
                   argv[0], argv[0]);
      return 2;
    }
  }
  // A count never times anything and never reads the filter.
  if (countWay >= 0) return count(static_cast<std::size_t>(countWay), iterations);

  std::vector<Group> chosen;
  // An empty filter is found in every name, so all groups are chosen.
  for (const Group& g : groups_)
    if (g.name.find(filter) != std::string::npos) chosen.push_back(g);

#ifdef NDEBUG
  const char* build = "optimised, assertions off";
#else
  const char* build = "NOT optimised (assertions on): a debug build, the times mean little";
#endif
  std::printf("Build: %s; measured by this program's own loop (no benchmark library).\n", build);
  std::printf("Machine: %ld processors, load average %s at the start; this program runs on processor(s) %s.\n",
              sysconf(_SC_NPROCESSORS_ONLN), loadAverage().c_str(), allowedProcessors().c_str());
  std::printf("%d repetitions of about %.0f ms per way, the ways of a statement taking turns in slices of a\n"
              "tenth of that; medians with the interquartile range (IQR).\n",
              repetitions, batchMs);
  std::printf("Wall time includes the server's work; CPU time is this process's (the client's), faults the\n"
              "page faults it took, per iteration (each costs the client CPU time).\n");
  std::printf("Ratios are taken repetition by repetition against the floors of the same repetition.\n\n");
  std::fflush(stdout);

  // The slice is a tenth of the batch: the default 50 ms gives 5 ms per slice, and about 50 ms per
  // way in each repetition.
  for (const Group& g : chosen)
    for (Way& w : ways_)
      if (w.group == g.name) calibrate(w, batchMs / 1000 / 10);

  // Each repetition measures every chosen group once and passes r on, so the starting order of the
  // ways also turns from one repetition to the next.
  for (int r = 0; r < repetitions; ++r) {
    for (const Group& g : chosen) {
      std::vector<Way*> members;
      for (Way& w : ways_)
        if (w.group == g.name) members.push_back(&w);
      if (members.empty()) continue;
      measureRound(members, r);
    }
  }

  for (const Group& g : chosen) report(g, repetitions);
  return 0;
}

void Suite::report(const Group& g, int repetitions) const {
  const Way* floorA = nullptr;
  const Way* floorB = nullptr;
  // When a group has several floors of one role, the last one added is used.
  for (const Way& w : ways_) {
    if (w.group != g.name) continue;
    if (w.role == Role::FloorA) floorA = &w;
    if (w.role == Role::FloorB) floorB = &w;
  }
  std::printf("== %s: %s\n", g.name.c_str(), g.what.c_str());
  std::printf("  %-28s %11s %6s %11s %6s %7s  %-22s %-22s %7s %7s\n", "way", "wall", "IQR", "CPU", "IQR", "faults",
              "wall / floor A", "wall / floor B", "CPU/A", "CPU/B");
  std::vector<std::string> notes;
  for (const Way& w : ways_) {
    if (w.group != g.name) continue;
    const Spread wall = spreadOf(w.wall), cpu = spreadOf(w.cpu);
    std::string overA = "", overB = "", cpuA = "", cpuB = "";
    Spread ra{}, rb{};
    // A floor gets no ratio to itself, and floor A gets no ratio to floor B; without a floor A the
    // ratio columns stay blank.
    if (floorA && &w != floorA) {
      ra = spreadOf(paired(w.wall, floorA->wall));
      overA = ratioText(ra);
      char buf[16];
      std::snprintf(buf, sizeof buf, "%5.2fx", spreadOf(paired(w.cpu, floorA->cpu)).median);
      cpuA = buf;
      // The width tested is the quartile span of the ratio: [1.05-1.09] spans 0.04 and passes,
      // while [1.03-1.10] spans 0.07 and is noted.
      if (ra.high - ra.low > kTrustedWidth)
        notes.push_back(w.name + " / floor A: spread too wide to trust the ratio");
    }
    if (floorB && &w != floorB && w.role != Role::FloorA) {
      rb = spreadOf(paired(w.wall, floorB->wall));
      overB = ratioText(rb);
      char buf[16];
      std::snprintf(buf, sizeof buf, "%5.2fx", spreadOf(paired(w.cpu, floorB->cpu)).median);
      cpuB = buf;
      if (rb.high - rb.low > kTrustedWidth)
        notes.push_back(w.name + " / floor B: spread too wide to trust the ratio");
    }
    std::printf("  %-28s %s %5.1f%% %s %5.1f%% %7.1f  %-22s %-22s %7s %7s\n", w.name.c_str(),
                duration(wall.median).c_str(), percent(wall), duration(cpu.median).c_str(), percent(cpu),
                spreadOf(w.faults).median, overA.c_str(), overB.c_str(), cpuA.c_str(), cpuB.c_str());
    if (w.target.overA > 0 && floorA) notes.push_back(w.name + " against floor A: " + verdict(ra, w.target.overA));
    if (w.target.overB > 0 && floorB) notes.push_back(w.name + " against floor B: " + verdict(rb, w.target.overB));
  }
  // The notes come after the group's rows, so the table stays unbroken.
  for (const std::string& n : notes) std::printf("  - %s\n", n.c_str());
  std::printf("  (%d repetitions; ratio: median [first quartile - third quartile] of the repetitions)\n\n", repetitions);
  std::fflush(stdout);
}

}  // namespace bench
