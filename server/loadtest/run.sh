#!/usr/bin/env bash
# Load test of the reference social server, on loopback only: builds the server and the load test
# (Release, in build/loadtest unless WR_LOADTEST_BUILD names another folder), starts the server on a
# free 127.0.0.1 port with a temporary database, registers a client and a scoreboard, runs one mode of
# the load test and stops everything. Bounded: the load test gives up after its deadline, the whole run
# after 5 minutes.
#
#   run.sh [posts|readers|slow] [--postgres] [load test options...]
#
#   posts    (default) 100 players x 100 score posts at once, then 20 board reads each; every post stored
#   readers  1,000 kept-alive players each read the board once a second for 60 s
#   slow     200 slow connections trickle header bytes while 50 players read for 30 s
#   --postgres  a temporary PostgreSQL server and two server instances on it behind nginx (the committed
#               proxy settings of server/deploy), instead of one server on SQLite
#
# The server (both instances) is pinned to cores 0 and 1 with taskset; PostgreSQL and nginx to 2 and 3;
# the load program to the cores from 4 on (WR_LOADTEST_SERVER_CPUS, WR_LOADTEST_SIDE_CPUS and
# WR_LOADTEST_LOAD_CPUS name other cores for the servers, PostgreSQL and nginx, and the load program).
# Extra options go to the load test (e.g. --users 50); WR_LOADTEST_SERVER_ARGS to the servers.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${WR_LOADTEST_BUILD:-$root/build/loadtest}"
mode=posts
postgres=false
extra=()
for arg in "$@"; do
    case "$arg" in
        posts|readers|slow) mode="$arg" ;;
        --postgres) postgres=true ;;
        *) extra+=("$arg") ;;
    esac
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DWR_BUILD_TESTS=OFF -DWR_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j6 --target wordrace-social wordrace-social-loadtest >/dev/null

server="$build/server/wordrace-social"
loadtest="$build/server/loadtest/wordrace-social-loadtest"
cores=$(nproc)
server_cpus="${WR_LOADTEST_SERVER_CPUS:-0,1}"
side_cpus="2,3"
load_cpus="4-$((cores - 1))"
if [ "$cores" -lt 6 ]; then
    side_cpus="0-$((cores - 1))"
    load_cpus="0-$((cores - 1))"
fi
load_cpus="${WR_LOADTEST_LOAD_CPUS:-$load_cpus}"
side_cpus="${WR_LOADTEST_SIDE_CPUS:-$side_cpus}"

work="$(mktemp -d)"
chmod 755 "$work"
pids=()
pg_bin=""
as_pg=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$pg_bin" ] && [ -d "$work/pg" ]; then
        "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$work/pg/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

# Starts one server instance on a free port; its port goes to $started_port (not printed, so the call
# does not run in a subshell that would lose the process id).
started_port=""
start_server() {
    local log="$1"
    shift
    # shellcheck disable=SC2086  # WR_LOADTEST_SERVER_ARGS: more server options, split on spaces
    taskset -c "$server_cpus" "$server" --listen 127.0.0.1:0 --quiet "$@" ${WR_LOADTEST_SERVER_ARGS:-} \
        >"$log.out" 2>"$log.err" &
    pids+=($!)
    local port=""
    for _ in $(seq 1 200); do
        port="$(sed -n 's/.*listening on http:\/\/127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log.out")"
        [ -n "$port" ] && break
        sleep 0.05
    done
    if [ -z "$port" ]; then
        echo "run.sh: a server did not start" >&2
        cat "$log.err" >&2
        exit 1
    fi
    started_port="$port"
}

secret="$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')"
# The load comes from one address; the per-address limits are not what is measured.
limits=(--limit checks-per-address=1000000/60 --limit password-checks-per-address=1000000/60)

