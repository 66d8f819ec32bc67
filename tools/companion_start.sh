#!/usr/bin/env bash
# Measures the companion's start from outside: the time from starting Quillwatch until both
# icons sit in a notification area, and its memory then. Runs on a virtual screen with
# Debian's trayer as the notification area and a settings file of its own.
#   tools/companion_start.sh [build folder] [runs]
# Needs trayer and x11-utils besides what scripts/setup.sh installs.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Quillmere" "$work/runtime"
chmod 700 "$work/runtime"
# Both icons, no window: what a log-on with the usual settings shows.
printf '[Quillwatch\\Settings]\nshowfish=1\nshowmoon=1\ndisplayform=0\n' \
  >"$work/config/Quillmere/settings.ini"

cat >"$work/one-run.sh" <<'RUN'
#!/usr/bin/env bash
trayer --edge top --align right --widthtype request --height 24 --SetDockType true >/dev/null 2>&1 &
sleep 1.5
start=$(date +%s%N)
"$1/quillwatch/Quillwatch" &
pid=$!
# Each icon is a window of the companion docked into the tray at the tray's icon size.
until [ "$(xwininfo -root -tree 2>/dev/null | grep -c '"Quillwatch": ("Quillwatch" "Quillwatch")  22x22')" -ge 2 ]; do
  if [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 10000 ]; then echo "no icons after 10 s"; exit 1; fi
  sleep 0.005
done
end=$(date +%s%N)
memory=$(grep -E 'VmRSS|RssAnon' "/proc/$pid/status" | tr -s ' \t\n' ' ')
echo "to icons: $(( (end - start) / 1000000 )) ms; $memory"
kill "$pid"
RUN
chmod +x "$work/one-run.sh"
for _ in $(seq "$runs"); do
  XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 800x600x24" "$work/one-run.sh" "$build" 2>/dev/null
done
