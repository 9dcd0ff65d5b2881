# Sourced by the scripts that run our Windows programs: finding Wine, prefixes and a private X display.
# Debian's `wine` script would pick the 32-bit loader whenever it is installed, so each loader is called
# by its own path.

vq_shipped() { dpkg -L "$1" 2>/dev/null | grep -E "$2\$" | head -n 1; }

vq_wine64_loader() {
    if [[ -z ${VQ_WINE64_LOADER:-} ]]; then
        VQ_WINE64_LOADER=$(vq_shipped wine64 /wine64)
        export VQ_WINE64_LOADER
    fi
    [[ -x $VQ_WINE64_LOADER ]] || { echo "wine64 is not installed" >&2; return 1; }
    echo "$VQ_WINE64_LOADER"
}

vq_wine32_loader() {
    if [[ -z ${VQ_WINE32_LOADER:-} ]]; then
        VQ_WINE32_LOADER=$(vq_shipped wine32:i386 /wine/wine)
        export VQ_WINE32_LOADER
    fi
    [[ -x $VQ_WINE32_LOADER ]] || { echo "wine32:i386 is not installed" >&2; return 1; }
    echo "$VQ_WINE32_LOADER"
}

vq_wineserver() { vq_shipped wine64 /wineserver64; }

# native: the kernel runs Debian's 32-bit loader; emulated: scripts/wine32 runs it under an emulator.
vq_wine32_mode() {
    if [[ -z ${VQ_WINE32:-} ]]; then
        local loader
        if loader=$(vq_wine32_loader 2>/dev/null) && "$loader" --version >/dev/null 2>&1; then
            VQ_WINE32=native
        else
            VQ_WINE32=emulated
        fi
        export VQ_WINE32
    fi
    echo "$VQ_WINE32"
}

vq_wine_env() {
    export WINEDEBUG=${WINEDEBUG:--all}
    # No Mono or Gecko installer, and no debugger: with winedbg a crash would hang instead of failing.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe="
    unset WINELOADER WINESERVER WINEDLLPATH
}

# Test prefixes show every window inside one virtual desktop. Without a window manager, Wine waits 2 s
# for one whenever a top-level window is hidden; inside the desktop Wine manages windows and focus itself.
vq_test_settings() {
    cat <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="1280x1024"
REG
}

# vq_prefix_ready BITS PREFIX [test|plain]: creates the prefix once, under a lock so that parallel runs
# wait for it (Wine's daemons must not inherit the lock, hence 9>&-); a test prefix (the default) also gets vq_test_settings. For emulated 32-bit runs PREFIX is
# the root that scripts/wine32 keeps its emulator and prefix in.
vq_prefix_ready() {
    local bits=$1 prefix=$2 kind=${3:-test} here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        vq_wine_env
        local wine=() system=$prefix
        if [[ $bits == 32 && $(vq_wine32_mode) == emulated ]]; then
            system=$prefix/prefix
            wine=("$here/wine32" "$prefix" run)
            if [[ ! -f $system/system.reg ]]; then
                echo "setting up the 32-bit emulator in $prefix (once, about 30 s)" >&2
                "$here/wine32" "$prefix" setup >&2 9>&-
            fi
        else
            if [[ $bits == 32 ]]; then
                wine=(env WINEPREFIX="$prefix" WINEARCH=win32 "$(vq_wine32_loader)")
            else
                wine=(env WINEPREFIX="$prefix" WINEARCH=win64 "$(vq_wine64_loader)")
            fi
            if [[ ! -f $system/system.reg ]]; then
                echo "creating Wine prefix $prefix (once)" >&2
                "${wine[@]}" wineboot -i >/dev/null 2>&1 9>&-
                WINEPREFIX=$prefix "$(vq_wineserver)" -w 9>&-
            fi
        fi
        if [[ $kind == test ]] && ! cmp -s <(vq_test_settings) "$system/vq-test-settings.reg"; then
            vq_test_settings >"$system/vq-test-settings.reg"
            "${wine[@]}" regedit /S "Z:${system//\//\\}\\vq-test-settings.reg" >/dev/null 2>&1 9>&- ||
                { echo "could not apply the test settings to $prefix" >&2; rm -f "$system/vq-test-settings.reg"; exit 1; }
            if [[ ${wine[0]} == env ]]; then
                WINEPREFIX=$prefix "$(vq_wineserver)" -w 9>&-
            else
                "$here/wine32" "$prefix" stop >/dev/null 2>&1 9>&-
            fi
        fi
        exit 0
    ) 9>"$prefix.lock"
}

