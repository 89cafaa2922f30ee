#!/usr/bin/env bash
# Runs a command in an X11 desktop of its own with Thunar on the accessibility
# bus: desktop-session.sh COMMAND [ARGS...]
#
# HOME and the XDG folders point at a temporary folder before the session bus
# starts (services the bus activates inherit its environment); then Xvfb,
# openbox, the accessibility bus, Thunar's settings and Thunar itself on a
# fixture folder ($DESKTOP_FIXTURE, made here: notes.txt, data.bin, sub/).
# Every process started here is ended by its own pid.
set -euo pipefail

if [[ -z "${DESKTOP_SESSION_INNER:-}" ]]; then
    root="$(mktemp -d)"
    trap 'rm -rf "$root"' EXIT
    export HOME="$root/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$root/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    export DESKTOP_FIXTURE="$root/fixture"
    mkdir -p "$DESKTOP_FIXTURE/sub"
    printf 'Some notes\n' >"$DESKTOP_FIXTURE/notes.txt"
    printf '# Read me\n' >"$DESKTOP_FIXTURE/readme.md"
    head -c 64 /dev/urandom >"$DESKTOP_FIXTURE/data.bin"
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
    export LC_ALL=C.UTF-8 XDG_SESSION_TYPE=x11 NO_AT_BRIDGE=0 GTK_MODULES=gail:atk-bridge
    status=0
    DESKTOP_SESSION_INNER=1 dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# Xvfb writes its display number to descriptor 3 once it accepts clients.
displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$displayfile" ]] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$displayfile")"
rm -f "$displayfile"

openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.05
done

# Thunar's list view, the location entry and the full path in the title.
xfconf-query -c thunar -p /last-view -n -t string -s ThunarDetailsView
xfconf-query -c thunar -p /last-location-bar -n -t string -s ThunarLocationEntry
xfconf-query -c thunar -p /misc-full-path-in-window-title -n -t bool -s true

thunar "$DESKTOP_FIXTURE" >/dev/null 2>&1 &
pids+=($!)
export DESKTOP_THUNAR_PID="${pids[-1]}"

# Thunar is ready once it is on the accessibility bus.
a11y="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')"
for _ in $(seq 200); do
    children="$(dbus-send --address="$a11y" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren 2>/dev/null || true)"
    grep -q "object path" <<<"$children" && xdotool search --onlyvisible --class Thunar >/dev/null 2>&1 && break
    sleep 0.1
done

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
