#!/usr/bin/env bash
# Before a release: runs `./dev test` as a new user would, and builds the fuzz preset, on a fresh, minimal Debian root of
# the given release with a clean clone of this checkout's committed HEAD (changes not yet
# committed are not in it).
#
#   sudo tools/fresh_debian_test.sh trixie            # Debian 13
#   sudo tools/fresh_debian_test.sh bookworm          # Debian 12
#   sudo tools/fresh_debian_test.sh trixie /var/tmp/x # the folder for the root and the log
#
# It needs root and mmdebstrap. Packages come from where this machine's apt configuration
# says (the archive and security archive it uses, and the Acquire settings it has); the npm
# configuration is copied in too. The root is made anew in FOLDER/root-SUITE (default
# /var/tmp/fresh-debian); the whole output goes to FOLDER/SUITE.log; the last lines say how
# long it took and whether it passed. It takes an hour or more on two cores, too long for CI.
set -euo pipefail

suite="${1:?usage: tools/fresh_debian_test.sh SUITE [FOLDER]   (SUITE: trixie, bookworm, ...)}"
top="${2:-/var/tmp/fresh-debian}"
checkout="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

((EUID == 0)) || { echo "run me as root (mmdebstrap, chroot and mounts need it)" >&2; exit 1; }
command -v mmdebstrap >/dev/null || { echo "mmdebstrap is missing: apt-get install mmdebstrap" >&2; exit 1; }

# repo_uri SUITE: the address this machine's apt takes the Packages of SUITE from.
repo_uri() {
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Identifier: Packages' |
    awk -v s="$1" '$1 == s { print $2; exit }'
}
. /etc/os-release
archive="$(repo_uri "$VERSION_CODENAME")"
security="$(repo_uri "$VERSION_CODENAME-security")"
[[ -n "$archive" ]] || { echo "this machine's apt has no source for $VERSION_CODENAME" >&2; exit 1; }

sources=("deb $archive $suite main" "deb $archive $suite-updates main")
[[ -n "$security" ]] && sources+=("deb $security $suite-security main")

# The machine's own Acquire settings (proxies, checks of the archive's dates) go along.
aptopts=()
for f in /etc/apt/apt.conf.d/*; do
  grep -q '^[[:space:]]*Acquire' "$f" 2>/dev/null && aptopts+=(--aptopt="$f")
done

root="$top/root-$suite"
log="$top/$suite.log"
mkdir -p "$top"
rm -rf "$root"
exec > >(tee "$log") 2>&1
start=$SECONDS
commit="$(git -C "$checkout" rev-parse HEAD)"
echo "Debian $suite from $archive; checkout $commit"

printf '%s\n' "${sources[@]}" |
  mmdebstrap --variant=minbase --include=ca-certificates,git "${aptopts[@]}" "$suite" "$root" -

git clone -q --no-hardlinks "$checkout" "$root/src"
git -C "$root/src" checkout -q --detach "$commit"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The machine's npm configuration, with the certificate authorities it trusts (its cafile),
# which the root's own bundle may lack.
for f in /etc/npmrc "$HOME/.npmrc"; do
  [[ -f "$f" ]] || continue
  copy="$root${f/#$HOME//root}"
  install -D -m 0600 "$f" "$copy"
  cafile="$(sed -n 's/^cafile=//p' "$f" | tail -n 1)"
  if [[ -n "$cafile" && -f "$cafile" ]]; then
    install -D -m 0644 "$cafile" "$root/etc/ssl/machine-ca.crt"
    sed -i 's|^cafile=.*|cafile=/etc/ssl/machine-ca.crt|' "$copy"
  fi
done

# A private mount and process namespace: what Chromium, Xvfb and weston need (/proc, /sys,
# /dev, a tmpfs on /dev/shm), gone with every process started there when the run ends.
set +e
unshare --mount --pid --fork --propagation private bash -euc '
  root="$1"
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mount -t tmpfs -o mode=1777 tmp "$root/tmp"
  exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /src && ./dev test && cmake --preset fuzz && cmake --build --preset fuzz -j 2"
' - "$root"
status=$?
set -e

elapsed=$((SECONDS - start))
printf 'Debian %s: ./dev test and the fuzz build %s after %dh%02dm (commit %s)\n' "$suite" \
  "$( ((status == 0)) && echo passed || echo "FAILED (exit $status)")" \
  $((elapsed / 3600)) $((elapsed % 3600 / 60)) "$commit"
exit "$status"