if [ "$postgres" = false ]; then
    db="$work/social.db"
    printf '%s\n' "$secret" | "$server" --db "$db" client add loadtest - loadgame >/dev/null
    "$server" --db "$db" scoreboard add main "Load test board" >/dev/null
    start_server "$work/server" --db "$db" "${limits[@]}"
    port="$started_port"
    target_port="$port"
    echo "one server on SQLite, pinned to cores $server_cpus, port $port"
else
    pg_bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)"
    mkdir -p "$work/pg"
    if [ "$(id -u)" -eq 0 ]; then
        # PostgreSQL refuses to run as root.
        chown nobody "$work/pg"
        as_pg=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    pg_port="$(free_port)"
    "${as_pg[@]}" "$pg_bin/initdb" -D "$work/pg/data" -U wordrace --auth=trust -E UTF8 --no-locale \
        --no-instructions >"$work/pg/initdb.log" 2>&1
    "${as_pg[@]}" taskset -c "$side_cpus" "$pg_bin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" -w \
        -o "-p $pg_port -k $work/pg -c listen_addresses=127.0.0.1 -c max_connections=200" start >/dev/null
    db="postgresql://wordrace@127.0.0.1:$pg_port/postgres"
    printf '%s\n' "$secret" | "$server" --db "$db" client add loadtest - loadgame >/dev/null
    "$server" --db "$db" scoreboard add main "Load test board" >/dev/null
    start_server "$work/one" --db "$db" --trusted-proxy 127.0.0.1 "${limits[@]}"
    one="$started_port"
    start_server "$work/two" --db "$db" --trusted-proxy 127.0.0.1 "${limits[@]}"
    two="$started_port"
    proxy_port="$(free_port)"
    mkdir -p "$work/nginx"
    # The committed proxy settings; plain HTTP on loopback here, since the load program speaks no TLS.
    sed "s/127.0.0.1:8081/127.0.0.1:$one/; s/127.0.0.1:8082/127.0.0.1:$two/" \
        "$root/server/deploy/wordrace-social-upstream.conf" >"$work/nginx/upstream.conf"
    cat >"$work/nginx/nginx.conf" <<EOF
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
    access_log off;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    include $work/nginx/upstream.conf;
    server {
        listen 127.0.0.1:$proxy_port;
        client_header_timeout 10s;
        keepalive_timeout 60s;
        keepalive_requests 100000;
        location /api/social-api/ {
            include $root/server/deploy/wordrace-social-proxy.conf;
        }
    }
}
EOF
    taskset -c "$side_cpus" nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' \
        2>"$work/nginx/stderr" &
    pids+=($!)
    for _ in $(seq 1 100); do
        (echo >"/dev/tcp/127.0.0.1/$proxy_port") 2>/dev/null && break
        sleep 0.05
    done
    target_port="$proxy_port"
    echo "two servers on PostgreSQL (ports $one, $two, pinned to cores $server_cpus) behind nginx on port" \
        "$proxy_port (PostgreSQL and nginx on cores $side_cpus)"
fi

case "$mode" in
    posts) mode_args=(--users 100 --scores 100 --reads 20) ;;
    readers) mode_args=(--users 1000 --seconds 60) ;;
    slow) mode_args=(--users 50 --slow 200 --seconds 30) ;;
esac

status=0
WR_LOADTEST_SECRET="$secret" timeout 300 taskset -c "$load_cpus" "$loadtest" --port "$target_port" \
    --client loadtest --game loadgame --board main --db "$db" --mode "$mode" "${mode_args[@]}" "${extra[@]}" ||
    status=$?
# CPU seconds the server instances used over the whole run (logins included), from /proc.
ticks=$(getconf CLK_TCK)
for pid in "${pids[@]}"; do
    if [ -r "/proc/$pid/stat" ] && [ "$(cat "/proc/$pid/comm")" = wordrace-social ]; then
        awk -v t="$ticks" '{printf "server %s used %.2f s of CPU\n", $1, ($14 + $15) / t}' "/proc/$pid/stat"
    fi
done
uptime
exit "$status"
