// A printer for tests: records every operation with its position and measures with simple
// fixed metrics (every character 0.6 of the size wide, lines 1.2 of the size high), so that
// a test can work out where a text must stand. It can borrow another printer's metrics
// instead, to lay a page out in real fonts.
#pragma once

#include "controls/printer_model.h"

#include <QList>
#include <QStringList>

#include <functional>

#include <memory>

class RecordingPrinter : public PrinterBackend {
public:
  RecordingPrinter() = default;
  explicit RecordingPrinter(const PrintMetrics &metrics) : borrowed_(&metrics) {}

  // Twips per point of the fixed metrics.
  static constexpr double charWidthPerPoint = 12; // 0.6 of an em of 20 twips
  static constexpr double lineHeightPerPoint = 24;

  double textWidth(const QString &text, double points) const override {
    return borrowed_ ? borrowed_->textWidth(text, points)
                     : text.size() * points * charWidthPerPoint;
  }
  double lineHeight(double points) const override {
    return borrowed_ ? borrowed_->lineHeight(points) : points * lineHeightPerPoint;
  }
  double averageCharWidth(double points) const override {
    return borrowed_ ? borrowed_->averageCharWidth(points) : points * charWidthPerPoint;
  }
  void setLandscape() override { ++landscapeCalls; }
  void text(const PrintOp &op) override { ops.push_back(op); }
  void circle(const PrintOp &op) override { ops.push_back(op); }
  PrintOutcome endDocument() override {
    ++endCalls;
    if (onEnd) onEnd();
    return outcome;
  }

  // The texts in the order printed.
  QList<PrintOp> texts() const {
    QList<PrintOp> found;
    for (const PrintOp &op : ops)
      if (op.kind == PrintOp::Kind::Text) found.push_back(op);
    return found;
  }
  // The first text equal to `wanted`, or nullptr.
  const PrintOp *findText(const QString &wanted) const {
    for (const PrintOp &op : ops)
      if (op.kind == PrintOp::Kind::Text && op.text == wanted) return &op;
    return nullptr;
  }
  // The circles larger than the one-twip moves of the print position.
  QList<PrintOp> discs() const {
    QList<PrintOp> found;
    for (const PrintOp &op : ops)
      if (op.kind == PrintOp::Kind::Circle && op.radius > 1) found.push_back(op);
    return found;
  }

  QList<PrintOp> ops;
  int landscapeCalls = 0;
  int endCalls = 0;
  PrintOutcome outcome{true, {}, {}};
  std::function<void()> onEnd; // runs inside endDocument, as the page is being printed

private:
  const PrintMetrics *borrowed_ = nullptr;
};

// Hands out recording printers and keeps each, so that a test can look at what was printed
// after the dialog has let go of it. Without printers it answers with `problem`.
class RecordingPrintDestination : public PrintDestination {
public:
  std::unique_ptr<PrinterBackend> open(const QString &documentName, QString &problem) override {
    names.push_back(documentName);
    if (!available) {
      problem = this->problem;
      return nullptr;
    }
    auto printer = std::make_unique<SharedRecording>(*this);
    if (onOpen) onOpen(*printers.back());
    return printer;
  }
  RecordingPrinter &last() { return *printers.back(); }

  bool available = true;
  QString problem = QStringLiteral("No printer.");
  QStringList names;
  std::vector<std::shared_ptr<RecordingPrinter>> printers;
  PrintOutcome outcome{true, {}, {}};
  // Runs with each recorder as it is handed out.
  std::function<void(RecordingPrinter &)> onOpen;

private:
  // Forwards to a recorder that the destination keeps.
  class SharedRecording : public PrinterBackend {
  public:
    explicit SharedRecording(RecordingPrintDestination &owner)
        : recorder_(std::make_shared<RecordingPrinter>()) {
      recorder_->outcome = owner.outcome;
      owner.printers.push_back(recorder_);
    }
    double textWidth(const QString &t, double p) const override {
      return recorder_->textWidth(t, p);
    }
    double lineHeight(double p) const override { return recorder_->lineHeight(p); }
    double averageCharWidth(double p) const override { return recorder_->averageCharWidth(p); }
    void setLandscape() override { recorder_->setLandscape(); }
    void text(const PrintOp &op) override { recorder_->text(op); }
    void circle(const PrintOp &op) override { recorder_->circle(op); }
    PrintOutcome endDocument() override { return recorder_->endDocument(); }

  private:
    std::shared_ptr<RecordingPrinter> recorder_;
  };
};
