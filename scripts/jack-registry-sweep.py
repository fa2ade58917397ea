#!/usr/bin/env python3
"""Frees what JACK servers and clients that are gone left behind in /dev/shm.

JACK keeps at most eight servers in its registry and frees a slot only when a server of
the same name starts again, so servers killed under unique names (test runs on a shared
machine) fill it, and then no new server starts. A slot whose process still runs, under
any user, is left alone.

Every JACK process of a user shares one metadata environment (jack_db-UID beside the
registry). A process that died while creating it leaves its region file empty, and from
then on every client waits about 36 s in jack_client_open for a maker that never comes.
Empty region files older than a few seconds are removed; the next client makes them anew.

    jack-registry-sweep.py [REGISTRY]    (default /dev/shm/jack-shm-registry)
"""
import errno
import os
import struct
import sys
import time

# Far longer than a live maker needs between creating a region file and sizing it.
HALF_MADE_AFTER_S = 5

MAGIC = 0x4A41434B
SERVERS_AT = 24
MAX_SERVERS = 8
SLOT_SIZE = 264  # pid, a name of 257 bytes, padded to four


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError as error:
        return error.errno == errno.EPERM
    return True


def sweep_metadata(folder):
    environment = os.path.join(folder, f"jack_db-{os.getuid()}")
    try:
        names = os.listdir(environment)
    except OSError:
        return
    for name in names:
        if not name.startswith("__db."):
            continue
        region = os.path.join(environment, name)
        try:
            status = os.stat(region)
            if status.st_size == 0 and time.time() - status.st_mtime > HALF_MADE_AFTER_S:
                os.remove(region)
                print(f"removed the half-made JACK metadata region {region}")
        except OSError:
            continue


def sweep_registry(path):
    try:
        registry = open(path, "r+b")
    except FileNotFoundError:
        return 0
    with registry:
        header = registry.read(SERVERS_AT + MAX_SERVERS * SLOT_SIZE)
        if len(header) < SERVERS_AT + MAX_SERVERS * SLOT_SIZE or struct.unpack_from("<I", header, 0)[0] != MAGIC:
            print(f"{path} is not a JACK registry; left as it is", file=sys.stderr)
            return 1
        for slot in range(MAX_SERVERS):
            at = SERVERS_AT + slot * SLOT_SIZE
            pid = struct.unpack_from("<i", header, at)[0]
            if pid > 0 and not alive(pid):
                name = header[at + 4:at + SLOT_SIZE].split(b"\0")[0].decode(errors="replace")
                # A server starting meanwhile may have taken the slot: only the same dead one goes.
                registry.seek(at)
                if struct.unpack("<i", registry.read(4))[0] != pid:
                    continue
                registry.seek(at)
                registry.write(bytes(SLOT_SIZE))
                registry.flush()
                print(f"freed the JACK registry slot of {name} (process {pid} is gone)")
    return 0


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/dev/shm/jack-shm-registry"
    sweep_metadata(os.path.dirname(path))
    return sweep_registry(path)


if __name__ == "__main__":
    sys.exit(main())
