#!/bin/bash
# The test command on Debian 13, in a root of its own made with debootstrap
# from the Debian archive. The root is kept between runs on one machine
# (QUELVAR_ROOT names it); the checkout is copied in afresh each time.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
root=${QUELVAR_ROOT:-/var/cache/quelvar/debian13}
if [ ! -e "$root/.made" ]; then
    command -v debootstrap >/dev/null || { apt-get update && apt-get install -y --no-install-recommends debootstrap; }
    rm -rf "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase trixie "$root" http://deb.debian.org/debian
    touch "$root/.made"
fi
mounted=()
release() {
    local m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap release EXIT
for m in proc sys dev; do
    mountpoint -q "$root/$m" && continue
    if [ "$m" = proc ]; then mount -t proc proc "$root/proc"; else mount --rbind "/$m" "$root/$m"; fi
    mounted+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
rm -rf "$root/work"
mkdir -p "$root/work/main"
tar -C "$src" --exclude=./build --exclude=./.git -c . | tar -C "$root/work/main" -x
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 CI="${CI:-}" \
    bash -c 'cd /work/main && scripts/test.sh' </dev/null
