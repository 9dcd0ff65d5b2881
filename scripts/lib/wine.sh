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

# vq_prefix_ready BITS PREFIX: creates the prefix once, under a lock so that parallel tests wait for it.
# For emulated 32-bit runs PREFIX is the root that scripts/wine32 keeps its emulator and prefix in.
vq_prefix_ready() {
    local bits=$1 prefix=$2 here
    here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    mkdir -p "$(dirname "$prefix")"
    (
        flock 9
        if [[ $bits == 32 && $(vq_wine32_mode) == emulated ]]; then
            [[ -f $prefix/prefix/system.reg ]] && exit 0
            echo "setting up the 32-bit emulator in $prefix (once, about 30 s)" >&2
            "$here/wine32" "$prefix" setup >&2
        else
            [[ -f $prefix/system.reg ]] && exit 0
            echo "creating Wine prefix $prefix (once)" >&2
            vq_wine_env
            if [[ $bits == 32 ]]; then
                WINEPREFIX=$prefix WINEARCH=win32 "$(vq_wine32_loader)" wineboot -i >/dev/null 2>&1
            else
                WINEPREFIX=$prefix WINEARCH=win64 "$(vq_wine64_loader)" wineboot -i >/dev/null 2>&1
            fi
            WINEPREFIX=$prefix "$(vq_wineserver)" -w
        fi
    ) 9>"$prefix.lock"
}

# vq_wine_wait BITS PREFIX: waits until the prefix's Wine has gone, so that its display can be closed.
vq_wine_wait() {
    local bits=$1 prefix=$2
    if [[ $bits == 32 && $(vq_wine32_mode) == emulated ]]; then
        [[ -d $prefix/prefix ]] && WINEPREFIX=$prefix/prefix "$(vq_wineserver)" -w 2>/dev/null || true
    elif [[ -d $prefix ]]; then
        WINEPREFIX=$prefix "$(vq_wineserver)" -w 2>/dev/null || true
    fi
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
