#!/usr/bin/env bash
# Load test of the reference social server, on loopback only: builds the server and the load test
# (Release, in build/loadtest unless WR_LOADTEST_BUILD names another folder), starts the server on a
# free 127.0.0.1 port with a temporary database, registers a client and a scoreboard, runs 100 users x
# 100 score posts at once followed by 20-row board reads, checks that every post was stored, and stops
# the server. Bounded: the load test gives up after its deadline, the whole run after 5 minutes.
# Extra arguments go to the load test (e.g. --users 50 --scores 20).
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${WR_LOADTEST_BUILD:-$root/build/loadtest}"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWR_BUILD_TESTS=OFF -DWR_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target wordrace-social wordrace-social-loadtest >/dev/null

server="$build/server/wordrace-social"
loadtest="$build/server/loadtest/wordrace-social-loadtest"
work="$(mktemp -d)"
server_pid=""
cleanup() {
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

db="$work/social.db"
secret="$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')"
printf '%s\n' "$secret" | "$server" --db "$db" client add loadtest - loadgame >/dev/null
"$server" --db "$db" scoreboard add main "Load test board" >/dev/null

"$server" --db "$db" --listen 127.0.0.1:0 --threads 128 --quiet >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
port=""
for _ in $(seq 1 100); do
    port="$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/server.out")"
    [ -n "$port" ] && break
    sleep 0.05
done
if [ -z "$port" ]; then
    echo "run.sh: the server did not start" >&2
    cat "$work/server.err" >&2
    exit 1
fi

WR_LOADTEST_SECRET="$secret" timeout 300 "$loadtest" --port "$port" --client loadtest --game loadgame \
    --board main --db "$db" --users 100 --scores 100 --reads 20 "$@"
