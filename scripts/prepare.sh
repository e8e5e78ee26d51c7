# shellcheck shell=bash
# What ./run, ./test and the scripts share. Each reads it from the root of the checkout.

# The packages of packages.txt that $1 needs: "run" those before the "[test]" line, "test" those before "[fuzz]" too,
# and "fuzz" every one.
listed_packages() {
    local last='$'
    case $1 in
    run) last='/^\[test\]/' ;;
    test) last='/^\[fuzz\]/' ;;
    esac
    sed -n "1,${last}p" packages.txt | sed -E 's/#.*//; /^\[/d' | xargs -n1
}

install_missing_packages() {
    local packages installed missing
    packages=$(listed_packages "$1" | sort -u)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs your system's counterparts of: $(xargs <<<"$packages")" >&2
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$packages") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# One job for each processor, but no more than the memory bears at 1.5 GiB a job. LUNKO_JOBS overrides it.
job_count() {
    local bytes limit jobs
    bytes=$(($(sed -n 's/^MemTotal: *\([0-9]*\).*/\1/p' /proc/meminfo) * 1024))
    limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
    [[ $limit =~ ^[0-9]+$ ]] && ((limit < bytes)) && bytes=$limit
    jobs=$((bytes / (1536 << 20)))
    ((jobs > $(nproc))) && jobs=$(nproc)
    echo "${LUNKO_JOBS:-$((jobs > 0 ? jobs : 1))}"
}

# build PRESET TARGET
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "$2" --parallel "$(job_count)"
}
