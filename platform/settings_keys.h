// The keys of the settings store, one name each, so that writers and readers cannot drift
// apart by a typing slip. Each reader still passes its own default at the point of use.
#pragma once

#include <QString>

namespace SettingKeys {

// SharedSettings (application Quillwatch, section "Settings"); the first seven are also the
// values of a LocationEntry.
inline constexpr char latdeg[] = "latdeg";
inline constexpr char latmin[] = "latmin";
inline constexpr char NorS[] = "NorS";
inline constexpr char londeg[] = "londeg";
inline constexpr char lonmin[] = "lonmin";
inline constexpr char WorE[] = "WorE";
inline constexpr char gmt[] = "gmt";
inline constexpr char gmtv[] = "gmtv";
inline constexpr char daylight[] = "daylight";
inline constexpr char custom[] = "custom";
inline constexpr char currentloc[] = "currentloc";
inline constexpr char runalarm[] = "runalarm";
inline constexpr char daytype[] = "daytype";
inline constexpr char daysinadvance[] = "daysinadvance";
inline constexpr char showmoon[] = "showmoon";
inline constexpr char showfish[] = "showfish";
inline constexpr char moonorth[] = "moonorth";
inline constexpr char textipshow[] = "textipshow";
inline constexpr char quillpath[] = "quillpath";
inline constexpr char displayform[] = "displayform";

// MainSettings (application Quillmere, section "Settings").
inline constexpr char daterep[] = "daterep";
inline constexpr char winstate[] = "winstate";
inline constexpr char Chartcolor[] = "Chartcolor";
inline constexpr char graphstyle[] = "graphstyle";
inline constexpr char graphday[] = "graphday";
inline constexpr char Prediction[] = "Prediction";
inline constexpr char Sunrise[] = "Sunrise";
inline constexpr char Moonrise[] = "Moonrise";
inline constexpr char Majorminor[] = "Majorminor";
inline constexpr char Newfull[] = "Newfull";
// The web address that the printed page's credit line names.
inline constexpr char website[] = "website";

// LocationList (application Quillmere, section "Settings\Locations\").
inline constexpr char nlist[] = "nlist";
// "place(" + n + ")", the name saved at position n (1 to nlist), n without leading zeros.
inline QString place(int n) {
  return QStringLiteral("place(%1)").arg(n);
}

} // namespace SettingKeys
