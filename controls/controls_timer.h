// Timer: runs onTimer every Interval milliseconds while it is Enabled.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QTimer;

class Timer {
public:
  // The owner (usually the window) ends the timer's ticks when it is destroyed.
  explicit Timer(QObject *owner = nullptr);
  Timer(const Timer &) = delete;
  Timer &operator=(const Timer &) = delete;
  ~Timer();

  // 0 stops the ticks whatever Enabled says.
  int Interval() const { return interval_; }
  void setInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  std::function<void()> onTimer;

private:
  void restart();

  std::unique_ptr<QTimer> timer_;
  int interval_ = 0;
  bool enabled_ = true;
};
