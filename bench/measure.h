#pragma once
// A small measuring loop for the benchmarks: ways of doing one job, grouped with the floors
// they are compared against, run as interleaved repetitions (in each repetition the ways of a
// group take turns in short slices, the order turning at each turn, so that a slow moment of a
// shared machine falls on all of them alike). Each repetition gives every way its time per
// iteration in wall time and in this process's CPU time (the client's; a server's work shows in
// wall time only), and the page faults the process took per iteration (memory the C library gave
// back to the system and takes again costs the client a fault a page). The report gives medians and interquartile spreads, and the ratio of each way
// to its floors, taken repetition by repetition, with the targets met, missed, or left unclear
// by the spread.
#include <functional>
#include <string>
#include <vector>

namespace bench {

// Keeps a value from being optimised away.
template <class T>
inline void keep(const T& value) {
  asm volatile("" : : "r"(&value) : "memory");
}

enum class Role { FloorA, FloorB, Way };

struct Target {
  double overA = 0;  // the ratio to floor A a way should not exceed; 0: none
  double overB = 0;  // to floor B
};

class Suite {
 public:
  // `group` names the statement; `what` says it for the report. Every group needs a floor A.
  void group(std::string name, std::string what);
  void add(std::string group, std::string name, Role role, std::function<void()> once, Target target = {});

  // Options: --repetitions=N (at least 10; 21 unless given), --batch-ms=N (50 unless given),
  // --filter=TEXT (groups whose name holds TEXT). Returns the exit status.
  //
  // For counting instructions under callgrind instead of timing: --list prints every way as
  // "number<TAB>group<TAB>role<TAB>name"; --count=NUMBER runs that way once to warm it, then
  // --iterations=N times (20 unless given) with callgrind's collection switched on around those
  // runs only (start callgrind with --collect-atstart=no), so that its totals are N iterations'
  // client instructions and nothing else. bench/run --callgrind does both for every way.
  int run(int argc, char** argv);

 private:
  struct Way {
    std::string group, name;
    Role role;
    std::function<void()> once;
    Target target;
    long iterations = 1;
    std::vector<double> wall, cpu;  // seconds per iteration, one per repetition
    std::vector<double> faults;     // page faults per iteration, one per repetition
  };
  struct Group {
    std::string name, what;
  };

  void list() const;
  int count(std::size_t way, long iterations);
  void calibrate(Way& way, double sliceSeconds);
  static void measureRound(std::vector<Way*>& ways, int round);
  void report(const Group& g, int repetitions) const;

  std::vector<Group> groups_;
  std::vector<Way> ways_;
};

}  // namespace bench
