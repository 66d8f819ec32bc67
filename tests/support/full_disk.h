// Writes of this process that stop at a given file size while the object lives, the way a
// disk that fills up stops them: a write past the size fails with an error, and the signal
// that would otherwise end the process is ignored meanwhile.
#pragma once

#include <csignal>

#include <sys/resource.h>

class FullDisk {
public:
  explicit FullDisk(rlim_t bytes) {
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    if (::getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    rlimit held = old_;
    held.rlim_cur = bytes;
    active_ = ::setrlimit(RLIMIT_FSIZE, &held) == 0;
  }
  ~FullDisk() {
    if (active_) ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FullDisk(const FullDisk &) = delete;
  FullDisk &operator=(const FullDisk &) = delete;

  // False where the size could not be set; a test then has nothing to show.
  bool active() const { return active_; }

private:
  rlimit old_{};
  void (*oldSignal_)(int) = SIG_DFL;
  bool active_ = false;
};
