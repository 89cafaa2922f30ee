#!/usr/bin/env bash
# The host's --show maps a sandboxed preview window titled by the file on an X
# server of its own, and Esc closes it and ends the host; and a ShowFile over
# a private bus with a caller's window maps it transient for that window:
# showwindow.sh HOST_EXECUTABLE. Exits 77 (skipped) without Xvfb, xdotool,
# xprop, xmessage, dbus-run-session or a working bwrap. The X server takes only
# clients with its cookie, as a desktop's does, so that the preview shows
# with the untrusted authorization the host makes for it.
set -euo pipefail
host="$1"
for tool in Xvfb xauth xdotool xprop xmessage dbus-run-session dbus-send; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
bwrap --unshare-all --ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 /usr/bin/true 2>/dev/null || { echo "bwrap cannot run"; exit 77; }

if [[ -z "${SHOWWINDOW_INNER:-}" ]]; then
    root="$(mktemp -d)"
    trap 'rm -rf "$root"' EXIT
    export HOME="$root/home" XDG_RUNTIME_DIR="$root/runtime" SHOWWINDOW_ROOT="$root"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$root/docs"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
    export LC_ALL=C.UTF-8 SHOWWINDOW_INNER=1
    # One MIT-MAGIC-COOKIE-1 for any address and display.
    export XAUTHORITY="$root/xauth"
    cookie="$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
    echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" | xauth -q -f "$XAUTHORITY" nmerge - 2>/dev/null
    # Xvfb writes its display number to descriptor 3 once it accepts clients,
    # so two runs at once never take the same display.
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 1280x1024x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$root"' EXIT
    for _ in $(seq 1 100); do
        [[ -s "$root/display" ]] && break
        sleep 0.05
    done
    [[ -s "$root/display" ]] || { echo "Xvfb did not start"; exit 1; }
    export DISPLAY=":$(head -n 1 "$root/display")"
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    exit "$status"
fi

file="$SHOWWINDOW_ROOT/docs/shown note.txt"
printf 'hello preview\n' >"$file"
"$host" --show "$file" &
pid=$!
window=""
for _ in $(seq 1 300); do
    window="$(xdotool search --onlyvisible --name '^shown note\.txt$' 2>/dev/null | head -n 1 || true)"
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [[ -z "$window" ]]; then
    echo "no preview window was mapped"
    kill "$pid" 2>/dev/null || true
    exit 1
fi
# The window may be replaced while its content is installed (a GL surface
# recreates it): find it again and press Esc until the host has ended.
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    window="$(xdotool search --onlyvisible --name '^shown note\.txt$' 2>/dev/null | head -n 1 || true)"
    if [[ -n "$window" ]]; then
        xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key Escape 2>/dev/null || true
    fi
    sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Esc did not close the preview"
    kill "$pid"
    exit 1
fi
wait "$pid"

# The preview of a caller's window stays with it: WM_TRANSIENT_FOR on the
# mapped window names the caller's.
xmessage -title "brevix caller" "caller" &
caller_pid=$!
"$host" &
host_pid=$!
trap 'kill "$caller_pid" "$host_pid" 2>/dev/null || true; rm -rf "$SHOWWINDOW_ROOT"' EXIT
caller=""
for _ in $(seq 1 100); do
    caller="$(xdotool search --onlyvisible --name '^brevix caller$' 2>/dev/null | head -n 1 || true)"
    [[ -n "$caller" ]] && break
    sleep 0.1
done
[[ -n "$caller" ]] || { echo "the caller's window was not mapped"; exit 1; }
for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:io.brevix.QuickLook 2>/dev/null \
        | grep -q "boolean true" && break
    sleep 0.1
done
caller_hex="$(printf '0x%x' "$caller")"
dbus-send --session --print-reply --reply-timeout=60000 --dest=io.brevix.QuickLook /io/brevix/QuickLook io.brevix.QuickLook.ShowFile \
    "string:file://${file// /%20}" "string:x11:${caller_hex#0x}" boolean:false >/dev/null &
transient=""
for _ in $(seq 1 300); do
    window="$(xdotool search --onlyvisible --name '^shown note\.txt$' 2>/dev/null | head -n 1 || true)"
    if [[ -n "$window" ]]; then
        transient="$(xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null || true)"
        [[ "$transient" == *"# $caller_hex" ]] && break
    fi
    sleep 0.1
done
if [[ "$transient" != *"# $caller_hex" ]]; then
    echo "the preview window is not transient for the caller's $caller_hex: ${transient:-no window}"
    exit 1
fi
dbus-send --session --print-reply --dest=io.brevix.QuickLook /io/brevix/QuickLook io.brevix.QuickLook.Close >/dev/null
