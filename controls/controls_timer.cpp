/*
 * Drives a QTimer from two settings; both setters end in restart, which runs the timer only while
 * it is enabled with a positive interval.
 */
#include "controls/controls_timer.h"

#include "controls/controls.h"

#include <QTimer>

Timer::Timer(QObject *owner) : timer_(std::make_unique<QTimer>()) {
  QObject *context = owner ? owner : timer_.get();
  QObject::connect(timer_.get(), &QTimer::timeout, context, [this] { runHandler(onTimer); });
}

Timer::~Timer() = default;

void Timer::setInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  restart();
}

void Timer::setEnabled(bool enabled) {
  enabled_ = enabled;
  restart();
}

// Starting a running QTimer begins its interval afresh, so a setter call, even with an unchanged
// value, postpones the next tick.
void Timer::restart() {
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}