# vq_wine_session_start BITS PREFIX [KEEPER_EXE]: starts the prefix's server and services ahead of the
# tests, with nothing inherited. Otherwise the first test starts them; they hold its output pipe, so CTest
# waits for them, and they boot again for every test. KEEPER_EXE (tests/support/DesktopKeeper.cpp) holds
# the desktop open between tests in the same way.
vq_wine_session_start() {
    local bits=$1 prefix=$2 keeper=${3:-} here wine
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    vq_wine_env
    if [[ $bits == 32 && $(vq_wine32_mode) == emulated ]]; then
        "$here/wine32" "$prefix" start </dev/null >/dev/null 2>&1
        wine=("$here/wine32" "$prefix" run)
    else
        if [[ $bits == 32 ]]; then
            wine=(env WINEPREFIX="$prefix" WINEARCH=win32 "$(vq_wine32_loader)")
        else
            wine=(env WINEPREFIX="$prefix" "$(vq_wine64_loader)")
        fi
        # Ahead of time only: should it fail (a server that is still ending, a slow boot), the first
        # program starts them, so a caller under set -e must not stop here.
        WINEPREFIX=$prefix "$(vq_wineserver)" -p </dev/null >/dev/null 2>&1 || true
        timeout 180 "${wine[@]}" wineboot </dev/null >/dev/null 2>&1 ||
            echo "Wine's services in $prefix did not start ahead; the first program starts them" >&2
    fi
    if [[ -n $keeper && -f $keeper ]]; then
        # The tests wait for the desktop: one whose process a test started would hold that test's
        # output open for as long as the desktop lives (tests/support/DesktopKeeper.cpp).
        local ready=$prefix.desktop-ready waited=0
        rm -f "$ready"
        WINE32_TIMEOUT=86400 "${wine[@]}" "$keeper" "Z:${ready//\//\\}" </dev/null >/dev/null 2>&1 &
        disown
        while [[ ! -f $ready ]] && ((waited < 1800)); do
            sleep 0.1
            waited=$((waited + 1))
        done
        [[ -f $ready ]] || echo "the desktop of $prefix did not come up in 180 s" >&2
        rm -f "$ready"
    fi
}

# vq_wine_session_stop BITS PREFIX: ends the prefix's server and every Wine process of it.
vq_wine_session_stop() {
    local bits=$1 prefix=$2 here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [[ $bits == 32 && $(vq_wine32_mode) == emulated ]]; then
        "$here/wine32" "$prefix" stop </dev/null >/dev/null 2>&1 || true
    elif [[ -d $prefix ]]; then
        WINEPREFIX=$prefix "$(vq_wineserver)" -k </dev/null >/dev/null 2>&1 || true
        WINEPREFIX=$prefix "$(vq_wineserver)" -w </dev/null >/dev/null 2>&1 || true
    fi
}

# Desktops, for ctest -j: each desktop is a Wine prefix with its session and an X display of its own, so
# that tests side by side share no focus, clipboard or desktop. With VQ_DESKTOPS_DIR set, scripts/wine-exec
# claims a desktop that no other program holds (vq_desktop_claim) and keeps it while its program runs; a
# run with as many jobs as desktops always finds one free.

