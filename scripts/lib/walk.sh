# Sourced by the walks that drive host.exe as a person would, with real X keyboard and mouse events
# (xdotool), and take a screenshot of the whole screen after each step. The windows are found by title
# with `xdotool search --sync`; a click is placed by the frame's layout in pixels (the frame's font on
# Wine's defaults), so a changed layout moves the clicks.
source "$(dirname "${BASH_SOURCE[0]}")/wine.sh"

# walk_start TREE SHOT_DIR HOST_OPTIONS...: host.exe of the tree on $DISPLAY when set, else on a private
# Xvfb, in a prefix of the tree for this walk alone (wineprefix-walk-through, wineprefix-walk-edits), so
# that two walks can run at once; sets $shots, $frame and $host_pid, and ends them all on exit.
walk_start() {
    local tree=$1
    shots=$2
    shift 2
    local host=$tree/dist/host.exe
    walk_prefix=$(realpath -m "$tree/wineprefix-$(basename "$0")")
    [[ -f $host ]] || { echo "$host is not built" >&2; exit 1; }
    command -v xdotool >/dev/null || { echo "xdotool is missing: scripts/install-deps installs it" >&2; exit 1; }
    mkdir -p "$shots"
    rm -f "$shots"/*.png
    host_pid=
    trap walk_finish EXIT
    [[ -n ${DISPLAY:-} ]] || vq_xvfb_start

    # The tests' kind of prefix: inside its virtual desktop Wine draws the frame's caption, which the
    # clicks count in, and moves the focus without a window manager.
    vq_prefix_ready 64 "$walk_prefix"
    vq_wine_session_start 64 "$walk_prefix" || true # a slow boot shows as a frame that does not open
    VQ_WINEPREFIX=$walk_prefix "$(dirname "${BASH_SOURCE[0]}")/../wine-exec" 64 "$walk_prefix" "$tree/dist" \
        "$host" "$@" >"$shots/host.log" 2>&1 &
    host_pid=$!
    step=0
    frame=$(waitfor 'Module Properties: .*' 180)
}

walk_finish() {
    [[ -z $host_pid ]] || kill "$host_pid" 2>/dev/null || true
    vq_wine_session_stop 64 "$walk_prefix"
    vq_xvfb_stop
}

# shot NAME: lets the host repaint (its timer reads the device once a second) and saves the screen.
shot() {
    step=$((step + 1))
    sleep 1.2
    import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")"
    echo "step $step: $1"
}
# click X Y: a left click at X,Y of the frame window (its caption included).
click() { xdotool mousemove --window "$frame" "$1" "$2" click 1; }
keys() { xdotool key --delay 80 "$@"; }
typed() { xdotool type --delay 60 "$1"; }
# waitfor TITLE [SECONDS]: the visible window of that title, once it is there.
waitfor() {
    timeout "${2:-30}" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1 ||
        { echo "no window \"$1\"" >&2; return 1; }
}
# gone TITLE: waits until no visible window has that title.
gone() {
    local tries=0
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        ((++tries < 100)) || { echo "\"$1\" stays open" >&2; return 1; }
        sleep 0.1
    done
}
