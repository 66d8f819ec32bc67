#!/usr/bin/env bash
# Makes the companion's pictures in docs/: its two icons in Debian's trayer at the tray's own
# size (and four times larger beside it), the data window, and the alarm window.
#   tools/companion_screenshots.sh [build folder]
# Needs trayer and imagemagick besides what scripts/setup.sh installs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Quillmere" "$work/runtime"
chmod 700 "$work/runtime"

cat >"$work/shot.sh" <<'SHOT'
#!/usr/bin/env bash
trayer --edge top --align right --widthtype request --height 24 --tint 0x303030 \
  --transparent true --alpha 0 --SetDockType true >/dev/null 2>&1 &
sleep 1.5
"$1/quillwatch/Quillwatch" &
sleep 3
import -window root "$2"
kill $!
SHOT
chmod +x "$work/shot.sh"

shoot() { # settings lines, picture
  printf '[Quillwatch\\Settings]\n%s\n' "$1" >"$work/config/Quillmere/settings.ini"
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 800x600x24" "$work/shot.sh" "$build" "$2" 2>/dev/null
}

shoot $'showfish=1\nshowmoon=1\ndisplayform=1' "$work/data.png"
shoot $'showfish=1\nshowmoon=1\nrunalarm=True\ndaytype=0\ndaysinadvance=15' "$work/alarm.png"

# The windows stand at the top left of a screen without a window manager; the tray at the
# top right.
convert "$work/data.png" -crop 494x298+0+0 +repage "$root/docs/companion-data-window.png"
convert "$work/alarm.png" -crop 352x348+0+0 +repage "$root/docs/companion-alarm.png"
convert "$work/data.png" -crop 60x26+740+0 +repage "$work/tray.png"
convert "$work/tray.png" -background '#f0f0f0' -gravity center -extent 240x104 "$work/tray-real.png"
convert "$work/tray.png" -scale 400% "$work/tray-x4.png"
convert "$work/tray-real.png" "$work/tray-x4.png" +append "$root/docs/companion-tray.png"
