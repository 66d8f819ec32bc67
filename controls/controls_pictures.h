// Pictures on a window: images, the picture shown in picture boxes, and lines.
#pragma once

#include "controls/controls.h"

#include <QFrame>
#include <QIcon>
#include <QPixmap>

// A widget that shows one picture fitted into it, centred, keeping its proportions.
class PictureSurface : public QFrame {
public:
  explicit PictureSurface(QWidget *parent = nullptr) : QFrame(parent) {}
  QIcon icon() const { return icon_; }
  void setIcon(const QIcon &icon);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QIcon icon_;
};

// What images and picture boxes share: the picture they show.
class PictureHolder {
public:
  void setPicture(const QIcon &icon);
  void setPicture(const QPixmap &pixmap);
  // The program's own picture with this icon number (100 to 111 the moon phases, 201 to
  // 204 the prediction fish); a number without a picture shows nothing.
  void setPictureNumber(int number);
  // The icon number last shown; 0 when the picture came from elsewhere or was cleared.
  int PictureNumber() const { return number_; }
  void clearPicture();
  bool hasPicture() const;

protected:
  explicit PictureHolder(PictureSurface *surface) : surface_(surface) {}
  ~PictureHolder() = default;

private:
  PictureSurface *surface_;
  int number_ = 0;
};

// An image: a picture without a border that takes no focus.
class Image : public Control, public PictureHolder {
public:
  Image(Container &parent, const QString &name, int index = -1);

protected:
  bool clicksFromMouse() const override { return true; }
};

// A straight line from (X1, Y1) to (X2, Y2), in twips relative to its container, drawn
// behind the container's other controls. BorderWidth is in pixels.
class Line : public Control {
public:
  Line(Container &parent, const QString &name, int index = -1);

  bool hasGeometry() const override { return false; }

  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setX1(double twips);
  void setY1(double twips);
  void setX2(double twips);
  void setY2(double twips);
  void setPoints(double x1, double y1, double x2, double y2);

  int BorderColor() const { return color_; }
  void setBorderColor(int bgr);
  int BorderWidth() const { return width_; }
  void setBorderWidth(int pixels);

private:
  void place();

  double x1_ = 0.0;
  double y1_ = 0.0;
  double x2_ = 0.0;
  double y2_ = 0.0;
  int color_ = 0;
  int width_ = 1;
};
