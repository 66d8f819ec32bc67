// The programs' pictures: the moon phases and the prediction fish by their icon
// numbers, and the few pictures that have no number.
//
// Numbers: 100 to 111 are the moon phases (100 new moon, 101 to 105 waxing, 106 full
// moon, 107 to 111 waning; n and 212 - n are left-right mirror images), 201 to 204 the
// prediction fish (201 "Excellent", 202 "Good", 203 "Fair", 204 "Poor"). Every picture
// is a drawing compiled into the program, so it is sharp at any size; a number without
// a picture gives a null icon or pixmap, which shows as nothing.
//
// All functions need a running QGuiApplication, as every QIcon and QPixmap does.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures without an icon number.
enum class NamedPicture {
  Earth,         // the Earth at the start of the distance gauge
  GaugeMarker,   // the small moon that moves along the distance gauge
  AboutCrescent, // the crescent moon of the About boxes
  Fish,          // a fish for the picture boxes whose back colour shows the prediction
  QuillmereApp,  // the main program's application icon
  QuillwatchApp, // the tray companion's application icon
};

// The picture with this icon number as an icon that draws itself sharply at every
// size it is asked for; a null icon for a number without a picture.
QIcon iconByNumber(int number);

// The picture with this icon number drawn px by px pixels; px 0 gives the drawing's
// own size (32 for the numbered pictures). A null pixmap for a number without a
// picture or a negative px.
QPixmap pixmapByNumber(int number, int px = 0);

QIcon pictureIcon(NamedPicture picture);
QPixmap picturePixmap(NamedPicture picture, int px = 0);