# vq_desktops_start BITS PREFIX COUNT DIR [KEEPER_EXE]: COUNT desktops, the first in PREFIX, the others in
# PREFIX-2, PREFIX-3, ...; writes DIR/desk<n>.env for each. The X servers join VQ_XVFB_PIDS; the prefixes
# and sessions are readied in the background, and vq_desktops_wait waits for them. vq_desktops_stop ends
# the sessions.
VQ_DESKTOP_JOBS=()
vq_desktops_start() {
    local bits=$1 prefix=$2 count=$3 dir=$4 keeper=${5:-} index desk_prefix
    rm -rf "$dir"
    mkdir -p "$dir"
    for ((index = 1; index <= count; index++)); do
        desk_prefix=$prefix
        ((index == 1)) || desk_prefix=$prefix-$index
        vq_xvfb_start || return 1
        printf 'VQ_WINEPREFIX=%q\nVQ_DISPLAY=%q\n' "$desk_prefix" "$DISPLAY" >"$dir/desk$index.env"
        echo "$desk_prefix" >>"$dir/prefixes"
        (
            vq_prefix_ready "$bits" "$desk_prefix" && vq_wine_session_start "$bits" "$desk_prefix" "$keeper"
        ) &
        VQ_DESKTOP_JOBS+=($!)
    done
}

vq_desktops_wait() {
    local job status=0
    for job in "${VQ_DESKTOP_JOBS[@]}"; do
        wait "$job" || status=1
    done
    VQ_DESKTOP_JOBS=()
    return $status
}

# vq_desktops_stop BITS DIR: ends the Wine sessions of the desktops that vq_desktops_start made in DIR.
vq_desktops_stop() {
    local bits=$1 dir=$2 desk_prefix
    [[ -f $dir/prefixes ]] || return 0
    while read -r desk_prefix; do
        vq_wine_session_stop "$bits" "$desk_prefix"
    done <"$dir/prefixes"
}

# vq_desktop_claim: with VQ_DESKTOPS_DIR set, takes the lock of a free desktop of it (waiting while all are
# held), exports its prefix and display, and leaves the lock open in VQ_DESKTOP_FD; without, does nothing.
vq_desktop_claim() {
    [[ -n ${VQ_DESKTOPS_DIR:-} ]] || return 0
    local env
    while :; do
        for env in "$VQ_DESKTOPS_DIR"/desk*.env; do
            [[ -f $env ]] || { echo "no desktops in $VQ_DESKTOPS_DIR" >&2; return 1; }
            exec {VQ_DESKTOP_FD}>"${env%.env}.lock"
            if flock -n "$VQ_DESKTOP_FD"; then
                source "$env"
                export VQ_WINEPREFIX VQ_DISPLAY
                return 0
            fi
            exec {VQ_DESKTOP_FD}>&-
        done
        sleep 0.1
    done
}

# vq_desktop_count: how many desktops a test run uses side by side: VQ_TEST_DESKTOPS, else about one for
# every two cores (a test keeps its Wine process, the server and its X server busy), at most 4.
vq_desktop_count() {
    if [[ -n ${VQ_TEST_DESKTOPS:-} ]]; then
        echo "$VQ_TEST_DESKTOPS"
        return
    fi
    local count=$(($(nproc) / 2 - 1))
    ((count < 1)) && count=1
    ((count > 4)) && count=4
    echo "$count"
}

# vq_xvfb_start: starts a private X server and exports DISPLAY for it. The server picks a free display
# number itself, so parallel runs do not collide. vq_xvfb_stop ends every server started so.
VQ_XVFB_PIDS=()
vq_xvfb_start() {
    local fifo display pid
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/vq-xvfb.XXXXXX")
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    pid=$!
    VQ_XVFB_PIDS+=("$pid")
    if ! read -r -t 20 display <"$fifo"; then
        rm -f "$fifo"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=:$display
}

vq_xvfb_stop() {
    local pid
    for pid in "${VQ_XVFB_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    VQ_XVFB_PIDS=()
}
