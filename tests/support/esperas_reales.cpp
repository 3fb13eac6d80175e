// Loaded into the test database server ahead of libfaketime when the suite runs on a moved clock
// (scripts/test-on-date, tests/support/pg_cluster). libfaketime lets the process read the real
// clock for as long as one of its own waits lasts (epoll_wait, poll, select), and a signal handler
// that runs meanwhile reads it too. The server checks its timeouts (deadlock_timeout, lock_timeout,
// statement_timeout) in its SIGALRM handler, mostly while it waits on a socket or a latch: against
// the real clock, days or years before the moved one, their time never came, and a deadlock was
// never looked for. These waits go straight to the kernel instead; libfaketime would only have
// scaled their timeouts by a clock rate, which the suite never sets.
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

int epoll_wait(int epfd, struct epoll_event* events, int maxevents, int timeout) {
  return static_cast<int>(syscall(SYS_epoll_wait, epfd, events, maxevents, timeout));
}

int epoll_pwait(int epfd, struct epoll_event* events, int maxevents, int timeout, const sigset_t* sigmask) {
  return static_cast<int>(syscall(SYS_epoll_pwait, epfd, events, maxevents, timeout, sigmask, _NSIG / 8));
}

int poll(struct pollfd* fds, nfds_t nfds, int timeout) {
  return static_cast<int>(syscall(SYS_poll, fds, nfds, timeout));
}

int select(int nfds, fd_set* readfds, fd_set* writefds, fd_set* exceptfds, struct timeval* timeout) {
  return static_cast<int>(syscall(SYS_select, nfds, readfds, writefds, exceptfds, timeout));
}

}  // extern "C"
